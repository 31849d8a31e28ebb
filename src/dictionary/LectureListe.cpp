#include "LectureListe.h"

#include "ListesMots.h"

QByteArray LireListeMots(int longueur)
{
    TMemoryStream *liste = ListesMots[longueur - LongueurMinimale].get();
    if (!liste)
        return {};
    liste->Position = liste->Donnees.size();
    return liste->Donnees;
}
