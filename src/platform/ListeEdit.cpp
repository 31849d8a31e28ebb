#include "ListeEdit.h"

#include "Ansi1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Marge = 2;

QList<qsizetype> IndexerLignes(QByteArrayView texte)
{
    QList<qsizetype> debuts;
    debuts.reserve(std::count(texte.begin(), texte.end(), '\n') + 1);
    debuts.append(0);
    const char *octets = texte.data();
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        // Letters lie above both line-break codes: one comparison passes them by.
        if (static_cast<unsigned char>(octets[i]) > '\r')
            continue;
        if (octets[i] == '\n' || (octets[i] == '\r' && (i + 1 == taille || octets[i + 1] != '\n')))
            debuts.append(i + 1);
    }
    return debuts;
}

// The word check loads the same few lists again and again: the line index of a large text is
// kept while its bytes are held unchanged. The cache holds the bytes themselves, so that their
// address cannot be reused by other bytes, and shared bytes are never changed in place.
struct IndexConnu
{
    QByteArray octets;
    QList<qsizetype> lignes;
};
constexpr qsizetype NombreIndexConnus = 16;
constexpr qsizetype TailleMinimaleEnCache = 64 * 1024;

QList<qsizetype> IndexDe(const QByteArray &octets)
{
    if (octets.size() < TailleMinimaleEnCache)
        return IndexerLignes(octets);
    static QList<IndexConnu> connus;
    for (qsizetype i = 0; i < connus.size(); ++i) {
        if (connus[i].octets.constData() == octets.constData() && connus[i].octets.size() == octets.size()) {
            connus.move(i, 0);
            return connus.first().lignes;
        }
    }
    connus.prepend({octets, IndexerLignes(octets)});
    if (connus.size() > NombreIndexConnus)
        connus.removeLast();
    return connus.first().lignes;
}

} // namespace

TListeEdit::TListeEdit(QWidget *parent)
    : QAbstractScrollArea(parent), m_lignes{0}
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
}

void TListeEdit::Clear()
{
    SetAnsiText(QByteArray());
}

QString TListeEdit::Text() const
{
    return DepuisAnsi(m_octets);
}

void TListeEdit::SetText(const QString &text)
{
    SetAnsiText(VersAnsi(text));
}

void TListeEdit::SetAnsiText(const QByteArray &text)
{
    m_octets = text;
    m_lignes = IndexDe(m_octets);
    m_ancre = m_curseur = 0;
    m_decalageX = 0;
    m_xVoulu = -1;
    AjusterDefilement();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TListeEdit::AddLine(const QString &line)
{
    if (!m_octets.isEmpty() && !m_octets.endsWith('\n') && !m_octets.endsWith('\r'))
        m_octets += "\r\n";
    m_octets += VersAnsi(line);
    m_octets += "\r\n";
    m_lignes = IndexerLignes(m_octets);
    AjusterDefilement();
    viewport()->update();
}

qsizetype TListeEdit::SelStart() const
{
    return std::min(m_ancre, m_curseur);
}

qsizetype TListeEdit::SelLength() const
{
    return std::abs(m_curseur - m_ancre);
}

void TListeEdit::SetSelStart(qsizetype start)
{
    PlacerCurseur(std::clamp<qsizetype>(start, 0, m_octets.size()), false);
}

void TListeEdit::SetSelLength(qsizetype length)
{
    const qsizetype debut = SelStart();
    m_ancre = debut;
    PlacerCurseur(std::clamp<qsizetype>(debut + length, debut, m_octets.size()), true);
}

QString TListeEdit::SelText() const
{
    return DepuisAnsi(m_octets.sliced(SelStart(), SelLength()));
}

qsizetype TListeEdit::FindText(QByteArrayView pattern, qsizetype from) const
{
    if (pattern.isEmpty())
        return -1;
    return m_octets.indexOf(pattern, std::max<qsizetype>(from, 0));
}

void TListeEdit::SetColors(const QColor &background, const QColor &textColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, textColor);
    setPalette(p);
}

qsizetype TListeEdit::FinLigne(qsizetype ligne) const
{
    if (ligne + 1 == NombreLignes())
        return m_octets.size();
    qsizetype fin = m_lignes[ligne + 1] - 1;
    if (m_octets[fin] == '\n' && fin > m_lignes[ligne] && m_octets[fin - 1] == '\r')
        --fin;
    return fin;
}

