#pragma once

#include <QList>
#include <QStringView>

// The words of a paragraph of clues that a spelling check should ask about, cut the French way:
// an apostrophe (' ’ ʼ) or a hyphen between two letters keeps them in one word ("l’arbre",
// "peut-être", "a-t-il"), as the dictionary knows elisions and compounds whole. Left out, as no
// dictionary can judge them: words holding a digit ("1er", "A2"), single letters (the template's
// row labels "A-", "C.", initials), and Roman numerals in capitals (row labels "XIV.").
class DecoupageMots
{
public:
    struct Mot
    {
        qsizetype debut = 0;
        qsizetype longueur = 0;

        friend bool operator==(const Mot &, const Mot &) = default;
    };

    static QList<Mot> Decouper(QStringView paragraphe);
};
