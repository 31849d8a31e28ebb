// Times carrix-bds on a large word list against plain I/O of the same file.
// Usage: bench_carrixbds [CARRIX_BDS [SOURCE]]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Tours = 7;

double medianeMs(const std::function<bool()> &tour)
{
    std::vector<double> durees;
    for (int i = 0; i < Tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        if (!tour())
            return -1;
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

bool copier(const QString &source, const QString &destination)
{
    QFile entree(source);
    QFile sortie(destination);
    if (!entree.open(QIODevice::ReadOnly) || !sortie.open(QIODevice::WriteOnly))
        return false;
    const QByteArray octets = entree.readAll();
    return sortie.write(octets) == octets.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString outil = arguments.size() > 1 ? arguments[1]
                                               : QCoreApplication::applicationDirPath() + "/../carrix-bds";
    const QString source = arguments.size() > 2 ? arguments[2] : QStringLiteral("/usr/share/dict/french");
    if (!QFileInfo(outil).isExecutable() || !QFileInfo(source).isReadable()) {
        std::fprintf(stderr, "needs %s and %s\n", qPrintable(outil), qPrintable(source));
        return 1;
    }
    QTemporaryDir dossier;

    const double io = medianeMs([&] { return copier(source, dossier.filePath("copie")); });
    const double bds = medianeMs([&] {
        QProcess processus;
        processus.start(outil, {source, dossier.path()});
        return processus.waitForFinished(-1) && processus.exitStatus() == QProcess::NormalExit
            && processus.exitCode() == 0;
    });
    if (io < 0 || bds < 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }

    std::printf("source: %s (%lld bytes), %d runs each\n", qPrintable(source),
                static_cast<long long>(QFileInfo(source).size()), Tours);
    std::printf("baseline read + write back: median %8.2f ms\n", io);
    std::printf("carrix-bds (whole process): median %8.2f ms\n", bds);
    std::printf("ratio carrix-bds / baseline: %.1f\n", bds / io);
    return 0;
}
