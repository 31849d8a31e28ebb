#include "Remplissage.h"

#include "ProgresRemplissage.h"
#include "Propagation.h"
#include "dictionary/IndexMots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <random>

namespace {

// The order of a place's candidates: a word's score weighs PoidsNote per point against the natural
// log of the words it leaves each crossing, plus chance up to BruitNote (two points of score).
constexpr float PoidsNote = 3.0f;
constexpr float BruitNote = 6.0f;
// Far beyond any score: what is ranked down by these comes after every other word, words to avoid
// before words under the floor.
constexpr float RangPlancher = 1000.0f;
constexpr float RangEvite = 500.0f;
// Backtracks allowed to a search over the words at or over the floor before it lets the others in:
// where such a fill exists it is mostly found well within it (g13a of the benchmarks: 18 seeds of
// 20), and a grid that needs words under the floor (g13b) loses about a second to it.
constexpr long long EffortPlancher = 9000;
// That pass also gives up after EffortSonde backtracks when no state it reached had a word in half
// the places: where a fill over the floor exists its first descents go much deeper (g13a of the
// benchmarks: three places in four or more), and a grid that has none (g13b: a fifth at most) then
// leaves its time to the repair below.
constexpr long long EffortSonde = 600;
// The repair of a fill that holds words under the floor: backtracks allowed to each part's search,
// tries in a row without fewer words under the floor before it stops, the widths of the bands of
// rows or columns it empties, the share of tries that may keep as many words under the floor (a
// change that opens other parts), and its end: a share of the time limit.
constexpr long long EffortReparation = 300;
constexpr int PatienceReparation = 1000;
constexpr int BandeMin = 6;
constexpr int BandeMax = 12;
constexpr int PourcentEgal = 30;
constexpr double PartReparation = 0.8;

// A depth-first search over word places: the place with the fewest candidates first (weighed by
// its failures so far), its words in the order that leaves the crossing places the most choice,
// everything propagated before each choice. Places that no longer share an open cell are filled
// one after the other, so a dead end in one never undoes the other; with "no word twice", places
// of the same length may still take each other's words, so those groups stay together. After a bounded number of
// backtracks the search starts again with a fresh random order: fill times have a long tail, and a new order usually
// avoids it.
class Remplisseur
{
public:
    enum class Issue { Trouve, Impossible, Relance, Arrete };

    // `plancher`: words under it come after every other word of a place (0: no floor in this pass).
    Remplisseur(Propagation &propagation, const OptionsRemplissage &options, int plancher)
        : p(propagation), m_options(options), m_hasard(options.graine), m_plancher(plancher)
    {
        GuiderParPlancher();
        if (options.eviter.isEmpty())
            return;
        const IndexMots &index = p.Index();
        m_eviter.resize(IndexMots::LongueurMaximum + 1);
        for (const QByteArray &mot : options.eviter) {
            const int numero = RapportRemplissage::Numero(index, mot);
            if (numero < 0)
                continue;
            std::vector<bool> &eviter = m_eviter[mot.size()];
            eviter.resize(index.Nombre(int(mot.size())));
            eviter[numero] = true;
        }
    }

