/*
 * Hands out a word list's bytes and moves its read position to their end.
 */
#include "LectureListe.h"

#include "ListesMots.h"

QByteArray LireListeMots(int longueur)
{
    TMemoryStream *liste = ListeMots(longueur - LongueurMinimale);
    if (!liste)
        return {};
    liste->Position = liste->Donnees.size();
    return liste->Donnees;
}
