#pragma once

#include "core/CasesGrille.h"

#include <QList>

#include <atomic>
#include <chrono>
#include <vector>

class IndexMots;

// The constraints of a grid on the word index: each cell keeps the letters still possible (26 bits,
// A = bit 0), each word place its candidate words (a bitset over the words of its length). Places
// narrow cells and cells narrow places until nothing changes. Changes made after a mark can be
// undone back to it, which is what a search needs.
class Propagation
{
public:
    static constexpr quint32 ToutesLettres = (1u << 26) - 1;

    enum class Mode {
        // A place left without a word stops the propagation: the state is contradictory.
        Remplissage,
        // A place left without a word is set aside (dead) and the rest goes on narrowing, so one dead
        // end does not spread to the whole grid.
        Analyse
    };

    // Black cells are walls; a letter the user typed (lower case and accents folded) is fixed;
    // an empty cell or a space is free; any other character fits no word. `unMotUneFois`: a word
    // found for one place leaves the other places of its length, except places whose every letter
    // the user typed. `sources`: the lists whose words may be used, bit n for IndexMots::Source n;
    // `noteMin`: the lowest score a word may have.
    static constexpr quint32 TousLesMots = 0xFF;
    Propagation(const CasesGrille &grille, const IndexMots &index, Mode mode, bool unMotUneFois,
                quint32 sources = TousLesMots, int noteMin = 0);

    // Narrows until nothing changes; false on a contradiction (fill mode), or when stopped. Checks
    // `arret` and the deadline every few revisions.
    bool Propager();
    void FixerArret(const std::atomic<bool> *arret) { m_arret = arret; }
    void FixerEcheance(std::chrono::steady_clock::time_point echeance)
    {
        m_echeance = echeance;
        m_aEcheance = true;
    }
    bool Interrompue() const { return m_interrompue; }
    bool DelaiEcoule() const { return m_delaiEcoule; }

    // Keeps only one word (by its number in the index) in a place / removes one; the change is
    // propagated by the next Propager(). False when the place is left without a word.
    bool Affecter(int emplacement, int numero);
    bool Retirer(int emplacement, int numero);
    // Keeps only the letters of `masque` in a cell; false when none is left. Propagated by the next
    // Propager(), like the two above.
    bool Restreindre(int c, quint32 masque);

    struct Marque
    {
        size_t cases, emplacements, blocs, appliques, epoques;
    };
    Marque Marquer();
    void Revenir(const Marque &marque);

    // The grid's cells that belong to a word place, in reading order.
    int NombreCases() const { return int(m_cases.size()); }
    int Colonne(int c) const { return m_cases[c].colonne; }
    int Ligne(int c) const { return m_cases[c].ligne; }
    quint32 Masque(int c) const { return m_cases[c].masque; }
    bool Fixee(int c) const { return m_cases[c].fixee; }
    // The cell's letters as its text gave them, before any narrowing.
    quint32 MasqueInitial(int c) const { return m_cases[c].initial; }
    // The place through the cell in that direction, or -1.
    int EmplacementDe(int c, Sens sens) const { return m_cases[c].emplacements[int(sens)]; }
    // The cell's index, or -1 for a cell in no word place.
    int CaseEn(int colonne, int ligne) const;

    int NombreEmplacements() const { return int(m_emplacements.size()); }
    const Emplacement &Place(int e) const { return m_emplacements[e].place; }
    int Nombre(int e) const { return m_emplacements[e].nombre; }
    bool Mort(int e) const { return m_emplacements[e].mort; }
    bool Determine(int e) const { return m_emplacements[e].nombre == 1; }
    // Every letter of the place typed by the user.
    bool ToutFixe(int e) const { return m_emplacements[e].toutFixe; }
    int CaseDe(int e, int position) const { return m_casesDe[m_emplacements[e].premiereCase + position]; }
    // The candidates: `Blocs(longueur)` blocks, zero outside [Debut, Fin).
    const quint64 *Candidats(int e) const { return m_blocs.data() + m_emplacements[e].decalage; }
    int Debut(int e) const { return m_emplacements[e].debut; }
    int Fin(int e) const { return m_emplacements[e].fin; }
    // The first candidate's number, or -1.
    int PremierCandidat(int e) const;
    // How many candidates have `lettre` (0–25) at `position`.
    // `parmi`: only the words of that bitset over the place's length.
    int CompterLettre(int e, int position, int lettre, const quint64 *parmi = nullptr) const;
    // How many candidates are in `parmi`.
    int CompterParmi(int e, const quint64 *parmi) const;
    // How many times each place was left without a word since construction.
    int Echecs(int e) const { return m_emplacements[e].echecs; }

