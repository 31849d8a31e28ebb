#pragma once

#include <QString>

// Long lines broken so that none is longer than a bound, for a text that an editor lays out whole
// line by line. A line is broken at its last space within the bound, the space giving way to the
// line break; only a run of characters with no space in the bound is broken inside a word.
struct CoupureLignes
{
    QString texte;
    qsizetype lignesCoupees = 0;  // lines of the input that had to be broken
    qsizetype premiereLigne = 0;  // the first of them, counted from 1; 0 when none
    qsizetype dansUnMot = 0;      // breaks made inside a word, for want of a space

    // `texte` has "\n" between lines. `avant` and `apres` are characters that stay on the first
    // and on the last line, before and after the text (a paste into a line): they count towards
    // the bound but are not part of the result, and are never broken themselves.
    static CoupureLignes Couper(QStringView texte, qsizetype longueur, qsizetype avant = 0, qsizetype apres = 0);

    // What was done, in French, or an empty text when nothing was: the breaks of the lines (of a
    // paste when `colle`), and the end left out past `total` characters when `laisses` is not 0.
    QString Avis(qsizetype longueur, bool colle, qsizetype total = 0, qsizetype laisses = 0) const;
};
