#pragma once

#include "CasesGrille.h"

#include <QList>

class QRect;

// The cells a fill may write, one flag a cell, row after row. Each raises a French error when
// there is nothing to fill.

// The word through a cell in a direction.
QList<bool> ZoneMot(const CasesGrille &cases, int colonne, int ligne, Sens sens);
// The cells of a rectangle of the grid (columns and rows from 1), the part outside the grid left out.
QList<bool> ZoneSelection(const CasesGrille &cases, const QRect &selection);
