/*
 * Runs arc-consistency propagation over a grid snapshot and keeps copies of what the assistant
 * asks for later, since the Propagation object lives only inside Analyser. Analyser copies each
 * cell's letter mask into a row-major array addressed by 1-based column and row, records which
 * place runs through each cell in each direction, and keeps each live place's candidate bit
 * blocks. MotPossible checks the typed letters against the index alone, apart from the
 * propagation, to flag typed cells that fit no word. Restes later combines the stored crossings
 * and blocks with the same IndexMots to score candidates without propagating again.
 */
#include "AnalyseGrille.h"

#include "Propagation.h"
#include "dictionary/IndexMots.h"

#include <bit>

namespace {

// Whether some word of the place's length has the typed letters where they are, the free cells
// being any letter.
bool MotPossible(const Propagation &p, int e, const IndexMots &index)
{
    const Emplacement &place = p.Place(e);
    // Lengths outside the index's range have no word and no set to query.
    if (place.longueur < IndexMots::LongueurMinimum || place.longueur > IndexMots::LongueurMaximum)
        return false;
    std::vector<const quint64 *> ensembles;
    for (int i = 0; i < place.longueur; ++i) {
        const int c = p.CaseDe(e, i);
        // Only typed cells narrow the search; a free cell takes any letter, so it adds no set.
        if (!p.Fixee(c))
            continue;
        const quint32 masque = p.MasqueInitial(c);
        // A typed cell's initial mask must hold exactly one letter; any other count makes the
        // place fail outright.
        if (std::popcount(masque) != 1)
            return false;
        // countr_zero turns the single bit into a letter: bit 4 gives 'E'.
        ensembles.push_back(index.Ensemble(place.longueur, i, char('A' + std::countr_zero(masque))));
    }
    const int blocs = index.Blocs(place.longueur);
    if (blocs == 0)
        return false;
    for (int b = 0; b < blocs; ++b) {
        // Starts from all ones so the AND keeps only words matching every typed letter; sets with
        // 0b0110 and 0b0011 in a block leave 0b0010, one match.
        quint64 m = ~quint64(0);
        for (const quint64 *ensemble : ensembles)
            m &= ensemble[b];
        // Bits past the last word are 0 in every set; with no typed letter any word will do.
        if (ensembles.empty() ? index.Nombre(place.longueur) > 0 : m != 0)
            return true;
    }
    return false;
}

} // namespace

// The free cells of a place that a live place crosses, for AnalyseGrille::Restes.
std::vector<AnalyseGrille::Croisement> AnalyseGrille::Croisements(const Propagation &p, int e)
{
    std::vector<Croisement> croisements;
    const Emplacement &place = p.Place(e);
    const Sens autre = place.sens == Sens::Horizontal ? Sens::Vertical : Sens::Horizontal;
    for (int i = 0; i < place.longueur; ++i) {
        const int c = p.CaseDe(e, i);
        // -1 when no place runs through the cell in the other direction.
        const int x = p.EmplacementDe(c, autre);
        // A typed letter is every candidate's: it tells them apart nowhere.
        if (p.Fixee(c) || x < 0 || p.Mort(x))
            continue;
        const Emplacement &croisee = p.Place(x);
        // Offset of the cell inside the crossing place, along columns for a horizontal one and
        // rows for a vertical one: a vertical place starting on row 2 meets row 5 at position 3.
        const int j = croisee.sens == Sens::Horizontal ? p.Colonne(c) - croisee.colonne : p.Ligne(c) - croisee.ligne;
        // The propagated mask as it is now; Restes counts only these letters.
        croisements.push_back({i, x, j, p.Masque(c)});
    }
    return croisements;
}

std::optional<AnalyseGrille> AnalyseGrille::Analyser(const CasesGrille &grille, const IndexMots &index,
                                                     quint32 sources, const std::atomic<bool> *arret)
{
    Propagation p(grille, index, Propagation::Mode::Analyse, false, sources);
    p.FixerArret(arret);
    // A false return means the stop flag was seen, so no partial analysis is returned.
    if (!p.Propager())
        return std::nullopt;

    AnalyseGrille a;
    a.m_colonnes = grille.Colonnes();
    a.m_lignes = grille.Lignes();
    const size_t cases = size_t(a.m_colonnes) * a.m_lignes;
    // Cells outside every place, black ones included, keep all letters, as Lettres promises.
    a.m_lettres.assign(cases, Propagation::ToutesLettres);
    a.m_sansMot.assign(cases, false);
    a.m_emplacementPar[0].assign(cases, -1);
    a.m_emplacementPar[1].assign(cases, -1);
    // Row-major with 1-based inputs: with 10 columns, (3, 2) lands at 1*10 + 2 = 12.
    const auto indice = [&](int colonne, int ligne) { return size_t(ligne - 1) * a.m_colonnes + colonne - 1; };
    for (int c = 0; c < p.NombreCases(); ++c)
        a.m_lettres[indice(p.Colonne(c), p.Ligne(c))] = p.Masque(c);

    a.m_places.resize(p.NombreEmplacements());
    for (int e = 0; e < p.NombreEmplacements(); ++e) {
        EtatPlace &place = a.m_places[e];
        place.place = p.Place(e);
        // A dead place counts as having no candidate whatever number the propagation holds for it.
        place.nombre = p.Mort(e) ? 0 : p.Nombre(e);
        if (place.nombre > 0) {
            place.debut = p.Debut(e);
            // Copies blocks Debut up to Fin; debut keeps the offset, so bit b of stored block k
            // stands for word (debut + k) * 64 + b.
            place.blocs.assign(p.Candidats(e) + p.Debut(e), p.Candidats(e) + p.Fin(e));
        }
        if (place.nombre > 0)
            place.croisements = Croisements(p, e);
        // Judged on typed letters alone, so a place can be dead through its crossings yet still
        // possible here.
        const bool possible = MotPossible(p, e, index);
        for (int i = 0; i < place.place.longueur; ++i) {
            const size_t k = indice(place.place.Colonne(i), place.place.Ligne(i));
            // Each direction has its own array, so a cell crossed both ways keeps both places.
            a.m_emplacementPar[int(place.place.sens)][k] = e;
            if (place.nombre == 0)
                a.m_lettres[k] = 0;
            // Only the typed cells of such a place are flagged, not its free ones.
            if (!possible && p.Fixee(p.CaseDe(e, i)))
                a.m_sansMot[k] = true;
        }
    }
    return a;
}

