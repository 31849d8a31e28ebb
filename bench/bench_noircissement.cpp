// "Remplir et noircir" on empty grids and on a grid with two theme words, seed after seed: the
// black cells reached and the time to reach the goal; then the grid statistics after a change on a
// 15 × 15 grid beside the assistant's analysis of the same grid, and the mean score of the plain
// fill of a reference grid beside the mean score of the grids found.
//   bench_noircissement DOSSIER_LISTES SEMENCES TEMPS_MAX_S [GRILLE_REFERENCE] [SCENARIO…]
// Scenarios: 10, 13, 10t (two theme words), 9, 11, 15 (the count reached in the time), stats.
#include "Mesures.h"

#include "assistant/AnalyseGrille.h"
#include "assistant/ChargementListes.h"
#include "assistant/Noircissement.h"
#include "assistant/PlacementThemes.h"
#include "assistant/Remplissage.h"
#include "assistant/StatistiquesGrille.h"
#include "core/CaseNoire.h"
#include "core/DossierListes.h"
#include "core/Fichier.h"
#include "dictionary/IndexMots.h"
#include "dictionary/NotesMots.h"
#include "files/FormatGrille.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

struct Scenario
{
    QString nom;
    int taille;
    int objectif; // −1: the fewest black cells in the time
    QStringList themes;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(
            stderr, "Usage : bench_noircissement DOSSIER_LISTES SEMENCES TEMPS_MAX_S [GRILLE_REFERENCE] [SCENARIO…]\n");
        return 1;
    }
    // The lists with the scores of notes.txt, as the program's dictionary holds them.
    IndexMots lu;
    ChargerListesPrincipales(arguments[1], lu);
    NotesMots notes;
    notes.Charger(QDir(arguments[1]).filePath(DossierListes::Notes()));
    IndexMots index;
    for (int l = IndexMots::LongueurMinimum; l <= IndexMots::LongueurMaximum; ++l)
        for (int n = 0; n < lu.Nombre(l); ++n) {
            const int note = notes.Note(lu.Mot(l, n));
            index.Ajouter(lu.Mot(l, n), lu.SourceDe(l, n), note < 0 ? IndexMots::NoteParDefaut : note);
        }
    index.Terminer();
    const StatistiquesGrille::NoteDe note = StatistiquesGrille::NotesDe(index);
    std::printf("listes : %lld mots, %lld notes\n", (long long)index.NombreTotal(), (long long)notes.Nombre());
    const int semences = arguments[2].toInt();
    const qint64 tempsMax = qint64(arguments[3].toDouble() * 1000);
    QString reference;
    QStringList choisis;
    for (const QString &a : arguments.mid(4)) {
        if (a.endsWith(u".txt"))
            reference = a;
        else
            choisis << a;
    }

    const QList<Scenario> scenarios{
        {QStringLiteral("10"), 10, 12, {}},
        {QStringLiteral("13"), 13, 22, {}},
        {QStringLiteral("10t"), 10, 14, {QStringLiteral("ARMOIRE"), QStringLiteral("CHAPITEAU")}},
        {QStringLiteral("9"), 9, -1, {}},
        {QStringLiteral("11"), 11, -1, {}},
        {QStringLiteral("15"), 15, -1, {}},
    };
    std::vector<double> moyennes;
    for (const Scenario &s : scenarios) {
        if (!choisis.isEmpty() && !choisis.contains(s.nom))
            continue;
        CasesGrille grille(s.taille, s.taille);
        if (!s.themes.isEmpty())
            grille = PlacementThemes::Placer(grille, s.themes, Symetrie::Aucune).grille;
        std::vector<double> temps;
        std::vector<int> noires;
        int atteints = 0;
        for (int graine = 1; graine <= semences; ++graine) {
            OptionsNoircissement o;
            o.graine = quint64(graine);
            o.tempsMaxMs = tempsMax;
            o.objectif = s.objectif;
            o.plancher = OptionsRemplissage::NoteMinimaleParDefaut;
            QElapsedTimer chrono;
            chrono.start();
            const ResultatNoircissement r = RemplirEtNoircir(grille, index, o);
            temps.push_back(bench::Ms(chrono.nsecsElapsed()));
            noires.push_back(r.trouve ? r.noires : -1);
            const bool atteint = r.trouve && (s.objectif < 0 || r.noires <= s.objectif);
            atteints += atteint;
            if (r.trouve && s.taille == 10 && s.themes.isEmpty())
                moyennes.push_back(r.moyenne);
            std::printf("  %3s graine %2d : %8.0f ms  %s noires %2d  moyenne %5.1f  essais %d\n", qPrintable(s.nom),
                        graine, temps.back(), atteint ? "atteint" : "manqué ", noires.back(), r.moyenne, r.essais);
            std::fflush(stdout);
        }
        std::printf("%s : objectif %d, atteint %d/%d, médiane %.0f ms, pire %.0f ms, noires médiane %d, mini %d\n",
                    qPrintable(s.nom), s.objectif, atteints, semences, bench::Mediane(temps), bench::Max(temps),
                    bench::Mediane(noires), *std::min_element(noires.begin(), noires.end()));
    }
    if (!reference.isEmpty() && !moyennes.empty()) {
        const CasesGrille g10 = LireOctetsGrille(LireFichier(reference)).grille.Cellules();
        std::vector<double> reference10;
        for (int graine = 1; graine <= semences; ++graine) {
            OptionsRemplissage o;
            o.graine = quint64(graine);
            o.noteMin = OptionsRemplissage::NoteMinimaleParDefaut;
            const ResultatRemplissage r = Remplir(g10, index, o);
            if (r.issue == ResultatRemplissage::Rempli)
                reference10.push_back(StatistiquesGrille::Calculer(r.grille, note).moyenne);
        }
        std::printf("note moyenne : 10 × 10 noirci médiane %.1f ; remplissage de la grille de référence médiane %.1f\n",
                    bench::Mediane(moyennes), bench::Mediane(reference10));
    }
    if (choisis.isEmpty() || choisis.contains(QStringLiteral("stats"))) {
        // A 15 × 15 grid in the making: a few black cells and some words, one cell changed at a time.
        CasesGrille grille(15, 15);
        for (int i = 1; i <= 15; i += 4)
            for (int j = 2; j <= 15; j += 5)
                grille.FixerCase(i, j, CaseNoire);
        grille = PlacementThemes::Placer(grille, {QStringLiteral("CONSTITUTION"), QStringLiteral("ARMOIRE")},
                                         Symetrie::Aucune)
                     .grille;
        std::vector<double> stats, analyse;
        for (int k = 0; k < 50; ++k) {
            grille.FixerCase(1 + k % 15, 1 + (k * 7) % 15, k % 2 ? QStringLiteral("E") : QString());
            stats.push_back(bench::Ms(bench::Chrono([&] { StatistiquesGrille::Calculer(grille, note, 20); })));
            if (k < 10)
                analyse.push_back(bench::Ms(bench::Chrono([&] { AnalyseGrille::Analyser(grille, index, 0xFF); })));
        }
        std::printf("statistiques 15 × 15 : médiane %.2f ms (but 16 ms) ; analyse de l'assistant sur la même grille : "
                    "médiane %.1f ms\n",
                    bench::Mediane(stats), bench::Mediane(analyse));
    }
    return 0;
}
