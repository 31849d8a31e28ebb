// "Remplir et noircir" from the main window: the theme words placed in the grid, the search on the
// grid as it is with the typing symmetry and the fill's lists, and the grid it proposes written as
// one undoable step only when the setter keeps it.
#include "app/Unit1.h"

#include "assistant/DialogueRemplir.h"
#include "assistant/GroupeNoircissement.h"
#include "assistant/PlacementThemes.h"
#include "core/ChangementsEntre.h"
#include "core/Exception.h"
#include "dictionary/ChargementRecherche.h"
#include "grid/Symetrie.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSettings>

void TForm1::PlacerThemes()
{
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    // Themes are placed on the grid as it is now, with the symmetry chosen for typing.
    const CasesGrille avant = LireCases();
    const PlacementThemes placement =
        PlacementThemes::Placer(avant, groupe->MotsThemes(), Symetrie(SymetrieSaisie->currentIndex()));
    const QList<ChangementCase> changements = ChangementsEntre(avant, placement.grille);
    // Only the cells that differ are written, as one undoable step. When nothing changed, no step
    // is added.
    if (!changements.isEmpty())
        AppliquerCases(changements, QStringLiteral("Placer des mots"));
    // Any proposal shown was made from the grid as it was before the placement.
    groupe->OublierProposition();
    QString texte = placement.places.isEmpty()
        ? QStringLiteral("Aucun mot placé")
        : QStringLiteral("Placés : %1").arg(placement.places.join(QStringLiteral(", ")));
    if (!placement.nonPlaces.isEmpty())
        texte += QStringLiteral(" — sans place : %1").arg(placement.nonPlaces.join(QStringLiteral(", ")));
    groupe->Annoncer(texte);
}

void TForm1::LancerNoircissement()
{
    NoircissementAttendu = false;
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    // The limits are saved even when the run has to wait for the lists.
    groupe->SauverOptions();
    if (!Chargement->Pret()) {
        // This records that a launch is waiting for the lists to finish loading.
        NoircissementAttendu = true;
        Chargement->Lancer();
        groupe->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    // The lists are ready but no dictionary came of them, which is reported as lack of memory.
    if (!Chargement->Dictionnaire())
        throw Exception(QStringLiteral("Mémoire insuffisante pour charger les listes : rien n'est rempli"));
    OptionsNoircissement options = groupe->Options();
    options.symetrie = Symetrie(SymetrieSaisie->currentIndex());
    options.sources = DialogueRemplissage->Options().sources;
    options.plancher = QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"))
                           .value(QStringLiteral("Remplir/NoteMinimale"), 0)
                           .toInt();
    // A new seed each run, so two runs from the same grid can propose different grids.
    options.graine = QRandomGenerator::global()->generate64();
    groupe->Lancer(LireCases(), Chargement->Dictionnaire(), options);
}

void TForm1::GarderNoircissement()
{
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    if (!groupe->Proposition())
        return;
    const CasesGrille cases = LireCases();
    // The proposal only makes sense on the grid it was made from.
    if (!(cases == groupe->Avant())) {
        groupe->OublierProposition();
        throw Exception(QStringLiteral("La grille a changé depuis la recherche : relancez « Remplir et noircir »"));
    }
    // Only the differing cells are written, so a single "Annuler" undoes the whole kept grid.
    const QList<ChangementCase> changements = ChangementsEntre(cases, *groupe->Proposition());
    if (!changements.isEmpty())
        AppliquerCases(changements, QStringLiteral("Remplir et noircir"));
    groupe->OublierProposition();
    groupe->Annoncer(QStringLiteral("Grille gardée : « Annuler » la défait d'un coup"));
}
