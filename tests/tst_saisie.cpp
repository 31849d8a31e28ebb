// Typing into the grid: real key events through the grid control (the key-release rule itself:
// logique/tst_reglesgrille.cpp).
#include "CarrixFixture.h"
#include "Clavier.h"
#include "Controle.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "grid/EffetTouche.h"
#include "platform/Edit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Clicks at the centre of the rectangle the grid reports for the cell, so the press lands on that
// cell wherever the grid is scrolled.
void Cliquer(TStringGrid *grille, int col, int row)
{
    QTest::mouseClick(grille, Qt::LeftButton, {}, grille->CellRect(col, row).center());
}

} // namespace

// Drives the whole form. Each test builds and starts its own CarrixFixture, sends real key and
// mouse events to the grid, and reads back cell texts, the current cell and the undo stack.
// m_reglages is a temporary directory that holds the settings for the run.
class TestSaisie : public QObject
{
    Q_OBJECT
    QTemporaryDir m_reglages;
private Q_SLOTS:
    void initTestCase();
    void init();
    void typing_data();
    void typing();
    void typingOptions_data();
    void typingOptions();
    void optionsKeptBetweenRuns();
    void symmetricBlackCells_data();
    void symmetricBlackCells();
    void deleteEmptiesTheSelection();
    void deadKeyAccentAdvances();
    void directionShownAndSwitchedFromTheKeyboard();
    void doubleClickEmptiesTheCell();
    void stripsShareTheHandlers();
};

// Runs once, before any QSettings object is built. It points XDG_CONFIG_HOME at the temporary
// directory, so on platforms where QSettings follows that variable the options saved by the form
// land there.
void TestSaisie::initTestCase()
{
    // The options are kept here, never in the user's settings.
    QVERIFY(m_reglages.isValid());
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
}

// QTest calls this before every test function and every data row. Clearing the settings stops an
// option stored by one row, such as the SansAccents box in optionsKeptBetweenRuns, from changing
// how the next row types.
void TestSaisie::init()
{
    QSettings().clear();
}

