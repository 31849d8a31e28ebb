// The clue template, the clue check and the ipuz file, on grids written as text.
#include "Dessins.h"
#include "ReglesIpuz.h"
#include "assistant/NomEmplacement.h"
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "core/Exception.h"
#include "files/TexteDefinitions.h"
#include "grid/Etiquettes.h"
#include "output/AnalyseDefinitions.h"
#include "output/AvertissementsExport.h"
#include "output/Ipuz.h"
#include "output/ModeleDefinitions.h"
#include "output/Typographie.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

class TestPublicationLogique : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowLabels_data();
    void rowLabels();
    void clueTemplate_data();
    void clueTemplate();
    void romanRowsUpTo200();
    void check_data();
    void check();
    void checkPointsAt_data();
    void checkPointsAt();
    void ipuzRoundTrip_data();
    void ipuzRoundTrip();
    void ipuzRulesCatchFaults_data();
    void ipuzRulesCatchFaults();
    void ipuzReadsOtherTools();
    void ipuzRejects_data();
    void ipuzRejects();
    void ipuzLongClueBrokenBetweenWords();
    void frenchTypography_data();
    void frenchTypography();
    void exportWarnings_data();
    void exportWarnings();
};

// Letter labels count like spreadsheet columns. Z is 26, 27 is AA, and 52 is AZ, so 53 is BA.
// Roman labels use the subtractive forms IV, IX, XL, XC and CX.
void TestPublicationLogique::rowLabels_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("romains");
    QTest::addColumn<QString>("etiquette");
    QTest::newRow("A") << 1 << false << "A";
    QTest::newRow("Z") << 26 << false << "Z";
    QTest::newRow("past Z") << 27 << false << "AA";
    QTest::newRow("AZ then BA") << 53 << false << "BA";
    // 200 = 7 × 26 + 18, and G is the 7th letter and R the 18th, so row 200 is GR.
    QTest::newRow("200 in letters") << 200 << false << "GR";
    QTest::newRow("I") << 1 << true << "I";
    QTest::newRow("IV") << 4 << true << "IV";
    QTest::newRow("IX") << 9 << true << "IX";
    QTest::newRow("XIV") << 14 << true << "XIV";
    QTest::newRow("XLIX") << 49 << true << "XLIX";
    QTest::newRow("XCIX") << 99 << true << "XCIX";
    QTest::newRow("CXCIX") << 199 << true << "CXCIX";
    QTest::newRow("CC") << 200 << true << "CC";
}

void TestPublicationLogique::rowLabels()
{
    QFETCH(int, ligne);
    QFETCH(bool, romains);
    QFETCH(QString, etiquette);
    QCOMPARE(EtiquetteLigne(ligne, romains), etiquette);
}

void TestPublicationLogique::clueTemplate_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<bool>("romains");
    QTest::addColumn<QString>("modele");
    // Row B, O#U, and column 2, E#A, hold only single cells. A single cell is no word, so neither
    // gets a label: the template lists rows A and C and columns 1 and 3.
    QTest::newRow("3x3, row B without a word") << "SEL/O#U/LAC" << false
        << "HORIZONTALEMENT:\nA. …\nC. …\n\nVERTICALEMENT:\n1. …\n3. …\n";
    QTest::newRow("two words in a row and a column") << "AB#CD/EF#GH/#####/IJKLM" << false
        << "HORIZONTALEMENT:\nA. … – …\nB. … – …\nD. …\n\nVERTICALEMENT:\n1. …\n2. …\n4. …\n5. …\n";
    // Only column 2, A-D-E, runs past one cell. Columns 1 and 3 are broken by black cells into
    // single cells.
    QTest::newRow("black cells at the edges") << "#AB/CD#/#EF" << false
        << "HORIZONTALEMENT:\nA. …\nB. …\nC. …\n\nVERTICALEMENT:\n2. …\n";
    QTest::newRow("full rows, empty cells") << ".../..." << false
        << "HORIZONTALEMENT:\nA. …\nB. …\n\nVERTICALEMENT:\n1. …\n2. …\n3. …\n";
    // In a grid of one row, each column is a single cell, so the down heading stands with nothing
    // under it.
    QTest::newRow("one row: no columns") << "ABCD" << false
        << "HORIZONTALEMENT:\nA. …\n\nVERTICALEMENT:\n";
    QTest::newRow("one column: no rows") << "A/B/C/D" << false
        << "HORIZONTALEMENT:\n\nVERTICALEMENT:\n1. …\n";
    QTest::newRow("single cells only") << "A#/#B" << false
        << "HORIZONTALEMENT:\n\nVERTICALEMENT:\n";
    QTest::newRow("one cell") << "A" << false << "HORIZONTALEMENT:\n\nVERTICALEMENT:\n";
    // With Roman numerals, row II is O#U and has no word, so the rows listed are I, III and IV.
    // Columns keep their digits.
    QTest::newRow("roman rows, digit columns") << "SEL/O#U/LAC/ABC" << true
        << "HORIZONTALEMENT:\nI. …\nIII. …\nIV. …\n\nVERTICALEMENT:\n1. …\n2. …\n3. …\n";
}

