#pragma once

#include <functional>
#include <string>
#include <unordered_set>

class QByteArrayView;
class QString;

// The written forms of a Hunspell dictionary (a .dic with its .aff beside it, in UTF-8):
// its stems and the forms its prefix and suffix rules make of them. Blind expansion makes
// false words (a rule's flags applied where the dictionary's other rules forbid them), so
// every form is asked of the dictionary itself, through libhunspell, one checker a core;
// forms that cannot be a word of the lists (a hyphen, an apostrophe, more than 15 letters)
// are dropped first, as are duplicates, since asking is the slow part.
class FormesHunspell
{
public:
    // What the dictionary says of a form. A form made several ways is an Entree or a Flexion
    // if one way makes it so, and has each of the other natures only if every way has it.
    enum Nature : unsigned char {
        // The entry itself, or a verb's infinitive.
        Entree = 1,
        // A form made by an affix rule.
        Flexion = 2,
        // Imperfect subjunctive; passé simple in the first or second plural.
        Rare = 4,
        // An entry whose case is kept as written (kg, cm).
        Symbole = 8,
        // A Roman numeral, or an entry written as an abbreviation: a capital after its first
        // letter or a superscript letter (IIe, iiᵉ, Mᵐᵉ).
        Abregee = 16,
        // The first singular made to be followed by -je (chimè-je): no spelling alone, and rare.
        Enclitique = 32,
        // A plural made the English way (babies, sandwiches, gentlemen) by the class of loanwords
        // that also take the French -s (babys): the dictionary's class is the one with a y → ies rule.
        Anglaise = 64,
    };
    // A form, and its natures.
    using Forme = std::function<void(QByteArrayView, unsigned char)>;
    using Progression = std::function<void(int)>;

    // Gives each accepted form, in UTF-8, in the order the dictionary makes them; forms already
    // known (from earlier sources) are words whatever the dictionary says and are not asked.
    // Raises the file-open error or a French error naming the file that is not UTF-8.
    static void Lire(const QString &dic, const std::unordered_set<std::string> &connues, const Forme &forme,
                     const Progression &progression);
};
