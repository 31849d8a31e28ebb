/*
 * Draws and drives a grid of text cells whose contents live in a ModeleGrille. The grid holds only
 * view state: the current cell, the first scrolled column and row, the selection rectangle and
 * whether the typing editor is open. It repaints a cell when the model reports a change. Keys,
 * clicks and input-method text move the current cell or write to it through EditerCase, which
 * hands the text to an installed writer or to the model. Colonnes and Lignes pack counts, fixed
 * leads, scroll index, pitch and widget size into an AxeGrille, which paintEvent and the mouse
 * handlers query for positions, indices and spans.
 */
#include "StringGrid.h"

#include "core/ModeleGrille.h"
#include "grid/AxeGrille.h"
#include "grid/EffetTouche.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace {

const QColor LineColor = Qt::black;
const QColor CurrentFill(0xcc, 0xe0, 0xff);
const QColor CurrentFrame(0x1e, 0x5c, 0xc8);
const int CurrentFrameWidth = 2;
// Wide enough to tell from the frame at a glance, narrow enough to leave a letter clear.
const int AdvanceBarWidth = 5;
const QColor SelectionTint(0x1e, 0x5c, 0xc8, 0x40);

// The cells between two corners, whichever way round (QRect::normalized() keeps a rect whose
// corners are one cell apart the wrong way as an empty one).
QRect Rectangle(QPoint a, QPoint b)
{
    // For corners (3,1) and (2,4) this gives the cells (2,1) to (3,4) inclusive: two columns by
    // four rows.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Text that a key press types, as opposed to a command: Ctrl or Alt alone
// make a shortcut, while both together are AltGr on some systems.
bool typesText(const QKeyEvent *e)
{
    const QString text = e->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // Ctrl with a letter, Backspace and similar keys yield control characters rather than
        // text.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+A leaves Control alone and is a shortcut; Ctrl+Alt+E leaves both and counts as AltGr
    // text; no modifier counts as text.
    return mods != Qt::ControlModifier && mods != Qt::AltModifier;
}

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QWidget(parent), m_fixedColor(0xf0, 0xf0, 0xf0)
{
    setFocusPolicy(Qt::StrongFocus);
    // SetModel connects the default model and brings the current cell and scroll into its size.
    SetModel(new ModeleGrille(this));
}

void TStringGrid::SetModel(ModeleGrille *modele)
{
    // A null model, or the one already in place, changes nothing, so connections are never made
    // twice.
    if (!modele || modele == m_modele)
        return;
    // The old model's signals must stop reaching the grid before the pointer changes.
    disconnect(m_cellConnection);
    disconnect(m_countConnection);
    m_modele = modele;
    m_cellConnection = connect(m_modele, &ModeleGrille::CaseChangee, this, &TStringGrid::CaseModifiee);
    m_countConnection = connect(m_modele, &ModeleGrille::TailleChangee, this, &TStringGrid::TailleModifiee);
    // An editor left open would continue typing into a cell of another model.
    m_editorOpen = false;
    TailleModifiee();
}

int TStringGrid::ColCount() const
{
    return m_modele->ColCount();
}

int TStringGrid::RowCount() const
{
    return m_modele->RowCount();
}

AxeGrille TStringGrid::Colonnes() const
{
    return {ColCount(), m_fixedCols, m_leftCol, m_colWidth + m_lineWidth, width()};
}

AxeGrille TStringGrid::Lignes() const
{
    return {RowCount(), m_fixedRows, m_topRow, m_rowHeight + m_lineWidth, height()};
}

void TStringGrid::SetColCount(int n)
{
    m_modele->FixerTaille(n, RowCount());
}

void TStringGrid::SetRowCount(int n)
{
    m_modele->FixerTaille(ColCount(), n);
}

// A current cell cut off by the new counts moves to the last column or row.
void TStringGrid::TailleModifiee()
{
    // With 10 columns and the current cell in column 12, the current cell moves to column 9.
    if (m_col >= ColCount())
        DeplacerCourante(ColCount() - 1, m_row);
    if (m_row >= RowCount())
        DeplacerCourante(m_col, RowCount() - 1);
    DefilerVersCourante();
}

// A current cell that becomes fixed moves to the first playable one.
void TStringGrid::SetFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    // The scroll returns to the first non-fixed column before the current cell is moved and
    // brought back into view.
    DefilerVers(m_fixedCols, m_topRow);
    // When every column is fixed the current cell stays where it is, since no playable column
    // exists.
    if (m_col < m_fixedCols && m_fixedCols < ColCount())
        DeplacerCourante(m_fixedCols, m_row);
    DefilerVersCourante();
}

