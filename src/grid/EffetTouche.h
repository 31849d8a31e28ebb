#pragma once

#include "OptionsSaisie.h"

#include <QString>

#include <functional>
#include <optional>

// What a key does in the grid: its press to the text of the cell being typed into (FrappeCase),
// its release to the current cell and the cursor (RelacherTouche).

// What a key press does to the text of the current cell while it is typed into: the first
// character typed replaces the cell's text and later ones append, until the cursor moves;
// Backspace takes off the last character, one outside the Basic Multilingual Plane whole.
struct FrappeCase
{
    // The cell's text after `tape` is typed; `enCours` once something was typed into this cell.
    static QString Taper(const QString &cellule, bool enCours, const QString &tape);
    // The cell's text after Backspace.
    static QString Effacer(const QString &cellule);
};

// What releasing a key in the grid does to the current cell and to the cursor.
struct EffetTouche
{
    enum class Avance { Aucune, Colonne, Ligne };

    std::optional<QString> texte;   // the text written into the current cell, if any
    Avance avance = Avance::Aucune; // which coordinate of the current cell changes, if any
    int vers = 0;                   // its new value
};

// Whether the cell (colonne, ligne) is black, for the options that look past the current cell.
using EstCaseNoire = std::function<bool(int colonne, int ligne)>;

// The release of the key `touche` (a Qt key code: 65 to 90 for the letter keys A to Z) while the current cell
// (colonne, ligne) holds `texte`, in a grid of colCount × rowCount cells counting the fixed ones.
// sensEcriture 1 writes left to right, any other value top to bottom. `caseNoire` is read only when
// options.sauterCasesNoires is set.
EffetTouche RelacherTouche(const QString &texte, int touche, int sensEcriture, int colonne, int ligne,
                           int colCount, int rowCount, const OptionsSaisie &options = {},
                           const EstCaseNoire &caseNoire = {});

// The plain capital A to Z of a letter, with its accent or cedilla taken off (é → E, Ç → C, a → A);
// none for anything else, letters that are no accented Latin letter included (œ, ß, ø).
std::optional<QChar> CapitaleSansAccent(QChar c);

// Where the cursor goes along one coordinate after a letter at `depuis`, its cells running from 1
// to count − 1: the next one, or at the last the one before, so that typing on alternates between
// the last two; none when that would be the label column or row. With `sauter`, black cells in the
// way are passed over in the same direction; none when only black cells are left that way.
std::optional<int> CaseSuivante(int depuis, int count, bool sauter, const std::function<bool(int)> &estNoire);
