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
constexpr double CorpsEntete = 11;       // "Solution" over the solution grid
constexpr double MargeGrilleSeule = 6;   // around a grid cropped alone
const QString EnteteSolution = QStringLiteral("Solution");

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

    struct Entete
    {
        int page;
        QPointF position;   // the baseline's left end
    };
    QList<Entete> entetes;

    // The grid alone on pages cropped to it: the labels' strips above and at the left, a thin
    // margin around.
    void PlacerGrilleSeule(int colonnes, int lignes, bool lesDeux, bool solution)
    {
        const double cote = CaseMaximum;
        const QFontMetricsF mesure(Police(cote * 0.45, false), DeviceMesure());
        double etiquettes = 0;
        for (int l = 1; l <= lignes; ++l)
            etiquettes = std::max(etiquettes, mesure.horizontalAdvance(EtiquetteLigne(l, romains)));
        const double gauche = etiquettes + cote * 0.15;
        const QRectF cases(QPointF(MargeGrilleSeule + gauche, MargeGrilleSeule + RapportBandeau * cote),
                           QSizeF(colonnes * cote, lignes * cote));
        page = QSizeF(cases.right() + MargeGrilleSeule, cases.bottom() + MargeGrilleSeule);
        zone = QRectF(QPointF(0, 0), page);
        grilles.append({0, cases, solution});
        if (lesDeux)
            grilles.append({1, cases, true});
        pages = lesDeux ? 2 : 1;
    }

    // One line of a clue paragraph where it lands: a paragraph taller than a column goes on in
    // the next one, line by line, so that no text is left beyond the page.
    struct Place
    {
        int page;
        QPointF position;
        int paragraphe;
        int ligne;
    };
    std::vector<std::unique_ptr<QTextLayout>> mises;
    std::vector<Place> places;

    // Lays the paragraphs out in type of this size into columns: the first two of height
    // `premiere`, the next pages' of the whole zone. Fails (returns false) past `pagesMax` pages.
    bool Placer(const QList<Paragraphe> &paragraphes, double corps, double haut, double premiere, int pagesMax,
                bool sautAvantTitre)
    {
        mises.clear();
        places.clear();
        const double largeur = (zone.width() - Goutiere) / 2;
        const QFont police = Police(corps, false);
        const QFontMetricsF mesure(police, DeviceMesure());
        const double interligne = mesure.lineSpacing();
        int colonne = 0;
        double y = 0;
        const auto hauteurColonne = [&](int c) { return c < 2 ? premiere : zone.height(); };
        const auto colonneSuivante = [&] {
            ++colonne;
            y = 0;
            return colonne / 2 < pagesMax;
        };
        for (const Paragraphe &p : paragraphes) {
            auto mise = std::make_unique<QTextLayout>(p.texte, police, DeviceMesure());
            QTextCharFormat gras;
            gras.setFontWeight(QFont::Bold);
            mise->setFormats({QTextLayout::FormatRange{0, p.longueurGras, gras}});
            QTextOption option;
            // A word wider than the column is broken rather than run off the page.
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            mise->setTextOption(option);
            mise->beginLayout();
            int lignes = 0;
            for (QTextLine ligne = mise->createLine(); ligne.isValid(); ligne = mise->createLine()) {
                ligne.setLineWidth(largeur);
                ligne.setPosition(QPointF(0, lignes * interligne));
                ++lignes;
            }
            mise->endLayout();
            const double h = lignes * interligne;
            const double avant = p.titre && y > 0 ? interligne * 0.6 : 0;
            const bool saut = (p.titre && sautAvantTitre && y > 0 && colonne % 2 == 0)
                              || (y > 0 && y + avant + h > hauteurColonne(colonne));
            if (saut) {
                if (!colonneSuivante())
                    return false;
            } else {
                y += avant;
            }
            const int indice = int(mises.size());
            for (int l = 0; l < lignes; ++l) {
                // Only a paragraph taller than the rest of its column gets here with y past the foot.
                if (y > 0 && y + interligne > hauteurColonne(colonne) && !colonneSuivante())
                    return false;
                const int page = colonne / 2;
                if (page >= pagesMax)
                    return false;
                const double x = zone.left() + (colonne % 2) * (largeur + Goutiere);
                const double haut0 = page == 0 ? haut : zone.top();
                places.push_back({page, QPointF(x, haut0 + y), indice, l});
                y += interligne;
            }
            mises.push_back(std::move(mise));
            y += interligne * 0.15;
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
    const bool lesDeux = options.contenu == ContenuPublication::LesDeux;
    const int colonnes = qMax(1, grille.Colonnes()), lignes = qMax(1, grille.Lignes());
    if (options.grilleSeule) {
        m->PlacerGrilleSeule(colonnes, lignes, lesDeux, options.contenu == ContenuPublication::Solution);
        return;
    }
    m->page = QPageLayout(QPageSize(options.taille), options.orientation, QMarginsF()).fullRect(QPageLayout::Point).size();
    m->zone = QRectF(QPointF(0, 0), m->page).adjusted(Marge, Marge, -Marge, -Marge);

    double y = m->zone.top();
    m->titre = TypographieFrancaise(options.titre.trimmed());
    if (!m->titre.isEmpty()) {
        const QFontMetricsF mesure(Police(CorpsTitre, true), DeviceMesure());
        m->positionTitre = QPointF(m->zone.center().x() - mesure.horizontalAdvance(m->titre) / 2, y + mesure.ascent());
        y += mesure.lineSpacing() + 10;
    }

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
    const double petit = cote * RapportPied;
    const QSizeF taillePied(colonnes * petit, lignes * petit);
    const QFontMetricsF mesureEntete(Police(CorpsEntete, true), DeviceMesure());
    const double hauteurEntete = mesureEntete.lineSpacing() + 2;
    const double hauteurPied = lesDeux ? taillePied.height() + RapportBandeau * petit + 12 : 0;
    const double premiere = m->zone.bottom() - y;

    // The type shrinks only where that keeps the clues on the first page, with the solution at the
    // foot when it fits there, else on a page of its own. Clues that need further pages even in the
    // smallest type flow there at full size.
    const auto surUnePage = [&](double hauteur) {
        for (double corps = CorpsMaximum; corps >= CorpsMinimum; corps -= PasCorps) {
            m->corps = corps;
            if (m->Placer(paragraphes, corps, y, hauteur, 1, true) || m->Placer(paragraphes, corps, y, hauteur, 1, false))
                return true;
        }
        return false;
    };
    const bool pied = lesDeux && surUnePage(premiere - hauteurPied);
    const bool place = pied || surUnePage(premiere);
    if (!place) {
        m->corps = CorpsMaximum;
        m->Placer(paragraphes, CorpsMaximum, y, premiere, std::numeric_limits<int>::max(), false);
    }
    if (lesDeux) {
        QRectF cases;
        int page = 0;
        if (pied) {
            cases = QRectF(QPointF(m->zone.right() - taillePied.width(), m->zone.bottom() - taillePied.height()), taillePied);
        } else {
            page = m->pages++;
            cases = QRectF(QPointF(gauche, m->zone.top() + hauteurEntete + RapportBandeau * cote), taille);
        }
        m->grilles.append({page, cases, true});
        // Over the grid on its own page; at the foot, left of its row labels, where the clue
        // columns have left the room.
        const QPointF entete = pied ? QPointF(cases.left() - 2 * RapportBandeau * petit - 6
                                                  - mesureEntete.horizontalAdvance(EnteteSolution),
                                              cases.top() + mesureEntete.ascent())
                                    : QPointF(cases.left(), m->zone.top() + mesureEntete.ascent());
        m->entetes.append({page, entete});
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

    peintre.setFont(Police(CorpsEntete, true));
    peintre.setPen(Qt::black);
    for (const MiseEnPage::Entete &entete : m->entetes) {
        if (entete.page == page)
            peintre.drawText(entete.position, EnteteSolution);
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
        if (place.page == page) {
            const QTextLine ligne = m->mises[size_t(place.paragraphe)]->lineAt(place.ligne);
            ligne.draw(&peintre, place.position - ligne.position());
        }
    }
    peintre.restore();
}