void TStringGrid::SetFixedRows(int n)
{
    m_fixedRows = std::max(0, n);
    DefilerVers(m_leftCol, m_fixedRows);
    if (m_row < m_fixedRows && m_fixedRows < RowCount())
        DeplacerCourante(m_col, m_fixedRows);
    DefilerVersCourante();
}

QString TStringGrid::Cell(int col, int row) const
{
    return m_modele->Case(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString &text)
{
    m_modele->FixerCase(col, row, text);
    if (col == m_col && row == m_row)
        m_editorOpen = false;
}

// A change of the current cell from anywhere but the editor closes the editor.
void TStringGrid::CaseModifiee(int col, int row)
{
    // m_editorWriting marks the editor's own writes, so typing several characters into a cell
    // keeps the editor open between them.
    if (col == m_col && row == m_row && !m_editorWriting)
        m_editorOpen = false;
    const AxeGrille cols = Colonnes();
    const AxeGrille rws = Lignes();
    const int x = cols.Position(col);
    const int y = rws.Position(row);
    // A cell scrolled out of view has no position and needs no repaint.
    if (x >= 0 && y >= 0)
        update(x, y, cols.pas, rws.pas);
}

void TStringGrid::EditerCase(const QString &text)
{
    m_editorWriting = true;
    // The guard clears the flag on every way out of this method, so later changes from elsewhere
    // close the editor again.
    const auto fin = qScopeGuard([this] { m_editorWriting = false; });
    // An installed writer receives the text in place of the model, always for the current cell.
    if (m_writer)
        m_writer(m_col, m_row, text);
    else
        m_modele->FixerCase(m_col, m_row, text);
}

void TStringGrid::SetCol(int col)
{
    if (col >= 0 && col < ColCount())
        DeplacerCourante(col, m_row);
}

void TStringGrid::SetRow(int row)
{
    if (row >= 0 && row < RowCount())
        DeplacerCourante(m_col, row);
}

void TStringGrid::SetLeftCol(int col)
{
    // The first scrolled column stays between the fixed count and the last column: with 3 fixed
    // and 10 columns, 15 becomes 9 and 1 becomes 3. The max keeps the range valid when every
    // column is fixed.
    DefilerVers(std::clamp(col, m_fixedCols, std::max(m_fixedCols, ColCount() - 1)), m_topRow);
}

void TStringGrid::SetTopRow(int row)
{
    DefilerVers(m_leftCol, std::clamp(row, m_fixedRows, std::max(m_fixedRows, RowCount() - 1)));
}

void TStringGrid::SetDefaultColWidth(int px)
{
    // At least one pixel, so the pitch is never zero.
    m_colWidth = std::max(1, px);
    DefilerVersCourante();
}

void TStringGrid::SetDefaultRowHeight(int px)
{
    m_rowHeight = std::max(1, px);
    DefilerVersCourante();
}

void TStringGrid::SetGridLineWidth(int px)
{
    m_lineWidth = std::max(0, px);
    DefilerVersCourante();
}

void TStringGrid::SetFixedColor(const QColor &color)
{
    m_fixedColor = color;
    update();
}

void TStringGrid::SetCellColor(const QColor &color)
{
    m_cellColor = color;
    update();
}

void TStringGrid::SetTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TStringGrid::SetEditing(bool on)
{
    m_editing = on;
    m_editorOpen = false;
    // The input method offers text only while editing is on.
    setAttribute(Qt::WA_InputMethodEnabled, on);
}

void TStringGrid::SetTabs(bool on)
{
    m_tabs = on;
}

void TStringGrid::SetSolidChar(QChar c)
{
    m_solidChar = c;
    update();
}

void TStringGrid::SetFlat(bool classic)
{
    m_classic = classic;
    update();
}

QRect TStringGrid::CellRect(int col, int row) const
{
    const int x = Colonnes().Position(col);
    const int y = Lignes().Position(row);
    if (x < 0 || y < 0)
        return {};
    // The rect leaves out the grid line, which fills the last pixels of the pitch.
    return {x, y, m_colWidth, m_rowHeight};
}

bool TStringGrid::EstJouable(int col, int row) const
{
    return col >= m_fixedCols && row >= m_fixedRows && col < ColCount() && row < RowCount();
}

bool TStringGrid::AJouables() const
{
    return m_fixedCols < ColCount() && m_fixedRows < RowCount();
}

bool TStringGrid::CaseSous(const QPoint &pos, int *col, int *row) const
{
    *col = Colonnes().IndiceA(pos.x());
    *row = Lignes().IndiceA(pos.y());
    // The indices are written even when the answer is false.
    return *col >= 0 && *row >= 0;
}

void TStringGrid::DeplacerCourante(int col, int row)
{
    // Moving to the same cell emits nothing and keeps the editor open.
    if (col == m_col && row == m_row)
        return;
    // SelectCell is emitted before m_col and m_row change, so a receiver reading the grid still
    // sees the old current cell.
    Q_EMIT SelectCell(col, row);
    m_col = col;
    m_row = row;
    m_editorOpen = false;
    DefilerVersCourante();
}

// Arrows stay within the playable cells; from a fixed cell they enter them.
void TStringGrid::DeplacerDe(int dCol, int dRow)
{
    if (!AJouables())
        return;
    // From fixed cell (0,0), with one fixed column and one fixed row, Right asks for (1,0), which
    // the clamp turns into (1,1).
    DeplacerCourante(std::clamp(m_col + dCol, m_fixedCols, ColCount() - 1),
                std::clamp(m_row + dRow, m_fixedRows, RowCount() - 1));
}

// Tab runs through the playable cells row by row, wrapping at both ends.
void TStringGrid::Tabuler(bool forward)
{
    // Nothing moves when no playable cell exists.
    if (!AJouables())
        return;
    if (!EstJouable(m_col, m_row)) {
        // A zero move clamps a fixed current cell into the playable block.
        DeplacerDe(0, 0);
        return;
    }
    const int colCount = ColCount();
    const int rowCount = RowCount();
    int col = m_col;
    int row = m_row;
    if (forward) {
        // On a grid of 5 columns and 5 rows, 1 of each fixed, Tab from (4,2) goes to (1,3), and
        // from (4,4) back to (1,1).
        if (++col == colCount) {
            col = m_fixedCols;
            if (++row == rowCount)
                row = m_fixedRows;
        }
    } else {
        if (--col < m_fixedCols) {
            col = colCount - 1;
            if (--row < m_fixedRows)
                row = rowCount - 1;
        }
    }
    DeplacerCourante(col, row);
}

void TStringGrid::TaperTexte(const QString &text)
{
    if (!m_editing || !EstJouable(m_col, m_row))
        return;
    // Typing goes on from the current cell: a selection left lit would read as a target.
    Selectionner({});
    // Taper learns whether the editor was already open; it is opened only after the write, so only
    // the first character after a move or click finds it closed.
    EditerCase(FrappeCase::Taper(Cell(m_col, m_row), m_editorOpen, text));
    m_editorOpen = true;
}

// Keeps the current cell wholly in view, the fixed cells staying put.
void TStringGrid::DefilerVersCourante()
{
    DefilerVers(Colonnes().PremierAMontrer(m_col), Lignes().PremierAMontrer(m_row));
}

void TStringGrid::DefilerVers(int leftCol, int topRow)
{
    // The repaint runs even when the corner is unchanged, because callers change sizes or fixed
    // counts before calling.
    update();
    if (leftCol == m_leftCol && topRow == m_topRow)
        return;
    m_leftCol = leftCol;
    m_topRow = topRow;
    // Emitted only when the scroll corner actually moves.
    Q_EMIT TopLeftChanged();
}

bool TStringGrid::event(QEvent *e)
{
    // With tabs on, Tab moves between cells instead of between widgets.
    if (e->type() == QEvent::KeyPress && m_tabs && isEnabled()) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Otherwise focus navigation would take Tab before keyPressEvent sees it.
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

void TStringGrid::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        DeplacerDe(-1, 0);
        return;
    case Qt::Key_Right:
        DeplacerDe(1, 0);
        return;
    case Qt::Key_Up:
        DeplacerDe(0, -1);
        return;
    case Qt::Key_Down:
        DeplacerDe(0, 1);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (m_tabs) {
            // Backtab, or Tab with Shift, moves backwards.
            Tabuler(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
            return;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys only close an open editor; with none open they go on like any unhandled key.
        if (m_editorOpen) {
            m_editorOpen = false;
            return;
        }
        break;
    case Qt::Key_Backspace:
        // Backspace edits only in an open editor, so it never empties a cell that has just been
        // moved to.
        if (m_editorOpen) {
            EditerCase(FrappeCase::Effacer(Cell(m_col, m_row)));
            return;
        }
        break;
    default:
        if (m_editing && typesText(e)) {
            TaperTexte(e->text());
            return;
        }
        break;
    }
    // QWidget ignores the key, so it goes on to the parent.
    QWidget::keyPressEvent(e);
}

// A held key repeats its presses but is released once.
void TStringGrid::keyReleaseEvent(QKeyEvent *e)
{
    // A key held over three repeats still emits KeyUp only once, at its real release.
    if (e->isAutoRepeat())
        return;
    Q_EMIT KeyUp(e->key(), e->modifiers());
}

void TStringGrid::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty())
        TaperTexte(e->commitString());
    // Preedit text is accepted without being shown; only committed text is typed.
    e->accept();
}

