/*
 * Keeps a grid's cells and the candidate words of its word places consistent with each other, and
 * can undo its changes for a backtracking search. The constructor numbers the covered cells in
 * reading order, builds one candidate bitset per place from the index, filtered by list and score,
 * and queues every place. Affecter, Retirer and Restreindre change the state and queue the places
 * concerned; Propager then drains that FIFO queue through Reviser, which first narrows a place by
 * its cells' letters and then narrows its cells by its candidates' letters, queuing the crossing
 * places. Before masks or candidates change, Sauver or SauverCase push the old state once per
 * mark, so Revenir can pop back to what Marquer recorded; changes made while no mark is open are
 * never saved.
 */
#include "Propagation.h"

#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <algorithm>
#include <bit>

// Counting bits is most of the work: where the processor has an instruction for it, use it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define CARRIX_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define CARRIX_POPCNT
#endif

namespace {

// Letters of a mask, lowest first.
template <typename F> void PourChaqueLettre(quint32 masque, F &&f)
{
    // Calls f with the index of each set bit and then clears that bit, so 0b101 gives f(0) then
    // f(2), A then C; a mask of 0 makes no call.
    while (masque) {
        f(std::countr_zero(masque));
        masque &= masque - 1;
    }
}

} // namespace

// Returns the bit of the single letter the text holds, reading the first character of its NFD form
// so that é gives E, bit 4; `fixee` is false only for a blank text.
quint32 Propagation::MasqueDeTexte(const QString &texte, bool *fixee)
{
    *fixee = false;
    // Spaces around a letter are ignored, and a text of spaces alone counts as a free cell.
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return ToutesLettres;
    *fixee = true;
    // É, à, ç… count as their letter: the lists hold capitals without accents.
    const QString base = t.left(1).normalized(QString::NormalizationForm_D);
    const char16_t u = QChar(base[0]).toUpper().unicode();
    // Only a one-character text gives a letter; "AB" or "1" give 0, a fixed cell that no word
    // fits.
    if (u >= u'A' && u <= u'Z' && t.size() == 1)
        return 1u << (u - u'A');
    return 0;
}

