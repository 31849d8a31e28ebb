/*
 * Turns the word through a cell, or a selected rectangle, into a mask with one flag per cell, row
 * by row, where cell (colonne, ligne) sits at (ligne - 1) × Colonnes + colonne - 1. When there is
 * nothing to fill, an Exception gives the user a French reason.
 */
#include "ZoneRemplissage.h"

#include "Exception.h"

#include <QRect>

QList<bool> ZoneMot(const CasesGrille &cases, int colonne, int ligne, Sens sens)
{
    const std::optional<Emplacement> place = cases.EmplacementPar(colonne, ligne, sens);
    if (!place)
        throw Exception(QStringLiteral("Aucun mot %1 ne passe par la case courante : rien à remplir")
                            .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
    QList<bool> cellules(cases.Colonnes() * cases.Lignes(), false);
    for (int i = 0; i < place->longueur; ++i)
        cellules[(place->Ligne(i) - 1) * cases.Colonnes() + place->Colonne(i) - 1] = true;
    return cellules;
}

QList<bool> ZoneSelection(const CasesGrille &cases, const QRect &selection)
{
    if (selection.isEmpty())
        throw Exception(QStringLiteral("Aucun rectangle sélectionné : faites glisser la souris sur la grille, ou "
                                       "Maj+clic depuis la case courante"));
    QList<bool> cellules(cases.Colonnes() * cases.Lignes(), false);
    // Rows and columns count from 1, and QRect's bottom and right are inclusive; the rectangle is
    // clipped to the grid, so left 0 to right 3 covers columns 1 to 3.
    for (int l = std::max(selection.top(), 1); l <= selection.bottom() && l <= cases.Lignes(); ++l)
        for (int c = std::max(selection.left(), 1); c <= selection.right() && c <= cases.Colonnes(); ++c)
            cellules[(l - 1) * cases.Colonnes() + c - 1] = true;
    return cellules;
}
