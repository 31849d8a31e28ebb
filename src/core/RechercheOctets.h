#pragma once

#include <QByteArrayView>

// The position of the first occurrence of `motif` in `texte` at or after `depuis`, bytes compared
// as they are (case respected), anywhere in the text; -1 if there is none. A negative `depuis`
// is the start; an empty pattern is never found.
qsizetype ChercherOctets(QByteArrayView texte, QByteArrayView motif, qsizetype depuis);
