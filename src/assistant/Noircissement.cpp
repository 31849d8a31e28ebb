#include "Noircissement.h"

#include "assistant/Remplissage.h"
#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// The pattern being tried: which cells are black, which hold a letter of the setter (never made
// black) and which black cells are the setter's (never made white).
class Motif
{
public:
    Motif(const CasesGrille &grille, Symetrie symetrie)
        : m_base(grille), m_colonnes(grille.Colonnes()), m_lignes(grille.Lignes()), m_symetrie(symetrie)
    {
        const int n = m_colonnes * m_lignes;
        m_noire.assign(size_t(n), false);
        m_fixe.assign(size_t(n), false);
        m_lettre.assign(size_t(n), false);
        for (int i = 0; i < n; ++i) {
            const QString &texte = grille.Case(Colonne(i), Ligne(i));
            m_noire[i] = m_fixe[i] = texte == CaseNoire;
            m_lettre[i] = !m_noire[i] && !texte.trimmed().isEmpty();
        }
    }

    int Cases() const { return int(m_noire.size()); }
    int Colonne(int i) const { return i % m_colonnes + 1; }
    int Ligne(int i) const { return i / m_colonnes + 1; }
    int Indice(int colonne, int ligne) const { return (ligne - 1) * m_colonnes + colonne - 1; }
    bool Noire(int i) const { return m_noire[i]; }
    bool Fixe(int i) const { return m_fixe[i]; }
    bool Lettre(int i) const { return m_lettre[i]; }
    void Fixer(int i, bool noire) { m_noire[i] = noire; }
    int Noires() const { return int(std::count(m_noire.begin(), m_noire.end(), true)); }
    int Fixes() const { return int(std::count(m_fixe.begin(), m_fixe.end(), true)); }

    // The cell and its mirrors.
    std::vector<int> Groupe(int i) const
    {
        std::vector<int> groupe;
        for (const QPoint &p : CasesSymetriques(Colonne(i), Ligne(i), m_colonnes, m_lignes, m_symetrie))
            groupe.push_back(Indice(p.x(), p.y()));
        return groupe;
    }

    // The setter's grid with this pattern's black cells.
    CasesGrille Grille() const
    {
        CasesGrille grille = m_base;
        for (int i = 0; i < Cases(); ++i)
            if (m_noire[i] && !m_fixe[i])
                grille.FixerCase(Colonne(i), Ligne(i), CaseNoire);
        return grille;
    }

    // Runs of white cells in rows then columns, each as (first cell, step, length).
    template <typename F> void Parcourir(F &&f) const
    {
        for (int sens = 0; sens < 2; ++sens) {
            const int lignes = sens ? m_colonnes : m_lignes, longueur = sens ? m_lignes : m_colonnes;
            const int pas = sens ? m_colonnes : 1, saut = sens ? 1 : m_colonnes;
            for (int a = 0; a < lignes; ++a)
                for (int b = 0; b < longueur;) {
                    const int debut = a * saut + b * pas;
                    if (m_noire[debut]) {
                        ++b;
                        continue;
                    }
                    int fin = b;
                    while (fin < longueur && !m_noire[a * saut + fin * pas])
                        ++fin;
                    f(debut, pas, fin - b);
                    b = fin;
                }
        }
    }

    // The cells alone in their row or column.
    std::vector<int> Seules() const
    {
        std::vector<int> seules;
        Parcourir([&](int debut, int, int longueur) {
            if (longueur == 1 && std::find(seules.begin(), seules.end(), debut) == seules.end())
                seules.push_back(debut);
        });
        return seules;
    }

    bool Permis(int noiresMax, int casesSeulesMax) const
    {
        return Possible(noiresMax) && int(Seules().size()) <= casesSeulesMax && UneRegion();
    }

    // Within the cap and with no run longer than a list's words: a pattern on the way to one that
    // is allowed, as single cells and cut-off regions may still be closed by the next black cells.
    bool Possible(int noiresMax) const
    {
        bool tropLong = false;
        Parcourir([&](int, int, int longueur) { tropLong = tropLong || longueur > IndexMots::LongueurMaximum; });
        return !tropLong && Noires() <= noiresMax;
    }