    Issue Resoudre(const std::vector<int> &perimetre);
    void FixerLimite(long long limite)
    {
        m_limite = limite;
        m_retours = 0;
    }
    // Branch and bound on the words under the floor: a state where more than `plafond` of `places`
    // have no candidate at or over it is a dead end. −1: no bound.
    void Borner(std::vector<int> places, int plafond)
    {
        m_bornees = std::move(places);
        m_plafond = plafond;
    }
    bool Depasse() const;
    // Counts the places of `objectifs` with one word in each state reached: PlusProfond() the most.
    void Suivre(const std::vector<int> *objectifs) { m_suivis = objectifs; }
    int PlusProfond() const { return m_plusProfond; }
    long long Retours() const { return m_total; }
    // Words proven not to fit a place before any choice: they hold after a restart too.
    const std::vector<std::pair<int, int>> &Refutes() const { return m_refutes; }

private:
    void GuiderParPlancher();
    // The words at or over the floor of a place's length, or null when the search counts every word.
    const quint64 *AuPlancher(int e) const
    {
        return m_auPlancher.empty() ? nullptr : m_auPlancher[p.Place(e).longueur].data();
    }
    std::vector<std::vector<int>> Composantes(const std::vector<int> &ouverts);
    std::vector<std::vector<int>> Regrouper(std::vector<std::vector<int>> composantes) const;
    int Choisir(const std::vector<int> &ouverts);
    std::vector<int> Ordonner(int e);
    int Position(int e, int c) const
    {
        const Emplacement &place = p.Place(e);
        return place.sens == Sens::Horizontal ? p.Colonne(c) - place.colonne : p.Ligne(c) - place.ligne;
    }
    bool EstCandidat(int e, int mot) const
    {
        const int b = mot / 64;
        return b >= p.Debut(e) && b < p.Fin(e) && (p.Candidats(e)[b] >> (mot % 64) & 1);
    }

