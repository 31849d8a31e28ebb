#pragma once

// Numbered lines for the word-list box tests, shared by the text model's table test (which links
// the logic library alone) and the widget's test: Qt Core only, header only.
#include <QByteArray>

// Each line is "Lnnnnn" and CR LF.
constexpr qsizetype LongueurLigne = 8;

// n lines "L00000", "L00001"… ended by CR LF.
inline QByteArray Lignes(int n)
{
    QByteArray texte;
    for (int i = 0; i < n; ++i)
        texte += "L" + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
    return texte;
}
