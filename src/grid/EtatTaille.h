#pragma once

#include <QString>
#include <QStringList>

// What a size change, "Nouveau" or a load leave besides the grid document, which no count tells:
// the counts last applied from the size controls (a load does not write them), and the texts of the
// label strips (a load does not relabel; the start-up labelling writes row 9 as " I", a later one "I").
struct EtatTaille
{
    qint32 nbColonnes = 0;
    qint32 nbLignes = 0;
    QStringList numeros;   // strip cells from column 1
    QStringList lettres;   // strip cells from row 1
    bool operator==(const EtatTaille &) const = default;
};
