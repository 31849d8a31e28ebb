#pragma once

#include <QString>
#include <QStringList>

// What a size change shows besides the cells, so that undoing it shows all of it again: the grid's
// counts (label column and row included), the texts of the size controls, the counts the form keeps,
// and the texts of the label strips (the start-up labelling writes row 9 as " I", a later one "I").
struct EtatTaille
{
    int colCount = 0;
    int rowCount = 0;
    QString hor;
    QString ver;
    qint32 nbColonnes = 0;
    qint32 nbLignes = 0;
    QStringList numeros;   // strip cells from column 1
    QStringList lettres;   // strip cells from row 1
};
