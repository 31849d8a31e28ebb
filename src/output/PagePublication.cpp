#include "PagePublication.h"

#include "AnalyseDefinitions.h"
#include "Typographie.h"
#include "grid/Etiquettes.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr double Marge = 36;             // half an inch
constexpr double Goutiere = 18;          // between the two clue columns
constexpr double CorpsTitre = 18;
constexpr double CorpsMaximum = 10;
constexpr double CorpsMinimum = 7;       // the smallest type a reader is asked to read
constexpr double PasCorps = 0.5;
constexpr double CaseMaximum = 28;
constexpr double RapportBandeau = 0.8;   // the label strips, against a cell
constexpr double RapportPied = 0.45;     // the solution at the foot, against the main grid

QFont Police(double corps, bool grasse)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(corps);
    police.setBold(grasse);
    // Metrics taken on one device hold on every other one.
    police.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters in the PDF's text, so that a search or a copy of
    // "définition" finds it.
    police.setStyleStrategy(QFont::PreferNoShaping);
    return police;
}

// Layout happens in points: a device of 72 dots per inch measures.
QPaintDevice *DeviceMesure()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return &image;
}

struct Paragraphe
{
    QString texte;
    int longueurGras = 0;    // the label, or the whole of a heading
    bool titre = false;      // "HORIZONTALEMENT" / "VERTICALEMENT": a column starts there when it can
};

// The clue text as paragraphs: template-shaped, one per line with its label kept with the first
// word; otherwise every non-blank line as written.
QList<Paragraphe> Paragraphes(const CasesGrille &grille, const QString &definitions)
{
    QList<Paragraphe> paragraphes;
    const auto titre = [&](const QString &nom) { paragraphes.append({nom, int(nom.size()), true}); };
    if (const auto parMot = AssocierDefinitions(grille, definitions)) {
        bool verticales = false;
        titre(QStringLiteral("HORIZONTALEMENT"));
        for (qsizetype i = 0; i < parMot->lignes.size(); ++i) {
            const LigneModele &ligne = parMot->lignes[i];
            if (ligne.sens == Sens::Vertical && !verticales) {
                titre(QStringLiteral("VERTICALEMENT"));
                verticales = true;
            }
            const QString etiquette = ligne.etiquette + u'.';
            const QString texte = TypographieFrancaise(parMot->definitions[i].join(SeparateurDefinitions));
            paragraphes.append({etiquette + QChar(0x00A0) + texte, int(etiquette.size()), false});
        }
        if (!verticales)
            titre(QStringLiteral("VERTICALEMENT"));
        return paragraphes;
    }
    static const QRegularExpression Titre(QStringLiteral("^(HORIZONTALEMENT|VERTICALEMENT)\\s*:?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &ligne : definitions.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString texte = ligne.trimmed();
        if (texte.isEmpty())
            continue;
        const auto entete = Titre.match(texte);
        if (entete.hasMatch())
            titre(entete.captured(1).toUpper());
        else
            paragraphes.append({TypographieFrancaise(texte), 0, false});
    }
    return paragraphes;
}

} // namespace

struct PagePublication::MiseEnPage
{
    CasesGrille grille;
    bool romains = false;
    QSizeF page;
    QRectF zone;
    int pages = 1;
    double corps = CorpsMaximum;
    QList<GrilleDessinee> grilles;

    QString titre;
    QPointF positionTitre;

    struct Place
    {
        int page;
        QPointF position;
        std::unique_ptr<QTextLayout> mise;
    };
    std::vector<Place> places;

