/*
 * Lists the cells that Delete blanks in a selection, for the caller to apply.
 */
#include "ViderSelection.h"

#include "core/CasesGrille.h"

QList<ChangementCase> ViderSelection(const CasesGrille &cases, const QRect &selection)
{
    // The selection is clipped to the grid: in a 5×5 grid, QRect(0, 0, 3, 3) becomes columns and
    // rows 1 to 2. With no overlap, the loops never run.
    const QRect dedans = selection & QRect(1, 1, cases.Colonnes(), cases.Lignes());
    QList<ChangementCase> changements;
    for (int ligne = dedans.top(); ligne <= dedans.bottom(); ++ligne)
        for (int colonne = dedans.left(); colonne <= dedans.right(); ++colonne) {
            const QString &texte = cases.Case(colonne, ligne);
            // A space, as Delete and a double click leave in one cell.
            if (!texte.isEmpty() && texte != u" " && !cases.EstNoire(colonne, ligne))
                changements.append({colonne, ligne, QStringLiteral(" ")});
        }
    return changements;
}