Propagation::Propagation(const CasesGrille &grille, const IndexMots &index, Mode mode, bool unMotUneFois,
                         quint32 sources, int noteMin)
    : m_index(index), m_mode(mode), m_unMotUneFois(unMotUneFois), m_colonnes(grille.Colonnes()),
      m_lignes(grille.Lignes())
{
    const QList<Emplacement> places = grille.Emplacements();
    // -1 marks every cell outside all places, black or not; the loop below first sets covered
    // cells to 0.
    m_caseEn.assign(size_t(m_colonnes) * m_lignes, -1);
    m_ensembles.resize(IndexMots::LongueurMaximum + 1);
    m_parLongueur.resize(IndexMots::LongueurMaximum + 1);
    m_mots.resize(IndexMots::LongueurMaximum + 1, nullptr);

    // Cells in reading order, whatever the order of the places.
    for (const Emplacement &p : places)
        for (int i = 0; i < p.longueur; ++i)
            m_caseEn[size_t(p.Ligne(i) - 1) * m_colonnes + p.Colonne(i) - 1] = 0;
    // Each covered cell gets the next index into m_cases, so m_caseEn maps a grid position to that
    // index.
    for (int l = 1; l <= m_lignes; ++l)
        for (int c = 1; c <= m_colonnes; ++c) {
            int &n = m_caseEn[size_t(l - 1) * m_colonnes + c - 1];
            if (n < 0)
                continue;
            n = int(m_cases.size());
            EtatCase etat;
            etat.colonne = c;
            etat.ligne = l;
            // The mask starts at what the text allows: one letter, all 26, or 0; `initial` keeps
            // this value for MasqueInitial.
            etat.masque = etat.initial = MasqueDeTexte(grille.Case(c, l), &etat.fixee);
            m_cases.push_back(etat);
        }

    m_emplacements.reserve(places.size());
    for (const Emplacement &p : places) {
        EtatEmplacement e;
        e.place = p;
        e.longueur = p.longueur;
        // A place's cells sit together from premiereCase in m_casesDe, each with an m_appliques
        // entry set to every letter, so the first revision filters by each cell's full mask.
        e.premiereCase = int(m_casesDe.size());
        e.toutFixe = true;
        const int numero = int(m_emplacements.size());
        for (int i = 0; i < p.longueur; ++i) {
            const int c = CaseEn(p.Colonne(i), p.Ligne(i));
            m_casesDe.push_back(c);
            m_appliques.push_back(ToutesLettres);
            // The cell records this place for its direction; Restreindre and Reviser use this to
            // find the places to queue.
            m_cases[c].emplacements[int(p.sens)] = numero;
            e.toutFixe = e.toutFixe && m_cases[c].fixee;
        }
        // A length the index does not cover gets no words, so the first revision finds the place
        // empty and calls Echec.
        const bool connue = p.longueur >= IndexMots::LongueurMinimum && p.longueur <= IndexMots::LongueurMaximum;
        const int nombre = connue ? index.Nombre(p.longueur) : 0;
        e.blocs = connue ? index.Blocs(p.longueur) : 0;
        e.decalage = qsizetype(m_blocs.size());
        m_blocs.resize(m_blocs.size() + e.blocs, 0);
        int permis = 0;
        // Word n is kept when its list's bit is set in `sources`, or every list is allowed, and
        // its score reaches noteMin; a noteMin of 0 or below keeps every score.
        for (int n = 0; n < nombre; ++n)
            if ((sources == TousLesMots || (sources >> index.SourceDe(p.longueur, n) & 1))
                && (noteMin <= 0 || index.Note(p.longueur, n) >= noteMin)) {
                // Word n is bit n % 64 of block n / 64: word 130 lands in block 2, bit 2.
                m_blocs[e.decalage + n / 64] |= quint64(1) << (n % 64);
                ++permis;
            }
        e.nombre = permis;
        e.debut = 0;
        // The range covers every word of the index, even blocks the filters left empty; Recompter
        // trims it once a cell narrows the place. 130 words give fin = 3.
        e.fin = nombre ? (nombre + 63) / 64 : 0;
        if (nombre) {
            auto &ensembles = m_ensembles[p.longueur];
            // The per-letter sets depend only on the length, so they are fetched once, for the
            // first place of that length, and shared.
            if (ensembles.empty()) {
                ensembles.resize(size_t(p.longueur) * 26);
                for (int i = 0; i < p.longueur; ++i)
                    for (int lettre = 0; lettre < 26; ++lettre)
                        ensembles[i * 26 + lettre] = index.Ensemble(p.longueur, i, char('A' + lettre));
            }
            m_parLongueur[p.longueur].push_back(numero);
            // Reviser reads letter i of word k at k × length + i from this pointer.
            m_mots[p.longueur] = index.Mot(p.longueur, 0).data();
        }
        m_emplacements.push_back(e);
    }
    // Every hint starts at block 0; every place is then queued, so the first Propager revises all
    // of them.
    m_residus.assign(m_casesDe.size() * 26, 0);
    for (int e = 0; e < NombreEmplacements(); ++e)
        Enfiler(e);
}

// Positions are 1-based; a position outside the grid and a cell in no place both give -1.
int Propagation::CaseEn(int colonne, int ligne) const
{
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return -1;
    return m_caseEn[size_t(ligne - 1) * m_colonnes + colonne - 1];
}

// Scans only [debut, fin), because blocks outside that range are zero; the result is the lowest
// word number.
int Propagation::PremierCandidat(int e) const
{
    const EtatEmplacement &etat = m_emplacements[e];
    const quint64 *bits = Candidats(e);
    for (int b = etat.debut; b < etat.fin; ++b)
        if (bits[b])
            return b * 64 + std::countr_zero(bits[b]);
    return -1;
}

// With GCC on x86-64, CARRIX_POPCNT builds this function with and without the popcnt instruction,
// and the variant to run is picked when the program loads.
CARRIX_POPCNT int Propagation::CompterLettre(int e, int position, int lettre, const quint64 *parmi) const
{
    const EtatEmplacement &etat = m_emplacements[e];
    if (etat.mort || etat.nombre == 0)
        return 0;
    const quint64 *bits = Candidats(e);
    const quint64 *ensemble = Ensemble(etat, position, lettre);
    int n = 0;
    if (parmi)
        for (int b = etat.debut; b < etat.fin; ++b)
            n += std::popcount(bits[b] & ensemble[b] & parmi[b]);
    else
        for (int b = etat.debut; b < etat.fin; ++b)
            n += std::popcount(bits[b] & ensemble[b]);
    return n;
}