    // Lays the paragraphs out in type of this size into columns: the first two of height
    // `premiere`, the next pages' of the whole zone. Fails (returns false) past `pagesMax` pages.
    bool Placer(const QList<Paragraphe> &paragraphes, double corps, double haut, double premiere, int pagesMax,
                bool sautAvantTitre)
    {
        places.clear();
        const double largeur = (zone.width() - Goutiere) / 2;
        const QFont police = Police(corps, false);
        const QFontMetricsF mesure(police, DeviceMesure());
        const double interligne = mesure.lineSpacing();
        int colonne = 0;
        double y = 0;
        const auto hauteurColonne = [&](int c) { return c < 2 ? premiere : zone.height(); };
        for (const Paragraphe &p : paragraphes) {
            auto mise = std::make_unique<QTextLayout>(p.texte, police, DeviceMesure());
            QTextCharFormat gras;
            gras.setFontWeight(QFont::Bold);
            mise->setFormats({QTextLayout::FormatRange{0, p.longueurGras, gras}});
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            mise->setTextOption(option);
            mise->beginLayout();
            double h = 0;
            for (QTextLine ligne = mise->createLine(); ligne.isValid(); ligne = mise->createLine()) {
                ligne.setLineWidth(largeur);
                ligne.setPosition(QPointF(0, h));
                h += interligne;
            }
            mise->endLayout();
            const double avant = p.titre && y > 0 ? interligne * 0.6 : 0;
            const bool saut = (p.titre && sautAvantTitre && y > 0 && colonne % 2 == 0)
                              || (y > 0 && y + avant + h > hauteurColonne(colonne));
            if (saut) {
                ++colonne;
                y = 0;
            } else {
                y += avant;
            }
            const int page = colonne / 2;
            if (page >= pagesMax)
                return false;
            const double x = zone.left() + (colonne % 2) * (largeur + Goutiere);
            const double haut0 = page == 0 ? haut : zone.top();
            places.push_back({page, QPointF(x, haut0 + y), std::move(mise)});
            y += h + interligne * 0.15;
        }
        pages = places.empty() ? 1 : places.back().page + 1;
        return true;
    }
};

PagePublication::PagePublication(const CasesGrille &grille, const QString &definitions,
                                 const OptionsPublication &options)
    : m(std::make_unique<MiseEnPage>())
{
    m->grille = grille;
    const auto parMot = AssocierDefinitions(grille, definitions);
    m->romains = parMot && parMot->romains;
    m->page = QPageLayout(QPageSize(options.taille), options.orientation, QMarginsF()).fullRect(QPageLayout::Point).size();
    m->zone = QRectF(QPointF(0, 0), m->page).adjusted(Marge, Marge, -Marge, -Marge);

    double y = m->zone.top();
    m->titre = TypographieFrancaise(options.titre.trimmed());
    if (!m->titre.isEmpty()) {
        const QFontMetricsF mesure(Police(CorpsTitre, true), DeviceMesure());
        m->positionTitre = QPointF(m->zone.center().x() - mesure.horizontalAdvance(m->titre) / 2, y + mesure.ascent());
        y += mesure.lineSpacing() + 10;
    }

    const int colonnes = qMax(1, grille.Colonnes()), lignes = qMax(1, grille.Lignes());
    const QList<Paragraphe> paragraphes = options.definitions ? Paragraphes(grille, definitions) : QList<Paragraphe>();
    const double hauteurGrille = paragraphes.isEmpty() ? m->zone.bottom() - y : (m->zone.bottom() - y) * 0.5;
    const double cote = std::min({m->zone.width() / (colonnes + RapportBandeau), hauteurGrille / (lignes + RapportBandeau),
                              CaseMaximum});
    const QSizeF taille(colonnes * cote, lignes * cote);
    const double gauche = m->zone.center().x() - (taille.width() - RapportBandeau * cote) / 2;
    const QRectF principale(QPointF(gauche, y + RapportBandeau * cote), taille);
    m->grilles.append({0, principale, options.contenu == ContenuPublication::Solution});
    y = principale.bottom() + 14;

    // The solution at the foot, small, when everything fits with it; else on a page of its own.
    const bool lesDeux = options.contenu == ContenuPublication::LesDeux;
    const double petit = cote * RapportPied;
    const QSizeF taillePied(colonnes * petit, lignes * petit);
    const double hauteurPied = lesDeux ? taillePied.height() + RapportBandeau * petit + 12 : 0;
    const double premiere = m->zone.bottom() - y;

    bool pied = false;
    bool place = false;
    for (double corps = CorpsMaximum; !place && corps >= CorpsMinimum; corps -= PasCorps) {
        m->corps = corps;
        for (bool saut : {true, false}) {
            if (!place && m->Placer(paragraphes, corps, y, premiere - hauteurPied, 1, saut)) {
                place = true;
                pied = lesDeux;
            }
        }
    }
    for (double corps = CorpsMaximum; lesDeux && !place && corps >= CorpsMinimum; corps -= PasCorps) {
        m->corps = corps;
        place = m->Placer(paragraphes, corps, y, premiere, 1, true) || m->Placer(paragraphes, corps, y, premiere, 1, false);
    }
    if (!place) {
        m->corps = CorpsMinimum;
        m->Placer(paragraphes, CorpsMinimum, y, premiere, std::numeric_limits<int>::max(), false);
    }
    if (lesDeux) {
        if (pied) {
            const QRectF cases(QPointF(m->zone.right() - taillePied.width(), m->zone.bottom() - taillePied.height()),
                               taillePied);
            m->grilles.append({0, cases, true});
        } else {
            const QRectF cases(QPointF(gauche, m->zone.top() + RapportBandeau * cote), taille);
            m->grilles.append({m->pages, cases, true});
            ++m->pages;
        }
    }
}

