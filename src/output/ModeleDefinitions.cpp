/*
 * Builds the clue template by grouping the grid's word slots into one line per row or column, then
 * writing each line's label and its clues. ModeleDefinitions chains the two steps with no clues,
 * so every slot shows the placeholder.
 */
#include "ModeleDefinitions.h"

#include "grid/Etiquettes.h"

QList<LigneModele> LignesModele(const CasesGrille &grille, bool romains)
{
    // Emplacements() gives the rows' words then the columns', each in reading order: a new line
    // starts where the row or the column changes.
    QList<LigneModele> lignes;
    for (const Emplacement &mot : grille.Emplacements()) {
        // Across words are grouped by their row and down words by their column.
        const int numero = mot.sens == Sens::Horizontal ? mot.ligne : mot.colonne;
        if (lignes.isEmpty() || lignes.last().sens != mot.sens || lignes.last().numero != numero) {
            const QString etiquette = mot.sens == Sens::Horizontal ? EtiquetteLigne(numero, romains)
                                                                   : NumeroColonne(numero);
            lignes.append(LigneModele{mot.sens, numero, etiquette, {}});
        }
        lignes.last().mots.append(mot);
    }
    return lignes;
}

QString ComposerDefinitions(const QList<LigneModele> &lignes, const QList<QStringList> &definitions)
{
    QString texte = TitreHorizontalement + u'\n';
    bool verticales = false;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const LigneModele &ligne = lignes[i];
        // The vertical heading is written once, just before the first column line.
        if (ligne.sens == Sens::Vertical && !verticales) {
            texte += u'\n' + TitreVerticalement + u'\n';
            verticales = true;
        }
        texte += ligne.etiquette + QStringLiteral(". ");
        for (qsizetype m = 0; m < ligne.mots.size(); ++m) {
            if (m > 0)
                texte += SeparateurDefinitions;
            // Clues are looked up by line index and word index, so short or missing lists simply
            // fall back to the placeholder. For example, three words with clues {"Mer", " "} give
            // "Mer – … – …".
            const QString definition = i < definitions.size() && m < definitions[i].size()
                                           ? definitions[i][m].trimmed() : QString();
            texte += definition.isEmpty() ? DefinitionAEcrire : definition;
        }
        texte += u'\n';
    }
    // A grid with no down words still ends with the vertical heading.
    if (!verticales)
        texte += u'\n' + TitreVerticalement + u'\n';
    return texte;
}

QString ModeleDefinitions(const CasesGrille &grille, bool romains)
{
    return ComposerDefinitions(LignesModele(grille, romains), {});
}
