#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names are bytes: a name that is not UTF-8 ("caf\xE9.txt", from a Latin-1 system) must still
// be opened and written under its own name. Qt decodes it with a replacement character and so can
// never find it again; these keep each byte that is not part of valid UTF-8 as the lone surrogate
// U+DC80 + (byte − 0x80), as other systems do, and give it back on the way out. A UTF-8 name
// decodes exactly as QFile::decodeName decodes it.
QString DecoderNomFichier(const QByteArray &nom);
QByteArray EncoderNomFichier(const QString &nom);

// The name for a reader: each byte that is not UTF-8 shown as the replacement character U+FFFD.
QString NomAffichable(const QString &nom);

// The path made absolute (from the working folder) and clean, on the text alone: QFileInfo makes a
// relative path absolute through the system's bytes and would lose those that are not UTF-8.
QString CheminAbsolu(const QString &chemin);

// The command line's arguments, program name first, decoded as above.
QStringList ArgumentsNomsFichiers(int argc, const char *const argv[]);
