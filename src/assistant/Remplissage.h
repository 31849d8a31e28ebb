#pragma once

#include "assistant/RapportRemplissage.h"
#include "core/CasesGrille.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <optional>

class IndexMots;
struct ProgresRemplissage;

struct OptionsRemplissage
{
    // The floor the dialog and carrix-remplir start from: a word under it is one most solvers
    // would not know (see the help page's table of scores).
    static constexpr int NoteMinimaleParDefaut = 50;

    bool unMotUneFois = true;
    // The lists whose words may be used: bit n for IndexMots::Source n.
    quint32 sources = 0xFF;
    // Orders the words tried: one seed, one fill; "Varier" passes a new one each time.
    quint64 graine = 0;
    // The floor: no word scored under it unless the grid has no fill without; 0: none.
    int noteMin = 0;
    // Words tried after the others of about their score: what earlier proposals used.
    QList<QByteArray> eviter;
    // 0: no limit.
    qint64 tempsMaxMs = 0;
    // With a floor, a fill that needed words under it is bettered for at most this long after it is
    // found, and within four fifths of the time limit.
    qint64 reparationMaxMs = 3000;
    // The cells that may be written, by (ligne − 1) × colonnes + colonne − 1; empty: the whole grid.
    // The words through them are completed in thought, so what is written still fits every crossing.
    QList<bool> zone;
    const std::atomic<bool> *arret = nullptr;
    ProgresRemplissage *progres = nullptr;
};

struct ResultatRemplissage
{
    enum Issue { Rempli, Impossible, TempsEcoule, Arrete };
    Issue issue = Impossible;
    // When filled: the grid with a letter in every free cell of the zone; the rest as given.
    CasesGrille grille;
    // When not: the word place that ran out of words most often.
    std::optional<Emplacement> echec;
    long long retours = 0;
    int relances = 0;
    // When filled: its quality against the floor; words under it are named there.
    RapportRemplissage rapport;
};

// Fills the free cells of a grid with words of the index: never changes a black cell or a letter
// already there, and returns a grid only when every word through the zone is a word of the index.
// Candidates are tried best score first, with chance only among near-equal scores. With a floor, the
// search first uses only the words at or over it; when that finds nothing within a bounded effort
// (and half the time limit), it uses every word, each place trying all words at or over the floor
// before any under it, the places left with the fewest of those first; the fill found is then
// bettered part by part, never with more words under the floor, for reparationMaxMs and up to four
// fifths of the time limit.
ResultatRemplissage Remplir(const CasesGrille &grille, const IndexMots &index, const OptionsRemplissage &options);

// Up to `nombre` fills of which any two differ in at least DifferenceMinimale of the words the fill
// wrote, best first (RapportRemplissage::MeilleurQue). Fewer when the grid has no more in the
// attempts made, the time limit or "Arrêter"; none found: one result that tells why.
static constexpr double DifferenceMinimale = 0.3;
QList<ResultatRemplissage> Proposer(const CasesGrille &grille, const IndexMots &index,
                                    const OptionsRemplissage &options, int nombre);