// Each row starts from a clicked cell and plays a key script. "cellules" entries are
// "col,row=text", where an empty text means the cell must be empty. Example "word across": from
// (3, 2), "mot" gives M, O and T in columns 3 to 5, leaves (6, 2) empty and stops on (6, 2). The
// rows show that letters are stored as capitals, while "é", "7" and "$" are stored as typed.
void TestSaisie::typing_data()
{
    QTest::addColumn<QString>("taille");       // "" keeps 45 x 26
    QTest::addColumn<bool>("vertical");        // "Ecrire V" pressed first
    QTest::addColumn<QPoint>("depart");        // the cell clicked
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("cellules"); // "col,row=text"
    QTest::addColumn<QPoint>("arrivee");       // the current cell at the end

    // The black-cell text, compared exactly as CaseNoire holds it.
    const QString N = CaseNoire;
    QTest::newRow("word across") << "" << false << QPoint(3, 2) << "mot"
                                 << QStringList{"3,2=M", "4,2=O", "5,2=T", "6,2="} << QPoint(6, 2);
    QTest::newRow("word down") << "" << true << QPoint(3, 2) << "mot"
                               << QStringList{"3,2=M", "3,3=O", "3,4=T", "4,2="} << QPoint(3, 5);
    // The 45-column grid turns back at its edge. "a" goes to 44 and "b" to 45. The cursor then
    // returns to 44, where "c" overwrites "a", and the next move goes back to 45.
    QTest::newRow("across the last column") << "" << false << QPoint(44, 5) << "abc"
                                            << QStringList{"44,5=C", "45,5=B"} << QPoint(45, 5);
    QTest::newRow("down the last row") << "" << true << QPoint(7, 25) << "abc"
                                       << QStringList{"7,25=C", "7,26=B"} << QPoint(7, 26);
    // With 10 columns, "o" lands on 9 and "s" on 10, and the cursor turns back to 9. Column 11
    // lies outside the grid and stays empty.
    QTest::newRow("last column of a reduced grid") << "10x5" << false << QPoint(9, 5) << "os"
                                                   << QStringList{"9,5=O", "10,5=S", "11,5="} << QPoint(9, 5);
    QTest::newRow("black cells") << "" << false << QPoint(3, 2) << "a$$b"
                                 << QStringList{"3,2=A", "4,2=" + N, "5,2=" + N, "6,2=B"} << QPoint(7, 2);
    QTest::newRow("capitals typed as such") << "" << false << QPoint(3, 2) << "Le"
                                            << QStringList{"3,2=L", "4,2=E"} << QPoint(5, 2);
    QTest::newRow("e acute, no move") << "" << false << QPoint(3, 2) << "é"
                                      << QStringList{"3,2=é", "4,2="} << QPoint(3, 2);
    QTest::newRow("7, no move") << "" << false << QPoint(3, 2) << "7" << QStringList{"3,2=7"} << QPoint(3, 2);
    QTest::newRow("letter after 7 appends: emptied") << "" << false << QPoint(3, 2) << "7b"
                                                     << QStringList{"3,2= ", "4,2="} << QPoint(4, 2);
    // In this script, [+k] and [-k] hold and let go the same key, as the row's name says. Two
    // letters overlapping this way leave the cell holding a single space and move one cell per
    // release.
    QTest::newRow("second key down before the first is up") << "" << false << QPoint(3, 2) << "[+a][+b][-a][-b]"
                                                             << QStringList{"3,2= ", "4,2="} << QPoint(5, 2);
    QTest::newRow("Shift, arrows and Tab write nothing") << "" << false << QPoint(3, 2) << "[Shift][Right][Down][Tab]"
                                                         << QStringList{"3,2=", "4,2=", "4,3=", "5,3="} << QPoint(5, 3);
    QTest::newRow("arrow away from a held dollar") << "" << false << QPoint(3, 2) << "[+$][Right][-$]"
                                                   << QStringList{"3,2=$", "4,2="} << QPoint(4, 2);
    // The turn-back rule never puts the cursor on the labels: one cell wide or high, it stays.
    QTest::newRow("one column, across") << "1x5" << false << QPoint(1, 3) << "ab"
                                        << QStringList{"1,3=B", "0,3="} << QPoint(1, 3);
    QTest::newRow("one row, down") << "5x1" << true << QPoint(4, 1) << "ab"
                                   << QStringList{"4,1=B", "4,0="} << QPoint(4, 1);
    // With two columns the cursor swings between 1 and 2. "a" goes to 1, "b" to 2, then "c" back
    // to 1, and the cursor ends on 2. Column 0, the labels, is never written.
    QTest::newRow("two columns alternate") << "2x5" << false << QPoint(1, 3) << "abc"
                                           << QStringList{"1,3=C", "2,3=B", "0,3="} << QPoint(2, 3);
    // Delete empties the cell as a double click does, and the next letter replaces it.
    QTest::newRow("Delete empties, cursor stays") << "" << false << QPoint(3, 2) << "ab[Left][Delete]"
                                                  << QStringList{"3,2=A", "4,2= "} << QPoint(4, 2);
    // The letter replaces the black cell that Delete has just emptied, and the cursor then moves
    // on to (4, 2).
    QTest::newRow("Delete on a black cell, then a letter") << "" << false << QPoint(3, 2) << "$[Left][Delete]x"
                                                           << QStringList{"3,2=X"} << QPoint(4, 2);
}

