#pragma once

#include <QByteArray>
#include <QString>

// Text that comes from files, file names, command lines or the user, made harmless where it goes.

// For a terminal: every control character (C0, DEL, C1) and every character that reorders or hides
// the text around it (bidirectional controls, line and paragraph separators) written as an escape
// ("\n", "\t", "\r", "\x1B", "\u202E"), so that a line or a name from a file can neither move the
// cursor, retitle the window, clear the screen nor turn the rest of a message around. A byte of a
// file name that is not UTF-8 (see NomFichier.h) shows as "\xE9".
QString EchapperPourTerminal(const QString &texte);

// For the text of an XML element or attribute: & < > " ' as entities, and the characters XML 1.0
// forbids (controls other than tab, line feed and carriage return, U+FFFE, U+FFFF, half of a
// surrogate pair) left out.
QString EchapperPourXml(const QString &texte);

// A UTF-8 XML document with the characters XML 1.0 forbids left out, wherever a writer that
// escapes only & < > " put them.
QByteArray XmlSansCaracteresInterdits(const QByteArray &xml);
