#pragma once

#include "core/DossierListes.h"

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

    static constexpr int LongueurMinimum = DossierListes::LongueurMinimale;
    static constexpr int LongueurMaximum = DossierListes::LongueurMaximale;
    // The score of a word nobody scored: in the low fair band's reach, below the words a solver
    // knows, above the rare forms, so a fill prefers scored words without banning the rest.
    static constexpr int NoteParDefaut = 30;
    static constexpr int NoteMaximum = 100;

    // A word in capitals A–Z; other lengths are ignored, a word already there is kept once (its
    // first source and score). Words keep their order of arrival within their length.
    // A word with any other character than A–Z is ignored too. `note`: 0–100, clamped.
    void Ajouter(QByteArrayView mot, Source source, int note = NoteParDefaut);
    // Builds the sets once every word is in.
    // Duplicates are dropped here, so numbers and counts hold from then on; words may be added
    // after it, and it is called again.
    void Terminer();

    int Nombre(int longueur) const;
    // 64-bit blocks of a set of words of that length.
    int Blocs(int longueur) const;
    QByteArrayView Mot(int longueur, int numero) const;
    Source SourceDe(int longueur, int numero) const;
    // The word's score, 0–100: as given to Ajouter, NoteParDefaut when none was.
    int Note(int longueur, int numero) const;
    // The words of that length with `lettre` ('A'–'Z') at `position` (from 0).
    // Null for a length, position or letter outside the index. Bits past the last word are 0.
    const quint64 *Ensemble(int longueur, int position, char lettre) const;

    // The words of that length from that list, as a set like those above; null as Ensemble is.
    const quint64 *EnsembleSource(int longueur, Source source) const;

    // The letters a word holds, as bit 0 for A … bit 25 for Z: a quick first sieve for anagrams.
    quint32 Lettres(int longueur, int numero) const;

    // Every word of every length.
    qsizetype NombreTotal() const;
    // Bytes held by the words, their sources and the sets.
    qsizetype Memoire() const;

private:
    struct ParLongueur
    {
        QByteArray mots;       // the words end to end, `longueur` bytes each, no separator
        QByteArray sources;    // one Source per word
        QByteArray notes;      // one score per word
        QList<quint64> sets;   // (position × 26 + letter) × blocs
        QList<quint32> lettres;
        QList<quint64> parSource;   // source × blocs
        int nombre = 0;
        int blocs = 0;
    };

    const ParLongueur *Longueur(int longueur) const;

    std::array<ParLongueur, LongueurMaximum - LongueurMinimum + 1> m_longueurs;
};
