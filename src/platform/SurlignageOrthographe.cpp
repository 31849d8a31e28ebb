#include "SurlignageOrthographe.h"

#include "CorrecteurOrthographe.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A wave of this period and height, in pixels, as spelling underlines are drawn: one period drawn
// once, then laid side by side, which costs a copy of pixels rather than a curve per word.
constexpr int Periode = 4;
constexpr int Hauteur = 3;
// Rows measured and kept: several screens of the longest lines.
constexpr qsizetype AbscissesMaximum = 4096;

// An image rather than a pixmap: it needs no display, so it may outlive the application.
const QBrush &Motif()
{
    static const QBrush motif = [] {
        QImage periode(Periode, Hauteur, QImage::Format_ARGB32_Premultiplied);
        periode.fill(Qt::transparent);
        QPainter peintre(&periode);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QPen(Qt::red, 1));
        QPainterPath vague(QPointF(0, Hauteur / 2.0));
        vague.cubicTo(QPointF(Periode / 4.0, -0.5), QPointF(Periode / 4.0, -0.5),
                      QPointF(Periode / 2.0, Hauteur / 2.0));
        vague.cubicTo(QPointF(Periode * 3 / 4.0, Hauteur + 0.5), QPointF(Periode * 3 / 4.0, Hauteur + 0.5),
                      QPointF(Periode, Hauteur / 2.0));
        peintre.drawPath(vague);
        return QBrush(periode);
    }();
    return motif;
}

} // namespace

SurlignageOrthographe::SurlignageOrthographe(QPlainTextEdit *editeur) : QObject(editeur), m_editeur(editeur)
{
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    connect(&correcteur, &CorrecteurOrthographe::Repondus, this, &SurlignageOrthographe::Repondus);
    connect(&correcteur, &CorrecteurOrthographe::ARevoir, this, [this] {
        m_attendus.clear();
        m_editeur->viewport()->update();
    });
}

QPoint SurlignageOrthographe::Defilement() const
{
    return {m_editeur->horizontalScrollBar()->value(), m_editeur->verticalScrollBar()->value()};
}

void SurlignageOrthographe::Repondus()
{
    // Only rows that gain an underline are painted again: a correct word changes nothing.
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    QRegion repeindre;
    for (auto attendu = m_attendus.begin(); attendu != m_attendus.end();) {
        const CorrecteurOrthographe::Etat etat = correcteur.EtatMot(attendu.key());
        if (etat == CorrecteurOrthographe::Etat::Inconnu) {
            ++attendu;
            continue;
        }
        if (etat == CorrecteurOrthographe::Etat::Faute)
            repeindre += attendu.value();
        attendu = m_attendus.erase(attendu);
    }
    if (repeindre.isEmpty())
        return;
    // Rows that moved since they were painted are found again by painting the whole view.
    if (Defilement() != m_defilementPeint)
        m_editeur->viewport()->update();
    else
        m_editeur->viewport()->update(repeindre);
}

void SurlignageOrthographe::Dessiner(QPainter &peintre, const QTextBlock &ligne, const QPointF &origine, qreal haut,
                                     qreal bas, int curseur)
{
    const QTextLayout *disposition = ligne.layout();
    if (!disposition || disposition->lineCount() == 0)
        return;
    m_defilementPeint = Defilement();
    const QString texte = ligne.text();
    const QList<DecoupageMots::Mot> mots = DecoupageMots::Decouper(texte);
    if (mots.isEmpty())
        return;
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    const int largeur = m_editeur->viewport()->width();
    // Row by row, the words in order: each row's words found from where the last row's ended.
    qsizetype premier = 0;
    for (int n = 0; n < disposition->lineCount() && premier < mots.size(); ++n) {
        const QTextLine rangee = disposition->lineAt(n);
        const int debutRangee = rangee.textStart();
        const int finRangee = debutRangee + rangee.textLength();
        while (premier < mots.size() && mots[premier].debut + mots[premier].longueur <= debutRangee)
            ++premier;
        qsizetype dernier = premier;
        while (dernier < mots.size() && mots[dernier].debut < finRangee)
            ++dernier;
        const QRectF place(origine.x(), origine.y() + rangee.y(), largeur, rangee.height());
        if (place.bottom() < haut || place.top() > bas || dernier == premier)
            continue;
        const QString texteRangee = texte.sliced(debutRangee, finRangee - debutRangee);
        const QList<qreal> *abscisses = nullptr;
        const qreal y = place.top() + rangee.ascent() + 1;
        for (qsizetype m = premier; m < dernier; ++m) {
            const int debut = ligne.position() + int(mots[m].debut);
            if (curseur > debut && curseur <= debut + mots[m].longueur)
                continue;
            const QString mot = texte.sliced(mots[m].debut, mots[m].longueur);
            const CorrecteurOrthographe::Etat etat = correcteur.EtatMot(mot);
            if (etat == CorrecteurOrthographe::Etat::Inconnu)
                m_attendus[mot] |= place.toAlignedRect();
            if (etat != CorrecteurOrthographe::Etat::Faute)
                continue;
            if (!abscisses) {
                QList<DecoupageMots::Mot> dansRangee = mots.sliced(premier, dernier - premier);
                for (DecoupageMots::Mot &dedans : dansRangee) {
                    // A word cut by the wrapping is underlined on each of its rows.
                    const qsizetype fin = qMin<qsizetype>(dedans.debut + dedans.longueur, finRangee);
                    dedans.debut = qMax<qsizetype>(dedans.debut, debutRangee) - debutRangee;
                    dedans.longueur = fin - debutRangee - dedans.debut;
                }
                abscisses = &Abscisses(texteRangee, dansRangee, *disposition);
            }
            const qreal x1 = abscisses->value(2 * (m - premier));
            const qreal x2 = abscisses->value(2 * (m - premier) + 1);
            // The wave starts at the same phase on every word, as if drawn from the word's left.
            const QRectF vague(origine.x() + rangee.x() + x1, y, x2 - x1, Hauteur);
            peintre.setBrushOrigin(vague.topLeft());
            peintre.fillRect(vague, Motif());
        }
    }
}

const QList<qreal> &SurlignageOrthographe::Abscisses(const QString &rangee, const QList<DecoupageMots::Mot> &mots,
                                                     const QTextLayout &ligne)
{
    if (ligne.font() != m_police || m_abscisses.size() > AbscissesMaximum) {
        m_abscisses.clear();
        m_police = ligne.font();
    }
    auto connues = m_abscisses.find(rangee);
    if (connues != m_abscisses.end())
        return *connues;
    // The editor's layouts keep no glyphs: asking one where a word is (cursorToX) shapes its whole
    // line again each time, a millisecond a word on a line of 10,000 characters. The row is laid
    // out once on its own instead, and all its words measured.
    QTextLayout seule(rangee, ligne.font());
    seule.setTextOption(ligne.textOption());
    seule.setCacheEnabled(true);
    seule.beginLayout();
    const QTextLine mesure = seule.createLine();
    seule.endLayout();
    QList<qreal> abscisses;
    abscisses.reserve(2 * mots.size());
    for (const DecoupageMots::Mot &mot : mots) {
        const qreal x1 = mesure.cursorToX(int(mot.debut));
        const qreal x2 = mesure.cursorToX(int(mot.debut + mot.longueur));
        abscisses << qMin(x1, x2) << qMax(x1, x2);
    }
    return *m_abscisses.insert(rangee, abscisses);
}