// Per row: optionally resize the grid, pick the direction with its button, click the start cell,
// play the script, then check every listed cell and the final current cell. The grid and the
// form's ColCourante/LigneCourante must agree on that cell.
void TestSaisie::typing()
{
    QFETCH(QString, taille);
    QFETCH(bool, vertical);
    QFETCH(QPoint, depart);
    QFETCH(QString, script);
    QFETCH(QStringList, cellules);
    QFETCH(QPoint, arrivee);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // "10x5" becomes Hor "10" and Ver "5"; the size takes effect only when TailleGrille1 is
    // clicked.
    if (!taille.isEmpty()) {
        form->Hor->SetText(taille.section(u'x', 0, 0));
        form->Ver->SetText(taille.section(u'x', 1, 1));
        QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
    }
    QTest::mouseClick(vertical ? form->BV : form->BH, Qt::LeftButton);
    // SensEcriture is 1 for across and 0 for down, as this check encodes.
    QCOMPARE(form->SensEcriture(), quint8(vertical ? 0 : 1));
    TStringGrid *grille = form->Grille;
    // The grid takes focus before the click, so the script's key events go to it.
    grille->setFocus();
    Cliquer(grille, depart.x(), depart.y());
    // The click alone must already record the start cell in the form.
    QCOMPARE(QPoint(form->ColCourante, form->LigneCourante), depart);

    JouerScript(grille, script);

    // The fixture's scripted driver must have logged nothing during the typing.
    QVERIFY(f.Driver().Log().isEmpty());
    for (const QString &cellule : cellules) {
        const int col = cellule.section(u',', 0, 0).toInt();
        // For "4,2=O", section(',', 1) gives "2=O" and the part before '=' gives 2. The text
        // checked on the next line is "O".
        const int row = cellule.section(u',', 1).section(u'=', 0, 0).toInt();
        QCOMPARE(grille->Cell(col, row), cellule.section(u'=', 1));
    }
    // The grid's own current cell and the cell the form recorded must both end on "arrivee".
    QCOMPARE(QPoint(grille->Col(), grille->Row()), arrivee);
    QCOMPARE(QPoint(form->ColCourante, form->LigneCourante), arrivee);
}

// Every row types across from (3, 2), with a black cell already at (5, 2). The two options are
// jumping over black cells and stripping accents.
void TestSaisie::typingOptions_data()
{
    QTest::addColumn<bool>("sauter");
    QTest::addColumn<bool>("sansAccents");
    QTest::addColumn<QString>("script");       // typed from (3, 2), across, with a black cell at (5, 2)
    QTest::addColumn<QStringList>("cellules");
    QTest::addColumn<QPoint>("arrivee");

    const QString N = CaseNoire;
    QTest::newRow("off: a letter lands on the black cell") << false << false << "abc"
                                                           << QStringList{"3,2=A", "4,2=B", "5,2=C"} << QPoint(6, 2);
    QTest::newRow("black cells passed over") << true << false << "abc"
                                             << QStringList{"3,2=A", "4,2=B", "5,2=" + N, "6,2=C"} << QPoint(7, 2);
    // With accents kept, "é" writes without moving. "t" then joins the same cell, which leaves it
    // as a single space and moves to (4, 2). The last "é" lands there and stays, as the "7b" row
    // of typing shows for digits.
    QTest::newRow("off: an accent is lost to the next letter") << false << false << "été"
                                                               << QStringList{"3,2= ", "4,2=é"} << QPoint(4, 2);
    QTest::newRow("accents taken off") << false << true << "été"
                                       << QStringList{"3,2=E", "4,2=T", "5,2=E"} << QPoint(6, 2);
    QTest::newRow("both") << true << true << "été"
                          << QStringList{"3,2=E", "4,2=T", "5,2=" + N, "6,2=E"} << QPoint(7, 2);
}

// The check boxes are set before the click, and the black cell is written directly with SetCell,
// so neither step goes through typing.
void TestSaisie::typingOptions()
{
    QFETCH(bool, sauter);
    QFETCH(bool, sansAccents);
    QFETCH(QString, script);
    QFETCH(QStringList, cellules);
    QFETCH(QPoint, arrivee);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    Controle<QCheckBox>(form, "SauterCasesNoires")->setChecked(sauter);
    Controle<QCheckBox>(form, "SansAccents")->setChecked(sansAccents);
    TStringGrid *grille = form->Grille;
    grille->SetCell(5, 2, CaseNoire);
    grille->setFocus();
    Cliquer(grille, 3, 2);

    JouerScript(grille, script);

    for (const QString &cellule : cellules) {
        const int col = cellule.section(u',', 0, 0).toInt();
        const int row = cellule.section(u',', 1).section(u'=', 0, 0).toInt();
        QCOMPARE(grille->Cell(col, row), cellule.section(u'=', 1));
    }
    QCOMPARE(QPoint(grille->Col(), grille->Row()), arrivee);
}

