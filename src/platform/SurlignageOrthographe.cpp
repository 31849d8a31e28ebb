#include "SurlignageOrthographe.h"

#include "CorrecteurOrthographe.h"

#include <QPainter>
#include <QRegion>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <optional>

namespace {

// A wave of this period and height, in pixels, as spelling underlines are drawn: one period drawn
// once, then laid side by side, which costs a copy of pixels rather than a curve per word.
constexpr int Periode = 4;
constexpr int Hauteur = 3;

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
        vague.cubicTo(QPointF(Periode / 4.0, -0.5), QPointF(Periode / 4.0, -0.5), QPointF(Periode / 2.0, Hauteur / 2.0));
        vague.cubicTo(QPointF(Periode * 3 / 4.0, Hauteur + 0.5), QPointF(Periode * 3 / 4.0, Hauteur + 0.5),
                      QPointF(Periode, Hauteur / 2.0));
        peintre.drawPath(vague);
        return QBrush(periode);
    }();
    return motif;
}

} // namespace

SurlignageOrthographe::SurlignageOrthographe(QPlainTextEdit *editeur)
    : QObject(editeur)
    , m_editeur(editeur)
{
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    connect(&correcteur, &CorrecteurOrthographe::Repondus, this, &SurlignageOrthographe::Repondus);
    connect(&correcteur, &CorrecteurOrthographe::ARevoir, this, [this] {
        m_attendus.clear();
        m_editeur->viewport()->update();
    });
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
    if (!repeindre.isEmpty())
        m_editeur->viewport()->update(repeindre);
}

void SurlignageOrthographe::Dessiner(QPainter &peintre, const QTextBlock &ligne, const QPointF &origine, qreal haut,
                                     qreal bas)
{
    const QTextLayout *disposition = ligne.layout();
    if (!disposition || disposition->lineCount() == 0)
        return;
    const QString texte = ligne.text();
    const QList<DecoupageMots::Mot> mots = DecoupageMots::Decouper(texte);
    if (mots.isEmpty())
        return;
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    const int largeur = m_editeur->viewport()->width();
    // The editor's layouts keep no glyphs: asking one where a word is (cursorToX) shapes its whole
    // line again each time, a millisecond a word on a line of 10,000 characters. A row with faults
    // is laid out once on its own instead, keeping its glyphs for all its words.
    // Row by row, the words in order: each row's words found from where the last row's ended.
    qsizetype premier = 0;
    for (int n = 0; n < disposition->lineCount() && premier < mots.size(); ++n) {
        const QTextLine rangee = disposition->lineAt(n);
        const int debutRangee = rangee.textStart();
        const int finRangee = debutRangee + rangee.textLength();
        while (premier < mots.size() && mots[premier].debut + mots[premier].longueur <= debutRangee)
            ++premier;
        const QRectF place(origine.x(), origine.y() + rangee.y(), largeur, rangee.height());
        if (place.bottom() < haut || place.top() > bas)
            continue;
        std::optional<QTextLayout> seule;
        QTextLine mesure;
        const qreal y = place.top() + rangee.ascent() + 1;
        // A word cut by the wrapping is underlined on each of its rows.
        for (qsizetype m = premier; m < mots.size() && mots[m].debut < finRangee; ++m) {
            const QString mot = texte.sliced(mots[m].debut, mots[m].longueur);
            const CorrecteurOrthographe::Etat etat = correcteur.EtatMot(mot);
            if (etat == CorrecteurOrthographe::Etat::Inconnu)
                m_attendus[mot] |= place.toAlignedRect();
            if (etat != CorrecteurOrthographe::Etat::Faute)
                continue;
            if (!seule) {
                seule.emplace(texte.sliced(debutRangee, finRangee - debutRangee), disposition->font());
                seule->setTextOption(disposition->textOption());
                seule->setCacheEnabled(true);
                seule->beginLayout();
                mesure = seule->createLine();
                seule->endLayout();
            }
            const qreal x1 = mesure.cursorToX(qMax(int(mots[m].debut), debutRangee) - debutRangee);
            const qreal x2 = mesure.cursorToX(qMin(int(mots[m].debut + mots[m].longueur), finRangee) - debutRangee);
            // The wave starts at the same phase on every word, as if drawn from the word's left.
            const QRectF vague(origine.x() + rangee.x() + qMin(x1, x2), y, qAbs(x2 - x1), Hauteur);
            peintre.setBrushOrigin(vague.topLeft());
            peintre.fillRect(vague, Motif());
        }
    }
}