void TestPublicationLogique::clueTemplate()
{
    QFETCH(QString, dessin);
    QFETCH(bool, romains);
    QFETCH(QString, modele);
    QCOMPARE(ModeleDefinitions(GrilleDessinee(dessin), romains), modele);
}

void TestPublicationLogique::romanRowsUpTo200()
{
    // An empty grid giving 200 rows and 2 columns, where every row and column is a word, so all
    // 200 Roman labels appear.
    CasesGrille grille(2, 200);
    const QStringList lignes = ModeleDefinitions(grille, true).split(u'\n');
    // Heading, 200 rows, blank line, heading, 2 columns, final empty string.
    QCOMPARE(lignes.size(), 1 + 200 + 1 + 1 + 2 + 1);
    // Index 0 holds the heading, so the line at index l carries row l's label.
    for (int l = 1; l <= 200; ++l)
        QCOMPARE(lignes[l], NombreRomain(l) + QStringLiteral(". …"));
    QCOMPARE(lignes[200], QStringLiteral("CC. …"));
    // Index 204 comes after the 200 rows, the blank line, the second heading and column 1, so it
    // holds column 2.
    QCOMPARE(lignes[204], QStringLiteral("2. …"));
}

// Findings are compared in the order they are reported. The summary is empty when there is nothing
// to report.
void TestPublicationLogique::check_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("constats");
    QTest::addColumn<QString>("bilan");
    const QString sel = QStringLiteral("SEL/O#U/LAC");
    QTest::newRow("in order") << sel
        << "HORIZONTALEMENT:\nA. Condiment\nC. Étendue d'eau\n\nVERTICALEMENT:\n1. Terre\n3. Lieu-dit\n"
        << QStringList() << "";
    // " – " with spaces on both sides splits column 3 into two clues, while the hyphen in Lieu-dit
    // does not split. A heading without a blank line before it is still accepted.
    QTest::newRow("dash between spaces separates, hyphen in a word does not") << sel
        << "HORIZONTALEMENT:\nA. Condiment\nC. Étendue d'eau\nVERTICALEMENT:\n1. Terre\n3. Lieu-dit – Trop\n"
        << QStringList{"Verticalement, colonne 3 : 2 définitions pour 1 mot."} << "1 définition en trop";
    // Row C is missing and row B is written though it has no word. The summary counts one clue to
    // write and one line too many.
    QTest::newRow("missing row and extra line") << sel
        << "HORIZONTALEMENT:\nA. Condiment\nB. Rien\nVERTICALEMENT:\n1. Terre\n3. Ici\n"
        << QStringList{"Horizontalement, ligne C : absente du texte (1 mot dans la grille).",
                       "Horizontalement, ligne B : aucun mot dans la grille."}
        << "1 définition à écrire, 1 ligne en trop";
    QTest::newRow("fewer clues than words") << "AB#CD/EFGHI"
        << "HORIZONTALEMENT:\nA. Un\nB. Deux\nVERTICALEMENT:\n1. a\n2. b\n4. c\n5. d\n"
        << QStringList{"Horizontalement, ligne A : 1 définition pour 2 mots."} << "1 définition à écrire";
    QTest::newRow("label alone, written twice") << sel
        << "HORIZONTALEMENT:\nA-\nC. Lac\nA. Sel\nVERTICALEMENT:\n1. Sol\n3. Luc\n"
        << QStringList{"Horizontalement, ligne A : écrite deux fois (lignes 2 et 4 du texte).",
                       "Horizontalement, ligne A : 0 définition pour 1 mot."}
        << "1 définition à écrire, 1 ligne en trop";
    // The unchanged template has one "…" for each of the four words, so each is reported as a clue
    // still to write.
    QTest::newRow("placeholders left") << sel << ModeleDefinitions(GrilleDessinee(sel), false)
        << QStringList{"Horizontalement, ligne A : définition 1 encore à écrire.",
                       "Horizontalement, ligne C : définition 1 encore à écrire.",
                       "Verticalement, colonne 1 : définition 1 encore à écrire.",
                       "Verticalement, colonne 3 : définition 1 encore à écrire."}
        << "4 définitions à écrire";
    QTest::newRow("roman rows") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nI. Sel\nIII. Lac\nVERTICALEMENT:\n1. Sol\n3. Luc\n" << QStringList() << "";
    // Row C in letters is row 100 in Roman numerals; row I is row 9 in letters.
    QTest::newRow("letters that are Roman digits") << "AB/##/##/##/##/##/##/##/CD"
        << "HORIZONTALEMENT:\nA. Ab\nI. Cd\nVERTICALEMENT:\n" << QStringList() << "";
    // Start text "A-" with no clue counts as 0 clues for its word. Rows and columns absent from
    // the text are reported as absent.
    QTest::newRow("initial text") << sel << "HORIZONTALEMENT:\nA-\n\n\nVERTICALEMENT:\n1-\n"
        << QStringList{"Horizontalement, ligne A : 0 définition pour 1 mot.",
                       "Horizontalement, ligne C : absente du texte (1 mot dans la grille).",
                       "Verticalement, colonne 1 : 0 définition pour 1 mot.",
                       "Verticalement, colonne 3 : absente du texte (1 mot dans la grille)."}
        << "4 définitions à écrire";
    // A text that breaks the template's shape gets one finding and no per-row findings. These four
    // rows all expect the same summary.
    QTest::newRow("no heading") << sel << "Sel, lac, sol\n"
        << QStringList{"Le texte ne suit pas le modèle : la ligne 1 (« Sel, lac, sol ») précède « HORIZONTALEMENT: »."}
        << "le texte ne suit pas le modèle";
    QTest::newRow("no down heading") << sel << "HORIZONTALEMENT:\nA. Sel\n"
        << QStringList{"Le texte ne suit pas le modèle : « VERTICALEMENT: » manque."}
        << "le texte ne suit pas le modèle";
    QTest::newRow("unlabelled line") << sel << "HORIZONTALEMENT:\nA. Sel\nVERTICALEMENT:\nC. Lac\n"
        << QStringList{"Le texte ne suit pas le modèle : la ligne 4 (« C. Lac ») ne commence pas par le numéro d'une colonne (1., 2.…)."}
        << "le texte ne suit pas le modèle";
    QTest::newRow("headings swapped") << sel << "VERTICALEMENT:\n1. Sol\nHORIZONTALEMENT:\nA. Sel\n"
        << QStringList{"Le texte ne suit pas le modèle : « VERTICALEMENT: » avant « HORIZONTALEMENT: » (ligne 1)."}
        << "le texte ne suit pas le modèle";
}

