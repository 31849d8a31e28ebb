#include "ChargementListes.h"

#include "core/DossierListes.h"
#include "core/Fichier.h"
#include "dictionary/IndexMots.h"

#include <QDir>

void ChargerListesPrincipales(const QString &dossier, IndexMots &index)
{
    for (int longueur = IndexMots::LongueurMinimum; longueur <= IndexMots::LongueurMaximum; ++longueur) {
        const QByteArray octets = LireFichier(QDir(dossier).filePath(DossierListes::Liste(longueur)));
        for (qsizetype debut = 0; debut < octets.size();) {
            qsizetype fin = octets.indexOf('\n', debut);
            if (fin < 0)
                fin = octets.size();
            QByteArrayView ligne(octets.constData() + debut, fin - debut);
            debut = fin + 1;
            if (ligne.endsWith('\r'))
                ligne.chop(1);
            // The index leaves out what is not a word of capitals A–Z.
            index.Ajouter(ligne, IndexMots::Principale);
        }
    }
    index.Terminer();
}
