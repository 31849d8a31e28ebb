#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

class CasesGrille;
struct Emplacement;

// A slot of the grid and the search: what the slot asks for, and a found word written into it.

// The pattern of a slot: a cell holding one letter gives that letter (as its capital), any other
// cell `?`.
QString MotifEmplacement(const CasesGrille &cases, const Emplacement &emplacement);

// The slot's cells once `mot` (capitals A–Z) is written in: a cell that already holds the word's
// letter keeps its text, the others get the letter. A word of another length, or one that another
// letter already in the slot contradicts, raises a French error and nothing is written.
QList<QString> CasesAvecMot(const CasesGrille &cases, const Emplacement &emplacement, QByteArrayView mot);
