#pragma once

#include "ModeleDefinitions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CasesGrille;

// Reading a clue text back against the grid, when it follows the template's shape.

// One labelled line of the text: "D. Clue one – Clue two".
struct LigneDefinitions
{
    QString etiquette;
    QStringList definitions;   // none for a label alone ("A-", "A.")
    int numeroTexte = 0;       // the line of the text, from 1
};

struct DefinitionsLues
{
    bool conformes = false;
    QString ecart;   // when not: what departs from the shape, in French
    QList<LigneDefinitions> horizontalement;
    QList<LigneDefinitions> verticalement;
};

// The two headings in order, with nothing but blank lines before the first; under
// "HORIZONTALEMENT:" lines labelled by capitals (letters or Roman numerals), under
// "VERTICALEMENT:" lines labelled by numbers. A label ends with "." or "-"; clues are separated by
// a dash between spaces (–, — or -). Blank lines are allowed anywhere.
DefinitionsLues LireDefinitions(const QString &texte);

// The clues word by word, when the text gives every line of the grid exactly its number of clues
// (placeholders included) and nothing else.
struct DefinitionsParMot
{
    bool romains = false;          // the rows are labelled I, II, III…
    QList<LigneModele> lignes;
    QList<QStringList> definitions;   // one list per line, one clue per word
};
std::optional<DefinitionsParMot> AssocierDefinitions(const CasesGrille &grille, const QString &texte);

// The differences between the text and the grid, in French, one per finding: a text that does not
// follow the shape, lines missing, lines with more or fewer clues than words, lines for rows or
// columns without words, lines written twice, clues still to write. Empty when all is in order.
QStringList VerifierDefinitions(const CasesGrille &grille, const QString &texte);
