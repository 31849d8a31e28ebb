/*
 * Maps characters to the capitals A–Z that a search uses. A fixed table handles letters that do
 * not decompose, plain ASCII is handled by arithmetic, and any other character goes through
 * Unicode compatibility decomposition with its marks dropped. Both text overloads join the
 * per-character results: one drops characters that give nothing, the other keeps them as they are.
 */
#include "dictionary/Capitales.h"

QByteArray Capitales(char32_t c)
{
    switch (c) {
    case U'œ': case U'Œ': return QByteArrayLiteral("OE");
    case U'æ': case U'Æ': return QByteArrayLiteral("AE");
    case U'ß': case U'ẞ': return QByteArrayLiteral("SS");
    case U'ø': case U'Ø': return QByteArrayLiteral("O");
    case U'ł': case U'Ł': return QByteArrayLiteral("L");
    case U'đ': case U'Đ': return QByteArrayLiteral("D");
    default: break;
    }
    // ASCII needs no decomposition: 'e' gives 'e' - 'a' + 'A' = 'E', while digits and punctuation
    // give an empty result.
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z')
            return QByteArray(1, char(c - 'a' + 'A'));
        if (c >= 'A' && c <= 'Z')
            return QByteArray(1, char(c));
        return {};
    }
    // An accented letter decomposes into its base letter followed by its marks.
    const QString decompose = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QByteArray lettres;
    for (QChar d : decompose) {
        if (d.isMark())
            continue;
        const char16_t u = d.toUpper().unicode();
        // One non-mark part outside A–Z (a Greek letter, for instance) makes the whole character
        // give nothing rather than a part of its letters.
        if (u < 'A' || u > 'Z')
            return {};
        lettres += char(u);
    }
    return lettres;
}

QByteArray Capitales(const QString &texte)
{
    QByteArray lettres;
    for (char32_t c : texte.toUcs4())
        lettres += Capitales(c);
    return lettres;
}

QString CapitalesDesListes(const QString &texte)
{
    QString mot;
    for (char32_t c : texte.toUcs4()) {
        const QByteArray lettres = Capitales(c);
        // A character with no capitals, such as a space or a digit, stays in the word unchanged.
        if (lettres.isEmpty())
            mot += QString::fromUcs4(&c, 1);
        else
            mot += QLatin1StringView(lettres);
    }
    return mot;
}