qsizetype TListeEdit::LigneDe(qsizetype position) const
{
    return std::upper_bound(m_lignes.cbegin(), m_lignes.cend(), position) - m_lignes.cbegin() - 1;
}

QString TListeEdit::TexteLigne(qsizetype ligne, qsizetype longueurMax) const
{
    const qsizetype debut = DebutLigne(ligne);
    return DepuisAnsi(m_octets.sliced(debut, std::min(FinLigne(ligne) - debut, longueurMax)));
}

qreal TListeEdit::XDe(qsizetype position) const
{
    const qsizetype ligne = LigneDe(position);
    const qsizetype colonne = std::min(position, FinLigne(ligne)) - DebutLigne(ligne);
    return QFontMetricsF(font()).horizontalAdvance(TexteLigne(ligne, colonne));
}

qsizetype TListeEdit::PositionSurLigne(qsizetype ligne, qreal x) const
{
    // No character is narrower than a pixel: none beyond x + 1 can be under x.
    const QString texte = TexteLigne(ligne, qsizetype(std::max<qreal>(x, 0)) + 1);
    const QFontMetricsF fm(font());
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
    return DebutLigne(ligne) + bas;
}

qsizetype TListeEdit::PositionDe(QPointF point) const
{
    const qsizetype ligne = std::clamp<qsizetype>(
        verticalScrollBar()->value() + qsizetype(std::floor(point.y() / HauteurLigne())), 0, NombreLignes() - 1);
    return PositionSurLigne(ligne, point.x() + m_decalageX - Marge);
}

qsizetype TListeEdit::Precedente(qsizetype position) const
{
    if (position >= 2 && m_octets[position - 2] == '\r' && m_octets[position - 1] == '\n')
        return position - 2;
    return std::max<qsizetype>(position - 1, 0);
}

qsizetype TListeEdit::Suivante(qsizetype position) const
{
    if (position + 1 < m_octets.size() && m_octets[position] == '\r' && m_octets[position + 1] == '\n')
        return position + 2;
    return std::min(position + 1, m_octets.size());
}

int TListeEdit::HauteurLigne() const
{
    return std::max(fontMetrics().lineSpacing(), 1);
}

int TListeEdit::LignesVisibles() const
{
    // From the frame's inside rather than the viewport, which is laid out only once shown.
    return std::max(contentsRect().height() / HauteurLigne(), 1);
}

void TListeEdit::PlacerCurseur(qsizetype position, bool etendre)
{
    m_curseur = position;
    if (!etendre)
        m_ancre = position;
    m_xVoulu = -1;
    MontrerCurseur();
    viewport()->update();
}

void TListeEdit::Remplacer(QByteArrayView octets)
{
    const qsizetype debut = SelStart();
    // A text still shared with the buffer it came from gets its own copy here.
    m_octets.replace(debut, SelLength(), octets);
    m_lignes = IndexerLignes(m_octets);
    AjusterDefilement();
    PlacerCurseur(debut + octets.size(), false);
}

void TListeEdit::Copier() const
{
    if (SelLength() > 0)
        QGuiApplication::clipboard()->setText(SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TListeEdit::Coller()
{
    QString texte = QGuiApplication::clipboard()->text();
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    if (!texte.isEmpty())
        Remplacer(VersAnsi(texte));
}

void TListeEdit::AjusterDefilement()
{
    const int visibles = LignesVisibles();
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(NombreLignes() - visibles, 0)));
    verticalScrollBar()->setPageStep(visibles);
}