quint32 AnalyseGrille::Lettres(int colonne, int ligne) const
{
    // Outside the grid reads like a cell in no place: every letter.
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return Propagation::ToutesLettres;
    return m_lettres[size_t(ligne - 1) * m_colonnes + colonne - 1];
}

bool AnalyseGrille::LettreSansMot(int colonne, int ligne) const
{
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return false;
    return m_sansMot[size_t(ligne - 1) * m_colonnes + colonne - 1];
}

int AnalyseGrille::EmplacementPar(int colonne, int ligne, Sens sens) const
{
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return -1;
    return m_emplacementPar[int(sens)][size_t(ligne - 1) * m_colonnes + colonne - 1];
}

QList<int> AnalyseGrille::Candidats(int e, int maximum) const
{
    QList<int> mots;
    const EtatPlace &place = m_places[e];
    // Walks set bits upward, clearing the lowest each step: with debut 2, bit 5 of the first
    // stored block gives number 133. Stops once `maximum` numbers are collected.
    for (size_t b = 0; b < place.blocs.size() && mots.size() < maximum; ++b)
        for (quint64 m = place.blocs[b]; m && mots.size() < maximum; m &= m - 1)
            mots.append(int((place.debut + b) * 64) + std::countr_zero(m));
    return mots;
}

QList<int> AnalyseGrille::SansMot() const
{
    QList<int> places;
    // Places come in their index order.
    for (int e = 0; e < NombreEmplacements(); ++e)
        if (m_places[e].nombre == 0)
            places.append(e);
    return places;
}

QList<int> AnalyseGrille::Restes(int e, const IndexMots &index, const QList<int> &numeros) const
{
    const EtatPlace &place = m_places[e];
    // Per crossing, its candidates by the letter they hold at the crossed cell.
    std::vector<std::array<int, 26>> nombres(place.croisements.size());
    for (size_t k = 0; k < place.croisements.size(); ++k) {
        const Croisement &croisement = place.croisements[k];
        const EtatPlace &croisee = m_places[croisement.croisee];
        // Letters outside the crossing's mask keep a count of 0.
        nombres[k].fill(0);
        // A crossing place with no candidate leaves every letter at 0.
        if (croisee.nombre == 0)
            continue;
        for (quint32 m = croisement.lettres; m; m &= m - 1) {
            const int lettre = std::countr_zero(m);
            const quint64 *ensemble = index.Ensemble(croisee.place.longueur, croisement.positionCroisee,
                                                     char('A' + lettre));
            int n = 0;
            // Counts the crossing's candidates holding that letter at the crossed position; the
            // index set is read from block debut on to line up with the stored blocks, and a null
            // set counts 0.
            for (size_t b = 0; ensemble && b < croisee.blocs.size(); ++b)
                n += std::popcount(croisee.blocs[b] & ensemble[croisee.debut + int(b)]);
            nombres[k][size_t(lettre)] = n;
        }
    }
    QList<int> restes;
    restes.reserve(numeros.size());
    for (const int numero : numeros) {
        const QByteArrayView mot = index.Mot(place.place.longueur, numero);
        int reste = -1;
        for (size_t k = 0; k < place.croisements.size(); ++k) {
            // The candidate's letter at the crossed cell; anything outside A–Z scores 0.
            const int lettre = mot[place.croisements[k].position] - 'A';
            const int nombre = lettre >= 0 && lettre < 26 ? nombres[k][size_t(lettre)] : 0;
            // Keeps the smallest count over crossings, so counts 12 and 3 give 3; with no crossing
            // it stays -1.
            reste = reste < 0 ? nombre : std::min(reste, nombre);
        }
        restes.append(reste);
    }
    return restes;
}
