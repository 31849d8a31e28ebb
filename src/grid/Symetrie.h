#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// How a black cell placed or removed is repeated elsewhere in the grid while drawing it.
enum class Symetrie {
    Aucune,
    // Around the centre of the grid: (c, l) and (colonnes + 1 − c, lignes + 1 − l).
    Centrale,
    // Left and right: (c, l) and (colonnes + 1 − c, l).
    Horizontale,
    // Top and bottom: (c, l) and (c, lignes + 1 − l).
    Verticale
};

// The cell and the cells that mirror it (columns and rows from 1), without repeats: one cell when
// it is its own mirror, as the centre of an odd grid.
QList<QPoint> CasesSymetriques(int colonne, int ligne, int colonnes, int lignes, Symetrie symetrie);

// The name kept in the settings and taken on the command line ("aucune", "centrale", "horizontale",
// "verticale"), and back; none for any other text.
QString NomSymetrie(Symetrie symetrie);
std::optional<Symetrie> SymetrieNommee(const QString &nom);