CARRIX_POPCNT int Propagation::CompterParmi(int e, const quint64 *parmi) const
{
    const EtatEmplacement &etat = m_emplacements[e];
    if (etat.mort)
        return 0;
    const quint64 *bits = Candidats(e);
    int n = 0;
    for (int b = etat.debut; b < etat.fin; ++b)
        n += std::popcount(bits[b] & parmi[b]);
    return n;
}

// Records the stack sizes, pushes the current epoch and moves to a fresh one. Epochs only grow, so
// a state tagged under an earlier mark never matches the new epoch and is saved again at its next
// change.
Propagation::Marque Propagation::Marquer()
{
    const Marque marque{m_pileCases.size(), m_pileEmplacements.size(), m_pileBlocs.size(), m_pileAppliques.size(),
                        m_epoques.size()};
    m_epoques.push_back(m_epoque);
    m_epoque = m_prochaineEpoque++;
    return marque;
}

// Pops saves newest first. Sauver pushed each place's blocks and applied masks in the same order
// as its record, so popping (fin − debut) blocks and `longueur` masks per record keeps the stacks
// aligned.
void Propagation::Revenir(const Marque &marque)
{
    while (m_pileCases.size() > marque.cases) {
        const SauvegardeCase &s = m_pileCases.back();
        m_cases[s.c].masque = s.masque;
        m_cases[s.c].epoque = s.epoque;
        m_pileCases.pop_back();
    }
    while (m_pileEmplacements.size() > marque.emplacements) {
        const SauvegardeEmplacement &s = m_pileEmplacements.back();
        EtatEmplacement &e = m_emplacements[s.e];
        // Outside the saved range the blocks were already zero and only ever lose bits.
        const size_t n = size_t(s.fin - s.debut);
        std::copy(m_pileBlocs.end() - n, m_pileBlocs.end(), m_blocs.begin() + e.decalage + s.debut);
        m_pileBlocs.resize(m_pileBlocs.size() - n);
        std::copy(m_pileAppliques.end() - e.longueur, m_pileAppliques.end(), m_appliques.begin() + e.premiereCase);
        m_pileAppliques.resize(m_pileAppliques.size() - e.longueur);
        e.nombre = s.nombre;
        e.debut = s.debut;
        e.fin = s.fin;
        e.supportAJour = s.supportAJour;
        e.uniciteFaite = s.uniciteFaite;
        e.mort = s.mort;
        e.epoque = s.epoque;
        m_pileEmplacements.pop_back();
    }
    // Each place record owns exactly its blocks and masks, so all the stacks reach the mark's
    // sizes together.
    Q_ASSERT(m_pileBlocs.size() == marque.blocs && m_pileAppliques.size() == marque.appliques);
    // Back in the outer epoch, restored states carry the epoch they had before, so a state already
    // saved under the outer mark is not saved twice.
    m_epoque = m_epoques[marque.epoques];
    m_epoques.resize(marque.epoques);
    // The pending queue is dropped and its places unflagged, so they can be queued again after the
    // undo.
    for (size_t i = m_tete; i < m_file.size(); ++i)
        m_emplacements[m_file[i]].enFile = false;
    m_file.clear();
    m_tete = 0;
}

// Saves nothing while no mark is open (epoch 0) and nothing twice in one epoch: the first save
// after a mark holds the state to come back to.
void Propagation::Sauver(int numero)
{
    EtatEmplacement &e = m_emplacements[numero];
    if (m_epoque == 0 || e.epoque == m_epoque)
        return;
    m_pileEmplacements.push_back({numero, e.nombre, e.debut, e.fin, e.supportAJour, e.uniciteFaite, e.mort, e.epoque});
    const quint64 *bits = m_blocs.data() + e.decalage;
    m_pileBlocs.insert(m_pileBlocs.end(), bits + e.debut, bits + e.fin);
    const auto appliques = m_appliques.begin() + e.premiereCase;
    m_pileAppliques.insert(m_pileAppliques.end(), appliques, appliques + e.longueur);
    e.epoque = m_epoque;
}

