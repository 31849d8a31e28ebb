// The grid's rules as plain values: what a key press does to the text typed into a cell, what a
// key release does to the cell and the cursor (with the typing options), what Delete on a selection empties, the label texts, and where a centred window
// stands.
#include "core/CaseNoire.h"
#include "core/Centrage.h"
#include "grid/AxeGrille.h"
#include "grid/EffetTouche.h"
#include "grid/Etiquettes.h"
#include "grid/ViderSelection.h"

#include "Dessins.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

using Avance = EffetTouche::Avance;
// Registering Avance lets it be a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(EffetTouche::Avance)

namespace {

constexpr int Intact = -1;  // in the rule table: the cell is not written

} // namespace

class TestReglesGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyPressRule_data();
    void keyPressRule();
    void keyReleaseRule_data();
    void keyReleaseRule();
    void typingOptions_data();
    void typingOptions();
    void deleteOnSelection_data();
    void deleteOnSelection();
    void controlAxis_data();
    void controlAxis();
    void labelTexts_data();
    void labelTexts();
    void centredPosition_data();
    void centredPosition();
};

void TestReglesGrille::keyPressRule_data()
{
    // An empty `tape` stands for Backspace.
    QTest::addColumn<QString>("cellule");
    // False when the cell's typing has not started, so the first character replaces the text
    // rather than being appended.
    QTest::addColumn<bool>("enCours");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("apres");
    QTest::newRow("first character replaces the cell's text") << "X" << false << "A" << "A";
    QTest::newRow("later ones append") << "A" << true << "B" << "AB";
    QTest::newRow("a committed input-method string appends whole") << "A" << true << "éè" << "Aéè";
    QTest::newRow("backspace takes the last character") << "AB" << true << "" << "A";
    QTest::newRow("backspace on an empty cell") << "" << true << "" << "";
    // The emoji takes two UTF-16 units, and Backspace removes both.
    QTest::newRow("backspace takes a surrogate pair whole") << QStringLiteral("A😀") << true << "" << "A";
    // A low surrogate with no high one before it is removed as a single unit, leaving "AB".
    QTest::newRow("backspace after a lone low surrogate takes it alone")
        << QStringLiteral("AB") + QChar(0xDC00) << true << "" << "AB";
}

void TestReglesGrille::keyPressRule()
{
    QFETCH(QString, cellule);
    QFETCH(bool, enCours);
    QFETCH(QString, tape);
    QFETCH(QString, apres);
    // An empty `tape` stands for Backspace and goes to Effacer; any other text goes to Taper.
    QCOMPARE(tape.isEmpty() ? FrappeCase::Effacer(cellule) : FrappeCase::Taper(cellule, enCours, tape), apres);
}

