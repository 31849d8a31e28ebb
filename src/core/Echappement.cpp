/*
 * Escapes text for three destinations. The terminal form replaces controls, bidirectional and
 * separator characters, and stray surrogates with visible escapes. The XML form writes markup
 * characters as entities and drops characters XML 1.0 forbids. The byte-level cleaner strips
 * forbidden control bytes and U+FFFE/U+FFFF from UTF-8 that has already been written. A valid
 * surrogate pair is passed through unchanged in both text forms.
 */
#include "Echappement.h"

namespace {

bool CacheOuRetourne(char32_t c)
{
    // These are the bidirectional controls and the line and paragraph separators that the header
    // lists as reordering or hiding text.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
        || c == 0x2028 || c == 0x2029;
}

bool PermisEnXml(char32_t c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString Hexa(char32_t c, int chiffres)
{
    // Upper-case hex, padded with zeros on the left. For example, 0x1B with 2 digits gives "1B".
    return QString::number(uint(c), 16).toUpper().rightJustified(chiffres, u'0');
}

} // namespace

QString EchapperPourTerminal(const QString &texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // A complete pair is copied whole and both halves are consumed, so only lone halves reach
        // the checks below.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            sortie += c;
            sortie += texte[++i];
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'\n')
            sortie += QStringLiteral("\\n");
        else if (u == u'\t')
            sortie += QStringLiteral("\\t");
        else if (u == u'\r')
            sortie += QStringLiteral("\\r");
        else if (u < 0x20 || u == 0x7F)
            sortie += QStringLiteral("\\x") + Hexa(u, 2);
        else if (u >= 0xDC80 && u <= 0xDCFF)   // a byte of a name that is not UTF-8
            sortie += QStringLiteral("\\x") + Hexa(u - 0xDC00, 2);
        else if ((u >= 0x80 && u <= 0x9F) || c.isSurrogate() || CacheOuRetourne(u))
            sortie += QStringLiteral("\\u") + Hexa(u, 4);
        else
            sortie += c;
    }
    return sortie;
}

QString EchapperPourXml(const QString &texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            sortie += c;
            sortie += texte[++i];
            continue;
        }
        switch (c.unicode()) {
        case u'&': sortie += QStringLiteral("&amp;"); break;
        case u'<': sortie += QStringLiteral("&lt;"); break;
        case u'>': sortie += QStringLiteral("&gt;"); break;
        case u'"': sortie += QStringLiteral("&quot;"); break;
        case u'\'': sortie += QStringLiteral("&apos;"); break;
        default:
            // A lone surrogate falls within the permitted range, so it is also tested for and
            // dropped.
            if (PermisEnXml(c.unicode()) && !c.isSurrogate())
                sortie += c;
        }
    }
    return sortie;
}

QByteArray XmlSansCaracteresInterdits(const QByteArray &xml)
{
    QByteArray sortie;
    sortie.reserve(xml.size());
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const uchar o = uchar(xml[i]);
        // Control bytes never occur inside a multi-byte sequence; U+FFFE and U+FFFF are EF BF BE/BF.
        if (o < 0x20 && o != 0x09 && o != 0x0A && o != 0x0D)
            continue;
        // Masking with 0xFE matches both BE and BF. Skipping two bytes drops the whole three-byte
        // sequence.
        if (o == 0xEF && i + 2 < xml.size() && uchar(xml[i + 1]) == 0xBF && (uchar(xml[i + 2]) & 0xFE) == 0xBE) {
            i += 2;
            continue;
        }
        sortie += char(o);
    }
    return sortie;
}
