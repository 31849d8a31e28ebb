#pragma once

#include "FormatGrille.h"

#include <QString>

// A grid file named on a command line, read whole. Raises the file-open error, the grid's own error
// for a size out of its bounds, and, for a file of another kind (a clue text, a picture, an empty
// file) whose last two lines are not the two counts, a French error that says so instead of the
// conversion error the window shows.
GrilleLue LireFichierGrille(const QString &chemin);
