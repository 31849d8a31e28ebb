#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

struct AxeGrille;
class ModeleGrille;
class QPainter;

// A grid of text cells with fixed label columns/rows, a current cell and
// in-place editing, as the crossword page and its label strips need it.
//
// A view and editor of a grid model, which holds the counts and the cell
// texts: its own, or one the program gives it (the crossword's document).
// Texts outlive changes of the counts: a cell cut off by a smaller size shows
// its text again when the size grows back. Painting and navigation cost only
// the visible cells, so the counts may be huge.
//
// The current cell is reported through SelectCell before it changes, and only
// when it actually changes (clicking the current cell again, or SetCol to the
// current column, reports nothing). Clicks and double clicks count only on
// playable cells; arrows and Tab stay within them.
//
// Editing: the first character typed after the current cell became current
// replaces its text, later ones append. The "editor" closes (so that the next
// character replaces again) when the current cell moves, on Escape or Enter,
// on a click in the grid, and when the program writes the current cell
// through SetCell or the model changes it, the way an editor that reloads the
// cell selects its whole text. What the editor types goes through the writer
// when one is set (so that the program can make it an undoable step), straight
// into the model otherwise.
class TStringGrid : public QWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr);

    // The model shown from now on; it stays the caller's.
    void SetModel(ModeleGrille *modele);
    ModeleGrille *Model() const { return m_modele; }
    using Writer = std::function<void(int col, int row, const QString &text)>;
    void SetWriter(Writer writer) { m_writer = std::move(writer); }

    int ColCount() const;
    void SetColCount(int n);                  // below 1 counts as 1
    int RowCount() const;
    void SetRowCount(int n);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int n);                 // a current cell left fixed moves out
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int n);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);

    int Col() const { return m_col; }
    int Row() const { return m_row; }
    void SetCol(int col);                     // out of range: ignored
    void SetRow(int row);

    // The first scrollable column and row shown; set, they scroll the grid
    // without moving the current cell (label strips follow a grid this way).
    int LeftCol() const { return m_leftCol; }
    int TopRow() const { return m_topRow; }
    void SetLeftCol(int col);                 // kept within the scrollable ones
    void SetTopRow(int row);

    void SetDefaultColWidth(int px);
    void SetDefaultRowHeight(int px);
    void SetGridLineWidth(int px);            // 0: no lines; lines frame playable cells only
    void SetFixedColor(const QColor &color);
    void SetCellColor(const QColor &color);
    void SetTextColor(const QColor &color);
    void SetEditing(bool on);
    void SetTabs(bool on);                    // Tab and Shift+Tab move between cells
    void SetSolidChar(QChar c);               // a cell holding just c is drawn solid black
    void SetFlat(bool classic);               // fixed cells flat, or shaded like headers

    // The background of playable cells that are not current: an invalid colour keeps the cell
    // colour. Empty (the default) paints every cell in the cell colour.
    using Background = std::function<QColor(int col, int row)>;
    void SetBackground(Background background);

    // The side of the current cell that typing goes on to, drawn as a thicker bar of its frame.
    enum class Advance { None, Right, Down };
    void SetAdvance(Advance advance);
    Advance CurrentAdvance() const { return m_advance; }

    // A rectangle of playable cells chosen by dragging the mouse from a cell or by Shift+click from
    // the current cell, in (column, row) cells; empty when none. A plain click or a typed character
    // clears it; other keys leave it as it is.
    QRect Selection() const { return m_selection; }
    void ClearSelection();

    // Where a cell is drawn in widget coordinates; empty when scrolled out
    // of view or outside the counts.
    QRect CellRect(int col, int row) const;

Q_SIGNALS:
    void SelectCell(int col, int row);
    void KeyUp(int key, Qt::KeyboardModifiers shift);   // Qt key code; once per held key
    void DblClick();
    void TopLeftChanged();                              // LeftCol or TopRow changed
    void SelectionChanged();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    AxeGrille Colonnes() const;
    AxeGrille Lignes() const;
    bool EstJouable(int col, int row) const;
    bool AJouables() const;
    bool CaseSous(const QPoint &pos, int *col, int *row) const;

    void DeplacerCourante(int col, int row);
    void Selectionner(const QRect &selection);
    void DeplacerDe(int dCol, int dRow);
    void Tabuler(bool forward);
    void TaperTexte(const QString &text);
    void EditerCase(const QString &text);
    void CaseModifiee(int col, int row);
    void TailleModifiee();
    void DefilerVersCourante();
    void DefilerVers(int leftCol, int topRow);
    void PeindreCase(QPainter &p, int col, int row, const QRect &pitchRect);
    void PeindreCadre(QPainter &p, const AxeGrille &cols, const AxeGrille &rows);

    ModeleGrille *m_modele = nullptr;
    Writer m_writer;
    Background m_background;
    Advance m_advance = Advance::None;
    QRect m_selection;
    QPoint m_ancre;                           // where a drag began; null when no drag
    QMetaObject::Connection m_cellConnection;
    QMetaObject::Connection m_countConnection;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_col = 1;
    int m_row = 1;
    int m_leftCol = 1;                        // first scrollable column shown
    int m_topRow = 1;
    int m_colWidth = 64;
    int m_rowHeight = 24;
    int m_lineWidth = 1;
    QColor m_fixedColor;
    QColor m_cellColor = Qt::white;
    QColor m_textColor = Qt::black;
    QChar m_solidChar;                        // null: none
    bool m_editing = false;
    bool m_tabs = false;
    bool m_classic = false;
    bool m_editorOpen = false;
    bool m_editorWriting = false;             // the editor is writing: its own change keeps it open
};
