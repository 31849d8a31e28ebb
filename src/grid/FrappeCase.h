#pragma once

#include <QString>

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
