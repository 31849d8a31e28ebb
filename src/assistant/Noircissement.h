#pragma once

#include "assistant/StatistiquesGrille.h"
#include "core/CasesGrille.h"
#include "grid/Symetrie.h"

#include <atomic>

class IndexMots;

// What a "Remplir et noircir" running on another thread shows of itself; read at any time.
struct ProgresNoircissement
{
    std::atomic<int> noires{-1};    // black cells of the best grid so far, −1 before the first
    std::atomic<int> moyenne10{-1}; // its mean score × 10
    std::atomic<int> essais{0};     // fills tried
    std::atomic<int> propositions{0}; // distinct grids kept so far when several are asked
};

struct OptionsNoircissement
{
    // The default cap: 14 % of the cells, what a "correct" grid does not exceed.
    static int NoiresParDefaut(int colonnes, int lignes) { return colonnes * lignes * 14 / 100; }

    int noiresMax = -1; // −1: NoiresParDefaut
    // White cells alone in their row or column: allowed, as French grids do, but capped.
    int casesSeulesMax = 2;
    Symetrie symetrie = Symetrie::Aucune;
    // Words the index scores under the floor are used only when no grid without them is found in
    // the first quarter of the time (PlancherSeulMs when there is no time limit): large grids need
    // the rest to find one with every word.
    int plancher = 0;
    static constexpr qint64 PlancherSeulMs = 30000;
    // Grids to keep: any two differ in at least DifferenceMinimale of the words the search wrote.
    int propositions = 1;
    quint32 sources = 0xFF; // as OptionsRemplissage::sources
    quint64 graine = 0;
    qint64 tempsMaxMs = 60000; // 0: until stopped or `objectif` is reached
    // Ends at the first grid with at most this many black cells; −1: only when no cell could be
    // made white again (the setter's own black cells).
    int objectif = -1;
    const std::atomic<bool> *arret = nullptr;
    ProgresNoircissement *progres = nullptr;
};

struct GrilleNoircie
{
    CasesGrille grille;
    int noires = 0;
    double moyenne = -1; // of the index's scores
};

struct ResultatNoircissement
{
    enum Fin { Termine, Arrete, TempsEcoule };
    Fin fin = Termine;
    // The best grid found, even when stopped: fewest black cells, then the best mean score.
    bool trouve = false;
    CasesGrille grille;
    int noires = 0;
    double moyenne = -1; // of the index's scores
    int essais = 0;
    // The grids kept, best first: the one above, then up to `propositions` − 1 others.
    QList<GrilleNoircie> grilles;
};

// Fills a grid completely while placing black cells: keeps every black cell and letter already
// there, adds black cells (with their mirrors) where the fill runs out of words, then takes black
// cells away again while a fill still exists. Within the caps: at most noiresMax black cells, at
// most casesSeulesMax single white cells, one white region, no word twice, no word under the floor
// unless none is found without. The last fifth of the time, or a short while once the goal is
// reached, goes to refilling the patterns kept for a better mean score.
ResultatNoircissement RemplirEtNoircir(const CasesGrille &grille, const IndexMots &index,
                                       const OptionsNoircissement &options);

// Whether a grid's pattern keeps within the caps above (the letters are not read).
bool MotifPermis(const CasesGrille &grille, int noiresMax, int casesSeulesMax);
