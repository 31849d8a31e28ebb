/*
 * Implements a scroll-area text box over a TexteListe, which holds the bytes, caret and selection,
 * while the widget keeps only the view state: the scroll bar value in lines, the horizontal offset
 * in pixels and the remembered column. Moves and edits go through PlacerCurseur or Remplacer,
 * which update the TexteListe, scroll the caret into view with MontrerCurseur and repaint.
 * Painting walks only the lines in the damaged rectangle, decoding each through TexteLigne, and x
 * coordinates are mapped to positions by measuring prefixes with the font. AjusterDefilement must
 * run whenever the line count, the height or the font changes, so that the scroll range stays
 * right.
 */
#include "ListeEdit.h"

#include "core/Ansi1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Padding in pixels left of the text: added when drawing and when placing the caret, subtracted
// when mapping a click back to a position.
constexpr qreal Marge = 2;
// Only the start of a line is shown, measured and drawn: a word is short, while measuring a line of
// millions of characters (a list without line breaks is one line) would take many seconds.
constexpr qsizetype LongueurVisible = 4096;

} // namespace

TListeEdit::TListeEdit(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Horizontal scrolling is held in m_decalageX and changed only by MontrerCurseur to keep the
    // caret visible.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // The scroll bar counts lines, not pixels, so one step moves one line.
    verticalScrollBar()->setSingleStep(1);
}

void TListeEdit::Clear()
{
    SetAnsiText(QByteArray());
}

QString TListeEdit::Text() const
{
    return DepuisAnsi(m_texte.Octets());
}

void TListeEdit::SetText(const QString &text)
{
    SetAnsiText(VersAnsi(text));
}

void TListeEdit::SetAnsiText(const QByteArray &text)
{
    m_texte.FixerOctets(text);
    // The horizontal offset and the remembered column refer to the old text, so they start over.
    m_decalageX = 0;
    m_xVoulu = -1;
    AjusterDefilement();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TListeEdit::AddLine(const QString &line)
{
    // Unlike SetAnsiText, the scroll position is kept; only the range grows.
    m_texte.AjouterLigne(VersAnsi(line));
    AjusterDefilement();
    viewport()->update();
}

qsizetype TListeEdit::SelStart() const
{
    return m_texte.DebutSelection();
}

qsizetype TListeEdit::SelLength() const
{
    return m_texte.LongueurSelection();
}

void TListeEdit::SetSelStart(qsizetype start)
{
    PlacerCurseur(start, false);
}

void TListeEdit::SetSelLength(qsizetype length)
{
    m_texte.FixerLongueurSelection(length);
    // Placing the caret where it already is, with extend on, keeps the selection just set while
    // scrolling it into view and repainting.
    PlacerCurseur(m_texte.Curseur(), true);
}

QString TListeEdit::SelText() const
{
    return DepuisAnsi(m_texte.Selection().toByteArray());
}

qsizetype TListeEdit::FindText(QByteArrayView pattern, qsizetype from) const
{
    return m_texte.Chercher(pattern, from);
}

void TListeEdit::SetColors(const QColor &background, const QColor &textColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, textColor);
    setPalette(p);
}

QString TListeEdit::TexteLigne(qsizetype debut, qsizetype longueurMax) const
{
    // The cap applies to every caller, so however large longueurMax is, no more than
    // LongueurVisible characters are ever decoded.
    return DepuisAnsi(m_texte.DebutDeLigne(debut, std::min(longueurMax, LongueurVisible)).toByteArray());
}

// The pixel x of a position from its line's start, without padding or scroll: the width of the
// text before it. A position on the line break measures as the line end, and one past
// LongueurVisible measures as that edge, since TexteLigne caps the text.
qreal TListeEdit::XDe(qsizetype position) const
{
    const qsizetype debut = m_texte.LigneDe(position).debut;
    const qsizetype colonne = std::min(position, m_texte.FinLigne(debut)) - debut;
    return QFontMetricsF(font()).horizontalAdvance(TexteLigne(debut, colonne));
}

