#pragma once

// How many playable columns and rows a grid may have, whatever sets its size (the size controls
// or a grid file). The size controls give 3 to 45 columns and 3 to 26 rows; sizes typed past them
// are taken up to these bounds. One playable cell is the least a cursor can stand on; 200 leaves
// room far beyond any crossword while keeping every whole-grid operation (emptying, saving,
// drawing) to at most 40 000 cells.
inline constexpr int ColonnesMinimum = 1;
inline constexpr int ColonnesMaximum = 200;
inline constexpr int LignesMinimum = 1;
inline constexpr int LignesMaximum = 200;

// Raise the French error for a number of playable columns or rows outside the bounds.
void VerifierNombreColonnes(int colonnes);
void VerifierNombreLignes(int lignes);
