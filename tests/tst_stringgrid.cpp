/*
 * Tests the grid control on its own, without the form. Each test builds a small grid with makeGrid
 * and drives it with play, a script of key presses, clicks and program calls. It then checks cell
 * texts, the current cell, the selection or the painted image. record writes the SelectCell,
 * DblClick and KeyUp signals as text lines in the order they arrive, and those logs fix when the
 * grid emits each signal relative to its own moves and edits.
 */
#include "Clavier.h"

#include "platform/StringGrid.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <climits>
#include <memory>

// Every grid here is a 4 x 3 crossword page in small: one fixed column and
// row, playable cells (1..3, 1..2), cells of 26 pixels plus 1-pixel lines,
// shown whole, current cell (1, 1).
class TestStringGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textsSurviveSizeChanges();
    void typing_data();
    void typing();
    void navigation_data();
    void navigation();
    void keyUp_data();
    void keyUp();
    void scrollsToCurrentCell();
    void hugeCounts_data();
    void hugeCounts();
    void rendering_data();
    void rendering();
    void currentCellHighlight();
    void rectangleSelection_data();
    void rectangleSelection();
    void disabledPaintsLikeEnabled();
};

namespace {

// One cell of 26 pixels plus its 1-pixel line. Unscrolled, cell (c, r) starts at (27c, 27r), so
// (1, 1) starts at (27, 27).
const int Pitch = 27;
// The character passed to SetSolidChar; the rendering tests expect cells holding it to paint
// black.
const QChar Solid(0x00DB);

// Editing and Tab navigation are on unless a script turns them off. The window holds at most 4 × 3
// cells: a 20 × 10 grid gets 108 × 81 pixels and must scroll. The test waits until the window is
// shown, so grabs and clicks hit real pixels, and stops the run if it never is.
std::unique_ptr<TStringGrid> makeGrid(int cols = 4, int rows = 3)
{
    auto grid = std::make_unique<TStringGrid>();
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(Pitch - 1);
    grid->SetDefaultRowHeight(Pitch - 1);
    grid->SetGridLineWidth(1);
    grid->SetEditing(true);
    grid->SetTabs(true);
    grid->SetSolidChar(Solid);
    grid->resize(std::min(cols, 4) * Pitch, std::min(rows, 3) * Pitch);
    grid->show();
    if (!QTest::qWaitForWindowExposed(grid.get()))
        qFatal("grid window not exposed");
    return grid;
}

// The grid's signals as text, in the order they came. A selection records
// the cell that was current when it was reported, a key release the text
// of the current cell at that moment.
void record(TStringGrid &grid, QStringList &log, bool keys)
{
    // Col() and Row() are read while the signal is being handled. "select 2,1 from 1,1" therefore
    // shows that SelectCell fires before the grid updates its current cell.
    QObject::connect(&grid, &TStringGrid::SelectCell, &grid, [&grid, &log](int col, int row) {
        log << QStringLiteral("select %1,%2 from %3,%4").arg(col).arg(row).arg(grid.Col()).arg(grid.Row());
    });
    QObject::connect(&grid, &TStringGrid::DblClick, &grid, [&log] { log << QStringLiteral("dblclick"); });
    // Without keys, only selections and double clicks are logged, as the navigation tests need.
    if (!keys)
        return;
    // Logs the current cell's text as it is when the key comes up. "keyup 65 'a'" shows the
    // character is already stored at that point.
    QObject::connect(&grid, &TStringGrid::KeyUp, &grid, [&grid, &log](int key, Qt::KeyboardModifiers) {
        log << QStringLiteral("keyup %1 '%2'").arg(key).arg(grid.Cell(grid.Col(), grid.Row()));
    });
}

void key(TStringGrid &grid, QTest::KeyAction action, Qt::Key code, const QString &text = {},
         Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::sendKeyEvent(action, &grid, code, text, mods);
}

// Builds a key event marked as auto-repeat for the key that types the character with capitals
// locked, as a held key produces.
void sendAutoRepeat(TStringGrid &grid, QEvent::Type type, const QString &text)
{
    const Touche touche = ToucheDe(text.at(0), Majuscules::Verrouillees);
    QKeyEvent e(type, touche.code, touche.modificateurs, text, true);
    QCoreApplication::sendEvent(&grid, &e);
}

// Replays a script of user actions and program calls on the grid:
//   "a", "é", "$"     a key typing that character (Clavier.h), the capitals locked
//   "<Right>" …       a named key clicked; "<Backtab>" is Shift+Tab
//   "<ctrl+a>"        a shortcut
//   "<hold a>"        a key held long enough to repeat twice
//   "<im é>"          an input method committing "é"
//   "<click c,r>", "<dblclick c,r>"  at the cell's centre
//   "<col n>", "<row n>", "<cols n>", "<rows n>", "<fixed c,r>",
//   "<set c,r=text>", "<tabs-off>", "<editing-off>", "<disable>"  program calls
void play(TStringGrid &grid, const QStringList &script)
{
    // Named keys are clicked with no text; Shift here is a plain click of the Shift key.
    static const QHash<QString, Qt::Key> named = {
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down}, {"Tab", Qt::Key_Tab}, {"Esc", Qt::Key_Escape},
        {"Enter", Qt::Key_Return}, {"BS", Qt::Key_Backspace}, {"Shift", Qt::Key_Shift},
    };
    // A step of the form "<name args>" is a call, where the name uses word characters, '+' and
    // '-', and the arguments follow a single space. Any other step is typed as text.
    static const QRegularExpression call(QStringLiteral("^<([\\w+-]+)(?: (.*))?>$"));
    for (const QString &step : script) {
        const QRegularExpressionMatch m = call.match(step);
        if (!m.hasMatch()) {
            TaperTexte(&grid, step, Majuscules::Verrouillees);
            continue;
        }
        const QString name = m.captured(1);
        // Arguments are split on ',' and '='. "<set 2,1=Z>" gives ["2", "1", "Z"], and "<drag
        // 3,2,2,1>" gives four numbers.
        const QStringList args = m.captured(2).split(QRegularExpression(QStringLiteral("[,=]")));
        const auto cellCentre = [&] {
            return grid.CellRect(args.at(0).toInt(), args.at(1).toInt()).center();
        };
        if (named.contains(name))
            key(grid, QTest::Click, named.value(name));
        else if (name == QLatin1String("Backtab"))
            key(grid, QTest::Click, Qt::Key_Backtab, {}, Qt::ShiftModifier);
        else if (name == QLatin1String("ctrl+a"))
            QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
        else if (name == QLatin1String("hold")) {
            // A real press, two auto-repeat release and press pairs, then a real release. In the
            // tests the cell gets "aaa" but only one KeyUp, so repeated releases are not reported.
            Appuyer(&grid, args.at(0).at(0), Majuscules::Verrouillees);
            for (int i = 0; i < 2; ++i) {
                sendAutoRepeat(grid, QEvent::KeyRelease, args.at(0));
                sendAutoRepeat(grid, QEvent::KeyPress, args.at(0));
            }
            Relacher(&grid, args.at(0).at(0), Majuscules::Verrouillees);
        } else if (name == QLatin1String("im")) {
            QInputMethodEvent e;
            e.setCommitString(args.at(0));
            QCoreApplication::sendEvent(&grid, &e);
        } else if (name == QLatin1String("click"))
            QTest::mouseClick(&grid, Qt::LeftButton, {}, cellCentre());
        else if (name == QLatin1String("shiftclick"))
            QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, cellCentre());
        else if (name == QLatin1String("drag")) {
            // The drag starts at the first two arguments and ends at the last two.
            const QPoint to = grid.CellRect(args.at(2).toInt(), args.at(3).toInt()).center();
            QTest::mousePress(&grid, Qt::LeftButton, {}, cellCentre());
            // Moves with the button held, as the window system reports them.
            QMouseEvent move(QEvent::MouseMove, to, grid.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&grid, &move);
            QTest::mouseRelease(&grid, Qt::LeftButton, {}, to);
        } else if (name == QLatin1String("dblclick"))
            QTest::mouseDClick(&grid, Qt::LeftButton, {}, cellCentre());
        else if (name == QLatin1String("col"))
            grid.SetCol(args.at(0).toInt());
        else if (name == QLatin1String("row"))
            grid.SetRow(args.at(0).toInt());
        else if (name == QLatin1String("cols"))
            grid.SetColCount(args.at(0).toInt());
        else if (name == QLatin1String("rows"))
            grid.SetRowCount(args.at(0).toInt());
        else if (name == QLatin1String("fixed")) {
            grid.SetFixedCols(args.at(0).toInt());
            grid.SetFixedRows(args.at(1).toInt());
        } else if (name == QLatin1String("set"))
            grid.SetCell(args.at(0).toInt(), args.at(1).toInt(), args.at(2));
        else if (name == QLatin1String("tabs-off"))
            grid.SetTabs(false);
        else if (name == QLatin1String("editing-off"))
            grid.SetEditing(false);
        else if (name == QLatin1String("disable"))
            grid.setEnabled(false);
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// Row 1 of the grid, cells separated by "|".
QString row1(const TStringGrid &grid)
{
    // Includes fixed column 0. With "X" at (1, 1) only, the result is "|X||".
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col)
        cells << grid.Cell(col, 1);
    return cells.join(QLatin1Char('|'));
}