    // How hard the pattern looks to fill: long runs cost the most, single cells and cut-off
    // regions are flaws to close.
    double Cout() const
    {
        double cout = 0;
        Parcourir([&](int, int, int longueur) { cout += longueur == 1 ? 4.0 : double(longueur) * longueur; });
        return UneRegion() ? cout : cout + 1000;
    }

private:
    bool UneRegion() const
    {
        const int n = Cases();
        int depart = -1, blanches = 0;
        for (int i = 0; i < n; ++i)
            if (!m_noire[i]) {
                ++blanches;
                if (depart < 0)
                    depart = i;
            }
        // A grid all black holds no word: nothing to call filled.
        if (depart < 0)
            return false;
        std::vector<bool> atteinte(size_t(n), false);
        std::vector<int> pile{depart};
        atteinte[depart] = true;
        int vues = 0;
        while (!pile.empty()) {
            const int i = pile.back();
            pile.pop_back();
            ++vues;
            const int c = i % m_colonnes, l = i / m_colonnes;
            const int voisins[4] = {c > 0 ? i - 1 : -1, c + 1 < m_colonnes ? i + 1 : -1, l > 0 ? i - m_colonnes : -1,
                                    l + 1 < m_lignes ? i + m_colonnes : -1};
            for (int v : voisins)
                if (v >= 0 && !m_noire[v] && !atteinte[v]) {
                    atteinte[v] = true;
                    pile.push_back(v);
                }
        }
        return vues == blanches;
    }

    CasesGrille m_base;
    int m_colonnes, m_lignes;
    Symetrie m_symetrie;
    std::vector<bool> m_noire, m_fixe, m_lettre;
};

// The fill's index: the lists' words at or above the floor, and the setter's complete words, which
// must be there for their places to count as filled.
std::optional<IndexMots> IndexPermis(const CasesGrille &grille, const IndexMots &index, const OptionsNoircissement &o)
{
    QList<QByteArray> ajouts;
    for (const Emplacement &e : grille.Emplacements()) {
        QByteArray mot;
        for (int i = 0; i < e.longueur; ++i) {
            const QString t = grille.Case(e.Colonne(i), e.Ligne(i)).trimmed();
            if (t.isEmpty())
                break;
            mot += t.normalized(QString::NormalizationForm_D).front().toUpper().toLatin1();
        }
        if (mot.size() == e.longueur)
            ajouts.append(mot);
    }
    const bool filtre = o.plancher > 0;
    if (!filtre && ajouts.isEmpty())
        return std::nullopt;
    IndexMots permis;
    for (int l = IndexMots::LongueurMinimum; l <= IndexMots::LongueurMaximum; ++l)
        for (int n = 0; n < index.Nombre(l); ++n)
            if (!filtre || index.Note(l, n) >= o.plancher)
                permis.Ajouter(index.Mot(l, n), index.SourceDe(l, n), index.Note(l, n));
    for (const QByteArray &mot : ajouts)
        permis.Ajouter(mot, IndexMots::Principale);
    permis.Terminer();
    return permis;
}

class Noircisseur
{
public:
    Noircisseur(const CasesGrille &grille, const IndexMots &index, const OptionsNoircissement &options)
        : m_grille(grille), m_index(index), m_options(options), m_hasard(options.graine),
          m_noiresMax(options.noiresMax >= 0
                          ? options.noiresMax
                          : OptionsNoircissement::NoiresParDefaut(grille.Colonnes(), grille.Lignes()))
    {
        if (options.tempsMaxMs > 0)
            m_echeance = Horloge::now() + std::chrono::milliseconds(options.tempsMaxMs);
        // Longer grids need longer tries before a pattern is judged too hard.
        m_essaiMs = std::clamp<qint64>(qint64(grille.Colonnes()) * grille.Lignes() * 2, 100, 1500);
    }

    ResultatNoircissement Chercher();

private:
    bool Fini();
    // One fill of the pattern within the try's time; the grid when filled.
    ResultatRemplissage Essayer(const Motif &motif);
    void Retenir(const CasesGrille &grille, int noires);
    // Blackens a cell of the place (with its mirrors) where the pattern stays allowed and looks
    // easiest to fill; false when no cell of it can be.
    // `strict`: the pattern must stay allowed, not only possible.
    bool NoircirDans(Motif &motif, const std::vector<int> &cellules, bool strict, int interdite = -1);
    bool NoircirQuelquePart(Motif &motif, bool souple);
    // Takes one of the black cells added away and blackens one of `cellules` instead.
    bool Deplacer(Motif &motif, const std::vector<int> &cellules);
    // Blackens a single cell (with its mirrors) of a filled pattern that has too many.
    bool NoircirSeule(Motif &motif);
    // From a filled pattern: takes black cells away while a fill exists, moving one where that
    // fails, for as long as it gains.
    void Alleger(Motif motif);

    const CasesGrille &m_grille;
    const IndexMots &m_index;
    const OptionsNoircissement &m_options;
    std::mt19937_64 m_hasard;
    int m_noiresMax;
    std::optional<Horloge::time_point> m_echeance;
    qint64 m_essaiMs;
    ResultatNoircissement m_resultat;
    int m_minimum = 0;
    int m_tours = 0; // constructions begun from the setter's grid
};