// The inner scope ends the first fixture before the second starts, so the second form sees only
// what was stored in the settings. Index 2 of SymetrieSaisie shows as "miroir horizontal", the
// same name the data rows of symmetricBlackCells use.
void TestSaisie::optionsKeptBetweenRuns()
{
    {
        CarrixFixture f;
        f.Start();
        QVERIFY(!Controle<QCheckBox>(f.Form1(), "SauterCasesNoires")->isChecked());
        QVERIFY(!Controle<QCheckBox>(f.Form1(), "SansAccents")->isChecked());
        QCOMPARE(f.Form1()->SymetrieSaisie->currentIndex(), 0);
        Controle<QCheckBox>(f.Form1(), "SansAccents")->setChecked(true);
        f.Form1()->SymetrieSaisie->setCurrentIndex(2);
    }
    CarrixFixture f;
    f.Start();
    QVERIFY(!Controle<QCheckBox>(f.Form1(), "SauterCasesNoires")->isChecked());
    QVERIFY(Controle<QCheckBox>(f.Form1(), "SansAccents")->isChecked());
    QCOMPARE(f.Form1()->SymetrieSaisie->currentText(), QStringLiteral("miroir horizontal"));
}

// The grid is 9 × 7, with playable cells 1..9 by 1..7. From (2, 3), central symmetry gives (10 −
// 2, 8 − 3) = (8, 5); the horizontal mirror gives (8, 3); the vertical mirror gives (2, 5). The
// other listed cells must stay as they were.
void TestSaisie::symmetricBlackCells_data()
{
    QTest::addColumn<int>("symetrie"); // the index in "Symétrie"
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<QString>("script");       // across, in a grid of 9 × 7
    QTest::addColumn<QStringList>("cellules"); // after the last key; one undo takes all of it back

    const QString N = CaseNoire;
    QTest::newRow("aucune") << 0 << QPoint(2, 3) << "$" << QStringList{"2,3=" + N, "8,5=", "8,3=", "2,5="};
    QTest::newRow("centrale") << 1 << QPoint(2, 3) << "$" << QStringList{"2,3=" + N, "8,5=" + N, "8,3="};
    QTest::newRow("miroir horizontal") << 2 << QPoint(2, 3) << "$" << QStringList{"2,3=" + N, "8,3=" + N, "8,5="};
    QTest::newRow("miroir vertical") << 3 << QPoint(2, 3) << "$" << QStringList{"2,3=" + N, "2,5=" + N, "8,5="};
    // (5, 4) maps onto itself under central symmetry, so only that cell turns black and its
    // neighbour (6, 4) stays empty.
    QTest::newRow("the centre is its own mirror") << 1 << QPoint(5, 4) << "$" << QStringList{"5,4=" + N, "6,4="};
    QTest::newRow("a letter over a black cell empties its mirror")
        << 1 << QPoint(2, 3) << "$[Left]x" << QStringList{"2,3=X", "8,5= "};
    QTest::newRow("Delete on a black cell empties its mirror")
        << 1 << QPoint(2, 3) << "$[Left][Delete]" << QStringList{"2,3= ", "8,5= "};
    QTest::newRow("a letter leaves the mirror alone") << 1 << QPoint(2, 3) << "x" << QStringList{"2,3=X", "8,5="};
    QTest::newRow("a double click on a black cell empties its mirror")
        << 3 << QPoint(2, 3) << "$[Left][dblclic]" << QStringList{"2,3= ", "2,5= ", "8,5="};
    QTest::newRow("aucune: a double click leaves the other black cell")
        << 0 << QPoint(8, 5) << "$[clic 2 3]$[Left][dblclic]" << QStringList{"2,3= ", "8,5=" + N};
    // The black cell at (8, 5) was typed under "aucune", so it has no recorded mirror. Switching
    // to central symmetry before the double click does not empty it, because the clicked cell
    // holds a letter.
    QTest::newRow("a double click on a letter leaves the mirror black")
        << 0 << QPoint(8, 5) << "$[clic 2 3]x[sym 1][Left][dblclic]" << QStringList{"2,3= ", "8,5=" + N};
}