QString cellName(const TStringGrid &grid)
{
    return QStringLiteral("%1,%2").arg(grid.Col()).arg(grid.Row());
}

} // namespace

// Shrinking to 2 × 2 and growing back must keep texts that lay outside the smaller grid. A cell
// set to empty must stay empty, and a cell never set must come back empty.
void TestStringGrid::textsSurviveSizeChanges()
{
    auto grid = makeGrid();
    grid->SetCell(3, 2, QStringLiteral("Q"));
    grid->SetCell(1, 1, QStringLiteral("R"));
    grid->SetCell(2, 1, QStringLiteral("S"));
    grid->SetCell(2, 1, QString());

    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetColCount(4);
    grid->SetRowCount(3);

    QCOMPARE(grid->Cell(3, 2), QStringLiteral("Q"));
    QCOMPARE(grid->Cell(1, 1), QStringLiteral("R"));
    QCOMPARE(grid->Cell(2, 1), QString());
    QCOMPARE(grid->Cell(2, 2), QString());
}

// Every row starts with "X" at (1, 1), the current cell. "a move closes the editor": "a" fills (1,
// 1), Right then "b" fills (2, 1), Left comes back, and "c" replaces "a", giving "|c|b|".
void TestStringGrid::typing_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("row1");   // starting from "|X||"

    QTest::newRow("first character replaces") << QStringList{"a"} << "|a||";
    QTest::newRow("later characters append") << QStringList{"a", "b"} << "|ab||";
    QTest::newRow("a move closes the editor")
        << QStringList{"a", "<Right>", "b", "<Left>", "c"} << "|c|b|";
    QTest::newRow("a click closes the editor") << QStringList{"a", "<click 1,1>", "b"} << "|b||";
    QTest::newRow("escape closes the editor") << QStringList{"a", "<Esc>", "b"} << "|b||";
    QTest::newRow("enter closes the editor") << QStringList{"a", "<Enter>", "b"} << "|b||";
    QTest::newRow("program writing the current cell") << QStringList{"7", "<set 1,1= >", "8"} << "|8||";
    // Writing another cell from the program leaves the editor open on (1, 1), so "8" is appended
    // to "7".
    QTest::newRow("program writing another cell")
        << QStringList{"7", "<set 2,1=Z>", "8"} << "|78|Z|";
    QTest::newRow("backspace removes the last character") << QStringList{"a", "b", "<BS>"} << "|a||";
    QTest::newRow("backspace with the editor closed") << QStringList{"<BS>"} << "|X||";
    QTest::newRow("dollar") << QStringList{"$"} << "|$||";
    QTest::newRow("accented letter") << QStringList{"é"} << "|é||";
    QTest::newRow("digit") << QStringList{"7"} << "|7||";
    QTest::newRow("held key repeats") << QStringList{"<hold a>"} << "|aaa||";
    QTest::newRow("input method") << QStringList{"<im é>", "<im e>"} << "|ée||";
    QTest::newRow("shortcut types nothing") << QStringList{"<ctrl+a>"} << "|X||";
    // Column 0 is fixed, so "a" typed there is not stored and row 1 is unchanged.
    QTest::newRow("fixed cell takes no text") << QStringList{"<col 0>", "a"} << "|X||";
    QTest::newRow("editing off") << QStringList{"<editing-off>", "a"} << "|X||";
    QTest::newRow("disabled") << QStringList{"<disable>", "a"} << "|X||";
}

