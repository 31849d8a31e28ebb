#pragma once

#include <QString>

// A whole number as the user writes it: optional sign, decimal digits, within 32 bits.
// Anything else raises the French conversion error quoting the text as given.
int StrToInt(const QString &texte);
