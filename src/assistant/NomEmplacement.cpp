/*
 * Names a word place by its row's letter and its column numbers, giving the first and last cell
 * along its direction, so "A 3-9" across or "5 B-H" down.
 */
#include "NomEmplacement.h"

#include "core/CasesGrille.h"
#include "grid/Etiquettes.h"

namespace {

QString Ligne(int ligne)
{
    const QString lettre = LettreLigne(ligne);
    // A row with no letter is named by its number instead.
    return lettre.isEmpty() ? QString::number(ligne) : lettre;
}

} // namespace

QString NomEmplacement(const Emplacement &e)
{
    const int fin = e.longueur - 1;
    if (e.sens == Sens::Horizontal)
        return QStringLiteral("%1 %2-%3").arg(Ligne(e.ligne), NumeroColonne(e.colonne), NumeroColonne(e.Colonne(fin)));
    return QStringLiteral("%1 %2-%3").arg(NumeroColonne(e.colonne), Ligne(e.ligne), Ligne(e.Ligne(fin)));
}