void TestReglesGrille::keyReleaseRule_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("sens");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("ecrit");  // unused when the cell stays intact
    QTest::addColumn<bool>("intact");
    QTest::addColumn<Avance>("avance");
    QTest::addColumn<int>("vers");

    // A 45 x 26 grid: 46 x 27 cells with the fixed ones.
    QTest::newRow("letter, across") << "b" << int(Qt::Key_B) << 1 << 3 << 2 << "B" << false << Avance::Colonne << 4;
    // Column 45 is the last of the 46 columns counted with the fixed one, so the cursor steps back
    // to 44.
    QTest::newRow("letter, last column goes back") << "b" << int(Qt::Key_B) << 1 << 45 << 2 << "B" << false << Avance::Colonne << 44;
    QTest::newRow("letter, down") << "c" << int(Qt::Key_C) << 0 << 3 << 2 << "C" << false << Avance::Ligne << 3;
    QTest::newRow("letter, last row goes up") << "c" << int(Qt::Key_C) << 0 << 3 << 26 << "C" << false << Avance::Ligne << 25;
    QTest::newRow("any direction but 1 is down") << "z" << int(Qt::Key_Z) << 7 << 3 << 2 << "Z" << false << Avance::Ligne << 3;
    QTest::newRow("capital typed with Shift") << "A" << int(Qt::Key_A) << 1 << 1 << 1 << "A" << false << Avance::Colonne << 2;
    QTest::newRow("dollar makes a black cell") << "$" << int(Qt::Key_Dollar) << 1 << 3 << 2 << CaseNoire << false << Avance::Colonne << 4;
    // A "$" typed with Shift can show up on the Shift release; it still makes a black cell, and at
    // the last row, 26, the cursor goes up to 25.
    QTest::newRow("dollar found by a Shift release") << "$" << int(Qt::Key_Shift) << 0 << 3 << 26 << CaseNoire << false << Avance::Ligne << 25;
    QTest::newRow("e acute stays, no move") << "é" << int(Qt::Key_Eacute) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("digit stays, no move") << "7" << int(Qt::Key_7) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    // The same "é" written through the E key, as a dead key would give it, is kept as typed and
    // moves the cursor.
    QTest::newRow("accent from a letter key stays, moves") << "é" << int(Qt::Key_E) << 1 << 3 << 2 << "é" << false << Avance::Colonne << 4;
    QTest::newRow("Tab on an empty cell") << "" << int(Qt::Key_Tab) << 1 << 4 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("arrow on a black cell") << CaseNoire << int(Qt::Key_Left) << 1 << 4 << 2 << "" << true << Avance::Aucune << 0;
    // Two characters at once write a single space; a letter key still moves the cursor, while the
    // arrow in the next row does not.
    QTest::newRow("two characters, letter") << "ab" << int(Qt::Key_A) << 1 << 3 << 2 << " " << false << Avance::Colonne << 4;
    QTest::newRow("two characters, arrow") << "ab" << int(Qt::Key_Right) << 1 << 3 << 2 << " " << false << Avance::Aucune << 0;
    QTest::newRow("dollar and a letter is no black cell") << "$a" << int(Qt::Key_A) << 1 << 3 << 2 << " " << false << Avance::Colonne << 4;
    // A character made of two UTF-16 units counts as one character and is written as it is.
    QTest::newRow("one character beyond 16 bits") << "\U0001D11E" << int(Qt::Key_A) << 1 << 3 << 2 << "\U0001D11E" << false << Avance::Colonne << 4;
    // Qt::Key_At is 0x40, one below Qt::Key_A, so it is outside the letter keys.
    QTest::newRow("key codes just outside A-Z") << "a" << int(Qt::Key_At) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("Delete wins over a dollar") << "$" << int(Qt::Key_Delete) << 1 << 3 << 2 << " " << false << Avance::Aucune << 0;
    // Qt::Key_BracketLeft is 0x5B, one above Qt::Key_Z.
    QTest::newRow("key code after Z") << "a" << int(Qt::Key_BracketLeft) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
}


void TestReglesGrille::keyReleaseRule()
{
    QFETCH(QString, texte);
    QFETCH(int, touche);
    QFETCH(int, sens);
    QFETCH(int, col);
    QFETCH(int, ligne);
    QFETCH(QString, ecrit);
    QFETCH(bool, intact);
    QFETCH(Avance, avance);
    QFETCH(int, vers);
    // 46 × 27 is the grid's cell count with the fixed column and row.
    const EffetTouche effet = RelacherTouche(texte, touche, sens, col, ligne, 46, 27);
    // An empty optional means the cell is left untouched, so `ecrit` is compared only when the
    // cell is written.
    QCOMPARE(effet.texte.has_value(), !intact);
    if (!intact)
        QCOMPARE(*effet.texte, ecrit);
    QCOMPARE(effet.avance, avance);
    // `vers` is compared only when there is a move.
    if (avance != Avance::Aucune)
        QCOMPARE(effet.vers, vers);
}

