/*
 * Converts file names between bytes and QString without losing any byte. Sequence validates one
 * UTF-8 sequence, DecoderNomFichier turns each byte outside a valid sequence into OctetGarde +
 * byte, and EncoderNomFichier turns those characters back into their bytes, everything else into
 * UTF-8. NomAffichable, CheminAbsolu and ArgumentsNomsFichiers build on that pair.
 */
#include "NomFichier.h"

#include <QDir>

#include <climits>
#include <unistd.h>

namespace {

// Bytes below 0x80 always decode as themselves, so only U+DC80 to U+DCFF are ever produced.
constexpr char16_t OctetGarde = 0xDC00;

// The length of the valid UTF-8 sequence at `i`, with its code point; 0 when the byte there starts none.
int Sequence(const QByteArray &octets, qsizetype i, char32_t &point)
{
    const uchar premier = uchar(octets[i]);
    int longueur;
    char32_t minimum;
    if (premier < 0x80) {
        point = premier;
        return 1;
    } else if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2, minimum = 0x80, point = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3, minimum = 0x800, point = premier & 0x0F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4, minimum = 0x10000, point = premier & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid; its bytes are kept one by one.
    if (i + longueur > octets.size())
        return 0;
    for (int k = 1; k < longueur; ++k) {
        const uchar suite = uchar(octets[i + k]);
        if ((suite & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (suite & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), points past U+10FFFF and encoded
    // surrogates, so a guard character can only come from a lone byte.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return longueur;
}

} // namespace

QString DecoderNomFichier(const QByteArray &nom)
{
    QString texte;
    texte.reserve(nom.size());
    for (qsizetype i = 0; i < nom.size();) {
        char32_t point = 0;
        const int longueur = Sequence(nom, i, point);
        if (longueur == 0) {
            // A byte 0xE9 becomes U+DCE9.
            texte += QChar(char16_t(OctetGarde + uchar(nom[i])));
            ++i;
            continue;
        }
        texte += QString::fromUcs4(&point, 1);
        i += longueur;
    }
    return texte;
}

QByteArray EncoderNomFichier(const QString &nom)
{
    QByteArray octets;
    octets.reserve(nom.size());
    qsizetype debut = 0;   // the start of the run of ordinary characters not yet encoded
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const char16_t u = nom[i].unicode();
        // A valid surrogate pair stays in the run and is encoded with it.
        if (QChar::isHighSurrogate(u) && i + 1 < nom.size() && nom[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // A lone guard character ends the run: the run goes out as UTF-8, then the raw byte.
        if (u >= OctetGarde + 0x80 && u <= OctetGarde + 0xFF) {
            octets += QStringView(nom).mid(debut, i - debut).toUtf8();
            octets += char(u - OctetGarde);
            debut = i + 1;
        }
    }
    octets += QStringView(nom).mid(debut).toUtf8();
    return octets;
}

QString NomAffichable(const QString &nom)
{
    QString texte = nom;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte[i].unicode();
        // A low surrogate right after a high one is half of a pair, not a byte, as in
        // EncoderNomFichier.
        if (u >= OctetGarde + 0x80 && u <= OctetGarde + 0xFF && (i == 0 || !texte[i - 1].isHighSurrogate()))
            texte[i] = QChar::ReplacementCharacter;
    }
    return texte;
}

QString CheminAbsolu(const QString &chemin)
{
    if (chemin.isEmpty())
        return chemin;
    if (chemin.startsWith(u'/'))
        return QDir::cleanPath(chemin);
    char dossier[PATH_MAX];
    // The working folder's bytes are decoded like any name; QDir::currentPath serves only when
    // getcwd fails, for example for a folder path longer than PATH_MAX.
    const QString courant = ::getcwd(dossier, sizeof dossier) ? DecoderNomFichier(dossier) : QDir::currentPath();
    return QDir::cleanPath(courant + u'/' + chemin);
}

QStringList ArgumentsNomsFichiers(int argc, const char *const argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecoderNomFichier(QByteArray(argv[i]));
    return arguments;
}
