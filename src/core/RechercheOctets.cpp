#include "RechercheOctets.h"

#include <algorithm>
#include <cstring>

qsizetype ChercherOctets(QByteArrayView texte, QByteArrayView motif, qsizetype depuis)
{
    depuis = std::max<qsizetype>(depuis, 0);
    if (motif.isEmpty() || depuis >= texte.size())
        return -1;
    // The C library's search is several times faster than QByteArray's on long texts.
    const char *debut = texte.data();
    const void *trouve = memmem(debut + depuis, size_t(texte.size() - depuis), motif.data(), size_t(motif.size()));
    return trouve ? static_cast<const char *>(trouve) - debut : -1;
}
