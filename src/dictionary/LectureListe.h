#pragma once

#include <QByteArray>

// The list of the words of that length (2 to 15), read from the start of its buffer to its end
// as the word check reads it. The bytes are shared with the buffer, not copied; a buffer that
// does not exist reads as an empty list.
QByteArray LireListeMots(int longueur);
