// Autofill from the main window: the dialog, the zone it names taken from the grid, and a complete
// fill written as one undoable step; a fill that found nothing names and shows its worst place.
#include "app/Unit1.h"

#include "assistant/DialogueRemplir.h"
#include "assistant/GroupeNoircissement.h"
#include "assistant/NomEmplacement.h"
#include "core/Centrage.h"
#include "core/ChangementsEntre.h"
#include "core/Exception.h"
#include "dictionary/ChargementRecherche.h"
#include "platform/Evenements.h"
#include "platform/StringGrid.h"

#include <QRandomGenerator>

// The dialog is centred on the main window only when it is hidden. A dialog that is already open
// keeps its position and is only raised. The empty announcement clears the previous run's message.
void TForm1::RemplirClick(TObject *)
{
    CreerDialogueRemplir();
    DialogueRemplissage->Annoncer(QString());
    if (!DialogueRemplissage->isVisible()) {
        DialogueRemplissage->adjustSize();
        DialogueRemplissage->move(PositionCentree(frameGeometry(), DialogueRemplissage->frameGeometry().size()));
    }
    DialogueRemplissage->show();
    DialogueRemplissage->raise();
    DialogueRemplissage->activateWindow();
}

// Made at the first opening, which keeps it out of the start-up.
void TForm1::CreerDialogueRemplir()
{
    // The early return keeps the dialog and its signal connections single. Without it, every
    // opening would make another dialog and bind its buttons again.
    if (DialogueRemplissage)
        return;
    DialogueRemplissage = new DialogueRemplir(this);
    Lier(DialogueRemplissage->BoutonRemplir, &QPushButton::clicked, this, [this] { LancerRemplissage(); });
    Lier(DialogueRemplissage, &DialogueRemplir::Termine, this, [this] { RemplissageTermine(); });
    GroupeNoircissement *noircir = DialogueRemplissage->Noircissement;
    Lier(noircir->BoutonPlacer, &QPushButton::clicked, this, [this] { PlacerThemes(); });
    Lier(noircir->BoutonNoircir, &QPushButton::clicked, this, [this] { LancerNoircissement(); });
    Lier(noircir->BoutonGarder, &QPushButton::clicked, this, [this] { GarderNoircissement(); });
    // The assistant counts the words of the same lists.
    Lier(DialogueRemplissage, &DialogueRemplir::ListesChangees, this, [this] { AnalyserAssistant(); });
}

void TForm1::RemplirListesChargees()
{
    // Called once the word lists have loaded. It resumes whichever launch was waiting for them.
    // RemplissageAttendu is set below when a fill found the lists not ready.
    if (RemplissageAttendu)
        LancerRemplissage();
    if (NoircissementAttendu)
        LancerNoircissement();
}

