#pragma once

#include "core/CasesGrille.h"
#include "grid/Symetrie.h"

#include <QStringList>

// The theme words a setter wants in the grid, placed before the fill goes around them.
struct PlacementThemes
{
    CasesGrille grille;
    QStringList places;    // as written in the grid, in capitals
    QStringList nonPlaces; // as given

    // Places as many of the words as it can, longest first, across or down: each on cells that are
    // empty or already hold its letters, crossing the letters there where it can, with a black cell
    // (and its mirrors) closing it where it does not reach an edge. Accents are taken off; a word
    // of other characters than letters, shorter than 2 or longer than the grid, or with no room
    // left, is not placed. Blank lines are skipped.
    static PlacementThemes Placer(const CasesGrille &grille, const QStringList &mots, Symetrie symetrie);
};