void TestPublicationLogique::check()
{
    QFETCH(QString, dessin);
    QFETCH(QString, texte);
    QFETCH(QStringList, constats);
    QFETCH(QString, bilan);
    const QList<ConstatDefinitions> trouves = VerifierDefinitions(GrilleDessinee(dessin), texte);
    QStringList textes;
    for (const ConstatDefinitions &constat : trouves)
        textes << constat.texte;
    QCOMPARE(textes, constats);
    QCOMPARE(BilanDefinitions(trouves), bilan);
}

// Where each finding leads: a word of the grid, a line of the text, or a clue within it
// ("ligne 2 : 10+1" selects one character from the line's eleventh).
void TestPublicationLogique::checkPointsAt_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("cibles");
    // The clue line is indented by two spaces, so its "…" sits at offset 10 (0-based) with length
    // 1: two spaces, "A.", a space, "Un", " – ". In "B. …" the placeholder is at offset 3.
    QTest::newRow("placeholders, one indented after a clue") << "AB#CD/EFGHI"
        << "HORIZONTALEMENT:\n  A. Un – …\nB. …\nVERTICALEMENT:\n1. a\n2. b\n4. c\n5. d\n"
        << QStringList{"ligne 2 : 10+1", "ligne 3 : 3+1"};
    QTest::newRow("lines twice, missing, without word, with a clue too many") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nA. Sel – Poivre\nB. Rien\nA. Encore\nVERTICALEMENT:\n1. Sol\n"
        << QStringList{"ligne 4", "ligne 2", "mot C 1-3", "ligne 3", "mot 3 A-C"};
    QTest::newRow("off the shape at a line") << "SEL/O#U/LAC" << "HORIZONTALEMENT:\nA. Sel\nVERTICALEMENT:\nC. Lac\n"
        << QStringList{"ligne 4"};
    // When the down heading is missing at the end, the finding has no line number, shown here as
    // "nulle part".
    QTest::newRow("off the shape at the end") << "SEL/O#U/LAC" << "HORIZONTALEMENT:\nA. Sel\n" << QStringList{"nulle part"};
}

