#include "ListesMots.h"

#include "core/Fichier.h"

#include <QString>

std::array<std::unique_ptr<TMemoryStream>, NombreListesMots> ListesMots;

QString NomListeMots(int longueur)
{
    return QStringLiteral("Bds/%1.bd").arg(longueur);
}

void CreerListesMots()
{
    for (auto &liste : ListesMots)
        liste = std::make_unique<TMemoryStream>();
}

void ChargerListesMots()
{
    for (int k = 0; k < NombreListesMots; ++k) {
        // A buffer released by an earlier close is made again rather than used after release.
        if (!ListesMots[k])
            ListesMots[k] = std::make_unique<TMemoryStream>();
        ListesMots[k]->Donnees = LireFichier(NomListeMots(k + LongueurMinimale));
        ListesMots[k]->Position = 0;
    }
}

void LibererListesMots()
{
    for (auto &liste : ListesMots)
        liste.reset();
}
