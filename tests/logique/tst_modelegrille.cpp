// The grid as a document: its cells as plain values, the words through a cell, and the model that
// keeps every text across size changes and says what changed.
#include "Dessins.h"
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "core/ChangementsEntre.h"
#include "core/ModeleGrille.h"

#include <QMap>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

// Registering these types lets QTest::addColumn and QFETCH carry them, and lets QCOMPARE compare
// and print the optional result of EmplacementPar.
Q_DECLARE_METATYPE(Sens)
Q_DECLARE_METATYPE(std::optional<Emplacement>)
Q_DECLARE_METATYPE(RemplacementGrille)

namespace {

// Renders a slot as its direction letter, the column and row of its first cell, and its length, so
// a horizontal slot at column 1, row 1, two cells long reads "H 1,1 x2". Tables can then list
// expected words as text, and a failure prints readably.
QString Texte(const Emplacement &e)
{
    return QStringLiteral("%1 %2,%3 x%4")
        .arg(e.sens == Sens::Horizontal ? QStringLiteral("H") : QStringLiteral("V"))
        .arg(e.colonne)
        .arg(e.ligne)
        .arg(e.longueur);
}

} // namespace

// QTest runs each private slot as a test, and a slot with a _data companion runs once for each row
// that companion adds.
class TestModeleGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wordThroughCell_data();
    void wordThroughCell();
    void everyWordInReadingOrder_data();
    void everyWordInReadingOrder();
    void cellsOutsideTheBoard();
    void textsSurviveSizeChanges();
    void changesAreAnnounced();
    void applyReturnsTheInverse();
    void replaceReturnsTheInverse_data();
    void replaceReturnsTheInverse();
    void replaceAnnouncesOnce();
    void directionIsNoChangeOfTheWork();
    void snapshotHoldsThePlayableCells();
    void changesBetweenGrids_data();
    void changesBetweenGrids();
};

// Boards are written one string per row, with '#' for a black cell and '.' for an empty one, and
// joined with '/' before GrilleDessinee reads them. Columns and rows count from 1, because column
// 0 is the label.
void TestModeleGrille::wordThroughCell_data()
{
    QTest::addColumn<QStringList>("plateau");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<QString>("mot");  // empty: no word

    const QStringList trois = {"AB#", ".#C", "DEF"};
    // In "trois", row 1 is A B #, so the cell at column 2 lies in a run of two that starts at
    // column 1 and stops at the black cell.
    QTest::newRow("run to the black cell") << trois << 2 << 1 << Sens::Horizontal << "H 1,1 x2";
    QTest::newRow("black cell itself") << trois << 3 << 1 << Sens::Horizontal << "";
    // Column 3, row 2 has a black cell on its left and the edge on its right, and a run of one is
    // no word. Its vertical run, C then F, does give "V 3,2 x2".
    QTest::newRow("single cell between black and edge") << trois << 3 << 2 << Sens::Horizontal << "";
    QTest::newRow("single cell, other direction is a word") << trois << 3 << 2 << Sens::Vertical << "V 3,2 x2";
    // Column 1 reads A, empty, D from top to bottom; the empty cell does not break the run, so the
    // word has length 3.
    QTest::newRow("down from the top edge") << trois << 1 << 3 << Sens::Vertical << "V 1,1 x3";
    QTest::newRow("empty cells count") << QStringList{"..."} << 2 << 1 << Sens::Horizontal << "H 1,1 x3";
    QTest::newRow("between two black cells") << QStringList{"#AB#C#"} << 3 << 1 << Sens::Horizontal << "H 2,1 x2";
    QTest::newRow("1 x N across") << QStringList{"ABCD"} << 4 << 1 << Sens::Horizontal << "H 1,1 x4";
    QTest::newRow("1 x N down is no word") << QStringList{"ABCD"} << 2 << 1 << Sens::Vertical << "";
    QTest::newRow("N x 1 down") << QStringList{"A", "B", "C"} << 1 << 2 << Sens::Vertical << "V 1,1 x3";
    QTest::newRow("one cell grid") << QStringList{"A"} << 1 << 1 << Sens::Horizontal << "";
    // Column 4 lies past a three-column board, and column 0 is the label column; both give no word
    // rather than failing.
    QTest::newRow("outside the board") << trois << 4 << 1 << Sens::Horizontal << "";
    QTest::newRow("column 0 is the label") << trois << 0 << 1 << Sens::Horizontal << "";
}