void TestPublicationLogique::checkPointsAt()
{
    QFETCH(QString, dessin);
    QFETCH(QString, texte);
    QFETCH(QStringList, cibles);
    QStringList trouvees;
    for (const ConstatDefinitions &constat : VerifierDefinitions(GrilleDessinee(dessin), texte)) {
        if (constat.emplacement)
            trouvees << QStringLiteral("mot ") + NomEmplacement(*constat.emplacement);
        else if (constat.ligneTexte == 0)
            trouvees << QStringLiteral("nulle part");
        else if (constat.longueur == 0)
            trouvees << QStringLiteral("ligne %1").arg(constat.ligneTexte);
        else
            trouvees << QStringLiteral("ligne %1 : %2+%3").arg(constat.ligneTexte).arg(constat.debut).arg(constat.longueur);
    }
    QCOMPARE(trouvees, cibles);
}

void TestPublicationLogique::ipuzRoundTrip_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<bool>("indices");   // written as clues, not as notes
    QTest::addColumn<QString>("titre");
    const QString titre = QStringLiteral("Grille n° 7");
    // "&" and "<" are written into the file and must come back unchanged, along with the one "…"
    // left in the template.
    QTest::newRow("template-shaped") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nA. Condiment & sel < poivre\nC. Étendue d'eau\n\nVERTICALEMENT:\n1. Terre\n3. …\n" << true << titre;
    QTest::newRow("roman, two words a row") << "AB#CD/EF#GH/#####/IJKLM"
        << "HORIZONTALEMENT:\nI. Un – Deux\nII. Trois – Quatre\nIV. Cinq\n\nVERTICALEMENT:\n1. a\n2. b\n4. c\n5. d\n" << true << titre;
    QTest::newRow("empty cells, template") << "S.L/.#U/LA."
        << ModeleDefinitions(GrilleDessinee("S.L/.#U/LA."), false) << true << titre;
    // A text that does not follow the template cannot be split into clues. It is written as notes
    // instead and still comes back as it was.
    QTest::newRow("free text as notes") << "SEL/O#U/LAC"
        << "Mes définitions <b>en vrac</b>\nsur deux lignes" << false << titre;
    // Row A has two clues for one word, so even a text shaped like the template goes into notes.
    QTest::newRow("clue count wrong: notes") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nA. Un – Deux\nC. Lac\nVERTICALEMENT:\n1. Sol\n3. Luc\n" << false << titre;
    // JSON escapes the controls, HTML the markup: both come back as they were.
    QTest::newRow("markup, quotes and controls") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nA. <script>\"x\"</script>\nC. l'eau\x01\x1B[2J\n\nVERTICALEMENT:\n1. a & b\n3. \x7F\n" << true
        << "Tom & Jerry <b>\"gras\"</b>\x1B]0;t\x07";
}

void TestPublicationLogique::ipuzRoundTrip()
{
    QFETCH(QString, dessin);
    QFETCH(QString, definitions);
    QFETCH(bool, indices);
    QFETCH(QString, titre);
    const CasesGrille grille = GrilleDessinee(dessin);
    const QByteArray ipuz = EcrireIpuz(grille, definitions, titre);
    // The file must first pass the independent ipuz rules, and then hold clues or notes but never
    // both.
    QCOMPARE(ReglesIpuz(ipuz), QStringList());
    const QJsonObject racine = QJsonDocument::fromJson(ipuz).object();
    QCOMPARE(racine.contains("clues"), indices);
    QCOMPARE(racine.contains("notes"), !indices);

    // Reading the written file back must give the same cells, clue text and title, with no
    // warnings.
    const GrilleIpuz lue = LireIpuz(ipuz);
    QCOMPARE(lue.cases, grille);
    QCOMPARE(lue.definitions, definitions);
    QCOMPARE(lue.titre, titre);
    QCOMPARE(lue.avertissements, QStringList());
}

