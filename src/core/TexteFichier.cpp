#include "TexteFichier.h"

#include "Ansi1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QString UnifierFinsDeLigne(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r') {
            resultat += u'\n';
            if (i + 1 < texte.size() && texte[i + 1] == u'\n')
                ++i;
        } else {
            resultat += c;
        }
    }
    return resultat;
}

// Qt's UTF-16 decoder lets unpaired surrogates through, and its encoders drop or mangle them:
// replace them, so that what is read can always be written back.
QString RemplacerSurrogatsIsoles(QString texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            texte[i] = QChar::ReplacementCharacter;
    }
    return texte;
}

QString Decoder(QStringConverter::Encoding encodage, QByteArrayView octets)
{
    // The mark was already taken off: a second one is part of the text.
    QStringDecoder decodeur(encodage, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return RemplacerSurrogatsIsoles(decodeur.decode(octets));
}

QByteArray Encoder(QStringConverter::Encoding encodage, QByteArrayView marque, const QString &texte)
{
    QStringEncoder encodeur(encodage);
    return marque.toByteArray() + QByteArray(encodeur.encode(RemplacerSurrogatsIsoles(texte)));
}

QString DecoderUtf16(QStringConverter::Encoding encodage, QByteArrayView corps)
{
    // An odd trailing byte is half a character.
    const bool impair = corps.size() % 2 != 0;
    QString texte = Decoder(encodage, corps.first(corps.size() & ~qsizetype(1)));
    if (impair)
        texte += QChar::ReplacementCharacter;
    return texte;
}

} // namespace

TexteLu DecoderTexte(const QByteArray &octets)
{
    const QByteArrayView vue(octets);
    if (vue.startsWith("\xFF\xFE"))
        return {UnifierFinsDeLigne(DecoderUtf16(QStringConverter::Utf16LE, vue.sliced(2))), Encodage::Utf16LE};
    if (vue.startsWith("\xFE\xFF"))
        return {UnifierFinsDeLigne(DecoderUtf16(QStringConverter::Utf16BE, vue.sliced(2))), Encodage::Utf16BE};
    if (vue.startsWith("\xEF\xBB\xBF"))
        return {UnifierFinsDeLigne(Decoder(QStringConverter::Utf8, vue.sliced(3))), Encodage::Utf8};
    return {UnifierFinsDeLigne(DepuisAnsi(octets)), Encodage::Ansi};
}

QByteArray EncoderTexte(const QString &texte, Encodage encodage)
{
    QString avecCrLf = UnifierFinsDeLigne(texte);
    avecCrLf.replace(u'\n', QStringLiteral("\r\n"));
    // The mark is written by hand: Qt writes none for an empty text, which would then read back as ANSI.
    switch (encodage) {
    case Encodage::Ansi:
        return VersAnsi(avecCrLf);
    case Encodage::Utf8:
        return Encoder(QStringConverter::Utf8, "\xEF\xBB\xBF", avecCrLf);
    case Encodage::Utf16LE:
        return Encoder(QStringConverter::Utf16LE, "\xFF\xFE", avecCrLf);
    case Encodage::Utf16BE:
        return Encoder(QStringConverter::Utf16BE, "\xFE\xFF", avecCrLf);
    }
    return {};
}

Encodage EncodageDeSauvegarde(const QString &texte, Encodage memorise)
{
    if (memorise != Encodage::Ansi)
        return memorise;
    // Ansi bytes that begin like a byte-order mark ("ÿþ", "þÿ", "ï»¿") would read back as that encoding.
    const QByteArray debut = VersAnsi(texte.left(3));
    const bool commeUneMarque =
        debut.startsWith("\xFF\xFE") || debut.startsWith("\xFE\xFF") || debut.startsWith("\xEF\xBB\xBF");
    return commeUneMarque || !EstRepresentableEnAnsi(texte) ? Encodage::Utf8 : Encodage::Ansi;
}

TexteEcrit EcrireTexte(const QString &texte, Encodage memorise)
{
    const Encodage encodage = EncodageDeSauvegarde(texte, memorise);
    return {EncoderTexte(texte, encodage), encodage};
}