// "X" is there first so that a replacing keystroke can be told apart from an appending one.
void TestStringGrid::typing()
{
    QFETCH(QStringList, script);
    QFETCH(QString, row1);
    auto grid = makeGrid();
    grid->SetCell(1, 1, QStringLiteral("X"));

    play(*grid, script);

    QCOMPARE(::row1(*grid), row1);
}

// Each row gives a start cell, a script, the cell it must end on, and the exact SelectCell and
// DblClick log. An empty log means the grid signalled nothing.
void TestStringGrid::navigation_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("right") << "1,1" << QStringList{"<Right>"} << "2,1" << QStringList{"select 2,1 from 1,1"};
    QTest::newRow("down") << "1,1" << QStringList{"<Down>"} << "1,2" << QStringList{"select 1,2 from 1,1"};
    QTest::newRow("left stops before the fixed column") << "1,1" << QStringList{"<Left>"} << "1,1" << QStringList{};
    QTest::newRow("up stops before the fixed row") << "1,1" << QStringList{"<Up>"} << "1,1" << QStringList{};
    QTest::newRow("right stops at the last column") << "3,1" << QStringList{"<Right>"} << "3,1" << QStringList{};
    QTest::newRow("down stops at the last row") << "1,2" << QStringList{"<Down>"} << "1,2" << QStringList{};
    QTest::newRow("arrow from the fixed corner enters the cells")
        << "0,0" << QStringList{"<Right>"} << "1,1" << QStringList{"select 1,1 from 0,0"};
    QTest::newRow("no fixed column: left reaches column 0")
        << "1,1" << QStringList{"<fixed 0,1>", "<Left>"} << "0,1" << QStringList{"select 0,1 from 1,1"};

    QTest::newRow("tab") << "1,1" << QStringList{"<Tab>"} << "2,1" << QStringList{"select 2,1 from 1,1"};
    QTest::newRow("tab wraps to the next row")
        << "3,1" << QStringList{"<Tab>"} << "1,2" << QStringList{"select 1,2 from 3,1"};
    QTest::newRow("tab wraps from the last cell to the first")
        << "3,2" << QStringList{"<Tab>"} << "1,1" << QStringList{"select 1,1 from 3,2"};
    QTest::newRow("shift-tab wraps to the previous row")
        << "1,2" << QStringList{"<Backtab>"} << "3,1" << QStringList{"select 3,1 from 1,2"};
    QTest::newRow("shift-tab wraps from the first cell to the last")
        << "1,1" << QStringList{"<Backtab>"} << "3,2" << QStringList{"select 3,2 from 1,1"};
    QTest::newRow("tab from the fixed corner enters the cells")
        << "0,0" << QStringList{"<Tab>"} << "1,1" << QStringList{"select 1,1 from 0,0"};
    QTest::newRow("tabs off") << "1,1" << QStringList{"<tabs-off>", "<Tab>"} << "1,1" << QStringList{};

    QTest::newRow("click") << "1,1" << QStringList{"<click 3,2>"} << "3,2" << QStringList{"select 3,2 from 1,1"};
    QTest::newRow("click on the current cell") << "1,1" << QStringList{"<click 1,1>"} << "1,1" << QStringList{};
    QTest::newRow("click on the fixed row") << "1,1" << QStringList{"<click 2,0>"} << "1,1" << QStringList{};
    QTest::newRow("click on the fixed column") << "1,1" << QStringList{"<click 0,2>"} << "1,1" << QStringList{};
    QTest::newRow("double click selects, then reports")
        << "1,1" << QStringList{"<dblclick 3,2>"} << "3,2" << QStringList{"select 3,2 from 1,1", "dblclick"};
    QTest::newRow("double click on the current cell")
        << "1,1" << QStringList{"<dblclick 1,1>"} << "1,1" << QStringList{"dblclick"};
    QTest::newRow("double click on a fixed cell") << "1,1" << QStringList{"<dblclick 0,1>"} << "1,1" << QStringList{};

    // SetCol and SetRow each report their own move: first to (0, 1), then to (0, 0).
    QTest::newRow("program moves to the fixed corner")
        << "1,1" << QStringList{"<col 0>", "<row 0>"} << "0,0"
        << QStringList{"select 0,1 from 1,1", "select 0,0 from 0,1"};
    QTest::newRow("program moves to the current column")
        << "2,1" << QStringList{"<col 2>"} << "2,1" << QStringList{};
    QTest::newRow("program moves out of range")
        << "1,1" << QStringList{"<col -1>", "<col 4>", "<row -1>", "<row 3>"} << "1,1" << QStringList{};
    // Cutting to 3 columns moves the current cell from column 3 to the new last column 2, and the
    // grid reports it.
    QTest::newRow("fewer columns move the current cell")
        << "3,2" << QStringList{"<cols 3>"} << "2,2" << QStringList{"select 2,2 from 3,2"};
    QTest::newRow("fewer rows move the current cell")
        << "3,2" << QStringList{"<rows 2>"} << "3,1" << QStringList{"select 3,1 from 3,2"};
    // With one column, only fixed column 0 is left, so Right and Tab find no cell to move to.
    QTest::newRow("one column leaves only the fixed one")
        << "3,2" << QStringList{"<cols 1>", "<Right>", "<Tab>"} << "0,2" << QStringList{"select 0,2 from 3,2"};
    QTest::newRow("fewer columns beyond the current cell")
        << "1,1" << QStringList{"<cols 2>"} << "1,1" << QStringList{};

    QTest::newRow("disabled grid takes no input")
        << "1,1" << QStringList{"<disable>", "<Right>", "<Tab>", "<click 2,2>", "<dblclick 3,2>"} << "1,1"
        << QStringList{};
}

