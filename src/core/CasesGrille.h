#pragma once

#include <QList>
#include <QString>

#include <optional>

// The playable cells of a grid as plain values: what the document holds and what the analysis, the
// fill, the clue template and the export read. Columns and rows count from 1, as on the grid control
// (its label column and row are 0); a cell holds the text the grid shows: the empty string, a space,
// the black cell or one character.
enum class Sens { Horizontal, Vertical };

// A word's place: its first cell, its direction and its length (2 or more).
struct Emplacement
{
    Sens sens = Sens::Horizontal;
    int colonne = 1;
    int ligne = 1;
    int longueur = 0;

    // The i-th cell of the word, from 0.
    int Colonne(int i) const { return sens == Sens::Horizontal ? colonne + i : colonne; }
    int Ligne(int i) const { return sens == Sens::Vertical ? ligne + i : ligne; }
    bool operator==(const Emplacement &) const = default;
};

class CasesGrille
{
public:
    CasesGrille() = default;
    CasesGrille(int colonnes, int lignes);   // every cell the empty string

    int Colonnes() const { return m_colonnes; }
    int Lignes() const { return m_lignes; }

    const QString &Case(int colonne, int ligne) const;
    void FixerCase(int colonne, int ligne, const QString &texte);
    bool EstNoire(int colonne, int ligne) const;

    // The word through a cell: the run of two or more non-black cells that holds it in that
    // direction; none for a black cell or a single cell between black cells or edges.
    std::optional<Emplacement> EmplacementPar(int colonne, int ligne, Sens sens) const;

    // Every word of the grid: the rows top to bottom, each left to right, then the columns left
    // to right, each top to bottom.
    QList<Emplacement> Emplacements() const;

    bool operator==(const CasesGrille &) const = default;

private:
    int Indice(int colonne, int ligne) const { return (ligne - 1) * m_colonnes + (colonne - 1); }

    int m_colonnes = 0;
    int m_lignes = 0;
    QList<QString> m_cases;
};
