#pragma once

#include "core/ModeleGrille.h"

#include <QList>
#include <QRect>

class CasesGrille;

// What Delete on a selected rectangle of cells (columns and rows from 1) writes: a space in each cell
// of it that holds something, black cells left as they are; the part outside the grid is ignored.
QList<ChangementCase> ViderSelection(const CasesGrille &cases, const QRect &selection);
