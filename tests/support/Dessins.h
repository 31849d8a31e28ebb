#pragma once

// Grids and word lists drawn as text, as the tests write them.
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "dictionary/IndexMots.h"

#include <QStringList>

#include <functional>

// Rows separated by '/', '#' a black cell, '.' an empty cell, any other character the cell's text.
inline CasesGrille GrilleDessinee(const QString &dessin)
{
    const QStringList lignes = dessin.split(u'/');
    CasesGrille grille(int(lignes.first().size()), int(lignes.size()));
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < lignes[l].size(); ++c) {
            const QChar car = lignes[l][c];
            grille.FixerCase(c + 1, l + 1, car == u'#' ? CaseNoire : car == u'.' ? QString() : QString(car));
        }
    return grille;
}

// The same drawing back from a grid.
inline QString DessinDe(const CasesGrille &grille)
{
    QStringList lignes;
    for (int l = 1; l <= grille.Lignes(); ++l) {
        QString ligne;
        for (int c = 1; c <= grille.Colonnes(); ++c)
            ligne += grille.EstNoire(c, l)          ? QStringLiteral("#")
                   : grille.Case(c, l).isEmpty() ? QStringLiteral(".")
                                                 : grille.Case(c, l);
        lignes << ligne;
    }
    return lignes.join(u'/');
}

// Words separated by spaces, all of the main list.
inline IndexMots IndexDe(const QString &mots)
{
    IndexMots index;
    for (const QString &mot : mots.split(u' ', Qt::SkipEmptyParts))
        index.Ajouter(mot.toLatin1(), IndexMots::Principale);
    index.Terminer();
    return index;
}

// What the logic knows of each cell, one group of text a cell: groups separated by ' ' in a row,
// rows by '/'.
inline QString DessinParCase(const CasesGrille &grille, const std::function<QString(int, int)> &groupe)
{
    QStringList lignes;
    for (int l = 1; l <= grille.Lignes(); ++l) {
        QStringList groupes;
        for (int c = 1; c <= grille.Colonnes(); ++c)
            groupes << groupe(c, l);
        lignes << groupes.join(u' ');
    }
    return lignes.join(u'/');
}

// The letters of a mask of 26 bits (bit 0 for A), in alphabetical order.
inline QString LettresDuMasque(quint32 masque)
{
    QString lettres;
    for (int lettre = 0; lettre < 26; ++lettre)
        if (masque >> lettre & 1)
            lettres += QChar(u'A' + lettre);
    return lettres;
}
