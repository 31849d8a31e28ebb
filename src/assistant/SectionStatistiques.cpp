/*
 * Shows a StatistiquesGrille as three labels and a histogram: a white title, white text lines for
 * size, cells, letters and scores, and a yellow flaws label hidden when empty. Montrer fills the
 * labels and keeps the word counts by length from two letters, trimmed of trailing zeros.
 * paintEvent draws bars from that list over the rectangle of an empty child widget. Effacer
 * empties the texts and the list, after which nothing is drawn.
 */
#include "SectionStatistiques.h"

#include "app/Couleurs.h"
#include "assistant/StatistiquesGrille.h"
#include "platform/Apparence.h"
#include "platform/Label.h"

#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// paintEvent takes two 11-pixel text rows from this height, leaving 22 pixels for the bars.
constexpr int HauteurHistogramme = 44;
const QColor Avertissement(255, 236, 64);

// The French locale writes a decimal comma: 12.5 with one decimal gives "12,5".
QString Nombre(double v, int decimales)
{
    return QLocale(QLocale::French).toString(v, 'f', decimales);
}
} // namespace

SectionStatistiques::SectionStatistiques(QWidget *parent) : QWidget(parent)
{
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 4, 0, 0);
    colonne->setSpacing(2);
    // Every label is made the same way and stacked in order; only its colour differs.
    const auto etiquette = [this, colonne](const QColor &couleur) {
        auto *label = new TLabel(QString(), this);
        label->SetFontColor(couleur);
        label->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
        label->setWordWrap(true);
        colonne->addWidget(label);
        return label;
    };
    Titre = etiquette(Couleurs::clWhite);
    Titre->setText(QStringLiteral("Statistiques"));
    Texte = etiquette(Couleurs::clWhite);
    Defauts = etiquette(Avertissement);
    // Nothing paints this child: it only reserves room in the layout, which this widget's
    // paintEvent draws over.
    m_histogramme = new QWidget(this);
    m_histogramme->setFixedHeight(HauteurHistogramme);
    colonne->addWidget(m_histogramme);
    // Hides Defauts and empties the histogram until the first Montrer.
    Effacer();
}

void SectionStatistiques::Effacer()
{
    Texte->clear();
    Defauts->clear();
    Defauts->hide();
    m_longueurs.clear();
    update();
}

void SectionStatistiques::Montrer(const StatistiquesGrille &s, int plancher)
{
    QStringList lignes;
    lignes << QStringLiteral("%1 × %2 — %3 noire%4 (%5 %) — %6 mot%7")
                  .arg(s.colonnes)
                  .arg(s.lignes)
                  .arg(s.noires)
                  .arg(s.noires > 1 ? "s" : "")
                  .arg(Nombre(s.PourcentNoires(), 1))
                  .arg(s.mots)
                  .arg(s.mots > 1 ? "s" : "");
    lignes << QStringLiteral("Lettres : %1 placée%2, %3 à placer — cases seules : %4")
                  .arg(s.lettres)
                  .arg(s.lettres > 1 ? "s" : "")
                  .arg(s.vides)
                  .arg(s.casesSeules);
    // The score line appears only for a complete grid that has at least one scored word.
    if (s.Complete() && s.notes > 0)
        lignes << QStringLiteral("Notes : moyenne %1, la plus basse %2, %3 sous la note minimale (%4)")
                      .arg(Nombre(s.moyenne, 1))
                      .arg(s.plusBasse)
                      .arg(s.sousPlancher)
                      .arg(plancher);
    Texte->setText(lignes.join(u'\n'));

    QStringList defauts;
    // The count includes the main region, so 3 regions show "1" less: 2.
    if (s.regions > 1)
        defauts << QStringLiteral("Régions séparées du reste : %1").arg(s.regions - 1);
    if (!s.repetes.isEmpty()) {
        QStringList mots;
        for (const QByteArray &mot : s.repetes)
            mots << QString::fromLatin1(mot);
        defauts << QStringLiteral("Mots répétés : %1").arg(mots.join(QStringLiteral(", ")));
    }
    Defauts->setText(defauts.join(u'\n'));
    Defauts->setVisible(!defauts.isEmpty());

    // mid(2) drops lengths 0 and 1, so entry i holds length i + 2. Trailing zeros go:
    // {0,0,4,6,0,2,0} becomes {4,6,0,2}.
    m_longueurs = s.motsParLongueur.mid(2);
    while (!m_longueurs.isEmpty() && m_longueurs.last() == 0)
        m_longueurs.removeLast();
    update();
}

// One bar a length, its count above it and the length below, scaled to the longest bar.
void SectionStatistiques::paintEvent(QPaintEvent *)
{
    if (m_longueurs.isEmpty())
        return;
    QPainter p(this);
    const QRect zone = m_histogramme->geometry();
    QFont police = Police(QStringLiteral("MS Sans Serif"), 9);
    p.setFont(police);
    const int hauteurTexte = 11;
    // At most 24 pixels a bar: a 200-pixel zone with 13 lengths gives 15 pixels each.
    const int largeur = std::min(24, zone.width() / int(m_longueurs.size()));
    const int plus = *std::max_element(m_longueurs.begin(), m_longueurs.end());
    const int hauteurBarres = zone.height() - 2 * hauteurTexte;
    for (int i = 0; i < m_longueurs.size(); ++i) {
        const int x = zone.left() + i * largeur;
        // Bars scale to the longest: with 22 pixels and a longest count of 10, a count of 5 is 11
        // pixels high.
        const int h = plus ? m_longueurs[i] * hauteurBarres / plus : 0;
        const QRect barre(x + 2, zone.top() + hauteurTexte + hauteurBarres - h, largeur - 4, h);
        p.fillRect(barre, Couleurs::clAqua);
        p.setPen(Couleurs::clWhite);
        // Narrow bars (a wide grid) keep their figures apart: the counts go, every fifth length stays.
        const bool large = largeur >= 16;
        if (m_longueurs[i] && large)
            p.drawText(QRect(x, barre.top() - hauteurTexte, largeur, hauteurTexte), Qt::AlignCenter,
                       QString::number(m_longueurs[i]));
        // With narrow bars only lengths 5, 10, 15 and so on are labelled, each in a box three bars
        // wide centred on its bar.
        if (large || (i + 2) % 5 == 0)
            p.drawText(QRect(x - largeur, zone.bottom() - hauteurTexte + 1, 3 * largeur, hauteurTexte), Qt::AlignCenter,
                       QString::number(i + 2));
    }
}
