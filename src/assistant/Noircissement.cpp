#include "Noircissement.h"

#include "assistant/Remplissage.h"
#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <QSet>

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
std::optional<IndexMots> IndexPermis(const CasesGrille &grille, const IndexMots &index, int plancher)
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
    const bool filtre = plancher > 0;
    if (!filtre && ajouts.isEmpty())
        return std::nullopt;
    IndexMots permis;
    for (int l = IndexMots::LongueurMinimum; l <= IndexMots::LongueurMaximum; ++l)
        for (int n = 0; n < index.Nombre(l); ++n)
            if (!filtre || index.Note(l, n) >= plancher)
                permis.Ajouter(index.Mot(l, n), index.SourceDe(l, n), index.Note(l, n));
    for (const QByteArray &mot : ajouts)
        permis.Ajouter(mot, IndexMots::Principale);
    permis.Terminer();
    return permis;
}

// The words of a grid with a cell that was free in `depart`, each with its place.
QSet<QString> MotsEcrits(const CasesGrille &depart, const CasesGrille &grille)
{
    QSet<QString> mots;
    for (const Emplacement &e : grille.Emplacements()) {
        QString mot = QStringLiteral("%1 %2 %3 ").arg(int(e.sens)).arg(e.colonne).arg(e.ligne);
        bool ecrit = false;
        for (int i = 0; i < e.longueur; ++i) {
            mot += grille.Case(e.Colonne(i), e.Ligne(i));
            ecrit = ecrit || depart.Case(e.Colonne(i), e.Ligne(i)).trimmed().isEmpty();
        }
        if (ecrit)
            mots.insert(mot);
    }
    return mots;
}

// The share of the words written that two grids do not have in common, the larger count taken.
double Difference(const QSet<QString> &a, const QSet<QString> &b)
{
    const qsizetype n = std::max(a.size(), b.size());
    return n ? 1.0 - double(QSet<QString>(a).intersect(b).size()) / double(n) : 0;
}

bool MeilleureQue(const GrilleNoircie &a, const GrilleNoircie &b)
{
    return a.noires < b.noires || (a.noires == b.noires && a.moyenne > b.moyenne);
}

class Noircisseur
{
public:
    Noircisseur(const CasesGrille &grille, const IndexMots &index, const OptionsNoircissement &options)
        : m_grille(grille), m_liste(index), m_options(options), m_hasard(options.graine),
          m_noiresMax(options.noiresMax >= 0
                          ? options.noiresMax
                          : OptionsNoircissement::NoiresParDefaut(grille.Colonnes(), grille.Lignes())),
          m_propositions(std::max(1, options.propositions))
    {
        const auto debut = m_debut;
        if (options.tempsMaxMs > 0) {
            m_echeance = debut + std::chrono::milliseconds(options.tempsMaxMs);
            m_finRecherche = debut + std::chrono::milliseconds(options.tempsMaxMs * 4 / 5);
        }
        m_finPlancher = debut
            + std::chrono::milliseconds(options.tempsMaxMs > 0 ? options.tempsMaxMs / 4
                                                               : OptionsNoircissement::PlancherSeulMs);
        // Longer grids need longer tries before a pattern is judged too hard.
        m_essaiMs = std::clamp<qint64>(qint64(grille.Colonnes()) * grille.Lignes() * 2, 100, 1500);
    }

    ResultatNoircissement Chercher();

private:
    // "Arrêter" or the time limit; says which in the result.
    bool Interrompu();
    // Whether the search for patterns ends: interrupted, the goal reached, the time left kept for
    // refilling, or the floor given up.
    bool Fini();
    void Rechercher();
    // Refills the patterns kept, floors rising while they succeed, until `fin`.
    void Affiner(std::optional<Horloge::time_point> fin);
    double Moyenne(const CasesGrille &grille) const;
    // Keeps the grid among the best distinct ones, where it returns, or −1; `remplacee`: the one it
    // is a refill of.
    int Garder(const GrilleNoircie &grille, int remplacee = -1);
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
    const IndexMots &m_liste;
    // The words the search uses: those at or over the floor, then, when none gave a grid, all.
    std::optional<IndexMots> m_permis;
    const IndexMots *m_index = nullptr;
    bool m_plancherSeul = false;
    const OptionsNoircissement &m_options;
    std::mt19937_64 m_hasard;
    int m_noiresMax;
    int m_propositions;
    std::optional<Horloge::time_point> m_echeance, m_finRecherche;
    Horloge::time_point m_debut = Horloge::now();
    Horloge::time_point m_finPlancher;
    qint64 m_essaiMs;
    ResultatNoircissement m_resultat;
    QList<QSet<QString>> m_motsGardes; // the words written of each grid kept
    // A grid was too close to one kept: the next tries put the kept grids' words last.
    bool m_eviter = false;
    int m_minimum = 0;
    int m_tours = 0; // constructions begun from the setter's grid
};