void TestModeleGrille::wordThroughCell()
{
    QFETCH(QStringList, plateau);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(Sens, sens);
    QFETCH(QString, mot);
    // A missing word becomes the empty string, which matches a data row whose expected word was
    // left blank.
    const std::optional<Emplacement> e = GrilleDessinee(plateau.join(u'/')).EmplacementPar(colonne, ligne, sens);
    QCOMPARE(e ? Texte(*e) : QString(), mot);
    // Comparing whole optionals checks the start, the length and the direction at once.
    if (e)  // each of its cells finds the same word
        for (int i = 0; i < e->longueur; ++i)
            QCOMPARE(GrilleDessinee(plateau.join(u'/')).EmplacementPar(e->Colonne(i), e->Ligne(i), sens), e);
}

void TestModeleGrille::everyWordInReadingOrder_data()
{
    QTest::addColumn<QStringList>("plateau");
    QTest::addColumn<QStringList>("mots");

    // Reading order, as this row shows: every horizontal word first, top row to bottom, then every
    // vertical word, left column to right.
    QTest::newRow("crossing") << QStringList{"AB#", ".#C", "DEF"}
                              << QStringList{"H 1,1 x2", "H 1,3 x3", "V 1,1 x3", "V 3,2 x2"};
    QTest::newRow("all black") << QStringList{"##", "##"} << QStringList{};
    QTest::newRow("1 x 1") << QStringList{"A"} << QStringList{};
    QTest::newRow("1 x N") << QStringList{"AB#CD#E"} << QStringList{"H 1,1 x2", "H 4,1 x2"};
    // The white cells touch only at corners, so every run has length one.
    QTest::newRow("checkerboard has no word") << QStringList{"A#", "#A"} << QStringList{};
}

void TestModeleGrille::everyWordInReadingOrder()
{
    QFETCH(QStringList, plateau);
    QFETCH(QStringList, mots);
    QStringList trouves;
    for (const Emplacement &e : GrilleDessinee(plateau.join(u'/')).Emplacements())
        trouves << Texte(e);
    QCOMPARE(trouves, mots);
}

void TestModeleGrille::cellsOutsideTheBoard()
{
    // A 2 × 2 grid has playable columns and rows 1..2. Writes at column 3 and at the label cell
    // 0,0 are dropped, so the grid still equals a fresh one; a read out of range gives the empty
    // string, and a negative count becomes zero columns.
    CasesGrille cases(2, 2);
    cases.FixerCase(3, 1, QStringLiteral("X"));
    cases.FixerCase(0, 0, QStringLiteral("X"));
    QCOMPARE(cases, CasesGrille(2, 2));
    QCOMPARE(cases.Case(5, 5), QString());
    QCOMPARE(CasesGrille(-3, 4).Colonnes(), 0);
}

void TestModeleGrille::textsSurviveSizeChanges()
{
    ModeleGrille modele;
    // The counts include the label column and row, so 6 × 6 gives playable cells 1..5, and 5,4 is
    // inside.
    modele.FixerTaille(6, 6);
    modele.FixerCase(5, 4, QStringLiteral("K"));
    // At 3 × 3 the snapshot stops at column 2, yet the model keeps the text and still returns it
    // from Case; growing to 7 × 7 brings it back into the snapshot.
    modele.FixerTaille(3, 3);
    QCOMPARE(modele.Cases().Case(5, 4), QString());
    QCOMPARE(modele.Case(5, 4), QStringLiteral("K"));
    modele.FixerTaille(7, 7);
    QCOMPARE(modele.Cases().Case(5, 4), QStringLiteral("K"));
    // Counts below one are raised to one, which leaves only the label column and row and so zero
    // playable columns.
    modele.FixerTaille(0, -2);
    QCOMPARE(modele.ColCount(), 1);
    QCOMPARE(modele.RowCount(), 1);
    QCOMPARE(modele.Cases().Colonnes(), 0);
}

void TestModeleGrille::changesAreAnnounced()
{
    ModeleGrille modele;
    // CaseChangee carries the cell's column and row, which cases[0] compares against {2, 3}.
    QSignalSpy cases(&modele, &ModeleGrille::CaseChangee);
    QSignalSpy taille(&modele, &ModeleGrille::TailleChangee);
    QSignalSpy modifie(&modele, &ModeleGrille::Modifie);

    modele.FixerCase(2, 3, QStringLiteral("A"));
    modele.FixerCase(2, 3, QStringLiteral("A"));   // same text: nothing
    modele.FixerCase(4, 4, QString());              // never written: nothing
    // Setting the counts already in place emits neither TailleChangee nor Modifie, as the totals
    // below confirm.
    modele.FixerTaille(modele.ColCount(), modele.RowCount());
    QCOMPARE(cases.count(), 1);
    QCOMPARE(cases[0], (QVariantList{2, 3}));
    QCOMPARE(modifie.count(), 1);

    // The third entry repeats the text already at 2,3, so only two CaseChangee are added, taking
    // the count from 1 to 3.
    modele.Appliquer({{1, 1, QStringLiteral("B")}, {1, 2, QStringLiteral("C")}, {2, 3, QStringLiteral("A")}});
    QCOMPARE(cases.count(), 3);
    QCOMPARE(modifie.count(), 2);   // once for the whole list

    // A real size change emits TailleChangee and also counts as a modification.
    modele.FixerTaille(10, 8);
    QCOMPARE(taille.count(), 1);
    QCOMPARE(modifie.count(), 3);
}