void TListeEdit::MontrerCurseur()
{
    const qsizetype ligne = LigneDe(m_curseur);
    const int haut = verticalScrollBar()->value();
    const int visibles = LignesVisibles();
    if (ligne < haut)
        verticalScrollBar()->setValue(int(ligne));
    else if (ligne >= haut + visibles)
        verticalScrollBar()->setValue(int(ligne - visibles + 1));

    const qreal x = XDe(m_curseur);
    const qreal largeur = std::max<qreal>(viewport()->width() - 2 * Marge - 1, 1);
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
    const qsizetype derniere = std::min(NombreLignes() - 1, haut + zone.bottom() / hauteur);
    const qsizetype longueurMax = qsizetype(m_decalageX) + viewport()->width() + 1;
    // As the class library's boxes do, the selection shows only while the box has the focus.
    const bool avecSelection = hasFocus() && SelLength() > 0;
    const qsizetype selDebut = SelStart();
    const qsizetype selFin = selDebut + SelLength();
    const qreal gauche = Marge - m_decalageX;

    for (qsizetype ligne = premiere; ligne <= derniere; ++ligne) {
        const qreal y = qreal(ligne - haut) * hauteur;
        const QString texte = TexteLigne(ligne, longueurMax);
        const QPointF origine(gauche, y + fm.ascent());
        p.setPen(couleurs.color(QPalette::Text));
        p.drawText(origine, texte);
        if (!avecSelection)
            continue;
        const qsizetype debut = DebutLigne(ligne);
        const qsizetype fin = FinLigne(ligne);
        const qsizetype a = std::max(selDebut, debut);
        const qsizetype b = std::min(selFin, fin);
        const bool sautSelectionne = selDebut <= fin && selFin > fin;
        if (a > b || (a == b && !sautSelectionne))
            continue;
        const auto xColonne = [&](qsizetype position) {
            return gauche + fm.horizontalAdvance(texte, int(std::min(position - debut, qsizetype(texte.size()))));
        };
        const qreal x1 = xColonne(a);
        const qreal x2 = xColonne(b) + (sautSelectionne ? fm.horizontalAdvance(u' ') : 0);
        const QRectF surligne(x1, y, x2 - x1, hauteur);
        p.fillRect(surligne, couleurs.color(QPalette::Highlight));
        p.save();
        p.setClipRect(surligne);
        p.setPen(couleurs.color(QPalette::HighlightedText));
        p.drawText(origine, texte);
        p.restore();
    }

    const qsizetype ligneCurseur = LigneDe(m_curseur);
    if (hasFocus() && ligneCurseur >= premiere && ligneCurseur <= derniere)
        p.fillRect(QRectF(gauche + XDe(m_curseur), qreal(ligneCurseur - haut) * hauteur, 1, hauteur),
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
        m_ancre = 0;
        return PlacerCurseur(m_octets.size(), true);
    }

    const bool etendre = event->modifiers() & Qt::ShiftModifier;
    const bool controle = event->modifiers() & Qt::ControlModifier;
    const bool avecSelection = SelLength() > 0;
    const qsizetype ligne = LigneDe(m_curseur);
    const auto verticalement = [&](qsizetype ecart) {
        if (m_xVoulu < 0)
            m_xVoulu = XDe(m_curseur);
        const qreal x = m_xVoulu;
        PlacerCurseur(PositionSurLigne(std::clamp<qsizetype>(ligne + ecart, 0, NombreLignes() - 1), x), etendre);
        m_xVoulu = x;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        return PlacerCurseur(avecSelection && !etendre ? SelStart() : Precedente(m_curseur), etendre);
    case Qt::Key_Right:
        return PlacerCurseur(avecSelection && !etendre ? SelStart() + SelLength() : Suivante(m_curseur), etendre);
    case Qt::Key_Up:
        return verticalement(-1);
    case Qt::Key_Down:
        return verticalement(1);
    case Qt::Key_PageUp:
        return verticalement(-LignesVisibles());
    case Qt::Key_PageDown:
        return verticalement(LignesVisibles());
    case Qt::Key_Home:
        return PlacerCurseur(controle ? 0 : DebutLigne(ligne), etendre);
    case Qt::Key_End:
        return PlacerCurseur(controle ? m_octets.size() : FinLigne(ligne), etendre);
    case Qt::Key_Backspace:
        if (!avecSelection)
            m_ancre = Precedente(m_curseur);
        return Remplacer({});
    case Qt::Key_Delete:
        if (!avecSelection)
            m_ancre = Suivante(m_curseur);
        return Remplacer({});
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Remplacer("\r\n");
    default:
        break;
    }

    const QString texte = event->text();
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
    AjusterDefilement();
}

void TListeEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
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
    if (event->type() == QEvent::FontChange)
        AjusterDefilement();
}