bool Noircisseur::Fini()
{
    if (m_options.arret && m_options.arret->load(std::memory_order_relaxed)) {
        m_resultat.fin = ResultatNoircissement::Arrete;
        return true;
    }
    if (m_echeance && Horloge::now() >= *m_echeance) {
        m_resultat.fin = ResultatNoircissement::TempsEcoule;
        return true;
    }
    return m_resultat.trouve
        && (m_resultat.noires <= m_minimum || (m_options.objectif >= 0 && m_resultat.noires <= m_options.objectif));
}

ResultatRemplissage Noircisseur::Essayer(const Motif &motif)
{
    OptionsRemplissage o;
    o.unMotUneFois = true;
    o.sources = m_options.sources;
    o.graine = m_hasard();
    o.arret = m_options.arret;
    o.tempsMaxMs = m_essaiMs;
    if (m_echeance) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(*m_echeance - Horloge::now()).count();
        o.tempsMaxMs = std::max<qint64>(1, std::min<qint64>(o.tempsMaxMs, reste));
    }
    ++m_resultat.essais;
    if (m_options.progres)
        m_options.progres->essais.store(m_resultat.essais, std::memory_order_relaxed);
    return Remplir(motif.Grille(), m_index, o);
}

void Noircisseur::Retenir(const CasesGrille &grille, int noires)
{
    const double moyenne = StatistiquesGrille::Calculer(grille, StatistiquesGrille::NotesDe(m_index)).moyenne;
    if (m_resultat.trouve
        && (noires > m_resultat.noires || (noires == m_resultat.noires && moyenne <= m_resultat.moyenne)))
        return;
    m_resultat.trouve = true;
    m_resultat.grille = grille;
    m_resultat.noires = noires;
    m_resultat.moyenne = moyenne;
    if (m_options.progres) {
        m_options.progres->moyenne10.store(int(moyenne * 10 + 0.5), std::memory_order_relaxed);
        m_options.progres->noires.store(noires, std::memory_order_relaxed);
    }
}

bool Noircisseur::NoircirDans(Motif &motif, const std::vector<int> &cellules, bool strict, int interdite)
{
    // Each new round looks further from the cheapest choice.
    std::uniform_real_distribution<double> bruit(1.0, 1.4 + 0.2 * std::min(m_tours, 8));
    double meilleurCout = 0;
    std::vector<int> meilleur;
    for (int i : cellules) {
        if (i == interdite || motif.Noire(i))
            continue;
        const std::vector<int> groupe = motif.Groupe(i);
        if (std::any_of(groupe.begin(), groupe.end(), [&](int j) { return motif.Lettre(j) || j == interdite; }))
            continue;
        Motif essai = motif;
        for (int j : groupe)
            essai.Fixer(j, true);
        if (strict ? !essai.Permis(m_noiresMax, m_options.casesSeulesMax) : !essai.Possible(m_noiresMax))
            continue;
        const double cout = essai.Cout() * bruit(m_hasard);
        if (meilleur.empty() || cout < meilleurCout) {
            meilleurCout = cout;
            meilleur = groupe;
        }
    }
    for (int j : meilleur)
        motif.Fixer(j, true);
    return !meilleur.empty();
}

std::vector<int> Cellules(const Motif &motif, const Emplacement &place)
{
    std::vector<int> cellules;
    for (int k = 0; k < place.longueur; ++k)
        cellules.push_back(motif.Indice(place.Colonne(k), place.Ligne(k)));
    return cellules;
}

bool Noircisseur::Deplacer(Motif &motif, const std::vector<int> &cellules)
{
    std::vector<int> ajoutees;
    for (int i = 0; i < motif.Cases(); ++i)
        if (motif.Noire(i) && !motif.Fixe(i) && std::find(cellules.begin(), cellules.end(), i) == cellules.end())
            ajoutees.push_back(i);
    std::shuffle(ajoutees.begin(), ajoutees.end(), m_hasard);
    for (int i : ajoutees) {
        Motif essai = motif;
        for (int j : motif.Groupe(i))
            if (!motif.Fixe(j))
                essai.Fixer(j, false);
        if (NoircirDans(essai, cellules, true, i)) {
            motif = essai;
            return true;
        }
    }
    return false;
}

bool Noircisseur::NoircirSeule(Motif &motif)
{
    std::vector<int> seules = motif.Seules();
    std::shuffle(seules.begin(), seules.end(), m_hasard);
    for (int i : seules) {
        const std::vector<int> groupe = motif.Groupe(i);
        if (std::any_of(groupe.begin(), groupe.end(), [&](int j) { return motif.Lettre(j); }))
            continue;
        Motif essai = motif;
        for (int j : groupe)
            essai.Fixer(j, true);
        if (essai.Possible(m_noiresMax)) {
            motif = essai;
            return true;
        }
    }
    return false;
}

