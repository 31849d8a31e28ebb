/*
 * Builds the warnings shown before an export. Placeholders are counted in the raw clue text line
 * by line, whatever its shape, and empty cells are counted over the grid. Each count adds a line
 * only when it is not zero and its part is being exported.
 */
#include "AvertissementsExport.h"

#include "ModeleDefinitions.h"
#include "core/CasesGrille.h"

#include <QRegularExpression>

namespace {

// The placeholders of a text, shaped as the template or not: each clue of each line, label aside.
int DefinitionsAEcrire(const QString &definitions)
{
    // Letters or digits are accepted, so a label is stripped under either heading. The pattern is
    // anchored, so it removes only the start of the line.
    static const QRegularExpression Etiquette(QStringLiteral("^[A-Z0-9]{1,9}\\s*[.-]\\s*"));
    static const QRegularExpression Separateur(QStringLiteral("\\s+[–—-]\\s+"));
    int nombre = 0;
    for (const QString &ligne : definitions.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        QString texte = ligne.trimmed();
        texte.remove(Etiquette);
        // A piece counts only when, once trimmed, it is exactly the placeholder; a clue that
        // merely contains it does not.
        for (const QString &definition : texte.split(Separateur))
            nombre += definition.trimmed() == DefinitionAEcrire;
    }
    return nombre;
}

int CasesVides(const CasesGrille &grille)
{
    int nombre = 0;
    for (int l = 1; l <= grille.Lignes(); ++l)
        for (int c = 1; c <= grille.Colonnes(); ++c)
            nombre += !grille.EstNoire(c, l) && grille.Case(c, l).trimmed().isEmpty();
    return nombre;
}

} // namespace

QStringList AvertissementsExport(const CasesGrille &grille, const QString &definitions, bool avecDefinitions,
                                 bool avecSolution)
{
    QStringList avertissements;
    if (avecDefinitions) {
        // A count of zero adds nothing; a count of one takes the singular sentence.
        if (const int aEcrire = DefinitionsAEcrire(definitions)) {
            avertissements << (aEcrire == 1 ? QStringLiteral("Une définition est encore à écrire (« %1 »).").arg(DefinitionAEcrire)
                                            : QStringLiteral("%1 définitions sont encore à écrire (« %2 »).")
                                                  .arg(aEcrire).arg(DefinitionAEcrire));
        }
    }
    if (avecSolution) {
        if (const int vides = CasesVides(grille)) {
            avertissements << (vides == 1 ? QStringLiteral("Une case de la grille est vide : la solution sera incomplète.")
                                          : QStringLiteral("%1 cases de la grille sont vides : la solution sera incomplète.")
                                                .arg(vides));
        }
    }
    return avertissements;
}
