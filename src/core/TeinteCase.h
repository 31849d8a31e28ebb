#pragma once

#include <QtGlobal>

class CasesGrille;

// What the assistant's analysis says of a cell, shown as its background.
enum class Teinte { Aucune, SansLettre, PeuDeLettres };

// The tint of a playable cell whose possible letters are `lettres` (bit n for the letter 'A' + n):
// no letter fits, or a free cell where only one or two do. Black cells and cells outside the grid
// have none.
Teinte TeinteCase(const CasesGrille &cases, int colonne, int ligne, quint32 lettres);
