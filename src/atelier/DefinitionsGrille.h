#pragma once

#include "atelier/BaseDefinitions.h"

#include <QList>
#include <QString>

class CasesGrille;

// The clues of a clue text matched to the words of its grid, as "Vérifier les définitions" reads
// the template: none when the text does not follow it line for line. A word with an empty cell
// and a clue still to write ("…") are left out.
QList<BaseDefinitions::Definition> DefinitionsGrille(const CasesGrille &grille, const QString &texte,
                                                     const QString &fichier, const QDateTime &date);
