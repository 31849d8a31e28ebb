// Start-up speed: the whole program, from its launch to its window mapped on the X server, with
// the fourteen default French lists in its working folder, beside a bare frameless Qt window
// launched the same way in the same run. Needs an X display: run it under `xvfb-run -a`, inside
// `dbus-run-session --` to measure as in a desktop session: without a session bus, Qt's
// accessibility bridge waits for a bus launch that fails, which no desktop pays.
// An optional argument names another build's program (a reference), launched in turn with the two
// others, so that both builds are measured against the same baseline under the same load; their
// ratio is also taken round by round, launches a few milliseconds apart, which a loaded machine
// disturbs less than the medians taken apart.
#include "ListesFrancaises.h"
#include "Mesures.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Many rounds: the machines are shared and a launch varies by tens of milliseconds.
constexpr int Tours = 41;
constexpr int Echauffements = 2;
constexpr qint64 DelaiMaximalNs = 20'000'000'000;

qint64 Maintenant()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

class Serveur
{
public:
    Serveur()
    {
        m_connexion = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connexion)) {
            std::fprintf(stderr, "no X display: run under xvfb-run -a\n");
            std::exit(2);
        }
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(m_connexion)).data->root;
        // Every window mapped on the root is reported to us.
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connexion, racine, XCB_CW_EVENT_MASK, &masque);
        const char nom[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atome =
            xcb_intern_atom_reply(m_connexion, xcb_intern_atom(m_connexion, 0, sizeof nom - 1, nom), nullptr);
        m_atomePid = atome ? atome->atom : XCB_NONE;
        std::free(atome);
        xcb_flush(m_connexion);
    }
    ~Serveur() { xcb_disconnect(m_connexion); }

    // Nanoseconds from the launch of the program to the map of a window of its process.
    qint64 Demarrage(const QByteArray &programme, const QByteArray &dossier)
    {
        const qint64 debut = Maintenant();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dossier.constData()) != 0)
                _exit(126);
            unsetenv("QT_QPA_PLATFORM");
            const int nul = open("/dev/null", O_WRONLY);
            dup2(nul, STDOUT_FILENO);
            dup2(nul, STDERR_FILENO);
            execl(programme.constData(), programme.constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        const qint64 duree = AttendreFenetre(pid, debut);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (duree < 0) {
            std::fprintf(stderr, "%s showed no window\n", programme.constData());
            std::exit(1);
        }
        return duree;
    }

private:
    qint64 AttendreFenetre(pid_t pid, qint64 debut)
    {
        pollfd attente{xcb_get_file_descriptor(m_connexion), POLLIN, 0};
        while (Maintenant() - debut < DelaiMaximalNs) {
            while (xcb_generic_event_t *evenement = xcb_poll_for_event(m_connexion)) {
                const bool carte = (evenement->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t fenetre = reinterpret_cast<xcb_map_notify_event_t *>(evenement)->window;
                std::free(evenement);
                if (carte) {
                    const qint64 fin = Maintenant();
                    if (PidDe(fenetre) == pid)
                        return fin - debut;
                }
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return -1;
            poll(&attente, 1, 100);
        }
        return -1;
    }

    pid_t PidDe(xcb_window_t fenetre)
    {
        xcb_get_property_reply_t *reponse = xcb_get_property_reply(
            m_connexion, xcb_get_property(m_connexion, 0, fenetre, m_atomePid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reponse && xcb_get_property_value_length(reponse) == 4)
            pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reponse)));
        std::free(reponse);
        return pid;
    }

    xcb_connection_t *m_connexion = nullptr;
    xcb_atom_t m_atomePid = XCB_NONE;
};

void Afficher(const char *nom, const std::vector<qint64> &temps, qint64 reference)
{
    const qint64 mediane = bench::Mediane(temps);
    std::printf("  %-26s %7.1f ms  (min %.1f, max %.1f)", nom, bench::Ms(mediane),
                bench::Ms(*std::min_element(temps.begin(), temps.end())), bench::Ms(bench::Max(temps)));
    if (reference > 0)
        std::printf("  ratio %5.2f", double(mediane) / double(reference));
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 || arguments.contains(QStringLiteral("--help"))) {
        std::fprintf(stderr, "usage: bench_demarrage [REFERENCE_CARRIX]\n");
        return 2;
    }
    const QString ici = QCoreApplication::applicationDirPath();
    const QByteArray carrix = QString(ici + QStringLiteral("/../carrix")).toLocal8Bit();
    const QByteArray nue = QString(ici + QStringLiteral("/bench_fenetre_nue")).toLocal8Bit();
    const QByteArray reference = arguments.size() == 2 ? arguments[1].toLocal8Bit() : QByteArray();
    if (!reference.isEmpty() && access(reference.constData(), X_OK) != 0) {
        std::fprintf(stderr, "%s: not an executable program\n", reference.constData());
        return 2;
    }

    QTemporaryDir dossier;
    const bench::Listes listes = bench::ListesFrancaises();
    bench::EcrireListes(dossier.path(), listes);
    qsizetype mots = 0;
    for (const QByteArray &liste : listes)
        mots += liste.count('\n');
    std::printf("Working folder with the fourteen default lists: %lld words\n", qlonglong(mots));

    Serveur serveur;
    const QByteArray travail = dossier.path().toLocal8Bit();
    for (int i = 0; i < Echauffements; ++i) {
        serveur.Demarrage(nue, travail);
        serveur.Demarrage(carrix, travail);
        if (!reference.isEmpty())
            serveur.Demarrage(reference, travail);
    }
    std::vector<qint64> nues, carrixs, references;
    for (int i = 0; i < Tours; ++i) {
        nues.push_back(serveur.Demarrage(nue, travail));
        carrixs.push_back(serveur.Demarrage(carrix, travail));
        if (!reference.isEmpty())
            references.push_back(serveur.Demarrage(reference, travail));
    }
    const qint64 medianeNue = bench::Mediane(nues);
    std::printf("Launch to window mapped, median of %d, ratio to the bare window:\n", Tours);
    Afficher("bare frameless Qt window", nues, 0);
    Afficher("carrix", carrixs, medianeNue);
    if (!reference.isEmpty()) {
        Afficher("reference carrix", references, medianeNue);
        std::vector<double> rapports;
        for (int i = 0; i < Tours; ++i)
            rapports.push_back(double(carrixs[size_t(i)]) / double(references[size_t(i)]));
        std::printf("  carrix / reference, median of the rounds' ratios %5.2f\n", bench::Mediane(rapports));
        std::printf("  reference: %s\n", reference.constData());
    }
    return 0;
}
