#include "TexteDefinitions.h"

#include <QLocale>

static QString Nombre(qsizetype n)
{
    return QLocale(QLocale::French, QLocale::France).toString(qlonglong(n));
}

QString DepassementDefinitions(const QString &texte)
{
    if (texte.size() > CaracteresMaximumDefinitions)
        return QStringLiteral("Le texte dépasse %1 caractères").arg(Nombre(CaracteresMaximumDefinitions));
    qsizetype debut = 0;
    for (qsizetype ligne = 1;; ++ligne) {
        const qsizetype fin = texte.indexOf(u'\n', debut);
        const qsizetype longueur = (fin < 0 ? texte.size() : fin) - debut;
        if (longueur > LigneMaximaleDefinitions)
            return QStringLiteral("La ligne %1 dépasse %2 caractères").arg(Nombre(ligne), Nombre(LigneMaximaleDefinitions));
        if (fin < 0)
            return {};
        debut = fin + 1;
    }
}