    Propagation &p;
    const OptionsRemplissage &m_options;
    std::mt19937_64 m_hasard;
    long long m_limite = 0;
    long long m_retours = 0;
    long long m_total = 0;
    std::vector<int> m_dans; // scratch: membership of the current open places
    int m_profondeur = 0;    // words chosen on the way to the current state
    std::vector<std::pair<int, int>> m_refutes;
    int m_plancher = 0;
    std::vector<std::vector<bool>> m_eviter;        // per length, by word number
    std::vector<std::vector<quint64>> m_auPlancher; // per length: the words at or over the floor
    std::vector<int> m_bornees;
    int m_plafond = -1;
    const std::vector<int> *m_suivis = nullptr;
    int m_plusProfond = 0;
};

bool Remplisseur::Depasse() const
{
    if (m_plafond < 0 || m_auPlancher.empty())
        return false;
    int sous = 0;
    for (int e : m_bornees)
        if (p.CompterParmi(e, AuPlancher(e)) == 0 && ++sous > m_plafond)
            return true;
    return false;
}

// When the places hold words under the floor too, the search counts only the words at or over it:
// the place left with the fewest of those is filled first, and a word is weighed by what it leaves
// its crossings of those. So a word under the floor goes first where nothing else could, instead of
// at the bottom of a deep search: on a grid that needs such words (g13b of the benchmarks) the pass
// takes less than half the time it took counting every word.
void Remplisseur::GuiderParPlancher()
{
    if (m_plancher <= 0)
        return;
    const IndexMots &index = p.Index();
    std::vector<std::vector<quint64>> auPlancher(IndexMots::LongueurMaximum + 1);
    bool sous = false;
    for (int e = 0; e < p.NombreEmplacements(); ++e) {
        const int longueur = p.Place(e).longueur;
        if (longueur < IndexMots::LongueurMinimum || longueur > IndexMots::LongueurMaximum)
            continue;
        std::vector<quint64> &mots = auPlancher[longueur];
        if (mots.empty()) {
            mots.assign(size_t(index.Blocs(longueur)), 0);
            for (int n = 0; n < index.Nombre(longueur); ++n)
                if (index.Note(longueur, n) >= m_plancher)
                    mots[size_t(n / 64)] |= quint64(1) << (n % 64);
        }
        sous = sous || p.CompterParmi(e, mots.data()) < p.Nombre(e);
    }
    // Every word already at or over the floor (the first pass): counting them would only cost.
    if (sous)
        m_auPlancher = std::move(auPlancher);
}

std::vector<std::vector<int>> Remplisseur::Composantes(const std::vector<int> &ouverts)
{
    m_dans.assign(p.NombreEmplacements(), -1);
    for (int e : ouverts)
        m_dans[e] = 0;
    std::vector<std::vector<int>> composantes;
    std::vector<int> pile;
    for (int depart : ouverts) {
        if (m_dans[depart] != 0)
            continue;
        composantes.emplace_back();
        m_dans[depart] = 1;
        pile.push_back(depart);
        while (!pile.empty()) {
            const int e = pile.back();
            pile.pop_back();
            composantes.back().push_back(e);
            const int autreSens = p.Place(e).sens == Sens::Horizontal ? 1 : 0;
            for (int i = 0; i < p.Place(e).longueur; ++i) {
                const int c = p.CaseDe(e, i);
                if (std::popcount(p.Masque(c)) <= 1)
                    continue;
                const int croise = p.EmplacementDe(c, Sens(autreSens));
                if (croise >= 0 && m_dans[croise] == 0) {
                    m_dans[croise] = 1;
                    pile.push_back(croise);
                }
            }
        }
    }
    return composantes;
}

std::vector<std::vector<int>> Remplisseur::Regrouper(std::vector<std::vector<int>> composantes) const
{
    const auto longueurs = [this](const std::vector<int> &composante) {
        quint32 masque = 0;
        for (int e : composante)
            masque |= 1u << p.Place(e).longueur;
        return masque;
    };
    std::vector<std::vector<int>> groupes;
    std::vector<quint32> masques;
    for (std::vector<int> &composante : composantes) {
        quint32 masque = longueurs(composante);
        // Merge every group already made that shares a length with it, until none does.
        for (size_t g = 0; g < groupes.size();) {
            if (masques[g] & masque) {
                masque |= masques[g];
                composante.insert(composante.end(), groupes[g].begin(), groupes[g].end());
                groupes.erase(groupes.begin() + qsizetype(g));
                masques.erase(masques.begin() + qsizetype(g));
                g = 0;
            } else {
                ++g;
            }
        }
        groupes.push_back(std::move(composante));
        masques.push_back(masque);
    }
    return groupes;
}

int Remplisseur::Choisir(const std::vector<int> &ouverts)
{
    // Fewest candidates first, weighed by how often the place ran out of words so far: what failed
    // before is settled first after a restart. Among equals, at random.
    int meilleur = -1;
    double cle = 0;
    for (int e : ouverts) {
        const double poids = 1.0 + p.Echecs(e);
        const double nombre = AuPlancher(e) ? p.CompterParmi(e, AuPlancher(e)) + 0.5 : p.Nombre(e);
        const double c = nombre / poids * (1.0 + 1e-6 * double(m_hasard() % 1024));
        if (meilleur < 0 || c < cle) {
            cle = c;
            meilleur = e;
        }
    }
    return meilleur;
}

std::vector<int> Remplisseur::Ordonner(int e)
{
    const int longueur = p.Place(e).longueur;
    // For each open cell, the log of how many crossing words keep each letter.
    float poids[IndexMots::LongueurMaximum][26] = {};
    const int autreSens = p.Place(e).sens == Sens::Horizontal ? 1 : 0;
    for (int i = 0; i < longueur; ++i) {
        const int c = p.CaseDe(e, i);
        const quint32 masque = p.Masque(c);
        const int croise = p.EmplacementDe(c, Sens(autreSens));
        if (std::popcount(masque) <= 1 || croise < 0 || p.Determine(croise))
            continue;
        const int j = Position(croise, c);
        for (quint32 m = masque; m; m &= m - 1) {
            const int l = std::countr_zero(m);
            poids[i][l] = std::log(float(p.CompterLettre(croise, j, l, AuPlancher(croise))) + 0.5f);
        }
    }
    // The word's score leads; the room it leaves the crossings and chance only part near-equal
    // scores. Words under the floor, then words to avoid, come after all the others.
    std::uniform_real_distribution<float> bruit(0.0f, BruitNote);
    const std::vector<bool> *eviter = m_eviter.empty() || m_eviter[longueur].empty() ? nullptr : &m_eviter[longueur];
    std::vector<std::pair<float, int>> notes;
    notes.reserve(p.Nombre(e));
    const quint64 *bits = p.Candidats(e);
    for (int b = p.Debut(e); b < p.Fin(e); ++b)
        for (quint64 m = bits[b]; m; m &= m - 1) {
            const int numero = b * 64 + std::countr_zero(m);
            const QByteArrayView mot = p.Index().Mot(longueur, numero);
            const int score = p.Index().Note(longueur, numero);
            float note = PoidsNote * float(score) + bruit(m_hasard);
            if (score < m_plancher)
                note -= RangPlancher;
            if (eviter && (*eviter)[numero])
                note -= RangEvite;
            for (int i = 0; i < longueur; ++i)
                note += poids[i][mot[i] - 'A'];
            notes.emplace_back(-note, numero);
        }
    std::sort(notes.begin(), notes.end());
    std::vector<int> ordre(notes.size());
    for (size_t k = 0; k < notes.size(); ++k)
        ordre[k] = notes[k].second;
    return ordre;
}

Remplisseur::Issue Remplisseur::Resoudre(const std::vector<int> &perimetre)
{
    std::vector<int> ouverts;
    for (int e : perimetre)
        if (!p.Determine(e))
            ouverts.push_back(e);
    if (ouverts.empty())
        return Issue::Trouve;
    if (m_options.progres)
        m_options.progres->remplis.store(m_options.progres->total.load() - int(ouverts.size()),
                                         std::memory_order_relaxed);

    std::vector<std::vector<int>> composantes = Composantes(ouverts);
    if (m_options.unMotUneFois && composantes.size() > 1)
        composantes = Regrouper(std::move(composantes));
    if (composantes.size() > 1) {
        std::sort(composantes.begin(), composantes.end(),
                  [](const auto &a, const auto &b) { return a.size() < b.size(); });
        for (const std::vector<int> &composante : composantes)
            if (const Issue issue = Resoudre(composante); issue != Issue::Trouve)
                return issue;
        return Issue::Trouve;
    }

    const int e = Choisir(ouverts);
    for (int mot : Ordonner(e)) {
        if (!EstCandidat(e, mot))
            continue;
        const Propagation::Marque marque = p.Marquer();
        if (p.Affecter(e, mot) && p.Propager() && !Depasse()) {
            if (m_suivis)
                m_plusProfond = std::max(
                    m_plusProfond,
                    int(std::count_if(m_suivis->begin(), m_suivis->end(), [this](int o) { return p.Determine(o); })));
            ++m_profondeur;
            const Issue issue = Resoudre(ouverts);
            --m_profondeur;
            if (issue != Issue::Impossible)
                return issue;
        } else if (p.Interrompue()) {
            return Issue::Arrete;
        }
        p.Revenir(marque);
        if (m_profondeur == 0)
            m_refutes.emplace_back(e, mot);
        ++m_total;
        if (m_options.progres)
            m_options.progres->retours.store(m_total, std::memory_order_relaxed);
        if (++m_retours >= m_limite)
            return Issue::Relance;
        // That word is ruled out here: say so, and let it narrow the rest.
        if (!(p.Retirer(e, mot) && p.Propager()))
            return p.Interrompue() ? Issue::Arrete : Issue::Impossible;
    }
    return Issue::Impossible;
}

} // namespace

