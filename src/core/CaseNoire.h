#pragma once

#include <QString>

// A black cell: the one character of code 0xDB in the ANSI code page (U+00DB), stored as is in
// grid files and drawn by the grid as a solid black square.
inline const QString CaseNoire = QString(QChar(0xDB));