QVariant TStringGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return m_editing;
    case Qt::ImCursorRectangle:
        // Puts the input method's window over the current cell.
        return CellRect(m_col, m_row);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// A click on a playable cell makes it current and closes the editor, so
// that the next character replaces the cell's text; fixed cells ignore it.
void TStringGrid::mousePressEvent(QMouseEvent *e)
{
    int col;
    int row;
    if (e->button() != Qt::LeftButton || !CaseSous(e->position().toPoint(), &col, &row)
        || !EstJouable(col, row))
        return;
    if (e->modifiers() & Qt::ShiftModifier) {
        // Shift+click spans from the current cell, which stays current.
        Selectionner(Rectangle(QPoint(m_col, m_row), QPoint(col, row)));
        return;
    }
    Selectionner({});
    // The anchor starts a drag selection in mouseMoveEvent; a null point means no drag is under
    // way.
    m_ancre = QPoint(col, row);
    m_editorOpen = false;
    DeplacerCourante(col, row);
}

void TStringGrid::mouseMoveEvent(QMouseEvent *e)
{
    int col;
    int row;
    if (m_ancre.isNull() || !(e->buttons() & Qt::LeftButton) || !CaseSous(e->position().toPoint(), &col, &row)
        || !EstJouable(col, row))
        return;
    const QPoint fin(col, row);
    // Coming back to the anchor cell clears the selection, so a plain click never leaves a
    // one-cell selection.
    Selectionner(fin == m_ancre ? QRect() : Rectangle(m_ancre, fin));
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_ancre = QPoint();
}