void TestModeleGrille::applyReturnsTheInverse()
{
    ModeleGrille modele;
    modele.FixerTaille(4, 4);
    modele.FixerCase(1, 1, QStringLiteral("A"));
    // CaseNoire is the text a black cell holds, so a black cell is written like a letter and
    // cleared with the empty string.
    modele.FixerCase(2, 1, CaseNoire);
    const CasesGrille avant = modele.Cases();
    // The same cell twice: reverting must give back its first text, not the one in between.
    const QList<ChangementCase> inverses = modele.Appliquer(
        {{1, 1, QStringLiteral("B")}, {3, 3, QStringLiteral(" ")}, {1, 1, QStringLiteral("C")}, {2, 1, QString()}});
    QCOMPARE(modele.Case(1, 1), QStringLiteral("C"));
    QCOMPARE(modele.Case(2, 1), QString());
    // Applying the returned list restores the snapshot: 1,1 goes back to A, 3,3 to empty, and 2,1
    // to black.
    modele.Appliquer(inverses);
    QCOMPARE(modele.Cases(), avant);
}

namespace {

// Every text in the 0..7 square, the label column and row and the cells past the counts included.
QStringList Tout(const ModeleGrille &modele)
{
    // The list starts with the counts, so a change of size alone also makes two lists differ. The
    // 8 × 8 square covers every cell that the largest counts used below, 8 × 8, can reach.
    QStringList textes{QStringLiteral("%1 x %2").arg(modele.ColCount()).arg(modele.RowCount())};
    for (int ligne = 0; ligne < 8; ++ligne)
        for (int colonne = 0; colonne < 8; ++colonne)
            textes << modele.Case(colonne, ligne);
    return textes;
}

} // namespace

void TestModeleGrille::replaceReturnsTheInverse_data()
{
    QTest::addColumn<RemplacementGrille>("remplacement");
    // The QSize width is the expected column count and its height the row count, compared against
    // ColCount and RowCount.
    QTest::addColumn<QSize>("compte");   // the counts it leaves

    // At counts 5 × 5 the playable cells run 1..4, so 4,4 is inside, and writing a space at 1,1
    // replaces the A.
    QTest::newRow("same counts, emptied") << RemplacementGrille{5, 5, {{1, 1, QStringLiteral(" ")}, {4, 4, QStringLiteral(" ")}}}
                                          << QSize(5, 5);
    // A cell written past the old counts, where a text was waiting: undone, it waits again.
    QTest::newRow("grows over a hidden text") << RemplacementGrille{8, 8, {{6, 6, QStringLiteral("N")}, {1, 1, QString()}}}
                                              << QSize(8, 8);
    // Going to 3 × 2 takes 2,2 and beyond out of the counts but keeps their texts, which reverting
    // must find again.
    QTest::newRow("shrinks, cells cut off stay") << RemplacementGrille{3, 2, {{1, 1, QStringLiteral("Z")}}} << QSize(3, 2);
    QTest::newRow("a cell written twice") << RemplacementGrille{6, 6, {{2, 2, QStringLiteral("X")}, {2, 2, QStringLiteral("Y")}}}
                                          << QSize(6, 6);
    // Counts below one are raised to one, and the cells are left as they were.
    QTest::newRow("counts below 1") << RemplacementGrille{0, -4, {}} << QSize(1, 1);
}

void TestModeleGrille::replaceReturnsTheInverse()
{
    QFETCH(RemplacementGrille, remplacement);
    QFETCH(QSize, compte);
    ModeleGrille modele;
    // The starting state holds counts of 5 × 5, a letter, a black cell and a hidden text at 6,6
    // outside the counts, so each row disturbs something different.
    modele.FixerTaille(5, 5);
    modele.FixerCase(1, 1, QStringLiteral("A"));
    modele.FixerCase(2, 2, CaseNoire);
    modele.FixerCase(6, 6, QStringLiteral("K"));   // past the counts
    const QStringList avant = Tout(modele);

    const RemplacementGrille inverse = modele.Remplacer(remplacement);
    QCOMPARE(QSize(modele.ColCount(), modele.RowCount()), compte);
    // A later write over an earlier one.
    QMap<std::pair<int, int>, QString> ecrit;
    for (const ChangementCase &c : remplacement.cases)
        ecrit[{c.colonne, c.ligne}] = c.texte;
    for (auto it = ecrit.cbegin(); it != ecrit.cend(); ++it)
        QCOMPARE(modele.Case(it.key().first, it.key().second), it.value());
    const QStringList apres = Tout(modele);
    // Reverting, then reverting the revert: both ways exact.
    const RemplacementGrille refait = modele.Remplacer(inverse);
    QCOMPARE(Tout(modele), avant);
    modele.Remplacer(refait);
    QCOMPARE(Tout(modele), apres);
}

