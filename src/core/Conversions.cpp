/*
 * Parses an optional sign and ASCII digits into an int. Empty text, a lone sign, any other
 * character or a value outside int raises EConvertError.
 */
#include "Conversions.h"

#include "Exception.h"

#include <limits>

int StrToInt(const QString &texte)
{
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+')) {
        negatif = texte[i] == u'-';
        ++i;
    }
    if (i == texte.size())
        throw EConvertError(texte);
    long long valeur = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            throw EConvertError(texte);
        valeur = valeur * 10 + (c - u'0');
        // Stopping as soon as the value passes INT_MAX+1 keeps a long digit string from
        // overflowing long long. One past INT_MAX is let through so "-2147483648" can still reach
        // INT_MIN.
        if (valeur > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw EConvertError(texte);
    }
    if (negatif)
        valeur = -valeur;
    // "2147483648" passes the loop but fails here once no minus sign brings it into range.
    if (valeur > std::numeric_limits<int>::max() || valeur < std::numeric_limits<int>::min())
        throw EConvertError(texte);
    return static_cast<int>(valeur);
}