// The start cell is set before record connects, so those two moves are not logged.
void TestStringGrid::navigation()
{
    QFETCH(QString, start);
    QFETCH(QStringList, script);
    QFETCH(QString, end);
    QFETCH(QStringList, log);
    auto grid = makeGrid();
    grid->SetCol(start.section(',', 0, 0).toInt());
    grid->SetRow(start.section(',', 1, 1).toInt());
    QStringList recorded;
    record(*grid, recorded, false);

    play(*grid, script);

    QCOMPARE(recorded, log);
    QCOMPARE(cellName(*grid), end);
}

// 65, 90 and 55 are Qt::Key_A, Qt::Key_Z and Qt::Key_7.
void TestStringGrid::keyUp_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("log");
    const auto up = [](int key, const char *cell) { return QStringLiteral("keyup %1 '%2'").arg(key).arg(cell); };

    QTest::newRow("letter, after the text") << QStringList{"a"} << QStringList{up(65, "a")};
    QTest::newRow("capital letter") << QStringList{"Z"} << QStringList{up(90, "Z")};
    QTest::newRow("dollar") << QStringList{"$"} << QStringList{up(Qt::Key_Dollar, "$")};
    QTest::newRow("digit") << QStringList{"7"} << QStringList{up(55, "7")};
    QTest::newRow("accented letter") << QStringList{"é"} << QStringList{up(Qt::Key_Eacute, "é")};
    QTest::newRow("held key, released once") << QStringList{"<hold a>"} << QStringList{up(65, "aaa")};
    QTest::newRow("shift") << QStringList{"<Shift>"} << QStringList{up(Qt::Key_Shift, "")};
    QTest::newRow("arrow, after the move")
        << QStringList{"a", "<Right>"} << QStringList{up(65, "a"), "select 2,1 from 1,1", up(Qt::Key_Right, "")};
    QTest::newRow("tab, after the move")
        << QStringList{"<Tab>"} << QStringList{"select 2,1 from 1,1", up(Qt::Key_Tab, "")};
    // Shift+Tab reports the Backtab release and then a Shift release; the shortcut reports A and
    // then Control.
    QTest::newRow("shift-tab")
        << QStringList{"<Backtab>"}
        << QStringList{"select 3,2 from 1,1", up(Qt::Key_Backtab, ""), up(Qt::Key_Shift, "")};
    QTest::newRow("in a fixed cell") << QStringList{"<col 0>", "a"} << QStringList{"select 0,1 from 1,1", up(65, "")};
    QTest::newRow("shortcut")
        << QStringList{"<ctrl+a>"} << QStringList{up(65, ""), up(Qt::Key_Control, "")};
}