bool Noircisseur::Interrompu()
{
    if (m_options.arret && m_options.arret->load(std::memory_order_relaxed)) {
        m_resultat.fin = ResultatNoircissement::Arrete;
        return true;
    }
    if (m_echeance && Horloge::now() >= *m_echeance) {
        m_resultat.fin = ResultatNoircissement::TempsEcoule;
        return true;
    }
    return false;
}

bool Noircisseur::Fini()
{
    if (Interrompu())
        return true;
    const QList<GrilleNoircie> &grilles = m_resultat.grilles;
    if (grilles.isEmpty())
        return m_plancherSeul && Horloge::now() >= m_finPlancher;
    const int but = std::max(m_minimum, m_options.objectif);
    return (grilles.size() >= m_propositions && grilles.last().noires <= but)
        || (m_finRecherche && Horloge::now() >= *m_finRecherche);
}

double Noircisseur::Moyenne(const CasesGrille &grille) const
{
    return StatistiquesGrille::Calculer(grille, StatistiquesGrille::NotesDe(*m_index)).moyenne;
}

int Noircisseur::Garder(const GrilleNoircie &grille, int remplacee)
{
    QList<GrilleNoircie> &grilles = m_resultat.grilles;
    const QSet<QString> mots = MotsEcrits(m_grille, grille.grille);
    // A grid too close to one kept takes its place only when better; a refill, only its own.
    QList<int> proches;
    for (int k = 0; k < grilles.size(); ++k)
        if (k == remplacee || Difference(mots, m_motsGardes[k]) < DifferenceMinimale) {
            if ((remplacee >= 0 && k != remplacee) || !MeilleureQue(grille, grilles[k])) {
                m_eviter = remplacee < 0;
                return -1;
            }
            proches << k;
        }
    for (qsizetype k = proches.size() - 1; k >= 0; --k) {
        grilles.removeAt(proches[k]);
        m_motsGardes.removeAt(proches[k]);
    }
    const qsizetype place = std::upper_bound(grilles.begin(), grilles.end(), grille, MeilleureQue) - grilles.begin();
    if (place >= m_propositions)
        return -1;
    grilles.insert(place, grille);
    m_motsGardes.insert(place, mots);
    m_eviter = false;
    if (grilles.size() > m_propositions) {
        grilles.removeLast();
        m_motsGardes.removeLast();
    }
    if (m_options.progres) {
        m_options.progres->moyenne10.store(int(grilles.first().moyenne * 10 + 0.5), std::memory_order_relaxed);
        m_options.progres->noires.store(grilles.first().noires, std::memory_order_relaxed);
        m_options.progres->propositions.store(int(grilles.size()), std::memory_order_relaxed);
    }
    return int(place);
}

ResultatRemplissage Noircisseur::Essayer(const Motif &motif)
{
    OptionsRemplissage o;
    o.unMotUneFois = true;
    o.sources = m_options.sources;
    o.graine = m_hasard();
    o.arret = m_options.arret;
    o.tempsMaxMs = m_essaiMs;
    if (m_eviter)
        for (const GrilleNoircie &g : std::as_const(m_resultat.grilles))
            for (const Emplacement &e : g.grille.Emplacements()) {
                QByteArray mot;
                for (int i = 0; i < e.longueur; ++i)
                    mot += g.grille.Case(e.Colonne(i), e.Ligne(i)).toLatin1();
                o.eviter << mot;
            }
    if (m_echeance) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(*m_echeance - Horloge::now()).count();
        o.tempsMaxMs = std::max<qint64>(1, std::min<qint64>(o.tempsMaxMs, reste));
    }
    ++m_resultat.essais;
    if (m_options.progres)
        m_options.progres->essais.store(m_resultat.essais, std::memory_order_relaxed);
    return Remplir(motif.Grille(), *m_index, o);
}

