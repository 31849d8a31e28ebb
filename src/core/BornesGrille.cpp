/*
 * Raises the French size error when a column or row count falls outside the bounds in
 * BornesGrille.h. The message quotes the count and the allowed range. Counts inside the bounds
 * return without effect.
 */
#include "BornesGrille.h"

#include "Exception.h"

void VerifierNombreColonnes(int colonnes)
{
    if (colonnes < ColonnesMinimum || colonnes > ColonnesMaximum)
        throw Exception(QStringLiteral("Nombre de colonnes impossible : %1. La grille peut avoir de %2 à %3 colonnes")
                            .arg(colonnes)
                            .arg(ColonnesMinimum)
                            .arg(ColonnesMaximum));
}

void VerifierNombreLignes(int lignes)
{
    if (lignes < LignesMinimum || lignes > LignesMaximum)
        throw Exception(QStringLiteral("Nombre de lignes impossible : %1. La grille peut avoir de %2 à %3 lignes")
                            .arg(lignes)
                            .arg(LignesMinimum)
                            .arg(LignesMaximum));
}
