// The assistant as the user sees it: from a change of the grid to the tints painted (analysis on
// its thread, result handed back, grid repainted), median and worst of 31 changes on a 13 × 13 grid
// and on a 45 × 26 grid, beside the bare analysis of the same grids in the same run and the goals
// (16 ms, 100 ms). Also the longest the user-interface thread spent on one change.
//   bench_assistant DOSSIER_LISTES GRILLE_13x13
#include "GrilleDiagonale.h"
#include "Mesures.h"

#include "assistant/AnalyseGrille.h"
#include "assistant/Propagation.h"
#include "assistant/FenetreAssistant.h"
#include "core/CaseNoire.h"
#include "core/DossierListes.h"
#include "core/Fichier.h"
#include "core/TexteFichier.h"
#include "dictionary/DictionnaireRecherche.h"
#include "files/FormatGrille.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <vector>

namespace {

void Mesurer(const char *nom, CasesGrille grille, const std::shared_ptr<const DictionnaireRecherche> &dictionnaire,
             double objectif)
{
    TStringGrid vue;
    vue.SetColCount(grille.Colonnes() + 1);
    vue.SetRowCount(grille.Lignes() + 1);
    vue.SetDefaultColWidth(23);
    vue.SetDefaultRowHeight(23);
    vue.SetSolidChar(CaseNoire.front());
    vue.resize((grille.Colonnes() + 1) * 24, (grille.Lignes() + 1) * 24);
    for (int l = 1; l <= grille.Lignes(); ++l)
        for (int c = 1; c <= grille.Colonnes(); ++c)
            vue.SetCell(c, l, grille.Case(c, l));
    vue.show();
    FenetreAssistant assistant;
    vue.SetBackground([&assistant](int c, int l) { return assistant.Fond(c, l); });

    // A free cell of the middle row that the changes type into and clear in turn.
    int colonne = 1;
    const int ligne = (grille.Lignes() + 1) / 2;
    while (grille.EstNoire(colonne, ligne))
        ++colonne;

    std::vector<double> changements, analyses, fil;
    for (int n = 0; n < 31; ++n) {
        const QString texte = n % 2 ? QString() : QStringLiteral("E");
        grille.FixerCase(colonne, ligne, texte);
        vue.SetCell(colonne, ligne, texte);

        QElapsedTimer chrono;
        chrono.start();
        assistant.Analyser(grille, dictionnaire, Propagation::TousLesMots);
        double surFil = bench::Ms(chrono.nsecsElapsed());
        QEventLoop boucle;
        QObject::connect(&assistant, &FenetreAssistant::Analysee, &boucle, [&] {
            surFil += bench::Ms(bench::Chrono([&] {
                assistant.Afficher(colonne, ligne);
                vue.repaint();
            }));
            boucle.quit();
        });
        boucle.exec();
        changements.push_back(bench::Ms(chrono.nsecsElapsed()));
        fil.push_back(surFil);

        analyses.push_back(bench::Ms(bench::Chrono([&] { AnalyseGrille::Analyser(grille, dictionnaire->Index(), Propagation::TousLesMots); })));
    }
    std::printf("%-14s changement → teintes : médiane %6.2f ms, pire %6.2f ms (objectif %3.0f ms) ; "
                "analyse seule : médiane %6.2f ms ; fil de l'interface : pire %5.2f ms\n",
                nom, bench::Mediane(changements), bench::Max(changements), objectif, bench::Mediane(analyses),
                bench::Max(fil));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage : bench_assistant DOSSIER_LISTES GRILLE_13x13\n");
        return 1;
    }
    const QDir dossier(arguments[1]);
    std::array<QByteArray, DossierListes::NombreListes> listes;
    for (int k = 0; k < DossierListes::NombreListes; ++k)
        listes[k] = LireFichier(dossier.filePath(DossierListes::Liste(k + DossierListes::LongueurMinimale)));
    const std::shared_ptr<const DictionnaireRecherche> dictionnaire =
        DictionnaireRecherche::Construire(listes, dossier.path());

    const CasesGrille g13 = FormatGrille::Lire(DecoderTexte(LireFichier(arguments[2])).texte).Cellules();
    Mesurer("13 × 13", g13, dictionnaire, 16);

    const CasesGrille g45 = bench::GrilleDiagonale();
    Mesurer("45 × 26", g45, dictionnaire, 100);
    return 0;
}