namespace {

// A band of BandeMin to BandeMax rows or columns through a cell of `centre`, chosen by chance:
// `videe` marks its cells that the fill may change.
void ChoisirBande(const Propagation &p, const Emplacement &centre, const std::vector<bool> &libres,
                  std::mt19937_64 &hasard, std::vector<bool> &videe)
{
    const int i = int(hasard() % centre.longueur);
    const bool lignes = hasard() % 2;
    const int largeur = BandeMin + int(hasard() % (BandeMax - BandeMin + 1));
    const int premiere = (lignes ? centre.Ligne(i) : centre.Colonne(i)) - int(hasard() % largeur);
    for (int c = 0; c < p.NombreCases(); ++c) {
        const int rang = lignes ? p.Ligne(c) : p.Colonne(c);
        videe[c] = libres[c] && rang >= premiere && rang < premiere + largeur;
    }
}

// A fill with words under the floor, bettered by parts: a band of rows or columns through one of
// those words is emptied and filled again, words at or over the floor first, with fewer words under
// it than the band's places held (a bound the search keeps, so a part that cannot do better is
// dropped early); the rest of the grid holds its letters. Some tries may keep as many, which moves
// the fill where other bands can do better. It goes on until `fin`, until no word is under the
// floor, or after many tries in a row without fewer, and never leaves more words under the floor
// than it found. `masques`: the fill, one letter per cell; `libres`: the cells it may change.
void Ameliorer(Propagation &p, const OptionsRemplissage &options, const std::vector<int> &objectifs,
               const std::vector<bool> &libres, std::vector<quint32> &masques,
               std::chrono::steady_clock::time_point fin)
{
    const IndexMots &index = p.Index();
    const int plancher = options.noteMin;
    // The places whose word the grid will show: every cell written by the fill or typed. One that
    // runs out of the zone is only completed in thought, so its word is not counted.
    std::vector<bool> montre(p.NombreEmplacements(), false);
    for (int e : objectifs) {
        montre[e] = true;
        for (int i = 0; i < p.Place(e).longueur; ++i)
            montre[e] = montre[e] && (libres[p.CaseDe(e, i)] || p.Fixee(p.CaseDe(e, i)));
    }
    // Per place shown: whether its word in the fill is under the floor.
    std::vector<bool> sous(p.NombreEmplacements(), false);
    const auto noter = [&](int e) {
        if (!montre[e])
            return;
        QByteArray mot(p.Place(e).longueur, ' ');
        for (int i = 0; i < p.Place(e).longueur; ++i)
            mot[i] = char('A' + std::countr_zero(masques[p.CaseDe(e, i)]));
        const int numero = RapportRemplissage::Numero(index, mot);
        sous[e] = numero >= 0 && index.Note(p.Place(e).longueur, numero) < plancher;
    };
    for (int e : objectifs)
        noter(e);
    // The fill is complete: the progress shown stays so while bands are emptied and filled again.
    OptionsRemplissage sansProgres = options;
    sansProgres.progres = nullptr;
    Remplisseur remplisseur(p, sansProgres, plancher);
    std::mt19937_64 hasard(options.graine ^ 0x5DEECE66Dull);
    std::vector<bool> videe(p.NombreCases());
    std::vector<int> centres;
    for (int sansMieux = 0; sansMieux < PatienceReparation; ++sansMieux) {
        if (std::chrono::steady_clock::now() >= fin || p.Interrompue())
            break;
        centres.clear();
        for (int e : objectifs)
            if (sous[e])
                centres.push_back(e);
        if (centres.empty())
            break;
        ChoisirBande(p, p.Place(centres[hasard() % centres.size()]), libres, hasard, videe);

        const Propagation::Marque marque = p.Marquer();
        bool coherent = true;
        for (int c = 0; c < p.NombreCases() && coherent; ++c)
            coherent = videe[c] || p.Restreindre(c, masques[c]);
        std::vector<int> ouverts, bornees;
        int avant = 0;
        if (coherent && p.Propager())
            for (int e : objectifs)
                if (!p.Determine(e)) {
                    ouverts.push_back(e);
                    if (montre[e])
                        bornees.push_back(e);
                    avant += sous[e];
                }
        if (avant > 0) {
            remplisseur.Borner(std::move(bornees), int(hasard() % 100) < PourcentEgal ? avant : avant - 1);
            remplisseur.FixerLimite(EffortReparation);
            if (!remplisseur.Depasse() && remplisseur.Resoudre(ouverts) == Remplisseur::Issue::Trouve) {
                for (int c = 0; c < p.NombreCases(); ++c)
                    if (videe[c])
                        masques[c] = p.Masque(c);
                int apres = 0;
                for (int e : ouverts) {
                    noter(e);
                    apres += sous[e];
                }
                // Only fewer words under the floor count as progress: a fill as good may come back
                // to itself, and a grid that cannot do better would use all its time.
                if (apres < avant)
                    sansMieux = -1;
            }
        }
        p.Revenir(marque);
    }
}

enum class FinPasse { Trouve, Impossible, Effort, Arrete };

// Whether a cell is one the fill may write: any, or one of the zone's.
bool DansZone(const Propagation &p, const OptionsRemplissage &options, int colonnes, int c)
{
    return options.zone.isEmpty() || options.zone.value(qsizetype(p.Ligne(c) - 1) * colonnes + p.Colonne(c) - 1);
}

// The places to fill: every one, or those through a free cell of the zone.
std::vector<int> Objectifs(const Propagation &p, const OptionsRemplissage &options, int colonnes)
{
    std::vector<int> objectifs;
    for (int e = 0; e < p.NombreEmplacements(); ++e)
        for (int i = 0; i < p.Place(e).longueur; ++i)
            if (const int c = p.CaseDe(e, i); !p.Fixee(c) && DansZone(p, options, colonnes, c)) {
                objectifs.push_back(e);
                break;
            }
    return objectifs;
}

// The search's runs, each started again with a fresh order after a bounded number of backtracks.
// Without a bound on the effort, each run may backtrack a little more than the last, so a fill
// that exists is found. A bounded pass keeps its runs short: with the failures of each weighing the
// next one's order, many short runs find a fill sooner than a few long ones. `epuise` when the
// effort ran out, or a pass over the floor stayed near the surface (EffortSonde).
Remplisseur::Issue Chercher(Propagation &p, Remplisseur &remplisseur, const std::vector<int> &objectifs,
                            const OptionsRemplissage &options, int noteMin, long long effort,
                            ResultatRemplissage &resultat, bool &epuise)
{
    double limite = 300;
    for (;;) {
        const Propagation::Marque racine = p.Marquer();
        remplisseur.FixerLimite((long long)limite);
        const Remplisseur::Issue issue = remplisseur.Resoudre(objectifs);
        if (issue != Remplisseur::Issue::Relance)
            return issue;
        const bool enSurface = noteMin > 0 && remplisseur.Retours() >= EffortSonde
            && 2 * size_t(remplisseur.PlusProfond()) < objectifs.size();
        if (effort > 0 && (remplisseur.Retours() >= effort || enSurface)) {
            epuise = true;
            return issue;
        }
        p.Revenir(racine);
        bool coherent = true;
        for (const auto &[e, mot] : remplisseur.Refutes())
            coherent = coherent && p.Retirer(e, mot);
        if (!(coherent && p.Propager()))
            return p.Interrompue() ? Remplisseur::Issue::Arrete : Remplisseur::Issue::Impossible;
        ++resultat.relances;
        if (options.progres)
            options.progres->relances.store(resultat.relances, std::memory_order_relaxed);
        if (effort == 0)
            limite *= 1.3;
    }
}

// The fill found written into the grid; when words under the floor were let in (a pass without it,
// `noteMin` 0), fewer of them first, in the time left, from the state `base` before any choice.
void Ecrire(Propagation &p, const CasesGrille &grille, const OptionsRemplissage &options, int noteMin,
            const std::vector<int> &objectifs, std::chrono::steady_clock::time_point debut,
            const Propagation::Marque &base, ResultatRemplissage &resultat)
{
    resultat.issue = ResultatRemplissage::Rempli;
    resultat.grille = grille;
    resultat.echec.reset();
    std::vector<quint32> masques(p.NombreCases());
    std::vector<bool> libres(p.NombreCases());
    for (int c = 0; c < p.NombreCases(); ++c) {
        masques[c] = p.Masque(c);
        libres[c] = !p.Fixee(c) && DansZone(p, options, grille.Colonnes(), c) && std::popcount(p.Masque(c)) == 1;
    }
    if (noteMin <= 0 && options.noteMin > 0 && !p.Interrompue()) {
        auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.reparationMaxMs);
        if (options.tempsMaxMs > 0)
            fin = std::min(fin, debut + std::chrono::milliseconds(qint64(double(options.tempsMaxMs) * PartReparation)));
        p.Revenir(base);
        Ameliorer(p, options, objectifs, libres, masques, fin);
    }
    for (int c = 0; c < p.NombreCases(); ++c)
        if (libres[c])
            resultat.grille.FixerCase(p.Colonne(c), p.Ligne(c), QString(QChar(u'A' + std::countr_zero(masques[c]))));
    if (options.progres)
        options.progres->remplis.store(int(objectifs.size()));
}

