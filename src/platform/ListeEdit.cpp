#include "ListeEdit.h"

#include "core/Ansi1252.h"
#include "core/RechercheOctets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Marge = 2;
constexpr qsizetype LignesParRepere = 64;
// Only the start of a line is shown, measured and drawn: a word is short, while measuring a line of
// millions of characters (a list without line breaks is one line) would take many seconds.
constexpr qsizetype LongueurVisible = 4096;

// Letters lie above both line-break codes: one comparison passes them by.
bool PeutEtreSaut(char c)
{
    return static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r');
}

} // namespace

TListeEdit::Index TListeEdit::Indexer(QByteArrayView texte)
{
    Index index;
    const char *octets = texte.data();
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        if (!PeutEtreSaut(octets[i]) || (octets[i] == '\r' && i + 1 < taille && octets[i + 1] == '\n'))
            continue;
        if (index.lignes % LignesParRepere == 0)
            index.reperes.append(i + 1);
        ++index.lignes;
    }
    return index;
}

// The word check loads the same few lists again and again: the index of a large text is kept
// while its bytes are held unchanged. The cache holds the bytes themselves, so that their
// address cannot be reused by other bytes, and shared bytes are never changed in place; bytes
// that nobody but the cache holds any more are let go.
TListeEdit::Index TListeEdit::IndexPartage(const QByteArray &texte)
{
    constexpr qsizetype NombreIndexConnus = 16;
    constexpr qsizetype TailleMinimaleEnCache = 64 * 1024;
    struct IndexConnu
    {
        QByteArray octets;
        Index index;
    };
    static QList<IndexConnu> connus;

    if (texte.size() < TailleMinimaleEnCache)
        return Indexer(texte);
    connus.removeIf([](const IndexConnu &connu) { return connu.octets.isDetached(); });
    for (qsizetype i = 0; i < connus.size(); ++i) {
        if (connus[i].octets.constData() == texte.constData() && connus[i].octets.size() == texte.size()) {
            connus.move(i, 0);
            return connus.first().index;
        }
    }
    connus.prepend({texte, Indexer(texte)});
    if (connus.size() > NombreIndexConnus)
        connus.removeLast();
    return connus.first().index;
}

TListeEdit::TListeEdit(QWidget *parent)
    : QAbstractScrollArea(parent)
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
    m_index = IndexPartage(m_octets);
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
    m_index = Indexer(m_octets);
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
    return ChercherOctets(m_octets, pattern, from);
}

void TListeEdit::SetColors(const QColor &background, const QColor &textColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, textColor);
    setPalette(p);
}

qsizetype TListeEdit::FinLigne(qsizetype debut) const
{
    const char *octets = m_octets.constData();
    const qsizetype taille = m_octets.size();
    while (debut < taille && !PeutEtreSaut(octets[debut]))
        ++debut;
    return debut;
}

qsizetype TListeEdit::ApresSaut(qsizetype fin) const
{
    if (fin + 1 < m_octets.size() && m_octets[fin] == '\r' && m_octets[fin + 1] == '\n')
        return fin + 2;
    return std::min(fin + 1, m_octets.size());
}

qsizetype TListeEdit::DebutLigne(qsizetype ligne) const
{
    qsizetype debut = m_index.reperes[ligne / LignesParRepere];
    for (qsizetype n = ligne % LignesParRepere; n > 0; --n)
        debut = ApresSaut(FinLigne(debut));
    return debut;
}

TListeEdit::Ligne TListeEdit::LigneDe(qsizetype position) const
{
    const qsizetype repere =
        std::upper_bound(m_index.reperes.cbegin(), m_index.reperes.cend(), position) - m_index.reperes.cbegin() - 1;
    Ligne ligne{repere * LignesParRepere, m_index.reperes[repere]};
    while (ligne.numero + 1 < NombreLignes()) {
        const qsizetype suivante = ApresSaut(FinLigne(ligne.debut));
        if (suivante > position)
            break;
        ligne = {ligne.numero + 1, suivante};
    }
    return ligne;
}

QString TListeEdit::TexteLigne(qsizetype debut, qsizetype longueurMax) const
{
    return DepuisAnsi(m_octets.sliced(debut, std::min({FinLigne(debut) - debut, longueurMax, LongueurVisible})));
}

qreal TListeEdit::XDe(qsizetype position) const
{
    const qsizetype debut = LigneDe(position).debut;
    const qsizetype colonne = std::min(position, FinLigne(debut)) - debut;
    return QFontMetricsF(font()).horizontalAdvance(TexteLigne(debut, colonne));
}

qsizetype TListeEdit::PositionSurLigne(qsizetype debut, qreal x) const
{
    // No character is narrower than a pixel: none beyond x + 1 can be under x.
    const QString texte = TexteLigne(debut, qsizetype(std::max<qreal>(x, 0)) + 1);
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
    return debut + bas;
}

qsizetype TListeEdit::PositionDe(QPointF point) const
{
    const qsizetype ligne = std::clamp<qsizetype>(
        verticalScrollBar()->value() + qsizetype(std::floor(point.y() / HauteurLigne())), 0, NombreLignes() - 1);
    return PositionSurLigne(DebutLigne(ligne), point.x() + m_decalageX - Marge);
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
    m_index = Indexer(m_octets);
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
    const qsizetype ligne = LigneDe(m_curseur).numero;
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

    qsizetype suivante = DebutLigne(std::min(premiere, NombreLignes() - 1));
    for (qsizetype ligne = premiere; ligne <= derniere; ++ligne) {
        const qsizetype debut = suivante;
        const qsizetype fin = FinLigne(debut);
        suivante = ApresSaut(fin);
        const qreal y = qreal(ligne - haut) * hauteur;
        const QString texte = DepuisAnsi(m_octets.sliced(debut, std::min({fin - debut, longueurMax, LongueurVisible})));
        const QPointF origine(gauche, y + fm.ascent());
        p.setPen(couleurs.color(QPalette::Text));
        p.drawText(origine, texte);
        if (!avecSelection)
            continue;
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

    const qsizetype ligneCurseur = LigneDe(m_curseur).numero;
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
    const Ligne ligne = LigneDe(m_curseur);
    const auto verticalement = [&](qsizetype ecart) {
        if (m_xVoulu < 0)
            m_xVoulu = XDe(m_curseur);
        const qreal x = m_xVoulu;
        const qsizetype cible = std::clamp<qsizetype>(ligne.numero + ecart, 0, NombreLignes() - 1);
        PlacerCurseur(PositionSurLigne(DebutLigne(cible), x), etendre);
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
        return PlacerCurseur(controle ? 0 : ligne.debut, etendre);
    case Qt::Key_End:
        return PlacerCurseur(controle ? m_octets.size() : FinLigne(ligne.debut), etendre);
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