void TForm1::LancerRemplissage()
{
    // The flag is cleared first, so the end of the loading does not relaunch this request again.
    // It is set anew below if the lists are still not ready.
    RemplissageAttendu = false;
    DialogueRemplissage->SauverOptions();
    const CasesGrille cases = LireCases();
    OptionsRemplissage options = DialogueRemplissage->Options();
    // Left empty for Zone::Grille. The fill reads an empty zone as "every cell may be written".
    QList<bool> cellules;
    switch (DialogueRemplissage->ZoneChoisie()) {
    case DialogueRemplir::Zone::Grille:
        break;
    case DialogueRemplir::Zone::Mot: {
        const Sens sens = Modele->SensEcriture();
        const std::optional<Emplacement> place = cases.EmplacementPar(Grille->Col(), Grille->Row(), sens);
        if (!place)
            throw Exception(QStringLiteral("Aucun mot %1 ne passe par la case courante : rien à remplir")
                                .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
        // The zone is one flag per cell, row by row. A cell at column c, row l (both from 1) sits
        // at (l-1)*Colonnes + c-1. For example, column 3, row 2 of a 10-column grid is index 12.
        cellules.fill(false, cases.Colonnes() * cases.Lignes());
        for (int i = 0; i < place->longueur; ++i)
            cellules[(place->Ligne(i) - 1) * cases.Colonnes() + place->Colonne(i) - 1] = true;
        break;
    }
    case DialogueRemplir::Zone::Selection: {
        const QRect selection = Grille->Selection();
        if (selection.isEmpty())
            throw Exception(QStringLiteral("Aucun rectangle sélectionné : faites glisser la souris sur la grille, ou "
                                           "Maj+clic depuis la case courante"));
        cellules.fill(false, cases.Colonnes() * cases.Lignes());
        // The selection is clipped to the grid's last row and column, so a rectangle running past
        // the edge marks only real cells.
        for (int l = selection.top(); l <= selection.bottom() && l <= cases.Lignes(); ++l)
            for (int c = selection.left(); c <= selection.right() && c <= cases.Colonnes(); ++c)
                cellules[(l - 1) * cases.Colonnes() + c - 1] = true;
        break;
    }
    }
    options.zone = cellules;
    // With Varier checked, each launch draws a fresh seed. Otherwise the seed from the options is
    // kept.
    if (DialogueRemplissage->Varier->isChecked())
        options.graine = QRandomGenerator::global()->generate64();
    // The place highlighted by the last failure is forgotten and the background redrawn before the
    // new run.
    EmplacementEchec.reset();
    MettreAJourFond();

    // When the lists are not loaded, the request is remembered and the loading started.
    // RemplirListesChargees later calls this method again, which re-reads the grid and options at
    // that time.
    if (!Chargement->Pret()) {
        RemplissageAttendu = true;
        Chargement->Lancer();
        DialogueRemplissage->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    // The loader is ready but holds no dictionary. This case is reported as a lack of memory.
    if (!Chargement->Dictionnaire())
        throw Exception(QStringLiteral("Mémoire insuffisante pour charger les listes : rien n'est rempli"));
    DialogueRemplissage->Lancer(cases, Chargement->Dictionnaire(), options);
}

void TForm1::RemplissageTermine()
{
    const ResultatRemplissage resultat = DialogueRemplissage->Resultat();
    // This is the grid the dialog launched with. Comparing it to the result gives only the cells
    // that differ, applied together under the name "Remplissage".
    const CasesGrille &avant = DialogueRemplissage->Avant();
    switch (resultat.issue) {
    case ResultatRemplissage::Rempli: {
        const QList<ChangementCase> changements = ChangementsEntre(avant, resultat.grille);
        // A fill that changed no cell applies nothing, but its count of zero is still announced.
        if (!changements.isEmpty())
            AppliquerCases(changements, QStringLiteral("Remplissage"));
        DialogueRemplissage->Annoncer(QStringLiteral("Remplissage terminé : %1 cases écrites, %2 retours en arrière")
                                          .arg(changements.size())
                                          .arg(resultat.retours));
        return;
    }
    case ResultatRemplissage::Arrete:
        DialogueRemplissage->Annoncer(QStringLiteral("Arrêté : la grille n'a pas changé"));
        return;
    // Both a proven impossibility and a timeout fall through to the failure report below.
    case ResultatRemplissage::Impossible:
    case ResultatRemplissage::TempsEcoule:
        break;
    }
    DialogueRemplissage->Annoncer(QStringLiteral("Aucun remplissage trouvé : la grille n'a pas changé"));
    // With no place that ran out of words, there is nothing to colour, so only the general message
    // is thrown.
    if (!resultat.echec)
        throw Exception(QStringLiteral("Aucun remplissage possible avec les listes choisies"));
    // The place is stored before the redraw so the grid shows it in colour. It stays until the
    // next launch resets it.
    EmplacementEchec = resultat.echec;
    MettreAJourFond();
    throw Exception(QStringLiteral("Aucun remplissage possible : l'emplacement %1, en couleur dans la grille, est celui "
                                   "qui a manqué de mots le plus souvent")
                        .arg(NomEmplacement(*resultat.echec)));
}
