#pragma once

#include "core/CasesGrille.h"

#include <QList>

#include <atomic>
#include <optional>

class IndexMots;
struct ProgresRemplissage;

struct OptionsRemplissage
{
    bool unMotUneFois = true;
    // The lists whose words may be used: bit n for IndexMots::Source n.
    quint32 sources = 0xFF;
    // Orders the words tried: one seed, one fill; "Varier" passes a new one each time.
    quint64 graine = 0;
    // 0: no limit.
    qint64 tempsMaxMs = 0;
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
};

// Fills the free cells of a grid with words of the index: never changes a black cell or a letter
// already there, and returns a grid only when every word through the zone is a word of the index.
ResultatRemplissage Remplir(const CasesGrille &grille, const IndexMots &index, const OptionsRemplissage &options);