// The log mixes selections and key releases, so it fixes which comes first for arrows and Tab.
void TestStringGrid::keyUp()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, log);
    auto grid = makeGrid();
    QStringList recorded;
    record(*grid, recorded, true);

    play(*grid, script);

    QCOMPARE(recorded, log);
}

// A 20 x 10 grid in a window of 4 x 3 cells.
void TestStringGrid::scrollsToCurrentCell()
{
    auto grid = makeGrid(20, 10);
    const QRect view = grid->rect();

    grid->SetCol(15);
    grid->SetRow(8);
    QVERIFY(view.contains(grid->CellRect(15, 8)));
    QCOMPARE(grid->CellRect(0, 8).topLeft(), QPoint(0, Pitch * 2));   // fixed column stays
    QCOMPARE(grid->CellRect(15, 0).topLeft(), QPoint(Pitch * 3, 0));  // fixed row stays
    QVERIFY(grid->CellRect(1, 1).isEmpty());

    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->CellRect(14, 7).center());
    QCOMPARE(cellName(*grid), QStringLiteral("14,7"));

    grid->SetCol(19);
    // Tab from column 19 wraps to (1, 8), so the view scrolls back left while row 8 stays at 2 ×
    // Pitch.
    QTest::keyClick(grid.get(), Qt::Key_Tab);   // last column: wraps to the next row
    QCOMPARE(cellName(*grid), QStringLiteral("1,8"));
    QCOMPARE(grid->CellRect(1, 8).topLeft(), QPoint(Pitch, Pitch * 2));

    // Once the grid fits the window, the scroll offset is gone and cells are back at their
    // unscrolled positions.
    grid->SetColCount(3);   // everything fits again
    grid->SetRowCount(3);
    QCOMPARE(grid->CellRect(1, 1).topLeft(), QPoint(Pitch, Pitch));
    QCOMPARE(grid->CellRect(2, 2).topLeft(), QPoint(Pitch * 2, Pitch * 2));
}