void TestReglesGrille::typingOptions_data()
{
    QTest::addColumn<QString>("cases");    // the cells along the writing direction from 1, '#' black
    QTest::addColumn<int>("sens");
    QTest::addColumn<bool>("sauter");
    QTest::addColumn<bool>("sansAccents");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<QString>("ecrit");    // "-": the cell is not written
    QTest::addColumn<int>("vers");         // -1: the cursor stays

    // There is no named Qt constant used here, so the key code is the capital's code point.
    const int Oe = 0x152;                   // the key of "œ": its capital
    // With skipping off, moving across from cell 3 lands on the black cell 4.
    QTest::newRow("off: lands on the black cell") << "...#." << 1 << false << false << "b" << int(Qt::Key_B) << 3 << "B" << 4;
    QTest::newRow("passes over a black cell") << "...#." << 1 << true << false << "b" << int(Qt::Key_B) << 3 << "B" << 5;
    // Moving down from cell 2, cells 3 and 4 are black, so the cursor goes on to 5.
    QTest::newRow("passes over a run, down") << "..##." << 0 << true << false << "b" << int(Qt::Key_B) << 2 << "B" << 5;
    QTest::newRow("no black cell ahead") << "....." << 1 << true << false << "b" << int(Qt::Key_B) << 2 << "B" << 3;
    // Cells 4 and 5 are black and nothing comes after them, so the cursor stays on 3.
    QTest::newRow("only black cells ahead: stays") << "...##" << 1 << true << false << "b" << int(Qt::Key_B) << 3 << "B" << -1;
    // Cell 4 is the last cell, so the cursor steps back; 3 is black, so it lands on 2.
    QTest::newRow("last cell steps back over black") << "..#." << 1 << true << false << "b" << int(Qt::Key_B) << 4 << "B" << 2;
    QTest::newRow("a dollar too passes over") << "...#." << 1 << true << false << "$" << int(Qt::Key_Dollar) << 3 << CaseNoire << 5;
    QTest::newRow("off: e acute stays, no move") << "....." << 1 << false << false << "é" << int(Qt::Key_Eacute) << 3 << "-" << -1;
    // With accents removed, "é" is written as "E" and the cursor moves, where the row before left
    // it untouched.
    QTest::newRow("e acute writes E, advances") << "....." << 1 << false << true << "é" << int(Qt::Key_Eacute) << 3 << "E" << 4;
    QTest::newRow("E grave typed as a capital") << "....." << 0 << false << true << "È" << int(Qt::Key_Egrave) << 3 << "E" << 4;
    QTest::newRow("c cedilla") << "....." << 1 << false << true << "ç" << int(Qt::Key_Ccedilla) << 3 << "C" << 4;
    QTest::newRow("a grave") << "....." << 1 << false << true << "à" << int(Qt::Key_Agrave) << 3 << "A" << 4;
    QTest::newRow("dead accent then the E key") << "....." << 1 << false << true << "ê" << int(Qt::Key_E) << 3 << "E" << 4;
    // Œ, ß and × have no plain letter to fall back to, so they are treated like the accented keys
    // with the option off.
    QTest::newRow("oe is no accented letter") << "....." << 1 << false << true << "œ" << Oe << 3 << "-" << -1;
    QTest::newRow("sharp s is no accented letter") << "....." << 1 << false << true << "ß" << int(Qt::Key_ssharp) << 3 << "-" << -1;
    QTest::newRow("multiplication sign is no letter") << "....." << 1 << false << true << "×" << int(Qt::Key_multiply) << 3 << "-" << -1;
    QTest::newRow("digit unchanged") << "....." << 1 << false << true << "7" << int(Qt::Key_7) << 3 << "-" << -1;
    QTest::newRow("both: accent before a black cell") << "...#." << 1 << true << true << "é" << int(Qt::Key_Eacute) << 3 << "E" << 5;
}

