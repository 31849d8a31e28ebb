/*
 * Checks the clue text against the size rule, and brings a text that breaks the rule within it.
 * DepassementDefinitions gives the first reason, checking the whole length before any line.
 * AjusterDefinitions uses it to return a text that keeps the rule as it is; otherwise it breaks
 * long lines with CoupureLignes, truncates past the whole and counts the characters left out.
 */
#include "TexteDefinitions.h"

#include "core/CoupureLignes.h"

#include <QLocale>

#include <algorithm>

static QString Nombre(qsizetype n)
{
    return QLocale(QLocale::French, QLocale::France).toString(qlonglong(n));
}

QString TexteTropLongDefinitions()
{
    return QStringLiteral("Le texte dépasse %1 caractères").arg(Nombre(CaracteresMaximumDefinitions));
}

QString DepassementDefinitions(const QString &texte)
{
    if (texte.size() > CaracteresMaximumDefinitions)
        return TexteTropLongDefinitions();
    qsizetype debut = 0;
    for (qsizetype ligne = 1;; ++ligne) {
        const qsizetype fin = texte.indexOf(u'\n', debut);
        // A last line without "\n" ends at the text's end: "ab\ncd" gives 2, then 2.
        const qsizetype longueur = (fin < 0 ? texte.size() : fin) - debut;
        if (longueur > LigneMaximaleDefinitions)
            return QStringLiteral("La ligne %1 dépasse %2 caractères").arg(Nombre(ligne), Nombre(LigneMaximaleDefinitions));
        if (fin < 0)
            return {};
        debut = fin + 1;
    }
}

DefinitionsAjustees AjusterDefinitions(const QString &texte)
{
    // Most texts keep the rule: they come back as they are, without a copy.
    if (DepassementDefinitions(texte).isEmpty())
        return {texte, {}};
    CoupureLignes coupure = CoupureLignes::Couper(texte, LigneMaximaleDefinitions);
    DefinitionsAjustees ajuste;
    ajuste.laisses = std::max<qsizetype>(0, coupure.texte.size() - CaracteresMaximumDefinitions);
    coupure.texte.truncate(CaracteresMaximumDefinitions);
    ajuste.avis = coupure.Avis(LigneMaximaleDefinitions, false, CaracteresMaximumDefinitions, ajuste.laisses);
    ajuste.texte = std::move(coupure.texte);
    return ajuste;
}
