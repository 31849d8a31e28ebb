// Any bytes as a word list and a word: the list read from its buffer as the word check reads it,
// then searched from the top and again after each match, as "Verif" then "Routine" do.
#include "dictionary/LectureListe.h"
#include "dictionary/ListesMots.h"
#include "core/RechercheOctets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (!ListeMots(0))
        CreerListesMots();
    // The first byte gives the word length, the next bytes the word, the rest is the list.
    const int longueur = LongueurMinimale + data[0] % (LongueurMaximale - LongueurMinimale + 1);
    const QByteArray entree(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const QByteArray mot = entree.left(longueur);
    TMemoryStream &tampon = *ListeMots(longueur - LongueurMinimale);
    tampon.Donnees = entree.mid(mot.size());
    tampon.Position = 0;

    const QByteArray liste = LireListeMots(longueur);
    if (liste != tampon.Donnees || tampon.Position != tampon.Donnees.size())
        __builtin_trap();

    // Each search starts just after the last match and finds the next occurrence, never an
    // earlier one; the walk ends at the first miss.
    qsizetype depart = 0;
    while (true) {
        const qsizetype trouve = ChercherOctets(liste, mot, depart);
        const qsizetype attendu = mot.isEmpty() ? -1 : liste.indexOf(mot, depart);
        if (trouve != attendu)
            __builtin_trap();
        if (trouve < 0)
            break;
        if (trouve < depart || liste.sliced(trouve, mot.size()) != mot)
            __builtin_trap();
        depart = trouve + mot.size();
    }
    // Searches from past the end or before the start stay within the list.
    if (ChercherOctets(liste, mot, liste.size() + 1) != -1 || ChercherOctets(liste, mot, -1) != ChercherOctets(liste, mot, 0))
        __builtin_trap();
    tampon.Donnees.clear();
    return 0;
}
