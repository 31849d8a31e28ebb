/*
 * Pure text rules for the cell editor: Taper appends or replaces, and Effacer drops one character,
 * counting a surrogate pair as one.
 */
#include "FrappeCase.h"

QString FrappeCase::Taper(const QString &cellule, bool enCours, const QString &tape)
{
    return enCours ? cellule + tape : tape;
}

QString FrappeCase::Effacer(const QString &cellule)
{
    const bool paire = cellule.size() >= 2 && cellule.back().isLowSurrogate()
        && cellule.at(cellule.size() - 2).isHighSurrogate();
    QString texte = cellule;
    texte.chop(paire ? 2 : 1);
    return texte;
}
