#pragma once

#include "core/CasesGrille.h"
#include "core/TexteFichier.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The grid file as text ("\n" between lines): line 1 holds one character per playable cell, row by
// row and column by column within a row, with no separator; the last two lines hold the column and
// row counts of the grid control, label column and row included.
struct FormatGrille
{
    // The largest grid's text in any encoding (40 000 cells of up to 3 bytes in UTF-8), and little
    // enough for the work memo to take at once.
    static constexpr qint64 TailleMaximale = 128 * 1024;

    int ColCount = 0;
    int RowCount = 0;
    // (ColCount − 1) × (RowCount − 1) characters.
    QString Cases;

    // The cell's text as the grid gets it; col and row from 1.
    QString Case(int col, int row) const;

    // The text of a grid of these counts, each cell given by `cellule(col, row)`. The counts follow
    // the work memo's rule for adding a line, so a grid without playable cells ends with a line break.
    static QString Ecrire(int colCount, int rowCount, const std::function<QString(int col, int row)> &cellule);

    // Reads a file's text: the counts from its last two lines (a final line break not counting as a
    // line), the cells from the first line when it is not one of them. A first line that is too short
    // leaves the remaining cells empty (" "); characters past the last cell are ignored. Raises the
    // conversion error for a count that is not a whole number, the grid's own error for a size out of
    // its bounds, and a French error for fewer than two lines.
    static FormatGrille Lire(const QString &texte);

    // The one character a cell writes, so that line 1 always has one per cell: the first character
    // of its text, " " for an empty cell or a line break (which would end line 1), "?" for half of a
    // character beyond 16 bits (as the code page writes a character it lacks).
    static QChar Caractere(const QString &cellule);

    // The playable cells, as the grid holds them after a load.
    CasesGrille Cellules() const;
};

// A grid file's bytes read whole, as "Ouvre ExMot" reads them: the grid, the encoding the next save
// writes again, and the file's text (the work memo shows it).
struct GrilleLue
{
    FormatGrille grille;
    Encodage encodage = Encodage::Ansi;
    QString texte;
};
// Raises what FormatGrille::Lire raises.
GrilleLue LireOctetsGrille(const QByteArray &octets);

// A grid's file as "Sauve Mot" writes it when the grid file last read or saved was in `memorise`:
// its bytes, their encoding (to remember for the next save) and its text.
struct GrilleEcrite
{
    QByteArray octets;
    Encodage encodage = Encodage::Ansi;
    QString texte;
};
GrilleEcrite OctetsGrille(const CasesGrille &cases, Encodage memorise);
