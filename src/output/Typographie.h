#pragma once

#include <QString>

// French print typography for a clue line: a thin non-breaking space (U+202F) before ":", ";",
// "!" and "?" in place of any space there, none added inside "10:30" or "http://", nor between
// two such marks ("?!").
QString TypographieFrancaise(const QString &texte);

inline constexpr QChar EspaceFineInsecable = QChar(0x202F);
