// Any bytes as a grid file: read as "Ouvre ExMot" reads it, then written back as "Sauve Mot"
// writes it and read again.
#include "core/BornesGrille.h"
#include "core/Exception.h"
#include "core/TexteFichier.h"
#include "files/FormatGrille.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The load refuses larger files before reading them.
    if (qint64(size) > FormatGrille::TailleMaximale)
        return 0;
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    GrilleLue lu;
    try {
        lu = LireOctetsGrille(octets);
    } catch (const Exception &) {
        return 0;
    }
    const FormatGrille &grille = lu.grille;

    // An accepted grid is one the grid control can take, with one writable character per cell.
    const int colonnes = grille.ColCount - 1;
    const int lignes = grille.RowCount - 1;
    if (colonnes < ColonnesMinimum || colonnes > ColonnesMaximum || lignes < LignesMinimum || lignes > LignesMaximum)
        __builtin_trap();
    if (grille.Cases.size() != qsizetype(colonnes) * lignes)
        __builtin_trap();
    for (int row = 1; row < grille.RowCount; ++row)
        for (int col = 1; col < grille.ColCount; ++col) {
            const QString cellule = grille.Case(col, row);
            if (cellule.size() != 1 || FormatGrille::Caractere(cellule) != cellule[0])
                __builtin_trap();
        }

    // Saved as the program saves it, the grid reads back cell for cell.
    const QByteArray ecrit = OctetsGrille(grille.Cellules(), lu.encodage).octets;
    if (ecrit.size() > FormatGrille::TailleMaximale)
        __builtin_trap();
    try {
        const FormatGrille relu = LireOctetsGrille(ecrit).grille;
        if (relu.ColCount != grille.ColCount || relu.RowCount != grille.RowCount || relu.Cases != grille.Cases)
            __builtin_trap();
    } catch (const Exception &) {
        __builtin_trap();
    }
    return 0;
}
