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
    // A form, and whether it is a symbol (kg, cm: an entry whose case is kept as written).
    using Forme = std::function<void(QByteArrayView, bool)>;
    using Progression = std::function<void(int)>;

    // Gives each accepted form, in UTF-8, in the order the dictionary makes them, but for
    // those already known (from earlier sources), which are words whatever the dictionary says.
    // Raises the file-open error or a French error naming the file that is not UTF-8.
    static void Lire(const QString &dic, const std::unordered_set<std::string> &connues, const Forme &forme,
                     const Progression &progression);
};
