// Any bytes as a text file: every mark and line break, decoded then written back.
#include "core/TexteFichier.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    const TexteLu lu = DecoderTexte(octets);
    const QByteArray reecrit = EncoderTexte(lu.texte, lu.encodage);
    // An ANSI text that itself begins like a byte-order mark ("ÿþ", "þÿ", "ï»¿") reads back
    // as that encoding: a limit of the format, not of the code.
    if (lu.encodage == Encodage::Ansi
        && (reecrit.startsWith("\xFF\xFE") || reecrit.startsWith("\xFE\xFF") || reecrit.startsWith("\xEF\xBB\xBF")))
        return 0;
    // What the reader accepts the writer writes back, and reading that gives the same text.
    const TexteLu relu = DecoderTexte(reecrit);
    if (relu.encodage != lu.encodage || relu.texte != lu.texte)
        __builtin_trap();
    return 0;
}
