#pragma once

#include <QString>

// Whether the clue text is still a starter text that holds no clue: every line blank, a heading
// ("HORIZONTALEMENT:", "VERTICALEMENT:") or a bare label ("A-", "1-", "B.", "IV-"), as the start-up
// text and the one "Nouveau" writes are. Lines are separated by "\n".
bool DefinitionsIntactes(const QString &texte);
