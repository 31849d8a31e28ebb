// Publication speed: the clue template of a 200 × 200 grid beside the slot finding it is built on,
// and the newspaper page of a 45 × 26 grid with its clues as a PDF beside the same page without clues.
// Goals: template ≤ 5 ms, PDF with clues ≤ 200 ms. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "Mesures.h"

#include "core/CasesGrille.h"
#include "grid/CaseNoire.h"
#include "output/ExportPublication.h"
#include "output/ModeleDefinitions.h"

#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Repetitions = 21;

// A grid of that size with about one black cell in nine, spread as a setter would.
CasesGrille GrilleType(int colonnes, int lignes)
{
    CasesGrille grille(colonnes, lignes);
    for (int l = 1; l <= lignes; ++l)
        for (int c = 1; c <= colonnes; ++c)
            grille.FixerCase(c, l, (l * 7 + c * 3) % 9 == 0 ? CaseNoire : QString(QChar(u'A' + (c + l) % 26)));
    return grille;
}

double MedianeMs(const std::function<void()> &travail)
{
    return bench::Ms(bench::Mediane(bench::Repeter(Repetitions, travail)));
}

volatile qsizetype Puits = 0;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const CasesGrille grande = GrilleType(200, 200);
    const double emplacements = MedianeMs([&] { Puits = grande.Emplacements().size(); });
    const double modele = MedianeMs([&] { Puits = ModeleDefinitions(grande, true).size(); });
    std::printf("Modèle 200 × 200 : médiane %.2f ms (but ≤ 5 ms) ; recherche des mots seule %.2f ms ; rapport %.2f\n",
                modele, emplacements, modele / emplacements);

    const CasesGrille grille = GrilleType(45, 26);
    QList<QStringList> definitions;
    const QList<LigneModele> lignes = LignesModele(grille, false);
    for (const LigneModele &ligne : lignes)
        definitions << QStringList(ligne.mots.size(), QStringLiteral("Définition de longueur moyenne ?"));
    const QString texte = ComposerDefinitions(lignes, definitions);
    OptionsPublication options;
    options.titre = QStringLiteral("Grille 45 × 26");
    options.contenu = ContenuPublication::LesDeux;
    const double avec = MedianeMs([&] {
        const PagePublication page(grille, texte, options);
        Puits = PublicationPdf(page, options.titre).size();
    });
    options.definitions = false;
    const double sans = MedianeMs([&] {
        const PagePublication page(grille, texte, options);
        Puits = PublicationPdf(page, options.titre).size();
    });
    std::printf("PDF 45 × 26 avec définitions : médiane %.1f ms (but ≤ 200 ms) ; sans définitions %.1f ms ; rapport %.2f\n",
                avec, sans, avec / sans);
    return 0;
}
