// Times carrix-bds on a large word list against plain I/O of the same file, and the default
// lists (the word list and the French dictionary, whose forms are checked) beside them.
// Usage: bench_carrixbds [CARRIX_BDS [SOURCE [DICTIONARY]]]
#include "Mesures.h"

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

#include <sys/resource.h>

namespace {

constexpr int Tours = 7;
// The dictionary's forms take seconds to check: fewer runs.
constexpr int ToursDictionnaire = 3;

// User and system time of the finished child processes, in milliseconds.
double tempsProcesseurEnfantsMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Median wall time of the runs, and median processor time of the processes they started.
struct Mesure
{
    double murale = -1;
    double processeur = -1;
};

Mesure mesurer(const std::function<bool()> &tour, int tours = Tours)
{
    std::vector<double> murales;
    std::vector<double> processeur;
    for (int i = 0; i < tours; ++i) {
        const double avant = tempsProcesseurEnfantsMs();
        QElapsedTimer chrono;
        chrono.start();
        if (!tour())
            return {};
        murales.push_back(bench::Ms(chrono.nsecsElapsed()));
        processeur.push_back(tempsProcesseurEnfantsMs() - avant);
    }
    return {bench::Mediane(murales), bench::Mediane(processeur)};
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
    const QString dictionnaire =
        arguments.size() > 3 ? arguments[3] : QStringLiteral("/usr/share/hunspell/fr_FR.dic");
    if (!QFileInfo(outil).isExecutable() || !QFileInfo(source).isReadable() || !QFileInfo(dictionnaire).isReadable()) {
        std::fprintf(stderr, "needs %s, %s and %s\n", qPrintable(outil), qPrintable(source), qPrintable(dictionnaire));
        return 1;
    }
    QTemporaryDir dossier;
    const auto construire = [&](const QStringList &sources) {
        QProcess processus;
        processus.start(outil, sources + QStringList {dossier.path()});
        return processus.waitForFinished(-1) && processus.exitStatus() == QProcess::NormalExit
            && processus.exitCode() == 0;
    };

    const Mesure io = mesurer([&] { return copier(source, dossier.filePath("copie")); });
    const Mesure bds = mesurer([&] { return construire({source}); });
    const Mesure defaut = mesurer([&] { return construire({source, dictionnaire}); }, ToursDictionnaire);
    if (io.murale < 0 || bds.murale < 0 || defaut.murale < 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }

    std::printf("source: %s (%lld bytes), %d runs each\n", qPrintable(source),
                static_cast<long long>(QFileInfo(source).size()), Tours);
    std::printf("baseline read + write back: median %8.2f ms\n", io.murale);
    std::printf("carrix-bds (whole process): median %8.2f ms wall, %8.2f ms user + system\n", bds.murale,
                bds.processeur);
    std::printf("ratio carrix-bds / baseline (wall): %.1f\n", bds.murale / io.murale);
    std::printf("default lists, + %s (%d runs): median %8.2f ms wall, %8.2f ms user + system\n",
                qPrintable(dictionnaire), ToursDictionnaire, defaut.murale, defaut.processeur);
    std::printf("ratio default lists / word list alone (wall): %.1f\n", defaut.murale / bds.murale);
    // Wall time beyond processor time is mostly each saved file synced to disk before its rename.
    return 0;
}
