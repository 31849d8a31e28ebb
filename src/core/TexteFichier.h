#pragma once

#include <QByteArray>
#include <QString>

// The text-file rules shared by the grid file and the clue file.
enum class Encodage { Ansi, Utf8, Utf16LE, Utf16BE };

struct TexteLu
{
    QString texte;      // every line break made "\n"
    Encodage encodage;  // what the byte-order mark said; Ansi without one
};

// Marks tested in this order: FF FE, FE FF, EF BB BF; the mark is not part of the text.
// CR LF, a lone CR and a lone LF each end a line. Never fails: invalid UTF-8, an odd trailing
// UTF-16 byte and unpaired surrogates each become U+FFFD.
TexteLu DecoderTexte(const QByteArray &octets);

// Lines joined by CR LF, in the given encoding with its mark (none for Ansi). Characters the
// encoding cannot hold become '?' in Ansi, U+FFFD (an unpaired surrogate) in the others.
QByteArray EncoderTexte(const QString &texte, Encodage encodage);

// The encoding a save uses: the remembered one, except that a text Ansi cannot hold whole
// goes to UTF-8 (with its mark) rather than lose characters, and so does a text whose Ansi
// bytes would begin like a byte-order mark, rather than read back as another encoding.
Encodage EncodageDeSauvegarde(const QString &texte, Encodage memorise);

// A text as a save writes it: its bytes, and the encoding they use, which the file then has.
struct TexteEcrit
{
    QByteArray octets;
    Encodage encodage;
};

// The bytes of a save of `texte` by a control that remembers `memorise` (see EncodageDeSauvegarde).
TexteEcrit EcrireTexte(const QString &texte, Encodage memorise);