qsizetype TListeEdit::PositionSurLigne(qsizetype debut, qreal x) const
{
    // No character is narrower than a pixel: none beyond x + 1 can be under x.
    const QString texte = TexteLigne(debut, qsizetype(std::max<qreal>(x, 0)) + 1);
    const QFontMetricsF fm(font());
    // Binary search for how many leading characters fit within x. With 7-pixel characters and x =
    // 17, two fit (14) and three do not (21), so bas = 2; then 17 - 14 = 3 is not more than 21 -
    // 17 = 4, so the caret stays at column 2. A negative x fits nothing and gives the line start.
    qsizetype bas = 0;
    qsizetype haut = texte.size();
    while (bas < haut) {
        const qsizetype milieu = (bas + haut) / 2;
        if (fm.horizontalAdvance(texte, int(milieu + 1)) <= x)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    // bas characters end at or before x; the caret goes to the nearer edge of the next one.
    if (bas < texte.size()) {
        const qreal gauche = fm.horizontalAdvance(texte, int(bas));
        const qreal droite = fm.horizontalAdvance(texte, int(bas + 1));
        if (x - gauche > droite - x)
            ++bas;
    }
    return debut + bas;
}

qsizetype TListeEdit::PositionDe(QPointF point) const
{
    // The row under the point is clamped to the first or last line, so a drag above or below the
    // text lands on those lines; x is shifted by the scroll offset and padding into line
    // coordinates.
    const qsizetype ligne = std::clamp<qsizetype>(
        verticalScrollBar()->value() + qsizetype(std::floor(point.y() / HauteurLigne())), 0,
        m_texte.NombreLignes() - 1);
    return PositionSurLigne(m_texte.DebutLigne(ligne), point.x() + m_decalageX - Marge);
}

int TListeEdit::HauteurLigne() const
{
    // At least one pixel, so the divisions by line height in painting and scrolling never divide
    // by zero.
    return std::max(fontMetrics().lineSpacing(), 1);
}

int TListeEdit::LignesVisibles() const
{
    // From the frame's inside rather than the viewport, which is laid out only once shown.
    return std::max(contentsRect().height() / HauteurLigne(), 1);
}

void TListeEdit::PlacerCurseur(qsizetype position, bool etendre)
{
    m_texte.Placer(position, etendre);
    // Any placement forgets the remembered column; the vertical moves set it back themselves
    // afterwards.
    m_xVoulu = -1;
    MontrerCurseur();
    viewport()->update();
}

void TListeEdit::Remplacer(QByteArrayView octets)
{
    // The line count may change, so the range is recomputed before the caret is scrolled into
    // view; the selection then collapses at the caret TexteListe leaves.
    m_texte.RemplacerSelection(octets);
    AjusterDefilement();
    PlacerCurseur(m_texte.Curseur(), false);
}

void TListeEdit::Copier() const
{
    // Clipboard text carries bare line feeds; Coller turns them back into CR LF.
    if (SelLength() > 0)
        QGuiApplication::clipboard()->setText(SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TListeEdit::Coller()
{
    QString texte = QGuiApplication::clipboard()->text();
    // Turning CR LF into LF first keeps pairs already there from becoming CR CR LF: "a\r\nb\nc"
    // becomes "a\nb\nc", then "a\r\nb\r\nc".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    if (!texte.isEmpty())
        Remplacer(VersAnsi(texte));
}

void TListeEdit::AjusterDefilement()
{
    const int visibles = LignesVisibles();
    // The maximum is the first line that still fills the view: with 100 lines and 20 visible the
    // range is 0 to 80; fewer lines than fit give 0 to 0.
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(m_texte.NombreLignes() - visibles, 0)));
    verticalScrollBar()->setPageStep(visibles);
}

void TListeEdit::MontrerCurseur()
{
    const qsizetype ligne = m_texte.LigneDe(m_texte.Curseur()).numero;
    const int haut = verticalScrollBar()->value();
    const int visibles = LignesVisibles();
    // Scrolls the least needed: up so the caret's line is the first shown, or down so it is the
    // last. Callers repaint afterwards.
    if (ligne < haut)
        verticalScrollBar()->setValue(int(ligne));
    else if (ligne >= haut + visibles)
        verticalScrollBar()->setValue(int(ligne - visibles + 1));

    const qreal x = XDe(m_texte.Curseur());
    // At least 1, so a viewport narrower than its padding still gives a usable width.
    const qreal largeur = std::max<qreal>(viewport()->width() - 2 * Marge - 1, 1);
    // The offset moves just enough to put the caret at the left or right edge.
    if (x < m_decalageX)
        m_decalageX = x;
    else if (x > m_decalageX + largeur)
        m_decalageX = x - largeur;
}

void TListeEdit::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const QPalette &couleurs = palette();
    const QFontMetricsF fm(font());
    const int hauteur = HauteurLigne();
    const qsizetype haut = verticalScrollBar()->value();
    const QRect zone = event->rect();
    const qsizetype premiere = haut + zone.top() / hauteur;
    const qsizetype derniere = std::min(m_texte.NombreLignes() - 1, haut + zone.bottom() / hauteur);
    // Decoding stops at the characters that can reach the right edge, since none is narrower than
    // a pixel.
    const qsizetype longueurMax = qsizetype(m_decalageX) + viewport()->width() + 1;
    // As the class library's boxes do, the selection shows only while the box has the focus.
    const bool avecSelection = hasFocus() && SelLength() > 0;
    const qsizetype selDebut = SelStart();
    const qsizetype selFin = selDebut + SelLength();
    const qreal gauche = Marge - m_decalageX;

    // Only the first start is looked up; each next start comes from the previous line's end, so
    // the loop walks forwards instead of seeking every line.
    qsizetype suivante = m_texte.DebutLigne(std::min(premiere, m_texte.NombreLignes() - 1));
    for (qsizetype ligne = premiere; ligne <= derniere; ++ligne) {
        const qsizetype debut = suivante;
        const qsizetype fin = m_texte.FinLigne(debut);
        suivante = m_texte.ApresSaut(fin);
        const qreal y = qreal(ligne - haut) * hauteur;
        const QString texte = TexteLigne(debut, longueurMax);
        const QPointF origine(gauche, y + fm.ascent());
        p.setPen(couleurs.color(QPalette::Text));
        p.drawText(origine, texte);
        if (!avecSelection)
            continue;
        const qsizetype a = std::max(selDebut, debut);
        const qsizetype b = std::min(selFin, fin);
        // The line break counts as selected when the selection starts at or before the line end
        // and goes past it. It then shows as a space-wide block after the text, so a selected
        // empty line stays visible.
        const bool sautSelectionne = selDebut <= fin && selFin > fin;
        if (a > b || (a == b && !sautSelectionne))
            continue;
        const auto xColonne = [&](qsizetype position) {
            // The column is clamped to the decoded length, so a selection past the visible
            // characters ends at their edge.
            return gauche + fm.horizontalAdvance(texte, int(std::min(position - debut, qsizetype(texte.size()))));
        };
        const qreal x1 = xColonne(a);
        const qreal x2 = xColonne(b) + (sautSelectionne ? fm.horizontalAdvance(u' ') : 0);
        const QRectF surligne(x1, y, x2 - x1, hauteur);
        p.fillRect(surligne, couleurs.color(QPalette::Highlight));
        // The text is drawn again, clipped to the highlight and in the highlighted colour, so
        // selected glyphs change colour without splitting the string.
        p.save();
        p.setClipRect(surligne);
        p.setPen(couleurs.color(QPalette::HighlightedText));
        p.drawText(origine, texte);
        p.restore();
    }

    const qsizetype curseur = m_texte.Curseur();
    const qsizetype ligneCurseur = m_texte.LigneDe(curseur).numero;
    // A one-pixel bar, drawn only with focus and when its line is among those repainted.
    if (hasFocus() && ligneCurseur >= premiere && ligneCurseur <= derniere)
        p.fillRect(QRectF(gauche + XDe(curseur), qreal(ligneCurseur - haut) * hauteur, 1, hauteur),
                   couleurs.color(QPalette::Text));
}

void TListeEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        return Copier();
    if (event->matches(QKeySequence::Cut)) {
        Copier();
        return Remplacer({});
    }
    if (event->matches(QKeySequence::Paste))
        return Coller();
    if (event->matches(QKeySequence::SelectAll)) {
        m_texte.FixerAncre(0);
        return PlacerCurseur(m_texte.Octets().size(), true);
    }

    const bool etendre = event->modifiers() & Qt::ShiftModifier;
    const bool controle = event->modifiers() & Qt::ControlModifier;
    const bool avecSelection = SelLength() > 0;
    const qsizetype curseur = m_texte.Curseur();
    const TexteListe::Ligne ligne = m_texte.LigneDe(curseur);
    // The first of a run of vertical moves records the caret's x. PlacerCurseur clears it and it
    // is set back after, so passing through a short line does not lose the column.
    const auto verticalement = [&](qsizetype ecart) {
        if (m_xVoulu < 0)
            m_xVoulu = XDe(curseur);
        const qreal x = m_xVoulu;
        const qsizetype cible = std::clamp<qsizetype>(ligne.numero + ecart, 0, m_texte.NombreLignes() - 1);
        PlacerCurseur(PositionSurLigne(m_texte.DebutLigne(cible), x), etendre);
        m_xVoulu = x;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        // Without Shift, Left or Right on a selection collapses it to its start or end rather than
        // moving a character.
        return PlacerCurseur(avecSelection && !etendre ? SelStart() : m_texte.Precedente(curseur), etendre);
    case Qt::Key_Right:
        return PlacerCurseur(avecSelection && !etendre ? SelStart() + SelLength() : m_texte.Suivante(curseur), etendre);
    case Qt::Key_Up:
        return verticalement(-1);
    case Qt::Key_Down:
        return verticalement(1);
    case Qt::Key_PageUp:
        return verticalement(-LignesVisibles());
    case Qt::Key_PageDown:
        return verticalement(LignesVisibles());
    case Qt::Key_Home:
        return PlacerCurseur(controle ? 0 : ligne.debut, etendre);
    case Qt::Key_End:
        return PlacerCurseur(controle ? m_texte.Octets().size() : m_texte.FinLigne(ligne.debut), etendre);
    case Qt::Key_Backspace:
        // With no selection, the character beside the caret is selected first, so each deletion is
        // one Remplacer with no bytes.
        if (!avecSelection)
            m_texte.FixerAncre(m_texte.Precedente(curseur));
        return Remplacer({});
    case Qt::Key_Delete:
        if (!avecSelection)
            m_texte.FixerAncre(m_texte.Suivante(curseur));
        return Remplacer({});
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Remplacer("\r\n");
    default:
        break;
    }

    const QString texte = event->text();
    // Text with any non-printable character, or typed with Control, goes to the base class, so
    // shortcuts are not typed into the text.
    const bool imprimable = !texte.isEmpty() && std::all_of(texte.cbegin(), texte.cend(), [](QChar c) {
        return c.isPrint();
    });
    if (imprimable && !controle)
        return Remplacer(VersAnsi(texte));
    QAbstractScrollArea::keyPressEvent(event);
}

void TListeEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // A Shift-click extends the selection from its anchor.
    PlacerCurseur(PositionDe(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void TListeEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging past the top or the bottom scrolls, a line at a time, as the caret follows.
    if (event->buttons() & Qt::LeftButton)
        PlacerCurseur(PositionDe(event->position()), true);
}

void TListeEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of visible lines follows the height, so the range is recomputed after the base
    // class has handled the resize.
    AjusterDefilement();
}

void TListeEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Caret and selection are drawn only with focus, so gaining or losing it must repaint.
    viewport()->update();
}

void TListeEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TListeEdit::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // The line height follows the font, which changes how many lines fit.
    if (event->type() == QEvent::FontChange)
        AjusterDefilement();
}
