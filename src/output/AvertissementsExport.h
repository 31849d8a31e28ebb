#pragma once

#include <QStringList>

class CasesGrille;

// What a setter may not mean to publish, in French, one finding a line: clues still holding the
// template's "…" (when the clues are exported), white cells still empty (when the solution is).
// Empty when there is nothing to say.
QStringList AvertissementsExport(const CasesGrille &grille, const QString &definitions, bool avecDefinitions,
                                 bool avecSolution);