// Follows the same rule as Sauver, for one cell's mask and epoch.
void Propagation::SauverCase(int c)
{
    EtatCase &etat = m_cases[c];
    if (m_epoque == 0 || etat.epoque == m_epoque)
        return;
    m_pileCases.push_back({c, etat.masque, etat.epoque});
    etat.epoque = m_epoque;
}

// `enFile` keeps a place in the queue only once; dead places are not queued until an undo clears
// `mort`.
void Propagation::Enfiler(int e)
{
    EtatEmplacement &etat = m_emplacements[e];
    if (etat.enFile || etat.mort)
        return;
    etat.enFile = true;
    m_file.push_back(e);
}

// Moves debut up and fin down past zero blocks, then recounts. If every block is zero, debut ==
// fin and nombre is 0.
CARRIX_POPCNT void Propagation::Recompter(EtatEmplacement &e)
{
    const quint64 *bits = m_blocs.data() + e.decalage;
    while (e.debut < e.fin && !bits[e.debut])
        ++e.debut;
    while (e.fin > e.debut && !bits[e.fin - 1])
        --e.fin;
    int n = 0;
    for (int b = e.debut; b < e.fin; ++b)
        n += std::popcount(bits[b]);
    e.nombre = n;
}

// `echecs` is never undone, so it counts failures across the whole search. In fill mode the
// failure stops Propager; in analysis mode the place is saved, marked dead and emptied, and
// returning true lets propagation go on.
bool Propagation::Echec(int numero)
{
    EtatEmplacement &e = m_emplacements[numero];
    ++e.echecs;
    if (m_mode == Mode::Remplissage)
        return false;
    Sauver(numero);
    e.mort = true;
    e.nombre = 0;
    return true;
}

// Clears the range, then sets the single bit back only if the word was still a candidate; the
// range shrinks to that word's block. A word already gone empties the place and goes to Echec.
bool Propagation::Affecter(int numero, int mot)
{
    Sauver(numero);
    EtatEmplacement &e = m_emplacements[numero];
    quint64 *bits = m_blocs.data() + e.decalage;
    const int bloc = mot / 64;
    const quint64 bit = quint64(1) << (mot % 64);
    const bool present = bloc >= e.debut && bloc < e.fin && (bits[bloc] & bit);
    std::fill(bits + e.debut, bits + e.fin, 0);
    if (!present) {
        e.nombre = 0;
        e.fin = e.debut;
        return Echec(numero);
    }
    bits[bloc] = bit;
    e.debut = bloc;
    e.fin = bloc + 1;
    e.nombre = 1;
    e.supportAJour = false;
    Enfiler(numero);
    return true;
}

// Removing a word that is not a candidate changes nothing and saves nothing.
bool Propagation::Retirer(int numero, int mot)
{
    EtatEmplacement &e = m_emplacements[numero];
    quint64 *bits = m_blocs.data() + e.decalage;
    const int bloc = mot / 64;
    const quint64 bit = quint64(1) << (mot % 64);
    if (bloc < e.debut || bloc >= e.fin || !(bits[bloc] & bit))
        return true;
    Sauver(numero);
    bits[bloc] &= ~bit;
    --e.nombre;
    e.supportAJour = false;
    if (e.nombre == 0)
        return Echec(numero);
    Enfiler(numero);
    return true;
}

// A mask that removes no letter does nothing. Otherwise both places through the cell are queued,
// and they find the lost letters by comparing the mask with m_appliques when they are revised.
bool Propagation::Restreindre(int c, quint32 masque)
{
    EtatCase &etat = m_cases[c];
    if ((etat.masque & masque) == etat.masque)
        return true;
    SauverCase(c);
    etat.masque &= masque;
    for (int e : etat.emplacements)
        if (e >= 0)
            Enfiler(e);
    return etat.masque != 0;
}

