#pragma once

#include "core/CasesGrille.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The ipuz exchange file (JSON, version 2, kind crossword) that other crossword programs read.

// A grid read from an ipuz file.
struct GrilleIpuz
{
    CasesGrille cases;
    QString definitions;          // template-shaped from the file's clues, else its notes
    QString titre;
    QStringList avertissements;   // what the file held that Carrix cannot show (bars, circles…)
};

// The largest grid read, as a grid file may hold.
inline constexpr int IpuzCotesMaximum = 200;

// The grid with its solution and standard numbering; the clues word by word, each with its French
// label, when the clue text follows the template for this grid, otherwise the clue text as notes.
QByteArray EcrireIpuz(const CasesGrille &grille, const QString &definitions, const QString &titre);

// Reads a crossword: blocks become black cells, solution letters capitals without accents, clues the
// template-shaped clue text. Raises a French error for a file that is not JSON, not a crossword,
// larger than 200 × 200, malformed, or whose cells hold more than one letter (rebus).
GrilleIpuz LireIpuz(const QByteArray &octets);