void TestModeleGrille::replaceAnnouncesOnce()
{
    ModeleGrille modele;
    QSignalSpy taille(&modele, &ModeleGrille::TailleChangee);
    QSignalSpy modifie(&modele, &ModeleGrille::Modifie);
    // The counts are new before the first cell is announced, so a view finds each cell within them.
    int colonnesVues = 0;
    connect(&modele, &ModeleGrille::CaseChangee, &modele, [&] { colonnesVues = modele.ColCount(); });

    // The size changes to 10 × 4 and two cells are written, yet TailleChangee and Modifie each
    // fire once. The lambda reads ColCount during the cell signal and already sees 10.
    modele.Remplacer({10, 4, {{9, 3, QStringLiteral("A")}, {1, 1, QStringLiteral(" ")}}});
    QCOMPARE(taille.count(), 1);
    QCOMPARE(modifie.count(), 1);
    QCOMPARE(colonnesVues, 10);

    // The counts and the text are the same as now, so Modifie does not fire again.
    modele.Remplacer({10, 4, {{9, 3, QStringLiteral("A")}}});   // nothing new
    QCOMPARE(modifie.count(), 1);
    modele.Remplacer({12, 4, {}});   // counts alone
    QCOMPARE(taille.count(), 2);
    QCOMPARE(modifie.count(), 2);
}

void TestModeleGrille::directionIsNoChangeOfTheWork()
{
    ModeleGrille modele;
    QSignalSpy sens(&modele, &ModeleGrille::SensChange);
    QSignalSpy modifie(&modele, &ModeleGrille::Modifie);
    // The default direction is horizontal. Setting the same direction twice emits SensChange once,
    // and direction is not part of the document, so Modifie never fires.
    QCOMPARE(modele.SensEcriture(), Sens::Horizontal);
    modele.FixerSens(Sens::Vertical);
    modele.FixerSens(Sens::Vertical);
    QCOMPARE(modele.SensEcriture(), Sens::Vertical);
    QCOMPARE(sens.count(), 1);
    QCOMPARE(modifie.count(), 0);
}

void TestModeleGrille::snapshotHoldsThePlayableCells()
{
    ModeleGrille modele;
    modele.FixerTaille(4, 3);   // 3 x 2 playable cells
    // The label column 0 and column 4, past the last playable column, both lie outside the
    // snapshot, so only Z remains in it.
    modele.FixerCase(0, 1, QStringLiteral("label"));
    modele.FixerCase(3, 2, QStringLiteral("Z"));
    modele.FixerCase(4, 2, QStringLiteral("past the edge"));
    CasesGrille attendu(3, 2);
    attendu.FixerCase(3, 2, QStringLiteral("Z"));
    QCOMPARE(modele.Cases(), attendu);
}

void TestModeleGrille::changesBetweenGrids_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("changements");   // "colonne,ligne=texte", in reading order
    QTest::newRow("same grid: no change") << "AB/#." << "AB/#." << "";
    // Only cells whose text differs appear, listed row by row: 1,1 and then 1,2.
    QTest::newRow("empty cells filled, in reading order") << ".B/.#" << "AB/C#" << "1,1=A 1,2=C";
    QTest::newRow("letter replaced and cell emptied") << "AB/CD" << "XB/C." << "1,1=X 2,2=";
    // A black cell turned into B gives the new letter, and an empty cell made black gives
    // CaseNoire as its text.
    QTest::newRow("black cell made and taken away") << "A#/B." << "AB/B#" << QStringLiteral("2,1=B 2,2=") + CaseNoire;
}

void TestModeleGrille::changesBetweenGrids()
{
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QFETCH(QString, changements);
    QStringList lus;
    // Each change is written as column,row=text and the changes are joined with spaces, so two
    // identical grids give the empty string.
    for (const ChangementCase &c : ChangementsEntre(GrilleDessinee(avant), GrilleDessinee(apres)))
        lus << QStringLiteral("%1,%2=%3").arg(c.colonne).arg(c.ligne).arg(c.texte);
    QCOMPARE(lus.join(u' '), changements);
}

// Runs the slots under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestModeleGrille)
#include "tst_modelegrille.moc"