// One search over the words scored at least `noteMin`, giving up after `effort` backtracks (0: none)
// or `dureeMs` from `debut` (0: none); the words under the options' floor are tried last. Writes the
// grid, the failure and the counts in `resultat`.
FinPasse Passe(const CasesGrille &grille, const IndexMots &index, const OptionsRemplissage &options, int noteMin,
               long long effort, std::chrono::steady_clock::time_point debut, qint64 dureeMs,
               ResultatRemplissage &resultat)
{
    Propagation p(grille, index, Propagation::Mode::Remplissage, options.unMotUneFois, options.sources, noteMin);
    p.FixerArret(options.arret);
    if (dureeMs > 0)
        p.FixerEcheance(debut + std::chrono::milliseconds(dureeMs));
    const std::vector<int> objectifs = Objectifs(p, options, grille.Colonnes());
    if (options.progres)
        options.progres->total.store(int(objectifs.size()));

    Remplisseur remplisseur(p, options, options.noteMin);
    // Only a pass over the floor may give up early, on how deep it went.
    if (noteMin > 0)
        remplisseur.Suivre(&objectifs);
    Remplisseur::Issue issue = Remplisseur::Issue::Impossible;
    bool epuise = false;
    const bool coherent = p.Propager();
    // The state the repair starts each try from.
    const Propagation::Marque base = p.Marquer();
    if (coherent)
        issue = Chercher(p, remplisseur, objectifs, options, noteMin, effort, resultat, epuise);
    else if (p.Interrompue())
        issue = Remplisseur::Issue::Arrete;
    resultat.retours += remplisseur.Retours();
    if (epuise)
        return FinPasse::Effort;

    switch (issue) {
    case Remplisseur::Issue::Trouve:
        Ecrire(p, grille, options, noteMin, objectifs, debut, base, resultat);
        return FinPasse::Trouve;
    case Remplisseur::Issue::Arrete:
        resultat.issue = p.DelaiEcoule() ? ResultatRemplissage::TempsEcoule : ResultatRemplissage::Arrete;
        break;
    default:
        resultat.issue = ResultatRemplissage::Impossible;
        break;
    }
    int pire = -1;
    for (int e = 0; e < p.NombreEmplacements(); ++e)
        if (p.Echecs(e) > 0 && (pire < 0 || p.Echecs(e) > p.Echecs(pire)))
            pire = e;
    resultat.echec.reset();
    if (pire >= 0)
        resultat.echec = p.Place(pire);
    return resultat.issue == ResultatRemplissage::Impossible ? FinPasse::Impossible : FinPasse::Arrete;
}

