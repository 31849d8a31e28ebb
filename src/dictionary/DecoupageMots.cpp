/*
 * Scans a paragraph once, taking runs of letters, marks and digits that may be joined by
 * apostrophes or hyphens. It keeps a run as a word only when it has no digit, has more than one
 * letter, and is not made wholly of the capitals IVXLCDM. Each word is returned as its start and
 * length in the paragraph.
 */
#include "DecoupageMots.h"

namespace {

bool Lettre(QChar c)
{
    return c.isLetter() || c.isMark();
}

bool Chiffre(QChar c)
{
    return c.isNumber();
}

bool Liaison(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC' || c == u'-' || c == u'\u2011';
}

bool ChiffresRomains(QStringView mot)
{
    for (QChar c : mot)
        if (!QStringView(u"IVXLCDM").contains(c))
            return false;
    return true;
}

} // namespace

QList<DecoupageMots::Mot> DecoupageMots::Decouper(QStringView paragraphe)
{
    QList<Mot> mots;
    const qsizetype taille = paragraphe.size();
    qsizetype i = 0;
    while (i < taille) {
        if (!Lettre(paragraphe[i]) && !Chiffre(paragraphe[i])) {
            ++i;
            continue;
        }
        const qsizetype debut = i;
        bool chiffre = false;
        qsizetype lettres = 0;
        while (i < taille) {
            const QChar c = paragraphe[i];
            if (Lettre(c)) {
                ++lettres;
            } else if (Chiffre(c)) {
                chiffre = true;
            } else if (Liaison(c) && i + 1 < taille && (Lettre(paragraphe[i + 1]) || Chiffre(paragraphe[i + 1]))) {
                // Joins only between two word characters: a quote or a dash around a word is not part of it.
            } else {
                break;
            }
            ++i;
        }
        const QStringView mot = paragraphe.sliced(debut, i - debut);
        // "a-t-il" counts four letters, its hyphens not counted, and is kept; "A-" stops at the
        // hyphen with one letter and is dropped; "XIV" is dropped, while "Vive" is kept because
        // its lower-case letters are outside the set.
        if (!chiffre && lettres > 1 && !ChiffresRomains(mot))
            mots.append(Mot{debut, i - debut});
    }
    return mots;
}
