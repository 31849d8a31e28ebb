#pragma once

#include "core/CasesGrille.h"

#include <QList>
#include <QString>
#include <QStringList>

// The clue text laid out as French papers print it: "HORIZONTALEMENT:", one line per row that holds
// a word, labelled as the grid labels its rows, one clue per word separated by " – "; then
// "VERTICALEMENT:" and one line per column, labelled by its number.

inline const QString TitreHorizontalement = QStringLiteral("HORIZONTALEMENT:");
inline const QString TitreVerticalement = QStringLiteral("VERTICALEMENT:");
// What stands for a clue not yet written.
inline const QString DefinitionAEcrire = QStringLiteral("…");
inline const QString SeparateurDefinitions = QStringLiteral(" – ");

// One line of the clue text: a row (across words) or a column (down words) and its words in order.
struct LigneModele
{
    Sens sens = Sens::Horizontal;
    int numero = 0;        // the row or the column, from 1
    QString etiquette;     // "C", "III" or "7"
    QList<Emplacement> mots;
};

// The lines the grid calls for, rows first, each with at least one word.
QList<LigneModele> LignesModele(const CasesGrille &grille, bool romains);

// The text of those lines with the clues given word by word, in the order of `lignes` and of their
// words; a missing or empty clue is written as the placeholder.
QString ComposerDefinitions(const QList<LigneModele> &lignes, const QList<QStringList> &definitions);

// The template to insert: every clue a placeholder.
QString ModeleDefinitions(const CasesGrille &grille, bool romains);