// The independent check above would pass anything if it were broken: it must see these faults.
void TestPublicationLogique::ipuzRulesCatchFaults_data()
{
    QTest::addColumn<QByteArray>("ipuz");
    QTest::addColumn<QString>("faute");
    // A shared opening for a 2 × 2 grid, completed by each row below.
    const QByteArray debut = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 2, "height": 2}, )";
    // Numbering runs left to right, top to bottom. In an open 2 × 2 grid, cell (0,0) is 1 and cell
    // (1,0) starts a down word, so it must be 2. It is numbered 3 here, and the rules must name
    // it.
    QTest::newRow("numbering") << debut + R"("puzzle": [[1, 3], [2, 0]], "solution": [["A", "B"], ["C", "D"]]})"
                               << "cell 1,0 numbered 3, expected 2";
    QTest::newRow("rows") << debut + R"("puzzle": [[1, 2]], "solution": [["A", "B"], ["C", "D"]]})"
                          << "puzzle does not match dimensions";
    // The puzzle marks cell 1,1 as a block while the solution puts a D there, so the two arrays
    // disagree.
    QTest::newRow("blocks") << debut + R"("puzzle": [[1, 2], [3, "#"]], "solution": [["A", "B"], ["C", "D"]]})"
                            << "block mismatch at 1,1";
    // In an open 2 × 2 grid only cells 1 and 3 start across words, so an Across clue numbered 2
    // has no word.
    QTest::newRow("clue") << debut + R"("puzzle": [[1, 2], [3, 0]], "solution": [["A", "B"], ["C", "D"]],
                              "clues": {"Across": [[2, "x"]]}})" << "bad Across clue 2";
}

void TestPublicationLogique::ipuzRulesCatchFaults()
{
    QFETCH(QByteArray, ipuz);
    QFETCH(QString, faute);
    // Other faults may be reported beside the one sought. Only that one is required, and the full
    // list is printed on failure.
    QVERIFY2(ReglesIpuz(ipuz).contains(faute), qPrintable(ReglesIpuz(ipuz).join(u'|')));
}

void TestPublicationLogique::ipuzReadsOtherTools()
{
    // Pairs without labels, accented and lower-case letters, a circle, a bar, an omitted cell.
    const QByteArray ipuz = R"({
      "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
      "dimensions": {"width": 3, "height": 3},
      "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 2, 3],
                 [4, "#", {"cell": 0, "style": {"barred": "B"}}],
                 [5, 0, null]],
      "solution": [["é", "T", "É"], ["L", "#", "U"], ["U", "N", null]],
      "clues": {"Across": [[1, "Été"], [5, "<i>Article</i>"]],
                "Down": [[1, "Élu"], {"number": 3, "clue": "Éu"}, [9, "Orpheline"]]}
    })";
    // Lower-case and accented letters become plain capitals. The null solution cell and the
    // omitted puzzle cell become a black cell. Clues given as objects with "number" are read,
    // markup is stripped from clues, and Across 5 is row C.
    const GrilleIpuz lue = LireIpuz(ipuz);
    QCOMPARE(lue.cases, GrilleDessinee("ETE/L#U/UN#"));
    QCOMPARE(lue.definitions, QStringLiteral("HORIZONTALEMENT:\nA. Été\nC. Article\n\nVERTICALEMENT:\n1. Élu\n3. Éu\n"));
    // The Down clue numbered 9 has no word in this grid. It is dropped with a warning rather than
    // refusing the file.
    QCOMPARE(lue.avertissements, (QStringList{
        "1 case(s) hors de la grille, devenues des cases noires",
        "cercles ou formes dans les cases : non repris",
        "barres entre les cases : non repris",
        "1 définition(s) sans mot dans la grille : non reprises"}));
}