void TestReglesGrille::typingOptions()
{
    QFETCH(QString, cases);
    QFETCH(int, sens);
    QFETCH(bool, sauter);
    QFETCH(bool, sansAccents);
    QFETCH(QString, texte);
    QFETCH(int, touche);
    QFETCH(int, depuis);
    QFETCH(QString, ecrit);
    QFETCH(int, vers);
    // The line runs through the cell (7, 5): a black cell read at any other place is a fault.
    const bool horizontal = sens == 1;
    // Across, the column runs from `depuis` on row 5; down, the row runs on column 7.
    const int colonne = horizontal ? depuis : 7;
    const int ligne = horizontal ? 5 : depuis;
    // Reports black only for a cell on the tested line whose drawn character is '#', with cell i
    // read at cases[i - 1].
    const auto caseNoire = [&](int c, int l) {
        const int i = horizontal ? c : l;
        const bool surLaLigne = horizontal ? l == ligne : c == colonne;
        return surLaLigne && i >= 1 && i <= cases.size() && cases[i - 1] == u'#';
    };
    // One more than the drawn cells, counting the fixed cell 0: for "...#." the count is 6, so
    // cell 5 is the last.
    const int count = int(cases.size()) + 1;
    OptionsSaisie options;
    options.sauterCasesNoires = sauter;
    options.sansAccents = sansAccents;
    const EffetTouche effet = RelacherTouche(texte, touche, sens, colonne, ligne, horizontal ? count : 9,
                                             horizontal ? 9 : count, options, caseNoire);
    // value_or turns an unwritten cell into the "-" marker the rows use.
    QCOMPARE(effet.texte.value_or(QStringLiteral("-")), ecrit);
    // The expected move is none when `vers` is negative, and otherwise follows the direction:
    // across moves by column, down by row.
    QCOMPARE(effet.avance, vers < 0 ? Avance::Aucune : horizontal ? Avance::Colonne : Avance::Ligne);
    if (vers >= 0)
        QCOMPARE(effet.vers, vers);
}

void TestReglesGrille::deleteOnSelection_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QString>("apres");
    // Cells are addressed from (1, 1). In the first two rows the letters, C and "$" become a
    // space, while "#", "." and the existing space are kept; the third row is outside the
    // selection.
    QTest::newRow("letters emptied, black and empty cells kept")
        << "AB#D/.C$ /EFGH" << QRect(QPoint(1, 1), QPoint(4, 2)) << "  # /.   /EFGH";
    // Only (2, 2), the "D", is in the selection.
    QTest::newRow("one cell") << "AB/CD" << QRect(2, 2, 1, 1) << "AB/C ";
    // Row 0 and the columns past 2 are outside the grid, so only (2, 1), the "B", is emptied.
    QTest::newRow("the part outside the grid ignored") << "AB/CD" << QRect(QPoint(2, 0), QPoint(9, 1)) << "A /CD";
    QTest::newRow("wholly outside") << "AB/CD" << QRect(3, 3, 2, 2) << "AB/CD";
}

void TestReglesGrille::deleteOnSelection()
{
    QFETCH(QString, avant);
    QFETCH(QRect, selection);
    QFETCH(QString, apres);
    CasesGrille cases = GrilleDessinee(avant);
    const QList<ChangementCase> changements = ViderSelection(cases, selection);
    for (const ChangementCase &changement : changements) {
        // Each change must really alter its cell, so cells that stay as they are produce no
        // change.
        QVERIFY(cases.Case(changement.colonne, changement.ligne) != changement.texte);
        cases.FixerCase(changement.colonne, changement.ligne, changement.texte);
    }
    // The grid with every change applied is drawn back to text and compared.
    QCOMPARE(DessinDe(cases), apres);
}

void TestReglesGrille::controlAxis_data()
{
    // One fixed cell then 9 scrollable ones, 20 pixels each, in a view of 100 pixels: room for
    // 4 scrollable cells.
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("position");   // -1 when out of view
    QTest::addColumn<int>("aMontrer");   // the first scrollable cell that shows `indice` whole
    // Position is 20 × (1 + indice − premier) for a scrollable cell. With premier 1, cell 4 is at
    // 80, and its end at 100 is the edge of the view.
    QTest::newRow("fixed cell") << 1 << 0 << 0 << 1;
    QTest::newRow("first scrollable cell") << 1 << 1 << 20 << 1;
    QTest::newRow("last cell in view") << 1 << 4 << 80 << 1;
    // Cell 5 would start at 100. Scrolling to 2 puts it at 80, the last slot.
    QTest::newRow("just past the view: scroll by one") << 1 << 5 << -1 << 2;
    QTest::newRow("far past the view") << 1 << 8 << -1 << 5;
    QTest::newRow("scrolled away to the left") << 4 << 2 << -1 << 2;
    QTest::newRow("scrolled: first shown after the fixed cell") << 4 << 4 << 20 << 4;
    // From 8 only cells 8 and 9 would show, so the first cell shown is pulled back to 10 − 4 = 6
    // to fill the four slots.
    QTest::newRow("scrolled too far: pulled back to fill the view") << 8 << 8 << 20 << 6;
}