    const IndexMots &Index() const { return m_index; }

    // The letter mask of a cell's text: 0 for one that fits no word, every letter for a free cell.
    static quint32 MasqueDeTexte(const QString &texte, bool *fixee);

private:
    struct EtatCase
    {
        int colonne = 0, ligne = 0;
        quint32 masque = ToutesLettres;
        quint32 initial = ToutesLettres;
        quint32 epoque = 0;
        bool fixee = false;
        int emplacements[2] = {-1, -1};
    };
    struct EtatEmplacement
    {
        Emplacement place;
        int longueur = 0;
        int blocs = 0;
        qsizetype decalage = 0; // into m_blocs
        int premiereCase = 0;   // into m_casesDe and m_appliques
        int nombre = 0;
        int debut = 0, fin = 0;    // the blocks that may hold candidates
        bool supportAJour = false; // the cells already reflect the candidates
        bool uniciteFaite = false; // its one word removed from the other places
        bool mort = false;
        bool toutFixe = false;
        bool enFile = false;
        quint32 epoque = 0;
        int echecs = 0;
    };
    struct SauvegardeCase
    {
        int c;
        quint32 masque, epoque;
    };
    struct SauvegardeEmplacement
    {
        int e;
        int nombre, debut, fin;
        bool supportAJour, uniciteFaite, mort;
        quint32 epoque;
    };

    const quint64 *Ensemble(const EtatEmplacement &e, int position, int lettre) const
    {
        return m_ensembles[e.longueur][position * 26 + lettre];
    }
    void Sauver(int e);
    void SauverCase(int c);
    void Enfiler(int e);
    bool Reviser(int e);
    bool Echec(int e);
    void Recompter(EtatEmplacement &e);
    void AppliquerUnicite(int e);
    bool Arreter();

    const IndexMots &m_index;
    Mode m_mode;
    bool m_unMotUneFois;
    std::vector<EtatCase> m_cases;
    std::vector<int> m_caseEn; // by (ligne − 1) × colonnes + colonne − 1
    int m_colonnes = 0, m_lignes = 0;
    std::vector<EtatEmplacement> m_emplacements;
    std::vector<int> m_casesDe;
    std::vector<quint32> m_appliques; // per place and position: the cell letters already applied
    std::vector<quint64> m_blocs;
    // Per length (index 0–15 by length), per position × 26 + letter: the index's sets.
    std::vector<std::vector<const quint64 *>> m_ensembles;
    std::vector<std::vector<int>> m_parLongueur; // the places of each length
    std::vector<const char *> m_mots;            // per length: the words end to end
    // Per place, position and letter: the block where a candidate with that letter was last seen.
    // Only a hint, checked before a search, so never undone.
    std::vector<int> m_residus;

    std::vector<int> m_file;
    size_t m_tete = 0;

    // Undo: a change saves the previous state once per mark.
    quint32 m_epoque = 0;
    quint32 m_prochaineEpoque = 1;
    std::vector<quint32> m_epoques;
    std::vector<SauvegardeCase> m_pileCases;
    std::vector<SauvegardeEmplacement> m_pileEmplacements;
    std::vector<quint64> m_pileBlocs;
    std::vector<quint32> m_pileAppliques;

    const std::atomic<bool> *m_arret = nullptr;
    std::chrono::steady_clock::time_point m_echeance;
    bool m_aEcheance = false;
    bool m_interrompue = false;
    bool m_delaiEcoule = false;
    int m_compteur = 0;
};
