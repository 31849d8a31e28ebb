#pragma once

#include <QtGlobal>

#include <vector>

// One direction of the grid control in pixels: the fixed cells first, then the scrollable ones
// from `premier` on, each `pas` pixels (cell plus grid line), within `etendue` pixels of view.
struct AxeGrille
{
    struct Portee
    {
        int indice;
        int position;
    };

    int nombre;
    int fixes;
    int premier;
    int pas;
    int etendue;

    int FixesMontrees() const;
    qint64 EtendueFixes() const;
    // Start of the cell's pitch, or -1 when it is not in view.
    int Position(int indice) const;
    // The cell under a pixel, or -1.
    int IndiceA(int pixel) const;
    // The cells in view, in drawing order.
    std::vector<Portee> Portees() const;
    // End of the last scrollable cell in view, clipped to the view.
    int FinDefilante() const;
    // The first scrollable cell to show so that `courant` is wholly in view, moving as little as
    // possible and leaving no empty room after the last cell when the others could fill it.
    int PremierAMontrer(int courant) const;
};