// Plays all but the last step, notes the listed cells, then plays the last step and checks the
// expected texts. A single undo must then bring back every noted text, so the last step and its
// mirrored change form one undo step.
void TestSaisie::symmetricBlackCells()
{
    QFETCH(int, symetrie);
    QFETCH(QPoint, depart);
    QFETCH(QString, script);
    QFETCH(QStringList, cellules);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->Hor->SetText(QStringLiteral("9"));
    form->Ver->SetText(QStringLiteral("7"));
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
    form->SymetrieSaisie->setCurrentIndex(symetrie);
    TStringGrid *grille = form->Grille;
    grille->setFocus();
    // The last key's step alone, whatever came before it.
    const QString dernier = script.endsWith(u']') ? script.mid(script.lastIndexOf(u'[')) : script.right(1);
    // Handles the bracketed words the script passes here. "clic c r" clicks a cell and "sym i"
    // picks a symmetry index. Any other word double-clicks the current cell.
    const auto etape = [form, grille](const QStringList &mots) {
        if (mots[0] == u"clic")
            Cliquer(grille, mots[1].toInt(), mots[2].toInt());
        else if (mots[0] == u"sym")
            form->SymetrieSaisie->setCurrentIndex(mots[1].toInt());
        else
            QTest::mouseDClick(grille, Qt::LeftButton, {}, grille->CellRect(grille->Col(), grille->Row()).center());
    };
    Cliquer(grille, depart.x(), depart.y());
    // chopped drops exactly the last step's characters, so the two JouerScript calls together play
    // the whole script once.
    JouerScript(grille, script.chopped(dernier.size()), etape);
    QStringList avant;
    for (const QString &cellule : cellules) {
        const int col = cellule.section(u',', 0, 0).toInt();
        const int row = cellule.section(u',', 1).section(u'=', 0, 0).toInt();
        avant << grille->Cell(col, row);
    }
    JouerScript(grille, dernier, etape);

    for (const QString &cellule : cellules) {
        const int col = cellule.section(u',', 0, 0).toInt();
        const int row = cellule.section(u',', 1).section(u'=', 0, 0).toInt();
        QCOMPARE(grille->Cell(col, row), cellule.section(u'=', 1));
    }
    // Annulations is the form's undo stack; one undo must reverse only the last step.
    form->Annulations->undo();
    for (qsizetype i = 0; i < cellules.size(); ++i) {
        const int col = cellules[i].section(u',', 0, 0).toInt();
        const int row = cellules[i].section(u',', 1).section(u'=', 0, 0).toInt();
        QCOMPARE(grille->Cell(col, row), avant[i]);
    }
}

