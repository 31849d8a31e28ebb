#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>

// The words of the lists by length, with, for every length, position and letter, the set of the
// words that have that letter there, as bitsets over the words' numbers: the words that fit a
// pattern are the AND of a few sets, and a slot's candidates narrow the same way.
class IndexMots
{
public:
    enum Source : quint8 { Principale, NomsPropres, Abreviations };

    static constexpr int LongueurMinimum = 2;
    static constexpr int LongueurMaximum = 15;

    // A word in capitals A–Z; other lengths are ignored, a word already there is kept once (its
    // first source). Words keep their order of arrival within their length.
    void Ajouter(QByteArrayView mot, Source source);
    // Builds the sets once every word is in.
    void Terminer();

    int Nombre(int longueur) const;
    // 64-bit blocks of a set of words of that length.
    int Blocs(int longueur) const;
    QByteArrayView Mot(int longueur, int numero) const;
    Source SourceDe(int longueur, int numero) const;
    // The words of that length with `lettre` ('A'–'Z') at `position` (from 0).
    const quint64 *Ensemble(int longueur, int position, char lettre) const;
};
