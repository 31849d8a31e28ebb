/*
 * Rewrites a clue line one character at a time into a new string. Straight apostrophes after a
 * letter become typographic ones. Before a ":", ";", "!" or "?", the spaces already copied are
 * dropped and one thin non-breaking space is put in their place, unless the mark opens the line,
 * follows another such mark, or is a colon inside a time or before "/".
 */
#include "Typographie.h"

namespace {

bool EstEspace(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == EspaceFineInsecable || c == u'\t';
}

bool EstPonctuationHaute(QChar c)
{
    return c == u':' || c == u';' || c == u'!' || c == u'?';
}

} // namespace

QString TypographieFrancaise(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size() + 8);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // The typewriter apostrophe after a letter ("l'eau", "aujourd'hui") becomes the printer's.
        if (c == u'\'' && !resultat.isEmpty() && resultat.back().isLetter()) {
            resultat += Apostrophe;
            continue;
        }
        if (!EstPonctuationHaute(c)) {
            resultat += c;
            continue;
        }
        // The spaces already written before the mark give way to one thin space.
        qsizetype fin = resultat.size();
        // Steps back over every kind of space already written; fin is where the text before the
        // mark ends.
        while (fin > 0 && EstEspace(resultat[fin - 1]))
            --fin;
        const bool debut = fin == 0;
        const QChar avant = debut ? QChar() : resultat[fin - 1];
        const QChar apres = i + 1 < texte.size() ? texte[i + 1] : QChar();
        // Only a colon glued to its digits counts: "10:30" stays as is, but "10 :30" gets the thin
        // space.
        const bool heure = c == u':' && fin == resultat.size() && avant.isDigit() && apres.isDigit();
        const bool adresse = c == u':' && fin == resultat.size() && apres == u'/';
        // A mark at the start of the line, or right after only spaces, keeps those spaces; "?!"
        // keeps the "!" against the "?".
        if (debut || EstPonctuationHaute(avant) || heure || adresse) {
            resultat += c;
            continue;
        }
        // "Quoi ?" and "Quoi?" both become "Quoi", U+202F, "?".
        resultat.truncate(fin);
        resultat += EspaceFineInsecable;
        resultat += c;
    }
    return resultat;
}