// The letters are typed across from (3, 2). The black cell "$" sits between B and C. Down goes to
// (7, 3), where "d" is typed; "e" lands on (8, 3), outside the columns lignes shows.
void TestSaisie::deleteEmptiesTheSelection()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    grille->setFocus();
    Cliquer(grille, 3, 2);
    JouerScript(grille, QStringLiteral("ab$c[Down]de"));
    // Renders columns 2 to 7 of rows 2 to 4 as one string per row, with '.' for an empty cell.
    const auto lignes = [grille] {
        QStringList texte;
        for (int row = 2; row <= 4; ++row) {
            QString ligne;
            for (int col = 2; col <= 7; ++col)
                ligne += grille->Cell(col, row).isEmpty() ? QStringLiteral(".") : grille->Cell(col, row);
            texte << ligne;
        }
        return texte;
    };
    const QString N = CaseNoire;
    QCOMPARE(lignes(), (QStringList{".AB" + N + "C.", ".....D", "......"}));

    // Dragged from (4, 2) to (7, 3): B, the black cell, C and D; A is outside.
    const QPoint fin = grille->CellRect(7, 3).center();
    QTest::mousePress(grille, Qt::LeftButton, {}, grille->CellRect(4, 2).center());
    // The move carries NoButton as the button that changed and LeftButton as the held buttons, so
    // the grid sees a drag in progress.
    QMouseEvent glisse(QEvent::MouseMove, fin, grille->mapToGlobal(fin), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grille, &glisse);
    QTest::mouseRelease(grille, Qt::LeftButton, {}, fin);
    QCOMPARE(grille->Selection(), QRect(QPoint(4, 2), QPoint(7, 3)));
    // The undo count is noted before Delete, to show that the whole rectangle is cleared in one
    // undo step.
    const int pas = form->Annulations->count();
    QTest::keyClick(grille, Qt::Key_Delete);
    // Only cells holding letters become a single space. The black cell keeps its text, and cells
    // that were empty stay empty.
    QCOMPARE(lignes(), (QStringList{".A " + N + " .", "..... ", "......"}));
    // (4, 2) is both the pressed cell and the rectangle's top-left corner, so this check does not
    // tell those two rules apart.
    QCOMPARE(QPoint(grille->Col(), grille->Row()), QPoint(4, 2));

    // One step: undone, every letter is back.
    QCOMPARE(form->Annulations->count(), pas + 1);
    form->Annulations->undo();
    QCOMPARE(lignes(), (QStringList{".AB" + N + "C.", ".....D", "......"}));

    // Still lit until a letter is typed, which goes to the current cell alone.
    QVERIFY(!grille->Selection().isEmpty());
    // The letter replaces B at the current cell (4, 2) and clears the selection; C and D stay as
    // they were.
    JouerScript(grille, QStringLiteral("x"));
    QCOMPARE(grille->Selection(), QRect());
    QCOMPARE(lignes(), (QStringList{".AX" + N + "C.", ".....D", "......"}));
}

// A composed "é" arriving through the input method is written and then moves the cursor on when
// the E key comes up. Typing "é" as one key, in the typing rows, writes it without moving.
void TestSaisie::deadKeyAccentAdvances()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    Cliquer(grille, 3, 2);
    // A dead accent, then "e": the input method hands over "é", and the E key comes up.
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(grille, &compose);
    QTest::sendKeyEvent(QTest::Release, grille, Qt::Key_E, QStringLiteral("e"), Qt::NoModifier);
    QCOMPARE(grille->Cell(3, 2), QStringLiteral("é"));
    QCOMPARE(form->ColCourante, 4);
    QCOMPARE(grille->Col(), 4);
}

namespace {

// The colour drawn just inside the current cell's right side and bottom side, in its middle.
std::pair<QColor, QColor> Cotes(TStringGrid *grille)
{
    const QImage image = grille->grab().toImage();
    const QRect r = grille->CellRect(grille->Col(), grille->Row());
    // Samples 3 pixels inside the right edge at mid-height and 3 pixels inside the bottom edge at
    // mid-width.
    return {image.pixelColor(r.right() - 3, r.center().y()), image.pixelColor(r.center().x(), r.bottom() - 3)};
}

} // namespace