// INT_MAX columns and rows make the last index INT_MAX − 1, so wrapping and scrolling are checked
// at the int limit.
void TestStringGrid::hugeCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a million") << 1000000;
    QTest::newRow("largest int") << INT_MAX;
}

// Trace: SetCol and SetRow reach (last, before). "a" is typed there. Tab from the last column
// wraps to (1, last). SetCol returns to (last, last), and Tab from the last cell wraps to (1, 1).
// Each move is one log line.
void TestStringGrid::hugeCounts()
{
    QFETCH(int, count);
    auto grid = makeGrid();
    grid->SetColCount(count);
    grid->SetRowCount(count);
    QStringList log;
    record(*grid, log, false);

    grid->SetCol(count - 1);
    grid->SetRow(count - 2);
    QTest::keyClick(grid.get(), Qt::Key_A);
    QTest::keyClick(grid.get(), Qt::Key_Tab);   // last column: wraps to the last row
    grid->SetCol(count - 1);
    QTest::keyClick(grid.get(), Qt::Key_Tab);   // last cell: wraps to the first

    const QString last = QString::number(count - 1);
    const QString before = QString::number(count - 2);
    QCOMPARE(log, (QStringList{
        "select " + last + ",1 from 1,1",
        "select " + last + "," + before + " from " + last + ",1",
        "select 1," + last + " from " + last + "," + before,
        "select " + last + "," + last + " from 1," + last,
        "select 1,1 from " + last + "," + last,
    }));
    QCOMPARE(grid->Cell(count - 1, count - 2), QStringLiteral("a"));
    QCOMPARE(grid->CellRect(1, 1).topLeft(), QPoint(Pitch, Pitch));

    // Scrolled to the far corner, the view shows it.
    grid->SetCell(count - 1, count - 1, QString(Solid));
    grid->SetCol(count - 1);
    grid->SetRow(count - 1);
    const QRect corner = grid->CellRect(count - 1, count - 1);
    QVERIFY(grid->rect().contains(corner));
    QCOMPARE(grid->grab().toImage().pixelColor(corner.center()), QColor(Qt::black));

    // Shrinking back to 4 × 3 moves the current cell to (3, 2) and resets the view, so (3, 2) is
    // drawn at (81, 54).
    grid->SetColCount(4);
    grid->SetRowCount(3);
    QCOMPARE(cellName(*grid), QStringLiteral("3,2"));
    QCOMPARE(grid->CellRect(3, 2).topLeft(), QPoint(Pitch * 3, Pitch * 2));
}