// The share of the words the fill wrote (places with a cell it wrote) that differ between two fills.
double Difference(const CasesGrille &avant, const CasesGrille &a, const CasesGrille &b)
{
    int places = 0, differentes = 0;
    for (const Emplacement &e : avant.Emplacements()) {
        bool libre = false, autre = false;
        for (int i = 0; i < e.longueur; ++i) {
            libre = libre || avant.Case(e.Colonne(i), e.Ligne(i)) != a.Case(e.Colonne(i), e.Ligne(i));
            autre = autre || a.Case(e.Colonne(i), e.Ligne(i)) != b.Case(e.Colonne(i), e.Ligne(i));
        }
        places += libre;
        differentes += libre && autre;
    }
    return places ? double(differentes) / places : 0;
}

} // namespace

ResultatRemplissage Remplir(const CasesGrille &grille, const IndexMots &index, const OptionsRemplissage &options)
{
    const auto debut = std::chrono::steady_clock::now();
    ResultatRemplissage resultat;
    FinPasse fin = FinPasse::Impossible;
    if (options.noteMin > 0) {
        // Half the time limit at most, so a grid that needs words under the floor is still filled
        // in time.
        const qint64 moitie = options.tempsMaxMs > 0 ? std::max<qint64>(1, options.tempsMaxMs / 2) : 0;
        fin = Passe(grille, index, options, options.noteMin, EffortPlancher, debut, moitie, resultat);
        if (fin == FinPasse::Arrete && resultat.issue == ResultatRemplissage::TempsEcoule)
            fin = FinPasse::Effort;
    }
    // Nothing found over the floor within that effort: every word, those under the floor last.
    if (fin == FinPasse::Impossible || fin == FinPasse::Effort)
        Passe(grille, index, options, 0, 0, debut, options.tempsMaxMs, resultat);
    if (resultat.issue == ResultatRemplissage::Rempli)
        resultat.rapport = RapportRemplissage::Evaluer(resultat.grille, index, options.noteMin);
    return resultat;
}