void TStringGrid::ClearSelection()
{
    Selectionner({});
}

void TStringGrid::Selectionner(const QRect &selection)
{
    // SelectionChanged fires only on a real change.
    if (selection == m_selection)
        return;
    m_selection = selection;
    update();
    Q_EMIT SelectionChanged();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    int col;
    int row;
    if (e->button() != Qt::LeftButton || !CaseSous(e->position().toPoint(), &col, &row)
        || !EstJouable(col, row))
        return;
    // The editor is closed and the cell made current before DblClick, so receivers see the clicked
    // cell as current.
    m_editorOpen = false;
    DeplacerCourante(col, row);
    Q_EMIT DblClick();
}

void TStringGrid::SetBackground(Background background)
{
    m_background = std::move(background);
    update();
}

void TStringGrid::SetAdvance(Advance advance)
{
    // Only the current cell carries the advance bar, so only its area is repainted.
    if (advance == m_advance)
        return;
    m_advance = advance;
    const QRect courante = CellRect(m_col, m_row);
    if (!courante.isEmpty())
        update(courante);
}

void TStringGrid::resizeEvent(QResizeEvent *)
{
    // A new size can hide the current cell, so the scroll corner is worked out again.
    DefilerVersCourante();
}

// Painted from the grid's own colours and never from the palette, so a
// disabled grid (the label strips) looks exactly like an enabled one.
void TStringGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The base fill covers whatever lies beyond the last cell.
    p.fillRect(rect(), m_cellColor);
    const AxeGrille cols = Colonnes();
    const AxeGrille rws = Lignes();
    // Column spans are computed once and reused for every row.
    const std::vector<AxeGrille::Portee> colSpans = cols.Portees();
    for (const AxeGrille::Portee &r : rws.Portees()) {
        for (const AxeGrille::Portee &c : colSpans)
            PeindreCase(p, c.indice, r.indice, QRect(c.position, r.position, cols.pas, rws.pas));
    }
    PeindreCadre(p, cols, rws);
}

