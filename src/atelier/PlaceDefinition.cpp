/*
 * Finds where a chosen clue goes in a clue text. The text is parsed against the template, then the
 * word's line and its index within that line are found in the grid's template. The insertion point
 * is worked out on the raw text line: over an empty clue or the placeholder, after a written clue,
 * or at the line's end.
 */
#include "PlaceDefinition.h"

#include "output/AnalyseDefinitions.h"
#include "output/ModeleDefinitions.h"

#include <QRegularExpression>

std::optional<PlaceDefinition> PlaceDefinition::Trouver(const CasesGrille &grille, const QString &texte,
                                                        const Emplacement &place, const QString &definition)
{
    const DefinitionsLues lues = LireDefinitions(texte);
    if (!lues.conformes)
        return std::nullopt;
    const QList<LigneDefinitions> &lignesTexte = place.sens == Sens::Horizontal ? lues.horizontalement
                                                                                : lues.verticalement;
    // Rows are labelled by letters or by Roman numerals: the text says which.
    for (const bool romains : {false, true}) {
        for (const LigneModele &ligne : LignesModele(grille, romains)) {
            // The word's index k in its template line is also the index of its clue on the
            // matching text line.
            const qsizetype k = ligne.mots.indexOf(place);
            if (k < 0)
                continue;
            const auto lue = std::find_if(lignesTexte.begin(), lignesTexte.end(),
                                          [&](const LigneDefinitions &l) { return l.etiquette == ligne.etiquette; });
            // With no text line under this label, break leaves this labelling for the next one;
            // after Roman numerals there is nothing left to try, and none is returned.
            if (lue == lignesTexte.end())
                break;
            const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
            // numeroTexte counts lines from 1, hence the -1.
            const QString &brute = lignes[lue->numeroTexte - 1];
            PlaceDefinition trouvee;
            trouvee.ligne = lue->numeroTexte - 1;
            if (k < lue->definitions.size()) {
                const QString &ecrite = lue->definitions[k];
                trouvee.colonne = lue->debuts[k];
                // An empty clue or the placeholder is replaced, its length going in remplaces. A
                // written clue is kept and the new clue follows it after a space: a clue "Cours
                // d'eau" of 11 characters at column 10 puts the insertion at 21.
                if (ecrite.isEmpty() || ecrite == DefinitionAEcrire) {
                    trouvee.remplaces = int(ecrite.size());
                    trouvee.texte = definition;
                } else {
                    trouvee.colonne += int(ecrite.size());
                    trouvee.texte = u' ' + definition;
                }
                return trouvee;
            }
            // The line stops just short of the word: its clue goes at the end, after a separator.
            if (k > lue->definitions.size())
                return std::nullopt;
            // The insertion point is after the line's last non-blank character; a line with no
            // clues yet gets a space, and otherwise the separator.
            qsizetype fin = brute.size();
            while (fin > 0 && brute[fin - 1].isSpace())
                --fin;
            trouvee.colonne = int(fin);
            trouvee.texte = (lue->definitions.isEmpty() ? QStringLiteral(" ") : SeparateurDefinitions) + definition;
            return trouvee;
        }
    }
    return std::nullopt;
}