bool Noircisseur::NoircirQuelquePart(Motif &motif, bool souple)
{
    // The longest places first: they are the hardest to fill.
    QList<Emplacement> places = motif.Grille().Emplacements();
    std::shuffle(places.begin(), places.end(), m_hasard);
    std::stable_sort(places.begin(), places.end(),
                     [](const Emplacement &a, const Emplacement &b) { return a.longueur > b.longueur; });
    for (bool strict : {true, false}) {
        if (!strict && !souple)
            break;
        for (const Emplacement &place : places)
            if (NoircirDans(motif, Cellules(motif, place), strict))
                return true;
    }
    return false;
}

void Noircisseur::Alleger(Motif motif)
{
    int deplacements = 0;
    bool gagne = true;
    while (gagne && !Fini()) {
        gagne = false;
        std::vector<int> ajoutees;
        for (int i = 0; i < motif.Cases(); ++i)
            if (motif.Noire(i) && !motif.Fixe(i))
                ajoutees.push_back(i);
        std::shuffle(ajoutees.begin(), ajoutees.end(), m_hasard);
        const int avant = motif.Noires();
        for (int i : ajoutees) {
            if (Fini())
                return;
            Motif essai = motif;
            for (int j : motif.Groupe(i))
                if (!motif.Fixe(j))
                    essai.Fixer(j, false);
            if (!essai.Permis(m_noiresMax, m_options.casesSeulesMax))
                continue;
            ResultatRemplissage r = Essayer(essai);
            if (r.issue == ResultatRemplissage::Rempli) {
                motif = essai;
                Retenir(r.grille, motif.Noires());
                gagne = true;
                break;
            }
            // A move: the cell goes where the fill ran short, which may open the way to the next gain.
            if (deplacements >= 2 * avant || !r.echec || !NoircirDans(essai, Cellules(essai, *r.echec), true, i)
                || essai.Noires() > avant)
                continue;
            r = Essayer(essai);
            if (r.issue == ResultatRemplissage::Rempli) {
                ++deplacements;
                motif = essai;
                Retenir(r.grille, motif.Noires());
                gagne = true;
                break;
            }
        }
    }
}

ResultatNoircissement Noircisseur::Chercher()
{
    const Motif depart(m_grille, m_options.symetrie);
    m_minimum = depart.Noires();
    if (!depart.Possible(m_noiresMax))
        return m_resultat;
    while (!Fini()) {
        Motif motif = depart;
        int deplacements = 0;
        for (;;) {
            if (Fini())
                break;
            const ResultatRemplissage r = Essayer(motif);
            if (r.issue == ResultatRemplissage::Rempli) {
                if (motif.Permis(m_noiresMax, m_options.casesSeulesMax)) {
                    Retenir(r.grille, motif.Noires());
                    Alleger(motif);
                    break;
                }
                if (NoircirSeule(motif))
                    continue;
                break;
            }
            if (r.issue == ResultatRemplissage::Arrete)
                break;
            // Mostly where the fill ran short; in later rounds now and then anywhere, so that a
            // pattern the first choices never lead to is reached too.
            std::vector<int> cellules;
            if (std::bernoulli_distribution(std::min(0.5, 0.1 * m_tours))(m_hasard)) {
                for (int i = 0; i < motif.Cases(); ++i)
                    cellules.push_back(i);
            } else if (r.echec) {
                cellules = Cellules(motif, *r.echec);
            }
            // A pattern that stays allowed; every other round, one on the way to it when none does
            // (three black cells in a row pass through a single cell), which most grids do not need.
            const bool souple = m_tours % 2 == 1;
            if (NoircirDans(motif, cellules, true) || (souple && NoircirDans(motif, cellules, false)))
                continue;
            // At the cap: a black cell elsewhere moves where the fill ran short, a few times a round.
            if (deplacements < motif.Noires() && !cellules.empty() && Deplacer(motif, cellules)) {
                ++deplacements;
                continue;
            }
            if (!NoircirQuelquePart(motif, souple))
                break;
        }
        ++m_tours;
    }
    return m_resultat;
}

} // namespace

bool MotifPermis(const CasesGrille &grille, int noiresMax, int casesSeulesMax)
{
    return Motif(grille, Symetrie::Aucune).Permis(noiresMax, casesSeulesMax);
}

ResultatNoircissement RemplirEtNoircir(const CasesGrille &grille, const IndexMots &index,
                                       const OptionsNoircissement &options)
{
    const std::optional<IndexMots> permis = IndexPermis(grille, index, options);
    Noircisseur noircisseur(grille, permis ? *permis : index, options);
    return noircisseur.Chercher();
}
