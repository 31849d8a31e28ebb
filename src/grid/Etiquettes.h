#pragma once

#include <QString>

// The label of column i (from 1) over the grid: i in decimal, no padding.
QString NumeroColonne(int colonne);

// The label of row j (from 1) beside the grid: A to Z, nothing past the 26th row.
// The labelling done at start-up writes row 9 as " I".
QString LettreLigne(int ligne, bool demarrage = false);