PagePublication::~PagePublication() = default;

int PagePublication::NombrePages() const { return m->pages; }
QSizeF PagePublication::TaillePoints() const { return m->page; }
double PagePublication::CorpsDefinitions() const { return m->corps; }
const QList<PagePublication::GrilleDessinee> &PagePublication::Grilles() const { return m->grilles; }

void PagePublication::Dessiner(QPainter &peintre, int page) const
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    if (page == 0 && !m->titre.isEmpty()) {
        peintre.setFont(Police(CorpsTitre, true));
        peintre.setPen(Qt::black);
        peintre.drawText(m->positionTitre, m->titre);
    }

    for (const GrilleDessinee &g : m->grilles) {
        if (g.page != page)
            continue;
        const int colonnes = m->grille.Colonnes(), lignes = m->grille.Lignes();
        const double cote = colonnes > 0 ? g.cases.width() / colonnes : 0;
        if (cote <= 0)
            continue;
        // Black cells, then the lines over them, then the outer frame.
        for (int l = 1; l <= lignes; ++l)
            for (int c = 1; c <= colonnes; ++c)
                if (m->grille.EstNoire(c, l))
                    peintre.fillRect(QRectF(g.cases.left() + (c - 1) * cote, g.cases.top() + (l - 1) * cote, cote, cote),
                                     Qt::black);
        peintre.setPen(QPen(Qt::black, qMax(0.3, cote * 0.03)));
        for (int c = 1; c < colonnes; ++c)
            peintre.drawLine(QPointF(g.cases.left() + c * cote, g.cases.top()), QPointF(g.cases.left() + c * cote, g.cases.bottom()));
        for (int l = 1; l < lignes; ++l)
            peintre.drawLine(QPointF(g.cases.left(), g.cases.top() + l * cote), QPointF(g.cases.right(), g.cases.top() + l * cote));
        peintre.setPen(QPen(Qt::black, qMax(0.8, cote * 0.08)));
        peintre.drawRect(g.cases);

        // Labels as the grid's strips show them: numbers over the columns, letters beside the rows.
        peintre.setPen(Qt::black);
        peintre.setFont(Police(cote * 0.45, false));
        const double bandeau = cote * RapportBandeau;
        for (int c = 1; c <= colonnes; ++c)
            peintre.drawText(QRectF(g.cases.left() + (c - 1) * cote, g.cases.top() - bandeau, cote, bandeau),
                             Qt::AlignCenter, NumeroColonne(c));
        for (int l = 1; l <= lignes; ++l)
            peintre.drawText(QRectF(g.cases.left() - bandeau * 2, g.cases.top() + (l - 1) * cote, bandeau * 2 - cote * 0.15, cote),
                             Qt::AlignRight | Qt::AlignVCenter, EtiquetteLigne(l, m->romains));
        if (!g.solution)
            continue;
        peintre.setFont(Police(cote * 0.6, true));
        for (int l = 1; l <= lignes; ++l) {
            for (int c = 1; c <= colonnes; ++c) {
                const QString &lettre = m->grille.Case(c, l);
                if (m->grille.EstNoire(c, l) || lettre.trimmed().isEmpty())
                    continue;
                peintre.drawText(QRectF(g.cases.left() + (c - 1) * cote, g.cases.top() + (l - 1) * cote, cote, cote),
                                 Qt::AlignCenter, lettre);
            }
        }
    }

    peintre.setPen(Qt::black);
    for (const MiseEnPage::Place &place : m->places) {
        if (place.page == page)
            place.mise->draw(&peintre, place.position);
    }
    peintre.restore();
}