// "classic" sets the grid flat; "themed" leaves the platform style to draw the fixed cells.
void TestStringGrid::rendering_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("classic") << true;
    QTest::newRow("themed") << false;
}

// Focus is cleared before the grab, so the current cell is drawn without the highlight that
// currentCellHighlight checks. The solid cell must be black out to its inner corner, and an empty
// cell white with dark lines on all four sides.
void TestStringGrid::rendering()
{
    QFETCH(bool, classic);
    const QColor fixedColor(0xff, 0xe0, 0xc0);
    auto grid = makeGrid();
    grid->SetFlat(classic);
    grid->SetFixedColor(fixedColor);
    grid->SetTextColor(Qt::blue);
    QFont font = grid->font();
    font.setPixelSize(16);
    font.setBold(true);
    grid->setFont(font);
    grid->SetCell(2, 1, QString(Solid));
    grid->SetCell(3, 2, QStringLiteral("W"));
    grid->clearFocus();

    const QImage image = grid->grab().toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    const QRect solid = grid->CellRect(2, 1);
    const QRect empty = grid->CellRect(1, 2);

    QCOMPARE(at(solid.center().x(), solid.center().y()), QColor(Qt::black));
    QCOMPARE(at(solid.left() + 1, solid.top() + 1), QColor(Qt::black));
    QCOMPARE(at(empty.center().x(), empty.center().y()), QColor(Qt::white));
    QCOMPARE(at(empty.right() + 1, empty.center().y()).lightness(), 0);    // line to the right
    QCOMPARE(at(empty.center().x(), empty.bottom() + 1).lightness(), 0);   // line below
    QCOMPARE(at(empty.left() - 1, empty.center().y()).lightness(), 0);     // frame on the left
    QCOMPARE(at(empty.center().x(), grid->CellRect(1, 1).top() - 1).lightness(), 0);  // and on top

    // No lines in the fixed row and column: each pixel row of their cells
    // is one colour (a themed grid may shade them from top to bottom). The
    // last pixel row and column of the fixed cells hold the frame of the
    // playable block.
    const auto plain = [&](int x, int y) {
        // Classic fixed cells must match fixedColor exactly. Themed ones must match the pixel at x
        // = 0 in the same row and have lightness above 150.
        return classic ? at(x, y) == fixedColor : at(x, y) == at(0, y) && at(x, y).lightness() > 150;
    };
    // The first Pitch − 1 = 26 pixel rows and columns are the fixed cells. Their last line belongs
    // to the frame of the playable block, so it is left out.
    for (int y = 0; y < Pitch - 1; ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(plain(x, y), qPrintable(QStringLiteral("fixed row at %1,%2").arg(x).arg(y)));
    }
    for (int x = 0; x < Pitch - 1; ++x) {
        for (int y = 0; y < image.height(); ++y)
            QVERIFY2(plain(x, y), qPrintable(QStringLiteral("fixed column at %1,%2").arg(x).arg(y)));
    }

    // Any pixel with blue above 200 and red below 100 inside cell (3, 2) counts as text drawn in
    // the blue text colour.
    bool blueText = false;
    const QRect text = grid->CellRect(3, 2);
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x)
            blueText = blueText || (at(x, y).blue() > 200 && at(x, y).red() < 100);
    }
    QVERIFY(blueText);
}

