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
    QList<int> debuts;         // where each clue starts in that line, in characters
};

struct DefinitionsLues
{
    bool conformes = false;
    QString ecart;        // when not: what departs from the shape, in French
    int ligneEcart = 0;   // the line of the text where it does, 0 for a part missing at the end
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

// One difference between the text and the grid: its French text, what it points at, and what it
// adds to the counts.
struct ConstatDefinitions
{
    QString texte;
    int ligneTexte = 0;        // the line of the text it is about, from 1; 0 for none
    int debut = 0;             // in that line, the clue still to write…
    int longueur = 0;          // … and its length; 0 for the whole line
    std::optional<Emplacement> emplacement;   // a line missing from the text: its first word
    bool horsModele = false;   // the text does not follow the shape
    int aEcrire = 0;           // clues still to write: placeholders, and words without a clue
    int definitionsEnTrop = 0;
    int lignesEnTrop = 0;      // lines for rows or columns without words, lines written twice
};

// The differences between the text and the grid, one per finding: a text that does not follow the
// shape, lines missing, lines with more or fewer clues than words, lines for rows or columns
// without words, lines written twice, clues still to write. Empty when all is in order.
QList<ConstatDefinitions> VerifierDefinitions(const CasesGrille &grille, const QString &texte);

// The findings counted, in French: "48 définitions à écrire, 2 lignes en trop".
QString BilanDefinitions(const QList<ConstatDefinitions> &constats);
