/*
 * Scans `avant`'s size in reading order and records each cell whose text differs, together with
 * `apres`'s text for that cell.
 */
#include "ChangementsEntre.h"

#include "CasesGrille.h"

QList<ChangementCase> ChangementsEntre(const CasesGrille &avant, const CasesGrille &apres)
{
    QList<ChangementCase> changements;
    for (int l = 1; l <= avant.Lignes(); ++l)
        for (int c = 1; c <= avant.Colonnes(); ++c)
            if (apres.Case(c, l) != avant.Case(c, l))
                changements.append({c, l, apres.Case(c, l)});
    return changements;
}
