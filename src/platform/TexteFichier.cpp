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
    QStringDecoder decodeur(encodage, QStringConverter::Flag::Stateless);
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
    switch (encodage) {
    case Encodage::Ansi:
        return VersAnsi(avecCrLf);
    case Encodage::Utf8: {
        QStringEncoder encodeur(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
        return encodeur.encode(avecCrLf);
    }
    case Encodage::Utf16LE: {
        QStringEncoder encodeur(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return encodeur.encode(avecCrLf);
    }
    case Encodage::Utf16BE: {
        QStringEncoder encodeur(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        return encodeur.encode(avecCrLf);
    }
    }
    return {};
}
