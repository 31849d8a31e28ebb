#pragma once

#include <QString>

// The label of column i (from 1) over the grid: i in decimal, no padding.
QString NumeroColonne(int colonne);

// The label of row j (from 1) beside the grid: A to Z, nothing past the 26th row.
// The labelling done at start-up writes row 9 as " I".
QString LettreLigne(int ligne, bool demarrage = false);

// A whole number from 1 to 3999 in Roman numerals ("XIV"); the empty string outside.
QString NombreRomain(int nombre);

// The label of row j in a clue text: its letter as beside the grid (A to Z, then AA, AB… for the
// rows the strip leaves unlabelled), or its Roman numeral when `romains` is set.
QString EtiquetteLigne(int ligne, bool romains);
