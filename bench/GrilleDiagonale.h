#pragma once

// The large grid of the analysis benchmarks: 45 × 26 with black cells on a diagonal pattern, so
// that both ways hold words of 2 to 7 letters.
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"

namespace bench {

inline CasesGrille GrilleDiagonale()
{
    CasesGrille grille(45, 26);
    for (int l = 1; l <= 26; ++l)
        for (int c = 1; c <= 45; ++c)
            if ((c + 3 * l) % 8 == 0)
                grille.FixerCase(c, l, CaseNoire);
    return grille;
}

} // namespace bench
