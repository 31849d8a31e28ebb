#pragma once

#include <QList>
#include <QString>

#include <array>

// The letters of an anagram search: the letters given, and the jokers (`?`) that stand for any
// letter. Letters of any case and accent count as their capital, a ligature as its two letters;
// spaces are left out.
struct Tirage
{
    std::array<quint8, 26> lettres{};
    int jokers = 0;
    int longueur = 0;
    QString erreur;   // empty when the text made a draw

    static Tirage Lire(const QString &texte);
};