QList<ResultatRemplissage> Proposer(const CasesGrille &grille, const IndexMots &index,
                                    const OptionsRemplissage &options, int nombre)
{
    const auto debut = std::chrono::steady_clock::now();
    QList<ResultatRemplissage> retenus;
    ResultatRemplissage dernier;
    const int essais = 3 * nombre + 2;
    bool eviter = false;
    for (int essai = 0; essai < essais && retenus.size() < nombre; ++essai) {
        OptionsRemplissage o = options;
        o.graine = options.graine + quint64(essai) * 0x9E3779B97F4A7C15ull;
        if (options.tempsMaxMs > 0) {
            const qint64 ecoule = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                                        - debut)
                                      .count();
            if (ecoule >= options.tempsMaxMs)
                break;
            o.tempsMaxMs = options.tempsMaxMs - ecoule;
        }
        // After a fill too close to one kept, the next tries the words kept fills used last.
        if (eviter)
            for (const ResultatRemplissage &r : std::as_const(retenus))
                for (const RapportRemplissage::Entree &e : r.rapport.mots)
                    o.eviter << e.mot;
        // The repair's time shared between the fills looked for.
        o.reparationMaxMs = std::max<qint64>(1, options.reparationMaxMs / nombre);
        dernier = Remplir(grille, index, o);
        if (dernier.issue != ResultatRemplissage::Rempli) {
            // No fill at all, or stopped: nothing more to look for.
            if (retenus.isEmpty() || dernier.issue != ResultatRemplissage::Impossible)
                break;
            continue;
        }
        const bool distinct = std::all_of(retenus.cbegin(), retenus.cend(), [&](const ResultatRemplissage &r) {
            return Difference(grille, r.grille, dernier.grille) >= DifferenceMinimale;
        });
        eviter = !distinct;
        if (!distinct)
            continue;
        retenus << dernier;
        if (options.progres)
            options.progres->propositions.store(int(retenus.size()), std::memory_order_relaxed);
    }
    if (retenus.isEmpty())
        return {dernier};
    std::stable_sort(retenus.begin(), retenus.end(), [](const ResultatRemplissage &a, const ResultatRemplissage &b) {
        return a.rapport.MeilleurQue(b.rapport);
    });
    return retenus;
}