// A playable cell carries its grid lines on its right and bottom; fixed
// cells fill their whole pitch and have none.
void TStringGrid::PeindreCase(QPainter &p, int col, int row, const QRect &pitchRect)
{
    // The pitch rect includes the grid line; the cell rect is the drawable part before it.
    const QRect cell(pitchRect.topLeft(), QSize(m_colWidth, m_rowHeight));
    const QString text = Cell(col, row);
    // A cell holding exactly the solid character becomes a black block, and its text is not drawn.
    const bool solid = !m_solidChar.isNull() && text.size() == 1 && text.front() == m_solidChar;
    const bool playable = EstJouable(col, row);
    // The current cell is highlighted only while the grid has focus.
    const bool current = playable && col == m_col && row == m_row && hasFocus();

    if (!playable) {
        if (m_classic) {
            p.fillRect(pitchRect, m_fixedColor);
        } else {
            QLinearGradient shade(pitchRect.topLeft(), pitchRect.bottomLeft());
            shade.setColorAt(0, m_fixedColor);
            // The shade runs from the fixed colour at the top to a slightly darker one at the
            // bottom.
            shade.setColorAt(1, m_fixedColor.darker(108));
            p.fillRect(pitchRect, shade);
        }
    } else if (m_lineWidth > 0) {
        // With a 24-pixel cell at x=0 and a line of 1, the vertical line fills x=24, the last
        // pixel of the 25-pixel pitch.
        p.fillRect(QRect(cell.right() + 1, pitchRect.top(), m_lineWidth, pitchRect.height()), LineColor);
        p.fillRect(QRect(pitchRect.left(), cell.bottom() + 1, pitchRect.width(), m_lineWidth), LineColor);
    }

    if (solid) {
        p.fillRect(cell, Qt::black);
    } else {
        if (playable) {
            QColor fond = current ? CurrentFill : m_cellColor;
            // The background callback colours playable cells other than the current one; an
            // invalid colour keeps the plain cell colour.
            if (!current && m_background) {
                const QColor choisi = m_background(col, row);
                if (choisi.isValid())
                    fond = choisi;
            }
            p.fillRect(cell, fond);
            // The tint is translucent and drawn over the fill, so the background colour still
            // shows through it.
            if (!current && m_selection.contains(col, row))
                p.fillRect(cell, SelectionTint);
        }
        if (!text.isEmpty()) {
            p.setPen(m_textColor);
            p.drawText(cell, Qt::AlignCenter, text);
        }
    }

    if (current) {
        const int w = CurrentFrameWidth;
        // The frame is four strips inside the cell, so it never covers the neighbouring grid
        // lines.
        p.fillRect(QRect(cell.left(), cell.top(), cell.width(), w), CurrentFrame);
        p.fillRect(QRect(cell.left(), cell.bottom() - w + 1, cell.width(), w), CurrentFrame);
        p.fillRect(QRect(cell.left(), cell.top(), w, cell.height()), CurrentFrame);
        p.fillRect(QRect(cell.right() - w + 1, cell.top(), w, cell.height()), CurrentFrame);
        const int b = AdvanceBarWidth;
        // The thicker bar shows which way typing moves on.
        if (m_advance == Advance::Right)
            p.fillRect(QRect(cell.right() - b + 1, cell.top(), b, cell.height()), CurrentFrame);
        else if (m_advance == Advance::Down)
            p.fillRect(QRect(cell.left(), cell.bottom() - b + 1, cell.width(), b), CurrentFrame);
    }
}

// Closes the playable block on its left and top, in the line slots of the
// last fixed column and row, so that it reads as a framed crossword.
void TStringGrid::PeindreCadre(QPainter &p, const AxeGrille &cols, const AxeGrille &rws)
{
    // Without grid lines, or without playable cells, there is nothing to frame.
    if (m_lineWidth == 0 || !AJouables())
        return;
    // The width of the fixed cells is capped by the axis extent; when no scrolled part remains in
    // view, left is not less than right and no frame is drawn.
    const int left = int(std::min<qint64>(cols.etendue, cols.EtendueFixes()));
    const int top = int(std::min<qint64>(rws.etendue, rws.EtendueFixes()));
    const int right = cols.FinDefilante();
    const int bottom = rws.FinDefilante();
    if (left >= right || top >= bottom)
        return;
    const int lw = m_lineWidth;
    // With fixed columns in view, the frame takes the last line slot before the first playable
    // column; with none in view, the left line is left out and the top line starts at the block's
    // own edge.
    const int frameLeft = cols.FixesMontrees() > 0 ? left - lw : left;
    const int frameTop = rws.FixesMontrees() > 0 ? top - lw : top;
    if (cols.FixesMontrees() > 0)
        p.fillRect(QRect(left - lw, frameTop, lw, bottom - frameTop), LineColor);
    if (rws.FixesMontrees() > 0)
        p.fillRect(QRect(frameLeft, top - lw, right - frameLeft, lw), LineColor);
}