// Runs when the place has exactly one candidate. That word is cleared directly from the bits of
// every other place of the same length that still holds it, skipping places the user fully typed
// and dead places.
void Propagation::AppliquerUnicite(int numero)
{
    Sauver(numero);
    m_emplacements[numero].uniciteFaite = true;
    // This is the place's only candidate, because Reviser calls this only when nombre is 1.
    const int mot = PremierCandidat(numero);
    for (int autre : m_parLongueur[m_emplacements[numero].longueur]) {
        if (autre == numero || m_emplacements[autre].toutFixe || m_emplacements[autre].mort)
            continue;
        // Retirer enqueues it, and a place left empty is found when it is revised.
        EtatEmplacement &e = m_emplacements[autre];
        const int bloc = mot / 64;
        if (bloc < e.debut || bloc >= e.fin || !(Candidats(autre)[bloc] & (quint64(1) << (mot % 64))))
            continue;
        Sauver(autre);
        m_blocs[e.decalage + bloc] &= ~(quint64(1) << (mot % 64));
        --e.nombre;
        e.supportAJour = false;
        Enfiler(autre);
    }
}

// Once m_interrompue is set it stays set, so every later Propager with a queued place returns
// false at once.
bool Propagation::Arreter()
{
    if (m_arret && m_arret->load(std::memory_order_relaxed))
        m_interrompue = true;
    // Reading the clock costs more than a revision: not at every one.
    if (m_aEcheance && ++m_compteur % 32 == 0 && std::chrono::steady_clock::now() >= m_echeance)
        m_delaiEcoule = m_interrompue = true;
    return m_interrompue;
}

// The queue is FIFO: m_tete advances instead of erasing entries, and places queued during a
// revision are appended and handled in the same loop.
bool Propagation::Propager()
{
    while (m_tete < m_file.size()) {
        const int e = m_file[m_tete++];
        m_emplacements[e].enFile = false;
        // On failure or stop, the rest of the queue is dropped and unflagged, and the state stays
        // as far as narrowing got.
        if (m_interrompue || Arreter() || !Reviser(e)) {
            for (size_t i = m_tete; i < m_file.size(); ++i)
                m_emplacements[m_file[i]].enFile = false;
            m_file.clear();
            m_tete = 0;
            return false;
        }
    }
    m_file.clear();
    m_tete = 0;
    return true;
}