// A click must give the grid focus and paint the current empty cell in a colour other than white.
// A solid current cell keeps its black centre, but its corner is not black, so the highlight shows
// at its edge.
void TestStringGrid::currentCellHighlight()
{
    auto grid = makeGrid();
    grid->SetCell(2, 1, QString(Solid));
    grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    grid->clearFocus();

    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    QVERIFY(grid->hasFocus());
    const QRect plain = grid->CellRect(1, 2);
    QVERIFY(grid->grab().toImage().pixelColor(plain.center()) != QColor(Qt::white));

    grid->SetRow(1);
    grid->SetCol(2);
    const QImage image = grid->grab().toImage();
    const QRect solid = grid->CellRect(2, 1);
    QCOMPARE(image.pixelColor(solid.center()), QColor(Qt::black));
    QVERIFY(image.pixelColor(solid.topLeft()) != QColor(Qt::black));
}

// Texts in the fixed row, the fixed column and the playable cells, plus a solid cell, must look
// pixel for pixel the same after the grid is disabled.
void TestStringGrid::disabledPaintsLikeEnabled()
{
    auto grid = makeGrid();
    grid->SetCell(1, 0, QStringLiteral("1"));
    grid->SetCell(0, 1, QStringLiteral("A"));
    grid->SetCell(2, 2, QString(Solid));
    grid->SetCell(3, 1, QStringLiteral("E"));
    grid->clearFocus();
    const QImage enabled = grid->grab().toImage();

    grid->setEnabled(false);

    QCOMPARE(grid->grab().toImage(), enabled);
}

// The selection is written as "left,top-right,bottom" or "none". "<drag 3,2,2,1>" presses (3, 2)
// and lets go on (2, 1), giving 2,1-3,2, and the pressed cell becomes current.
void TestStringGrid::rectangleSelection_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("end");
    QTest::newRow("drag spans from the pressed cell") << QStringList{"<drag 3,2,2,1>"} << "2,1-3,2" << "3,2";
    QTest::newRow("drag within one cell selects nothing") << QStringList{"<drag 2,2,2,2>"} << "none" << "2,2";
    QTest::newRow("shift+click spans from the current cell, which stays")
        << QStringList{"<shiftclick 3,2>"} << "1,1-3,2" << "1,1";
    QTest::newRow("a plain click clears it") << QStringList{"<shiftclick 3,2>", "<click 2,1>"} << "none" << "2,1";
    // The drag from (1, 1) to (2, 2) leaves (1, 1) current. Right goes to (2, 1) and Tab to (3,
    // 1), and the selection stays 1,1-2,2.
    QTest::newRow("keys keep their moves and leave it")
        << QStringList{"<drag 1,1,2,2>", "<Right>", "<Tab>"} << "1,1-2,2" << "3,1";
    QTest::newRow("a typed character clears it") << QStringList{"<drag 1,1,2,2>", "x"} << "none" << "1,1";
    QTest::newRow("so does an input method's") << QStringList{"<shiftclick 2,2>", "<im é>"} << "none" << "1,1";
}

// After checking the script's result, ClearSelection must bring Selection() back to a null QRect.
void TestStringGrid::rectangleSelection()
{
    QFETCH(QStringList, script);
    QFETCH(QString, selection);
    QFETCH(QString, end);
    auto grid = makeGrid();
    play(*grid, script);
    const QRect r = grid->Selection();
    QCOMPARE(r.isEmpty() ? QStringLiteral("none")
                         : QStringLiteral("%1,%2-%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()),
             selection);
    QCOMPARE(cellName(*grid), end);
    grid->ClearSelection();
    QCOMPARE(grid->Selection(), QRect());
}

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
