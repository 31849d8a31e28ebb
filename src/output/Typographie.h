#pragma once

#include <QString>

// French print typography for a clue line: a thin non-breaking space (U+202F) before ":", ";",
// "!" and "?" in place of any space there, none added inside "10:30" or "http://", nor between
// two such marks ("?!"); the typographic apostrophe (U+2019) for a straight one after a letter.
QString TypographieFrancaise(const QString &texte);

inline constexpr QChar EspaceFineInsecable = QChar(0x202F);
inline constexpr QChar Apostrophe = QChar(0x2019);