void TestReglesGrille::controlAxis()
{
    QFETCH(int, premier);
    QFETCH(int, indice);
    QFETCH(int, position);
    QFETCH(int, aMontrer);
    const AxeGrille axe{10, 1, premier, 20, 100};
    QCOMPARE(axe.Position(indice), position);
    QCOMPARE(axe.PremierAMontrer(indice), aMontrer);
    if (position >= 0) {
        // Both the first pixel and the last pixel of the cell map back to it.
        QCOMPARE(axe.IndiceA(position), indice);
        QCOMPARE(axe.IndiceA(position + axe.pas - 1), indice);
        // The entries hold the fixed cells first, then the visible scrollable ones in order. With
        // premier 4, cell 4 is entry 1.
        QCOMPARE(axe.Portees()[indice < axe.fixes ? indice : axe.fixes + indice - premier].position, position);
    }
}

void TestReglesGrille::labelTexts_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("demarrage");
    QTest::addColumn<QString>("lettre");
    QTest::newRow("first row") << 1 << false << "A";
    QTest::newRow("row 9") << 9 << false << "I";
    // At start-up row 9 gets a leading space, but row 10 does not.
    QTest::newRow("row 9 at start-up") << 9 << true << " I";
    QTest::newRow("row 10 at start-up") << 10 << true << "J";
    QTest::newRow("row 26") << 26 << false << "Z";
    // There is no letter after Z: rows past 26 get an empty text.
    QTest::newRow("past Z") << 27 << false << "";
    QTest::newRow("far past Z") << 200 << true << "";
}


void TestReglesGrille::labelTexts()
{
    QFETCH(int, ligne);
    QFETCH(bool, demarrage);
    QFETCH(QString, lettre);
    QCOMPARE(LettreLigne(ligne, demarrage), lettre);
    // Numbers carry no padding, whatever their width.
    QCOMPARE(NumeroColonne(ligne), QString::number(ligne));
}


void TestReglesGrille::centredPosition_data()
{
    QTest::addColumn<QRect>("bureau");
    QTest::addColumn<QSize>("fenetre");
    QTest::addColumn<QPoint>("position");
    // (1920 − 1256) / 2 = 332, and (1040 − 833) / 2 = 103.5 is rounded down to 103.
    QTest::newRow("smaller window") << QRect(0, 0, 1920, 1040) << QSize(1256, 833) << QPoint(332, 103);
    // The offsets are added to the area's corner: 1920 + 172 = 2092, and 30 + 168 = 198.
    QTest::newRow("work area off the origin") << QRect(1920, 30, 1600, 1170) << QSize(1256, 833) << QPoint(2092, 198);
    QTest::newRow("same size") << QRect(10, 20, 1256, 833) << QSize(1256, 833) << QPoint(10, 20);
    // A window wider than the area goes to the area's left edge, while its height is still
    // centred.
    QTest::newRow("wider than the area") << QRect(0, 0, 1024, 1040) << QSize(1256, 833) << QPoint(0, 103);
    // A window taller than the area goes to the area's top, 28, while x is centred: (1366 − 1256)
    // / 2 = 55.
    QTest::newRow("taller than the area") << QRect(0, 28, 1366, 740) << QSize(1256, 833) << QPoint(55, 28);
}


void TestReglesGrille::centredPosition()
{
    QFETCH(QRect, bureau);
    QFETCH(QSize, fenetre);
    QFETCH(QPoint, position);
    QCOMPARE(PositionCentree(bureau, fenetre), position);
}


QTEST_GUILESS_MAIN(TestReglesGrille)
#include "tst_reglesgrille.moc"