void Noircisseur::Retenir(const CasesGrille &grille, int noires)
{
    Garder({grille, noires, Moyenne(grille)});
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
    m_permis = IndexPermis(m_grille, m_liste, m_options.plancher);
    m_index = m_permis ? &*m_permis : &m_liste;
    m_plancherSeul = m_options.plancher > 0;
    Rechercher();
    if (m_resultat.grilles.isEmpty() && m_plancherSeul && !Interrompu()) {
        m_permis = IndexPermis(m_grille, m_liste, 0);
        m_index = m_permis ? &*m_permis : &m_liste;
        m_plancherSeul = false;
        Rechercher();
    }
    if (!m_resultat.grilles.isEmpty() && !Interrompu()) {
        // The goal reached early: a refill as long as the search, within a few dozen of its tries.
        const auto court = Horloge::now()
            + std::chrono::milliseconds(std::clamp<qint64>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - m_debut).count(), m_essaiMs,
                m_essaiMs * 25));
        Affiner(m_finRecherche && Horloge::now() >= *m_finRecherche ? m_echeance
                    : m_echeance                                    ? std::min(*m_echeance, court)
                                                                    : court);
    }
    if (!m_resultat.grilles.isEmpty()) {
        const GrilleNoircie &meilleure = m_resultat.grilles.first();
        m_resultat.trouve = true;
        m_resultat.grille = meilleure.grille;
        m_resultat.noires = meilleure.noires;
        m_resultat.moyenne = meilleure.moyenne;
    }
    return m_resultat;
}

void Noircisseur::Affiner(std::optional<Horloge::time_point> fin)
{
    // Each kept grid's floor: the next refill asks for words scored at least that.
    QList<int> planchers;
    for (const GrilleNoircie &g : std::as_const(m_resultat.grilles))
        planchers << std::max(m_options.plancher, int(g.moyenne) - 10);
    for (int tour = 0; !Interrompu() && (!fin || Horloge::now() < *fin); ++tour) {
        // The best grid gets every other refill: it is the one most setters keep.
        const int k = tour % 2 == 0 ? 0 : int(tour / 2 % m_resultat.grilles.size());
        const GrilleNoircie grille = m_resultat.grilles[k];
        CasesGrille motif = m_grille;
        for (int l = 1; l <= motif.Lignes(); ++l)
            for (int c = 1; c <= motif.Colonnes(); ++c)
                if (grille.grille.EstNoire(c, l))
                    motif.FixerCase(c, l, CaseNoire);
        OptionsRemplissage o;
        o.unMotUneFois = true;
        o.sources = m_options.sources;
        o.graine = m_hasard();
        o.arret = m_options.arret;
        o.noteMin = planchers.value(k, m_options.plancher);
        o.tempsMaxMs = 2 * m_essaiMs;
        if (fin)
            o.tempsMaxMs = std::max<qint64>(
                1,
                std::min(o.tempsMaxMs,
                         qint64(std::chrono::duration_cast<std::chrono::milliseconds>(*fin - Horloge::now()).count())));
        ++m_resultat.essais;
        const ResultatRemplissage r = Remplir(motif, *m_index, o);
        if (r.issue != ResultatRemplissage::Rempli) {
            planchers[k] = std::max(m_options.plancher, planchers[k] - 5);
            continue;
        }
        // Words under the asked floor: it was too high for this pattern.
        planchers[k] = r.rapport.sousPlancher.isEmpty() ? planchers[k] + 3
                                                        : std::max(m_options.plancher, planchers[k] - 5);
        const GrilleNoircie refaite{r.grille, grille.noires, Moyenne(r.grille)};
        if (refaite.moyenne <= grille.moyenne)
            continue;
        if (const int place = Garder(refaite, k); place >= 0)
            planchers.move(k, place);
    }
}

void Noircisseur::Rechercher()
{
    const Motif depart(m_grille, m_options.symetrie);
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
}

} // namespace

bool MotifPermis(const CasesGrille &grille, int noiresMax, int casesSeulesMax)
{
    return Motif(grille, Symetrie::Aucune).Permis(noiresMax, casesSeulesMax);
}

ResultatNoircissement RemplirEtNoircir(const CasesGrille &grille, const IndexMots &index,
                                       const OptionsNoircissement &options)
{
    Noircisseur noircisseur(grille, index, options);
    return noircisseur.Chercher();
}
