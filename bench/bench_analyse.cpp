// The assistant's analysis of a whole grid, the lists loaded once: median and worst of 31 runs on
// a 13 × 13 grid (empty, then half typed from a fill) and on a 45 × 26 grid, against the time of a
// frame (16 ms) and the larger grid's 100 ms.
//   bench_analyse DOSSIER_LISTES GRILLE_13x13
#include "GrilleDiagonale.h"
#include "Mesures.h"

#include "assistant/AnalyseGrille.h"
#include "assistant/Propagation.h"
#include "assistant/ChargementListes.h"
#include "assistant/Remplissage.h"
#include "core/Fichier.h"
#include "dictionary/IndexMots.h"
#include "files/FormatGrille.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

void Mesurer(const char *nom, const CasesGrille &grille, const IndexMots &index, double objectif)
{
    int sansMot = 0;
    const std::vector<qint64> temps = bench::Repeter(31, [&] {
        sansMot = int(AnalyseGrille::Analyser(grille, index, Propagation::TousLesMots)->SansMot().size());
    });
    const double mediane = bench::Ms(bench::Mediane(temps));
    std::printf("%-32s médiane %6.2f ms, pire %6.2f ms (objectif %3.0f ms, %.1f × sous l'objectif), %d sans mot\n",
                nom, mediane, bench::Ms(bench::Max(temps)), objectif, objectif / mediane, sansMot);
}

// Every other free cell given the fill's letter, as a setter half-way through.
CasesGrille AMoitie(const CasesGrille &vide, const CasesGrille &remplie)
{
    CasesGrille grille = vide;
    for (int l = 1; l <= grille.Lignes(); ++l)
        for (int c = 1; c <= grille.Colonnes(); ++c)
            if (!grille.EstNoire(c, l) && (c + l) % 2 == 0)
                grille.FixerCase(c, l, remplie.Case(c, l));
    return grille;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage : bench_analyse DOSSIER_LISTES GRILLE_13x13\n");
        return 1;
    }
    IndexMots index;
    ChargerListesPrincipales(arguments[1], index);

    const CasesGrille g13 = LireOctetsGrille(LireFichier(arguments[2])).grille.Cellules();
    Mesurer("13 × 13 vide", g13, index, 16);
    const ResultatRemplissage rempli = Remplir(g13, index, {});
    if (rempli.issue == ResultatRemplissage::Rempli)
        Mesurer("13 × 13 à moitié tapée", AMoitie(g13, rempli.grille), index, 16);

    const CasesGrille g45 = bench::GrilleDiagonale();
    Mesurer("45 × 26 vide", g45, index, 100);
    OptionsRemplissage options;
    options.tempsMaxMs = 20000;
    const ResultatRemplissage rempli45 = Remplir(g45, index, options);
    if (rempli45.issue == ResultatRemplissage::Rempli)
        Mesurer("45 × 26 à moitié tapée", AMoitie(g45, rempli45.grille), index, 100);
    std::printf("index : %.1f Mo\n", index.Memoire() / 1048576.0);
    return 0;
}
