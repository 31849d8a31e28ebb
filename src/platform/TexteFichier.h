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
// CR LF, a lone CR and a lone LF each end a line. Never fails: invalid sequences become U+FFFD.
TexteLu DecoderTexte(const QByteArray &octets);

// Lines joined by CR LF, in the given encoding with its mark (none for Ansi).
QByteArray EncoderTexte(const QString &texte, Encodage encodage);