// The pressed button and the bar on the current cell's side follow the direction, whatever sets it;
// Ctrl+Space switches it without writing, moving or making an undo step.
void TestSaisie::directionShownAndSwitchedFromTheKeyboard()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    // The grid only reports focus inside the active window, so the test waits for the form to
    // become active before relying on focus.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    grille->setFocus();
    Cliquer(grille, 3, 2);
    // Checks every place the direction shows: SensEcriture, the two toggle buttons, the grid's
    // advance, and the coloured bar on the side of the current cell. The two sides must differ,
    // and the bar's colour must be on the side that matches the direction.
    const auto montre = [&](bool horizontal) {
        QCOMPARE(form->SensEcriture(), quint8(horizontal ? 1 : 0));
        QCOMPARE(form->BH->isChecked(), horizontal);
        QCOMPARE(form->BV->isChecked(), !horizontal);
        QCOMPARE(grille->CurrentAdvance(), horizontal ? TStringGrid::Advance::Right : TStringGrid::Advance::Down);
        const auto [droite, bas] = Cotes(grille);
        QVERIFY(droite != bas);
        QCOMPARE(horizontal ? droite : bas, QColor(0x1e, 0x5c, 0xc8));
    };
    montre(true);
    // Noted so the test can show that Ctrl+Space adds no undo step.
    const int pas = form->Annulations->count();

    QTest::keyClick(grille, Qt::Key_Space, Qt::ControlModifier);
    montre(false);
    QCOMPARE(grille->Cell(3, 2), QString());
    QCOMPARE(QPoint(grille->Col(), grille->Row()), QPoint(3, 2));
    QCOMPARE(form->Annulations->count(), pas);
    // After switching to down, the next letter fills (3, 2) and moves to (3, 3), not (4, 2).
    JouerScript(grille, QStringLiteral("a"));
    QCOMPARE(grille->Cell(3, 2), QStringLiteral("A"));
    QCOMPARE(QPoint(grille->Col(), grille->Row()), QPoint(3, 3));

    QTest::keyClick(grille, Qt::Key_Space, Qt::ControlModifier);
    montre(true);
    // A click on the button already pressed leaves it pressed.
    QTest::mouseClick(form->BH, Qt::LeftButton);
    grille->setFocus();
    montre(true);
    QTest::mouseClick(form->BV, Qt::LeftButton);
    grille->setFocus();
    montre(false);
    // A new grid goes back to writing across, as this check expects.
    QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    grille->setFocus();
    montre(true);
}

// A double click empties a black cell to a single space and makes it current, while the cell to
// its right keeps its letter.
void TestSaisie::doubleClickEmptiesTheCell()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    grille->SetCell(5, 3, CaseNoire);
    grille->SetCell(6, 3, QStringLiteral("R"));
    QTest::mouseDClick(grille, Qt::LeftButton, {}, grille->CellRect(5, 3).center());
    QCOMPARE(grille->Cell(5, 3), QStringLiteral(" "));
    QCOMPARE(grille->Cell(6, 3), QStringLiteral("R"));
    QCOMPARE(form->ColCourante, 5);
    QCOMPARE(form->LigneCourante, 3);
    QCOMPARE(grille->Col(), 5);
    // The emptied cell takes the next letter, which then moves on.
    JouerScript(grille, QStringLiteral("x"));
    QCOMPARE(grille->Cell(5, 3), QStringLiteral("X"));
    QCOMPARE(grille->Col(), 6);
}

// The signals of Grille2 and Grille3 are emitted by hand. Their handlers write to Grille at the
// cell the form recorded, and never to the grid that raised the signal.
void TestSaisie::stripsShareTheHandlers()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    Cliquer(grille, 3, 2);
    grille->SetCell(3, 2, QStringLiteral("q"));
    // Whichever grid raises them, the handlers act on Grille at the recorded cell.
    Q_EMIT form->Grille3->KeyUp(Qt::Key_Q, Qt::NoModifier);
    QCOMPARE(grille->Cell(3, 2), QStringLiteral("Q"));
    QCOMPARE(grille->Col(), 4);
    QCOMPARE(form->Grille3->Cell(3, 2), QString());
    grille->SetCell(4, 2, QStringLiteral("S"));
    Q_EMIT form->Grille2->DblClick();
    QCOMPARE(grille->Cell(4, 2), QStringLiteral(" "));
    // A cell selected on Grille2 updates the form's recorded cell to (7, 8), but Grille's own
    // current column stays 4.
    Q_EMIT form->Grille2->SelectCell(7, 8);
    QCOMPARE(form->ColCourante, 7);
    QCOMPARE(form->LigneCourante, 8);
    QCOMPARE(grille->Col(), 4);
}

QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
