#pragma once

#include "ModeleGrille.h"

#include <QList>

class CasesGrille;

// The cells whose text differs between two grids of the same size, in reading order, each with
// its text in `apres`: what turns `avant` into `apres` as one undoable step.
QList<ChangementCase> ChangementsEntre(const CasesGrille &avant, const CasesGrille &apres);