void TestPublicationLogique::ipuzRejects_data()
{
    QTest::addColumn<QByteArray>("ipuz");
    QTest::addColumn<QString>("message");
    const QByteArray debut = R"("version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"], )";
    // 34 is the byte length of the cut text, the point where the parser runs out of input.
    QTest::newRow("bad JSON") << QByteArray(R"({"version": "http://ipuz.org/v2", )")
        << "Fichier ipuz refusé : ce n'est pas du JSON valide (erreur à l'octet 34).";
    QTest::newRow("not an object") << QByteArray("[1, 2]")
        << "Fichier ipuz refusé : le document JSON n'est pas un objet.";
    QTest::newRow("no version") << QByteArray(R"({"kind": ["http://ipuz.org/crossword#1"]})")
        << "Fichier ipuz refusé : la version ipuz (« version ») manque ou est inconnue.";
    QTest::newRow("unknown kind") << QByteArray(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/sudoku#1"]})")
        << "Fichier ipuz refusé : ce n'est pas une grille de mots croisés (genre « http://ipuz.org/sudoku#1 »).";
    // The refusal states the file's size next to the 200 × 200 limit.
    QTest::newRow("500 x 500") << "{" + debut + R"("dimensions": {"width": 500, "height": 500}, "puzzle": []})"
        << "Fichier ipuz refusé : la grille fait 500 × 500 cases, Carrix en prend au plus 200 × 200.";
    QTest::newRow("no dimensions") << "{" + debut + R"("puzzle": [[0]]})"
        << "Fichier ipuz refusé : les dimensions (« dimensions ») manquent ou sont nulles.";
    QTest::newRow("puzzle too short") << "{" + debut + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [[1, 2]]})"
        << "Fichier ipuz refusé : le tableau « puzzle » ne fait pas 2 lignes de 2 cases.";
    QTest::newRow("solution row too long") << "{" + debut
        + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["A", "B", "C"]]})"
        << "Fichier ipuz refusé : le tableau « solution » ne fait pas 1 lignes de 2 cases.";
    // A cell holding more than one letter is refused as a rebus, and row 879 refuses the single
    // character Œ the same way.
    QTest::newRow("rebus cell") << "{" + debut
        + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["A", "BE"]]})"
        << "Fichier ipuz refusé : la case colonne 2, ligne 1 contient « BE », or une case de Carrix ne tient qu'une lettre (rebus non pris en charge).";
    QTest::newRow("ligature") << "{" + debut
        + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["Œ", "U"]]})"
        << "Fichier ipuz refusé : la case colonne 1, ligne 1 contient « Œ », or une case de Carrix ne tient qu'une lettre (rebus non pris en charge).";
    // 300 000 repetitions of "mot " make 1 200 000 characters, past the limit of 1 048 576 that
    // the message writes with narrow no-break spaces.
    QTest::newRow("clues past what the editors hold") << "{" + debut
        + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "clues": {"Across": [[1, ")"
        + QByteArray("mot ").repeated(300000) + R"("]]}})"
        << QString::fromUtf16(u"Fichier ipuz refusé : définitions trop longues. Le texte dépasse 1\u202F048\u202F576 caractères.");
}

// A clue of 200 000 characters comes in with its line broken between words, as the editors
// hold it and as "Sauve Déf" writes it; the import says so.
void TestPublicationLogique::ipuzLongClueBrokenBetweenWords()
{
    // "Île de beauté " is 14 characters. It is repeated 14 285 times, giving 199 990 characters,
    // or 199 989 once trimmed. That is far past the 10 000-character line limit, yet within the
    // overall limit.
    const QString longue = QStringLiteral("Île de beauté ").repeated(200000 / 14).trimmed();
    const QByteArray ipuz = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
      "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["O", "U"]],
      "clues": {"Across": [[1, ")" + longue.toUtf8() + R"("]]}})";
    const GrilleIpuz lue = LireIpuz(ipuz);
    // Once broken, the text fits what the editors hold. Turning the line breaks back into spaces
    // recovers the clue, which shows the line was cut only where spaces were.
    QCOMPARE(DepassementDefinitions(lue.definitions), QString());
    QVERIFY(QString(lue.definitions).replace(u'\n', u' ').contains(longue));
    QCOMPARE(lue.avertissements,
             QStringList{QString::fromUtf16(u"définitions : La ligne 2 dépassait 10\u202F000 caractères : elle est coupée "
                                            u"en lignes plus courtes, entre deux mots.")});
}

