#pragma once

#include <QByteArrayView>

// The score of a word of the lists, from 0 (a word no solver would want in a grid) to 100
// (a word everybody knows). It weighs what is known of the word's written forms:
//  - what the dictionary says of them: a dictionary entry (or a verb's infinitive) rather than
//    an inflection; an inflection that is a rare verb form (imperfect subjunctive, passé simple
//    in the first or second plural); a symbol, unit or abbreviation;
//  - which sources give it: a word list and the dictionary both, or only one of them; a word
//    the dictionary does not know, when it is among the sources, is mostly an English word or
//    a misspelling, and no frequency lifts it (subtitles are full of English);
//  - how often its forms are met in everyday French, summed over the forms that fold to it. That
//    weighs most: a word met at all (50 and over) ranks above every word that is not (under 50),
//    but for rare verb forms, which stay low however often met.
// Symbols, units and abbreviations, and words without a vowel (CM, KG, CF, VS), take the lowest
// band whatever the rest says: they stay in the lists but a fill should never want them.
class NoteMot
{
public:
    static constexpr int Max = 100;

    enum Bande { TresFaible, Faible, Correcte, Haute };

    struct Indices
    {
        // Occurrences of the word's forms in the frequency table, summed.
        qint64 occurrences = 0;
        // Met in a plain word list.
        bool liste = false;
        // A dictionary was among the sources: without one, nothing is known of the forms.
        bool dictionnaire = true;
        // One of its forms is a dictionary entry itself, or a verb's infinitive.
        bool entree = false;
        // One of its forms is an inflection the dictionary's rules make.
        bool flexion = false;
        // Every inflection it comes from is a rare verb form.
        bool formeRare = false;
        // Every dictionary form of it is a symbol, a unit, an abbreviation or a Roman numeral.
        bool abreviation = false;
    };

    // mot: the word in capitals A–Z.
    static int Calculer(QByteArrayView mot, const Indices &indices);
    // Haute from 70, Correcte from 40, Faible from 20, TresFaible below.
    static Bande BandeDe(int note);
};
