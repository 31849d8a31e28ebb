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

QString Decoder(QStringConverter::Encoding encodage, QByteArrayView octets)
{
    // The mark was already taken off: a second one is part of the text.
    QStringDecoder decodeur(encodage, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(octets);
}

} // namespace

TexteLu DecoderTexte(const QByteArray &octets)
{
    const QByteArrayView vue(octets);
    if (vue.startsWith("\xFF\xFE")) {
        // An odd trailing byte is half a character: drop it.
        QByteArrayView corps = vue.sliced(2);
        corps.truncate(corps.size() & ~qsizetype(1));
        return {UnifierFinsDeLigne(Decoder(QStringConverter::Utf16LE, corps)), Encodage::Utf16LE};
    }
    if (vue.startsWith("\xFE\xFF")) {
        QByteArrayView corps = vue.sliced(2);
        corps.truncate(corps.size() & ~qsizetype(1));
        return {UnifierFinsDeLigne(Decoder(QStringConverter::Utf16BE, corps)), Encodage::Utf16BE};
    }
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
        return QByteArray("\xEF\xBB\xBF") + QStringEncoder(QStringConverter::Utf8).encode(avecCrLf);
    case Encodage::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(avecCrLf);
    case Encodage::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE).encode(avecCrLf);
    }
    return {};
}