void TestPublicationLogique::ipuzRejects()
{
    QFETCH(QByteArray, ipuz);
    QFETCH(QString, message);
    // Reaching QFAIL means the file was accepted. A refusal must carry exactly the expected
    // message.
    try {
        LireIpuz(ipuz);
        QFAIL("accepted");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), message);
    }
}

void TestPublicationLogique::frenchTypography_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // A space before ?, ;, : or ! becomes U+202F, the narrow no-break space.
    QTest::newRow("space made thin") << "Vrai ? Oui ; non : peut-être !" << "Vrai\u202F? Oui\u202F; non\u202F: peut-être\u202F!";
    QTest::newRow("none before: added") << "Quoi?" << "Quoi\u202F?";
    QTest::newRow("non-breaking space replaced") << "Quoi\u00A0?" << "Quoi\u202F?";
    QTest::newRow("two marks, one space") << "Quoi ?!" << "Quoi\u202F?!";
    // A colon between digits or inside an address has no space before it, and it is left as it is.
    QTest::newRow("hour and address kept") << "À 10:30 sur http://a.fr" << "À 10:30 sur http://a.fr";
    // A mark at the very start of the text has nothing before it to space from, so no space is
    // added.
    QTest::newRow("mark at the start") << "? Énigme" << "? Énigme";
    // Only an apostrophe that follows a letter becomes U+2019. The next row keeps one at the start
    // of the text and one after a digit.
    QTest::newRow("apostrophe after a letter") << "L'eau d'aujourd'hui" << "L\u2019eau d\u2019aujourd\u2019hui";
    QTest::newRow("quote mark elsewhere kept") << "'Tain, les 80's" << "'Tain, les 80's";
}

void TestPublicationLogique::frenchTypography()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(TypographieFrancaise(texte), attendu);
}

void TestPublicationLogique::exportWarnings_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<bool>("avecDefinitions");
    QTest::addColumn<bool>("avecSolution");
    QTest::addColumn<QStringList>("attendu");
    // Three placeholders: "A. … – Sel" holds one before its dash, "C. …" another, and "3 - …" a
    // third under the dash label form.
    const QString aEcrire = QStringLiteral("HORIZONTALEMENT:\nA. … – Sel\nC. …\nVERTICALEMENT:\n1. Sol\n3 - …\n");
    QTest::newRow("placeholders, label forms and between dashes") << "SEL/O#U/LAC" << aEcrire << true << true
        << QStringList{"3 définitions sont encore à écrire (« … »)."};
    // A "…" inside a clue's words, or on a line without a label, is not counted as a placeholder.
    QTest::newRow("an ellipsis inside a clue is no placeholder") << "SEL/O#U/LAC"
        << "HORIZONTALEMENT:\nA. Il va… sans dire\nNotes …\n" << true << true << QStringList();
    // When clues are left out of the export, placeholders in them do not matter and no warning is
    // given.
    QTest::newRow("clues left out") << "SEL/O#U/LAC" << aEcrire << false << true << QStringList();
    // Two "." and the trailing space count as 3 empty cells.
    QTest::newRow("empty cells in the solution") << "S.L/O#U/.A " << QString() << true << true
        << QStringList{"3 cases de la grille sont vides : la solution sera incomplète."};
    // A count of one switches each warning to its singular wording.
    QTest::newRow("one of each") << "SEL/O#U/LA." << "A. …" << true << true
        << QStringList{"Une définition est encore à écrire (« … »).",
                       "Une case de la grille est vide : la solution sera incomplète."};
    // Without the solution, empty cells only affect the reader's blank grid, so no warning is
    // given.
    QTest::newRow("empty cells, reader's grid only") << "S.L/O#U/.A." << QString() << true << false << QStringList();
}

void TestPublicationLogique::exportWarnings()
{
    QFETCH(QString, dessin);
    QFETCH(QString, definitions);
    QFETCH(bool, avecDefinitions);
    QFETCH(bool, avecSolution);
    QFETCH(QStringList, attendu);
    QCOMPARE(AvertissementsExport(GrilleDessinee(dessin), definitions, avecDefinitions, avecSolution), attendu);
}

QTEST_GUILESS_MAIN(TestPublicationLogique)
#include "tst_publication_logique.moc"
