#pragma once

#include <QString>

// The word-list folder, named here once for the program, the tools and the benchmarks: the main
// lists "N.bd", one for each word length from 2 to 15 letters, and the side files beside them.
struct DossierListes
{
    static constexpr int LongueurMinimale = 2;
    static constexpr int LongueurMaximale = 15;
    static constexpr int NombreListes = LongueurMaximale - LongueurMinimale + 1;

    // The folder's name, relative to the working directory (or to the folder a tool is given).
    static QString Nom() { return QStringLiteral("Bds"); }
    // The main list of one length, inside the folder.
    static QString Liste(int longueur) { return QStringLiteral("%1.bd").arg(longueur); }
    // The side files: proper nouns, abbreviations (never in a main list), the written forms of the words.
    static QString NomsPropres() { return QStringLiteral("noms-propres.txt"); }
    static QString Abreviations() { return QStringLiteral("abreviations.txt"); }
    static QString Formes() { return QStringLiteral("formes.txt"); }
    // Each word's score, "MOT;note", in the order of the main lists.
    static QString Notes() { return QStringLiteral("notes.txt"); }
};
