// Publication speed: the clue template of a 200 × 200 grid beside the slot finding it is built on,
// and the newspaper page of a 45 × 26 grid with its clues as a PDF beside the same page without clues.
// Goals: template ≤ 5 ms, PDF with clues ≤ 200 ms. Then the memory of exports of very long clues
// (900,000 and 1,000,000 characters): the peak of resident memory each adds to the process, beside
// the one-page PNG at 600 dpi, the largest picture a setter is likely to ask for.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "Mesures.h"

#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "core/Exception.h"
#include "output/ExportPublication.h"
#include "output/ModeleDefinitions.h"

#include <QGuiApplication>
#include <QTemporaryDir>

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

// One export, once: its time, the peak of memory it added, and its error if it was refused.
void MesurerExport(const char *nom, const QString &chemin, const CasesGrille &grille, const QString &definitions,
                   int resolution)
{
    QString erreur;
    const qint64 avant = bench::MemoireResidenteKo();
    bench::RemettreCrete();
    const qint64 ns = bench::Chrono([&] {
        try {
            ExporterPublication(chemin, grille, definitions, OptionsPublication(), resolution);
        } catch (const Exception &e) {
            erreur = e.Message();
        }
    });
    std::printf("%s : %.0f ms, mémoire de pointe +%lld Mo%s%s\n", nom, bench::Ms(ns),
                (bench::MemoireCreteKo() - avant) / 1024, erreur.isEmpty() ? "" : " ; refusé : ",
                erreur.left(90).toUtf8().constData());
}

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

    // Clue lines of 60 characters, as many as make the length asked for.
    const auto longues = [](qsizetype caracteres) {
        QString texte = QStringLiteral("HORIZONTALEMENT:\n");
        while (texte.size() < caracteres)
            texte += QStringLiteral("Une définition de longueur moyenne, écrite pour remplir.\n");
        return texte;
    };
    QTemporaryDir dossier;
    const CasesGrille petite = GrilleType(10, 10);
    MesurerExport("PNG d'une page à 600 ppp (référence)", dossier.filePath(QStringLiteral("page.png")), petite,
                  QString(), 600);
    MesurerExport("PDF, 900 000 caractères de définitions", dossier.filePath(QStringLiteral("long.pdf")), petite,
                  longues(900'000), 150);
    MesurerExport("PNG à 150 ppp, 900 000 caractères", dossier.filePath(QStringLiteral("long.png")), petite,
                  longues(900'000), 150);
    MesurerExport("PNG à 600 ppp, 1 000 000 caractères", dossier.filePath(QStringLiteral("tres-long.png")), petite,
                  longues(1'000'000), 600);
    return 0;
}