CARRIX_POPCNT bool Propagation::Reviser(int numero)
{
    EtatEmplacement &e = m_emplacements[numero];
    // A dead place is left as it is and does not fail again.
    if (e.mort)
        return true;
    if (e.nombre == 0)
        return Echec(numero);
    quint64 *bits = m_blocs.data() + e.decalage;
    quint32 *appliques = m_appliques.data() + e.premiereCase;
    const int *cases = m_casesDe.data() + e.premiereCase;

    // Cells narrow the place: only the letters a cell lost since last time cost work, by the
    // shorter of the letters kept or the letters removed.
    bool change = false;
    for (int i = 0; i < e.longueur; ++i) {
        const quint32 avant = appliques[i];
        const quint32 garde = m_cases[cases[i]].masque & avant;
        // `appliques[i]` holds the letters the candidates already agree with, so only the letters
        // lost since then need work.
        if (garde == avant)
            continue;
        Sauver(numero);
        const quint32 retire = avant & ~garde;
        // Example: 3 letters kept and 20 removed gives 3 passes, over the kept letters' sets; 20
        // kept and 2 removed gives 2 passes, over the removed ones. A tie goes to the kept
        // letters.
        const int passes = std::min(std::popcount(garde), std::popcount(retire));
        // Word by word costs about nombre steps; set by set costs about blocks × passes. With 40
        // candidates in 10 blocks and 3 passes, 80 < 30 is false, so the sets are used.
        if (e.nombre * 2 < (e.fin - e.debut) * passes) {
            // Few candidates: look at each word rather than at every block.
            const char *mots = m_mots[e.longueur];
            for (int b = e.debut; b < e.fin; ++b)
                for (quint64 m = bits[b]; m; m &= m - 1) {
                    const int k = std::countr_zero(m);
                    // Clears the word when its letter at position i is not among the kept letters.
                    if (!(garde >> (mots[qsizetype(b * 64 + k) * e.longueur + i] - 'A') & 1))
                        bits[b] &= ~(quint64(1) << k);
                }
        } else {
            // A cell left with no letter gives 0 passes and lands here with no set: u stays 0, so
            // bits &= 0 clears every candidate.
            const bool parGardees = std::popcount(garde) == passes;
            const quint32 lettres = parGardees ? garde : retire;
            const quint64 *ensembles[26];
            int n = 0;
            PourChaqueLettre(lettres, [&](int l) { ensembles[n++] = Ensemble(e, i, l); });
            for (int b = e.debut; b < e.fin; ++b) {
                quint64 u = 0;
                for (int k = 0; k < n; ++k)
                    u |= ensembles[k][b];
                // The union of the kept letters' sets is what stays; the union of the removed
                // letters' sets is what goes.
                bits[b] &= parGardees ? u : ~u;
            }
        }
        // Set only after the filtering, so the next revision compares against exactly these
        // letters.
        appliques[i] = garde;
        change = true;
    }
    if (change) {
        // Runs once for all positions, only when a bit may have been cleared; it rebuilds both the
        // count and the range.
        Recompter(e);
        e.supportAJour = false;
        if (e.nombre == 0)
            return Echec(numero);
    }
    if (e.supportAJour)
        return true;

    // The place narrows its cells: the letters its candidates have at each position.
    quint32 support[IndexMots::LongueurMaximum] = {};
    // Few candidates: read their letters; many: look for one word per letter, from where one
    // was last seen.
    if (e.nombre <= 4 * (e.fin - e.debut) + 32) {
        // Example threshold: a range of 10 blocks reads words directly up to 72 candidates.
        const char *mots = m_mots[e.longueur];
        for (int b = e.debut; b < e.fin; ++b)
            for (quint64 m = bits[b]; m; m &= m - 1) {
                const char *mot = mots + qsizetype(b * 64 + std::countr_zero(m)) * e.longueur;
                for (int i = 0; i < e.longueur; ++i)
                    support[i] |= 1u << (mot[i] - 'A');
            }
    } else {
        // For each letter a cell still allows, the hinted block is tried first. A hit there skips
        // the scan; a miss scans from debut and moves the hint to the block found.
        int *residus = m_residus.data() + qsizetype(e.premiereCase) * 26;
        for (int i = 0; i < e.longueur; ++i)
            PourChaqueLettre(m_cases[cases[i]].masque, [&](int l) {
                const quint64 *ensemble = Ensemble(e, i, l);
                int &residu = residus[i * 26 + l];
                // A hint may be stale, so it is trusted only when the block is in range and still
                // holds such a word.
                if (residu >= e.debut && residu < e.fin && (bits[residu] & ensemble[residu])) {
                    support[i] |= 1u << l;
                    return;
                }
                for (int b = e.debut; b < e.fin; ++b)
                    if (bits[b] & ensemble[b]) {
                        support[i] |= 1u << l;
                        residu = b;
                        break;
                    }
            });
    }
    // Saved before supportAJour and this place's applied masks change.
    Sauver(numero);
    e.supportAJour = true;
    for (int i = 0; i < e.longueur; ++i) {
        const int c = cases[i];
        // Every candidate already fits the cell masks, so while nombre > 0 each cell keeps at
        // least one letter here.
        const quint32 masque = m_cases[c].masque & support[i];
        // The new mask is recorded as applied, so narrowing the cell here does not make this place
        // filter itself again.
        appliques[i] = masque;
        if (masque == m_cases[c].masque)
            continue;
        SauverCase(c);
        m_cases[c].masque = masque;
        // Only the place in the cell's other slot, the one crossing this place, is queued; this
        // place already agrees with the new mask.
        const int croise = m_cases[c].emplacements[e.place.sens == Sens::Horizontal ? 1 : 0];
        if (croise >= 0)
            Enfiler(croise);
    }
    // A place that has just come down to one word removes that word from the other places of its
    // length. This happens once per state, because uniciteFaite is saved and undone with the
    // place.
    if (m_unMotUneFois && e.nombre == 1 && !e.uniciteFaite)
        AppliquerUnicite(numero);
    return true;
}
