#pragma once

#include <QString>

#include <optional>

class CasesGrille;
struct Emplacement;

// Where a clue chosen in the workbench goes in the clue text: on the template line of its word, in
// place of the word's placeholder ("…"), or after the clue already written there; never over it.
struct PlaceDefinition
{
    int ligne = 0;     // the line of the text, from 0
    int colonne = 0;   // in that line, in characters
    int remplaces = 0; // characters replaced there: the placeholder's, or none
    QString texte;     // what goes there

    // None when the text does not follow the template, or has no line for the word's row or
    // column: the clue then goes at the editor's cursor.
    static std::optional<PlaceDefinition> Trouver(const CasesGrille &grille, const QString &texte,
                                                  const Emplacement &place, const QString &definition);
};
