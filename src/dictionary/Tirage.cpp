/*
 * Reads an anagram draw one code point at a time: spaces are skipped, each ? adds a joker, and any
 * other character adds the capitals Capitales gives it. The first character with no capital, or
 * the first that takes the length past IndexMots::LongueurMaximum, ends the read. The result is
 * then an empty draw carrying a French message and the 1-based position.
 */
#include "dictionary/Tirage.h"

#include "dictionary/Capitales.h"
#include "dictionary/IndexMots.h"

Tirage Tirage::Lire(const QString &texte)
{
    Tirage tirage;
    const QList<uint> caracteres = texte.toUcs4();
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
        const char32_t c = caracteres[i];
        if (c == ' ')
            continue;
        if (c == '?') {
            ++tirage.jokers;
            ++tirage.longueur;
        } else {
            const QByteArray lettres = Capitales(c);
            if (lettres.isEmpty()) {
                char32_t montre = c;
                return {{}, 0, 0,
                        QStringLiteral("Caractère « %1 » non permis à la position %2 : des lettres et des ? seulement")
                            .arg(QString::fromUcs4(&montre, 1)).arg(i + 1)};
            }
            for (char lettre : lettres)
                ++tirage.lettres[lettre - 'A'];
            // A character giving two capitals adds 2 to the length.
            tirage.longueur += int(lettres.size());
        }
        if (tirage.longueur > IndexMots::LongueurMaximum)
            return {{}, 0, 0, QStringLiteral("Trop de lettres à la position %1 : %2 au plus")
                                  .arg(i + 1).arg(IndexMots::LongueurMaximum)};
    }
    return tirage;
}
