#pragma once

#include <QByteArray>
#include <QStringList>

// The ipuz format's published rules for a crossword, checked on the JSON alone, apart from the
// program's own reader: required fields, the kind, arrays matching the dimensions, blocks in the
// same places, the standard numbering, clue lists of [number, text] or {number, clue} whose
// numbers start a word in their direction. Returns the faults found, none for a valid file.
QStringList ReglesIpuz(const QByteArray &octets);
