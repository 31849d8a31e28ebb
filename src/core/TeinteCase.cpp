#include "TeinteCase.h"

#include "CasesGrille.h"

#include <bit>

Teinte TeinteCase(const CasesGrille &cases, int colonne, int ligne, quint32 lettres)
{
    if (colonne < 1 || ligne < 1 || colonne > cases.Colonnes() || ligne > cases.Lignes()
        || cases.EstNoire(colonne, ligne))
        return Teinte::Aucune;
    if (lettres == 0)
        return Teinte::SansLettre;
    // A typed letter is the only one of its cell: only free cells are worth a warning.
    const QString &texte = cases.Case(colonne, ligne);
    const bool libre = texte.isEmpty() || texte == QStringLiteral(" ");
    return libre && std::popcount(lettres) <= 2 ? Teinte::PeuDeLettres : Teinte::Aucune;
}
