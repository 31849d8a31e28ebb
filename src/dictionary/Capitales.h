#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The capitals A–Z that a character stands for in a search: a letter of any case and accent is
// its base letter ("é" → "E"), a ligature its two letters ("œ" → "OE", "æ" → "AE", "ß" → "SS");
// anything else gives nothing.
QByteArray Capitales(char32_t caractere);
// The same over a whole text, characters that are no letter left out.
QByteArray Capitales(const QString &texte);
// The word as the lists spell it: every letter its capitals without accent ("île" → "ILE",
// "Œuf" → "OEUF"); any other character (a space, a digit) kept as it is.
QString CapitalesDesListes(const QString &texte);
