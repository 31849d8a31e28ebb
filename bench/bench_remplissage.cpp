// The fill engine alone, the lists loaded once: for each grid file, every seed's fill time,
// backtracks and restarts, then the median and the worst; then how long "Arrêter" takes to stop
// a long fill (a 15 × 15 grid without black cells), against its 100 ms.
//   bench_remplissage DOSSIER_LISTES SEMENCES TEMPS_MAX_S GRILLE…
#include "Mesures.h"

#include "assistant/ChargementListes.h"
#include "assistant/Remplissage.h"
#include "core/Fichier.h"
#include "dictionary/IndexMots.h"
#include "files/FormatGrille.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "Usage : bench_remplissage DOSSIER_LISTES SEMENCES TEMPS_MAX_S GRILLE…\n");
        return 1;
    }
    QElapsedTimer chrono;
    chrono.start();
    IndexMots index;
    ChargerListesPrincipales(arguments[1], index);
    std::printf("listes : %lld mots, %.0f ms, index %.1f Mo\n", (long long)index.NombreTotal(),
                bench::Ms(chrono.nsecsElapsed()), index.Memoire() / 1048576.0);
    const int semences = arguments[2].toInt();
    const qint64 tempsMax = qint64(arguments[3].toDouble() * 1000);

    for (const QString &chemin : arguments.mid(4)) {
        const CasesGrille grille = LireOctetsGrille(LireFichier(chemin)).grille.Cellules();
        std::vector<double> temps;
        int remplis = 0;
        for (int graine = 1; graine <= semences; ++graine) {
            OptionsRemplissage options;
            options.graine = quint64(graine);
            options.tempsMaxMs = tempsMax;
            chrono.restart();
            const ResultatRemplissage r = Remplir(grille, index, options);
            temps.push_back(bench::Ms(chrono.nsecsElapsed()));
            remplis += r.issue == ResultatRemplissage::Rempli;
            std::printf("  %s graine %2d : %8.1f ms  %s  retours %lld  relances %d\n",
                        qPrintable(QFileInfo(chemin).baseName()), graine, temps.back(),
                        r.issue == ResultatRemplissage::Rempli ? "rempli" : "ÉCHEC ", r.retours, r.relances);
            std::fflush(stdout);
        }
        std::printf("%s : médiane %.1f ms, pire %.1f ms, %d/%d remplies\n", qPrintable(QFileInfo(chemin).baseName()),
                    bench::Mediane(temps), bench::Max(temps), remplis, semences);
    }

    std::vector<double> arrets;
    for (int essai = 0; essai < 5; ++essai) {
        std::atomic<bool> arret {false};
        OptionsRemplissage options;
        options.graine = quint64(essai);
        options.arret = &arret;
        std::chrono::steady_clock::time_point demande;
        std::thread arreteur([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            demande = std::chrono::steady_clock::now();
            arret = true;
        });
        const ResultatRemplissage r = Remplir(CasesGrille(15, 15), index, options);
        const auto fin = std::chrono::steady_clock::now();
        arreteur.join();
        const double ms = std::chrono::duration<double, std::milli>(fin - demande).count();
        if (r.issue == ResultatRemplissage::Arrete)
            arrets.push_back(ms);
    }
    if (!arrets.empty())
        std::printf("Arrêter : arrêt en %.1f ms (médiane), %.1f ms au pire, objectif 100 ms\n", bench::Mediane(arrets),
                    bench::Max(arrets));
    return 0;
}
