/*
 * Converts between Windows-1252 bytes and UTF-16 with a 32-entry table for 0x80–0x9F. Every other
 * byte below 0x100 maps to the code point of the same value. Encoding searches that table for
 * characters outside those ranges.
 */
#include "Ansi1252.h"

#include <array>

namespace {

// 0x80–0x9F; the five codes the code page leaves undefined map to U+0081… as Windows does.
constexpr std::array<char16_t, 32> Zone80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Unicode(unsigned char octet)
{
    // Only this range differs from Latin-1. Bytes 0x00–0x7F and 0xA0–0xFF are their own code
    // points.
    if (octet >= 0x80 && octet <= 0x9F)
        return Zone80[octet - 0x80];
    return octet;
}

// Returns -1 for a character outside the code page.
int Octet(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A linear search over 32 entries. A character found nowhere returns -1.
    for (int i = 0; i < int(Zone80.size()); ++i)
        if (Zone80[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString DepuisAnsi(const QByteArray &octets)
{
    // One byte gives one UTF-16 unit, so the sizes match and each slot is written once.
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i)
        sortie[i] = QChar(Unicode(static_cast<unsigned char>(octets[i])));
    return texte;
}

QByteArray VersAnsi(const QString &texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = Octet(texte[i].unicode());
        // Each UTF-16 unit is encoded alone. Each half of a surrogate pair becomes its own '?', so
        // one such character turns into two bytes.
        octets[i] = static_cast<char>(o < 0 ? '?' : o);
    }
    return octets;
}

bool EstRepresentableEnAnsi(const QString &texte)
{
    for (QChar c : texte)
        if (Octet(c.unicode()) < 0)
            return false;
    return true;
}
