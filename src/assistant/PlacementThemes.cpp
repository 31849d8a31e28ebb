/*
 * Places theme words into a copy of the grid, longest first, each at the best free spot found by
 * scanning every start cell across and then down. A spot is checked by Essayer: its letters must
 * agree with any already there, and the cells closing it must be free along with their mirrors.
 * For each placed word, its letters are written, and the closing cells and their mirrors are made
 * black. Later words then see these cells. A word that cannot be placed is listed in nonPlaces.
 */
#include "PlacementThemes.h"

#include "core/CaseNoire.h"
#include "grid/EffetTouche.h"

#include <algorithm>

namespace {

// Returns empty as soon as one character has no unaccented capital, so the caller's
// under-two-letters test rejects such a word.
QString Capitales(const QString &mot)
{
    QString capitales;
    for (QChar c : mot.trimmed()) {
        const std::optional<QChar> lettre = CapitaleSansAccent(c);
        if (!lettre)
            return {};
        capitales += *lettre;
    }
    return capitales;
}

struct Place
{
    Emplacement e;
    int croisements = 0;
    int voisines = 0; // letters beside the word, which make runs the fill has to honour
    int centre = 0;   // distance of its middle from the grid's
};

// Whether the word fits there; the black cells closing it are checked too.
std::optional<Place> Essayer(const CasesGrille &g, const QString &mot, const Emplacement &e, Symetrie symetrie)
{
    Place p{e};
    const auto texte = [&](int c, int l) { return g.Case(c, l).trimmed(); };
    for (int i = 0; i < e.longueur; ++i) {
        const QString t = texte(e.Colonne(i), e.Ligne(i));
        if (g.EstNoire(e.Colonne(i), e.Ligne(i)))
            return std::nullopt;
        if (!t.isEmpty()) {
            // Form D puts the base letter first, so an existing É matches an E in the word.
            if (t.normalized(QString::NormalizationForm_D).front().toUpper() != mot[i])
                return std::nullopt;
            ++p.croisements;
            continue;
        }
        // Here dc and dl step across the word, to the cells on each side of an empty cell. Only
        // letters there count as neighbours.
        const int dc = e.sens == Sens::Horizontal ? 0 : 1, dl = 1 - dc;
        for (int s : {-1, 1}) {
            const int c = e.Colonne(i) + s * dc, l = e.Ligne(i) + s * dl;
            if (c >= 1 && l >= 1 && c <= g.Colonnes() && l <= g.Lignes() && !g.EstNoire(c, l) && !texte(c, l).isEmpty())
                ++p.voisines;
        }
    }
    // The cells before and after become black: they must be free, and so must their mirrors.
    const int dc = e.sens == Sens::Horizontal ? 1 : 0, dl = 1 - dc;
    for (const auto &[c, l] : {std::pair(e.colonne - dc, e.ligne - dl),
                               std::pair(e.Colonne(e.longueur - 1) + dc, e.Ligne(e.longueur - 1) + dl)}) {
        // A closing cell past the grid's edge is skipped, since the edge already ends the word.
        if (c < 1 || l < 1 || c > g.Colonnes() || l > g.Lignes())
            continue;
        for (const QPoint &m : CasesSymetriques(c, l, g.Colonnes(), g.Lignes(), symetrie)) {
            if (!g.EstNoire(m.x(), m.y()) && !texte(m.x(), m.y()).isEmpty())
                return std::nullopt;
            // A mirror falling on the word itself would black one of its own cells.
            for (int i = 0; i < e.longueur; ++i)
                if (QPoint(e.Colonne(i), e.Ligne(i)) == m)
                    return std::nullopt;
        }
    }
    // Doubling keeps the offset whole. In a 15-column grid, a middle at column 8 gives 16 − 16 =
    // 0, and column 1 gives 2 − 16 = −14.
    const int milieuC = e.Colonne(e.longueur / 2) * 2 - (g.Colonnes() + 1);
    const int milieuL = e.Ligne(e.longueur / 2) * 2 - (g.Lignes() + 1);
    p.centre = std::abs(milieuC) + std::abs(milieuL);
    return p;
}

} // namespace

PlacementThemes PlacementThemes::Placer(const CasesGrille &grille, const QStringList &mots, Symetrie symetrie)
{
    PlacementThemes resultat{grille, {}, {}};
    QList<std::pair<QString, QString>> aPlacer; // (capitals, as given)
    for (const QString &mot : mots) {
        if (mot.trimmed().isEmpty())
            continue;
        const QString capitales = Capitales(mot);
        // Words under two letters, or longer than the grid's longer side, are never tried.
        if (capitales.size() < 2 || capitales.size() > std::max(grille.Colonnes(), grille.Lignes()))
            resultat.nonPlaces << mot.trimmed();
        else
            aPlacer.append({capitales, mot.trimmed()});
    }
    // Longer words get first pick of the grid. The stable sort keeps the given order among words
    // of equal length.
    std::stable_sort(aPlacer.begin(), aPlacer.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });

    CasesGrille &g = resultat.grille;
    for (const auto &[mot, donne] : aPlacer) {
        std::optional<Place> meilleure;
        // Crossing first, then fewest letters alongside, then nearest the centre; across before down.
        const auto avant = [](const Place &a, const Place &b) {
            // Negating croisements makes more crossings sort first.
            return std::tuple(-a.croisements, a.voisines, a.centre) < std::tuple(-b.croisements, b.voisines, b.centre);
        };
        // The comparison is strict, so among equal places the first scanned wins: across before
        // down, then the top row, then the left column.
        for (Sens sens : {Sens::Horizontal, Sens::Vertical})
            for (int l = 1; l <= g.Lignes(); ++l)
                for (int c = 1; c <= g.Colonnes(); ++c) {
                    const Emplacement e{sens, c, l, int(mot.size())};
                    if (e.Colonne(e.longueur - 1) > g.Colonnes() || e.Ligne(e.longueur - 1) > g.Lignes())
                        continue;
                    const std::optional<Place> p = Essayer(g, mot, e, symetrie);
                    // A word already there whole is no new theme word.
                    if (p && p->croisements < e.longueur && (!meilleure || avant(*p, *meilleure)))
                        meilleure = p;
                }
        if (!meilleure) {
            resultat.nonPlaces << donne;
            continue;
        }
        const Emplacement &e = meilleure->e;
        // Crossing cells are rewritten too, with the word's unaccented capital.
        for (int i = 0; i < e.longueur; ++i)
            g.FixerCase(e.Colonne(i), e.Ligne(i), QString(mot[i]));
        const int dc = e.sens == Sens::Horizontal ? 1 : 0, dl = 1 - dc;
        for (const auto &[c, l] : {std::pair(e.colonne - dc, e.ligne - dl),
                                   std::pair(e.Colonne(e.longueur - 1) + dc, e.Ligne(e.longueur - 1) + dl)})
            if (c >= 1 && l >= 1 && c <= g.Colonnes() && l <= g.Lignes())
                for (const QPoint &m : CasesSymetriques(c, l, g.Colonnes(), g.Lignes(), symetrie))
                    g.FixerCase(m.x(), m.y(), CaseNoire);
        // Placed words are listed as capitals; unplaced ones are listed as given, trimmed.
        resultat.places << mot;
    }
    return resultat;
}
