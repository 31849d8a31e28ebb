/*
 * Pairs each clue of a clue text with the word the grid spells at that clue's place, giving one
 * Definition for each clue written.
 */
#include "DefinitionsGrille.h"

#include "dictionary/Capitales.h"
#include "output/AnalyseDefinitions.h"

QList<BaseDefinitions::Definition> DefinitionsGrille(const CasesGrille &grille, const QString &texte,
                                                     const QString &fichier, const QDateTime &date)
{
    QList<BaseDefinitions::Definition> trouvees;
    // A text that does not match the template gives no clue at all.
    const std::optional<DefinitionsParMot> parMot = AssocierDefinitions(grille, texte);
    if (!parMot)
        return trouvees;
    for (qsizetype l = 0; l < parMot->lignes.size(); ++l) {
        const LigneModele &ligne = parMot->lignes[l];
        // Words beyond a line's clues, or clues beyond its words, are skipped.
        for (qsizetype m = 0; m < ligne.mots.size() && m < parMot->definitions[l].size(); ++m) {
            const QString definition = parMot->definitions[l][m].trimmed();
            if (definition.isEmpty() || definition == DefinitionAEcrire)
                continue;
            const Emplacement &place = ligne.mots[m];
            QByteArray mot;
            // The word is spelled cell by cell through Capitales; a single cell that gives no
            // letter drops the whole word.
            for (int i = 0; i < place.longueur; ++i) {
                const QByteArray lettres = Capitales(grille.Case(place.Colonne(i), place.Ligne(i)));
                if (lettres.isEmpty()) {
                    mot.clear();
                    break;
                }
                mot += lettres;
            }
            if (!mot.isEmpty())
                trouvees.append({mot, definition, place.sens, fichier, date});
        }
    }
    return trouvees;
}
