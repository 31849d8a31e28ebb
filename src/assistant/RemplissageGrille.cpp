/*
 * Connects the main window's autofill dialog to the grid model. It opens the dialog, starts a fill
 * or a "Remplir et noircir" search, and turns what comes back into undoable steps. A start first
 * asks the loader whether the word lists are ready; if they are not, it sets a waiting flag,
 * starts the loading and returns, and ListesChargees then restarts whichever start waited. A
 * finished fill either writes its grid at once or offers several proposals, each applied as a step
 * when chosen and undone when another is chosen or all are rejected. A failed fill throws an
 * Exception, after the assistant is told to show the place that ran out of words.
 */
#include "RemplissageGrille.h"

#include "app/Unit1.h"
#include "assistant/AssistantGrille.h"
#include "assistant/DialogueRemplir.h"
#include "assistant/GroupeNoircissement.h"
#include "assistant/NomEmplacement.h"
#include "assistant/PlacementThemes.h"
#include "core/Centrage.h"
#include "core/ChangementsEntre.h"
#include "core/Exception.h"
#include "core/ModeleGrille.h"
#include "core/ZoneRemplissage.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/DictionnaireRecherche.h"
#include "grid/Symetrie.h"
#include "platform/Evenements.h"
#include "platform/StringGrid.h"

#include <QComboBox>
#include <QLocale>
#include <QRandomGenerator>
#include <QUndoStack>

// m_listes starts from the static DialogueRemplir::ListesEnregistrees(), so Listes() has a value
// before any dialog is made.
RemplissageGrille::RemplissageGrille(TForm1 &form, ModeleGrille &modele, ChargementRecherche &chargement,
                                     AssistantGrille &assistant)
    : QObject(&form), m_form(form), m_modele(modele), m_chargement(chargement), m_assistant(assistant),
      m_listes(DialogueRemplir::ListesEnregistrees())
{ }

void RemplissageGrille::RemplirClick()
{
    // After the first call CreerDialogue returns at once, so the connections below are made only
    // once.
    CreerDialogue();
    // Each opening announces an empty text, which replaces the message of the previous run.
    DialogueRemplissage->Annoncer(QString());
    // Only a hidden dialog is resized and centred on the main window; one already shown keeps its
    // place.
    if (!DialogueRemplissage->isVisible()) {
        DialogueRemplissage->adjustSize();
        DialogueRemplissage->move(PositionCentree(m_form.frameGeometry(), DialogueRemplissage->frameGeometry().size()));
    }
    DialogueRemplissage->show();
    DialogueRemplissage->raise();
    DialogueRemplissage->activateWindow();
}

// Made at the first opening, which keeps it out of the start-up.
void RemplissageGrille::CreerDialogue()
{
    if (DialogueRemplissage)
        return;
    DialogueRemplissage = new DialogueRemplir(&m_form);
    Lier(DialogueRemplissage->BoutonRemplir, &QPushButton::clicked, this, [this] { Lancer(); });
    Lier(DialogueRemplissage, &DialogueRemplir::Termine, this, [this] { Termine(); });
    Lier(DialogueRemplissage, &DialogueRemplir::ListesChangees, this, [this] {
        // m_listes follows the dialog's ticked sources before the signal, so a listener reading
        // Listes() gets the new value.
        m_listes = DialogueRemplissage->Options().sources;
        Q_EMIT ListesChangees();
    });

    // The step that shows a proposal is undone only while it is the last one done: the dialog is
    // modal, so nothing else comes between.
    QUndoStack *annulations = m_form.Annulations;
    // Undoes the shown proposal only when its recorded undo index is still the stack's current
    // index. For example, a proposal applied leaves index 7 and Apercu 7; choosing another undoes
    // back to 6 first. In every case the record is reset to -1.
    const auto retirerApercu = [this, annulations] {
        if (DialogueRemplissage->Apercu() >= 0 && annulations->index() == DialogueRemplissage->Apercu())
            annulations->undo();
        DialogueRemplissage->FixerApercu(-1);
    };
    Lier(DialogueRemplissage, &DialogueRemplir::PropositionChoisie, this,
         [this, annulations, retirerApercu](int numero) {
             // The previous proposal is withdrawn first, so proposals never pile up: each is
             // applied to the grid as it was before them.
             retirerApercu();
             const QList<ResultatRemplissage> resultats = DialogueRemplissage->Resultats();
             // A number out of range, such as -1 for none, leaves the grid as it was before the
             // proposals.
             if (numero < 0 || numero >= resultats.size())
                 return;
             // The changes are taken against Avant, the grid the search started from, which the
             // grid is again after the undo above.
             const QList<ChangementCase> changements = ChangementsEntre(DialogueRemplissage->Avant(),
                                                                        resultats[numero].grille);
             // A proposal equal to the grid adds no step, and Apercu stays -1, so nothing is
             // undone later.
             if (changements.isEmpty())
                 return;
             // The step name was set by Termine or ProposerNoircissements, whichever showed the
             // list.
             m_form.AppliquerCases(changements, m_etapeProposee);
             // The index after the step is what retirerApercu compares against.
             DialogueRemplissage->FixerApercu(annulations->index());
         });
    Lier(DialogueRemplissage, &DialogueRemplir::PropositionGardee, this,
         [this] { DialogueRemplissage->FixerApercu(-1); });
    Lier(DialogueRemplissage, &DialogueRemplir::PropositionsRejetees, this, retirerApercu);

    GroupeNoircissement *noircir = DialogueRemplissage->Noircissement;
    Lier(noircir->BoutonPlacer, &QPushButton::clicked, this, [this] { PlacerThemes(); });
    Lier(noircir->BoutonNoircir, &QPushButton::clicked, this, [this] { LancerNoircissement(); });
    Lier(noircir->BoutonGarder, &QPushButton::clicked, this, [this] { GarderNoircissement(); });
    Lier(noircir, &GroupeNoircissement::Termine, this, [this] { ProposerNoircissements(); });
}

void RemplissageGrille::ListesChargees()
{
    // Each waiting flag restarts its own run, so both may start here.
    if (m_attendu)
        Lancer();
    if (m_noircissementAttendu)
        LancerNoircissement();
}

void RemplissageGrille::Lancer()
{
    // The flag is cleared first and set again below if the lists are still not ready.
    m_attendu = false;
    DialogueRemplissage->SauverOptions();
    const CasesGrille cases = m_modele.Cases();
    OptionsRemplissage options = DialogueRemplissage->Options();
    QList<bool> cellules;
    // Grille leaves the zone empty, which the fill reads as the whole grid.
    switch (DialogueRemplissage->ZoneChoisie()) {
    case DialogueRemplir::Zone::Grille:
        break;
    case DialogueRemplir::Zone::Mot:
        cellules = ZoneMot(cases, m_form.Grille->Col(), m_form.Grille->Row(), m_modele.SensEcriture());
        break;
    case DialogueRemplir::Zone::Selection:
        cellules = ZoneSelection(cases, m_form.Grille->Selection());
        break;
    }
    options.zone = cellules;
    // Without Varier the seed from the dialog's options stays, so the same grid and options give
    // the same order of words.
    if (DialogueRemplissage->Varier->isChecked())
        options.graine = QRandomGenerator::global()->generate64();
    // Clears the failure place a previous fill may have coloured.
    m_assistant.MontrerEchec(std::nullopt);

    // When waiting, the options built above are dropped; the restart from ListesChargees builds
    // them again from the dialog.
    if (!m_chargement.Pret()) {
        m_attendu = true;
        m_chargement.Lancer();
        DialogueRemplissage->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    // The loader is ready yet has no dictionary; the message treats this as a lack of memory.
    if (!m_chargement.Dictionnaire())
        throw Exception(QStringLiteral("Mémoire insuffisante pour charger les listes : rien n'est rempli"));
    DialogueRemplissage->Lancer(cases, m_chargement.Dictionnaire(), options);
}

void RemplissageGrille::Termine()
{
    const ResultatRemplissage resultat = DialogueRemplissage->Resultat();
    const CasesGrille &avant = DialogueRemplissage->Avant();
    switch (resultat.issue) {
    case ResultatRemplissage::Rempli: {
        // With several results nothing is written here: the list shows them, and
        // PropositionChoisie applies the chosen one under this step name.
        if (DialogueRemplissage->Resultats().size() > 1) {
            DialogueRemplissage->Annoncer(
                QStringLiteral("%1 propositions, de la meilleure à la moins bonne : choisissez-en "
                               "une, ou aucune")
                    .arg(DialogueRemplissage->Resultats().size()));
            m_etapeProposee = QStringLiteral("Remplissage");
            DialogueRemplissage->MontrerPropositions();
            return;
        }
        // A single result is written at once as one step.
        const QList<ChangementCase> changements = ChangementsEntre(avant, resultat.grille);
        if (!changements.isEmpty())
            m_form.AppliquerCases(changements, QStringLiteral("Remplissage"));
        DialogueRemplissage->Annoncer(QStringLiteral("Remplissage terminé : %1 cases écrites, %2 retours en arrière")
                                          .arg(changements.size())
                                          .arg(resultat.retours));
        DialogueRemplissage->MontrerRapport(resultat);
        return;
    }
    case ResultatRemplissage::Arrete:
        DialogueRemplissage->Annoncer(QStringLiteral("Arrêté : la grille n'a pas changé"));
        return;
    // Both issues fall through to the same message and exceptions below.
    case ResultatRemplissage::Impossible:
    case ResultatRemplissage::TempsEcoule:
        break;
    }
    DialogueRemplissage->Annoncer(QStringLiteral("Aucun remplissage trouvé : la grille n'a pas changé"));
    // Without a failure place only the general message is raised.
    if (!resultat.echec)
        throw Exception(QStringLiteral("Aucun remplissage possible avec les listes choisies"));
    // The place is shown before the throw, so it stays coloured while the message is read.
    m_assistant.MontrerEchec(resultat.echec);
    throw Exception(
        QStringLiteral("Aucun remplissage possible : l'emplacement %1, en couleur dans la grille, est celui "
                       "qui a manqué de mots le plus souvent")
            .arg(NomEmplacement(*resultat.echec)));
}

// "Remplir et noircir" in the same dialog: the theme words placed as one step, the search on the
// grid as it is with the typing symmetry and the fill's lists and floor, and the grid it proposes
// written as one step only when the setter keeps it.
void RemplissageGrille::PlacerThemes()
{
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    const CasesGrille avant = m_form.Modele->Cases();
    // The symmetry is the one selected for typing, taken by its index in the combo box.
    const PlacementThemes placement = PlacementThemes::Placer(avant, groupe->MotsThemes(),
                                                              Symetrie(m_form.SymetrieSaisie->currentIndex()));
    const QList<ChangementCase> changements = ChangementsEntre(avant, placement.grille);
    if (!changements.isEmpty())
        m_form.AppliquerCases(changements, QStringLiteral("Placer des mots"));
    // A noircissement proposal found before the placement no longer fits the grid, so it is
    // forgotten.
    groupe->OublierProposition();
    // For example "Placés : A, B — sans place : C" when one theme word found no room.
    QString texte = placement.places.isEmpty()
        ? QStringLiteral("Aucun mot placé")
        : QStringLiteral("Placés : %1").arg(placement.places.join(QStringLiteral(", ")));
    if (!placement.nonPlaces.isEmpty())
        texte += QStringLiteral(" — sans place : %1").arg(placement.nonPlaces.join(QStringLiteral(", ")));
    groupe->Annoncer(texte);
}

void RemplissageGrille::LancerNoircissement()
{
    // Follows the same waiting pattern as Lancer, with its own flag.
    m_noircissementAttendu = false;
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    groupe->SauverOptions();
    if (!m_chargement.Pret()) {
        m_noircissementAttendu = true;
        m_chargement.Lancer();
        groupe->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    if (!m_chargement.Dictionnaire())
        throw Exception(QStringLiteral("Mémoire insuffisante pour charger les listes : rien n'est rempli"));
    OptionsNoircissement options = groupe->Options();
    options.symetrie = Symetrie(m_form.SymetrieSaisie->currentIndex());
    // The lists, the floor and the number of proposals come from the fill's part of the dialog, so
    // both searches share them.
    options.sources = DialogueRemplissage->Options().sources;
    options.plancher = DialogueRemplissage->Options().noteMin;
    options.propositions = DialogueRemplissage->Propositions->value();
    // This search always gets a new seed, whereas Lancer changes its seed only with Varier.
    options.graine = QRandomGenerator::global()->generate64();
    groupe->Lancer(m_form.Modele->Cases(), m_chargement.Dictionnaire(), options);
}

void RemplissageGrille::GarderNoircissement()
{
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    if (!groupe->Proposition())
        return;
    const CasesGrille cases = m_form.Modele->Cases();
    // A grid changed since the search makes the proposal stale: it is forgotten and the setter is
    // told to search again.
    if (!(cases == groupe->Avant())) {
        groupe->OublierProposition();
        throw Exception(QStringLiteral("La grille a changé depuis la recherche : relancez « Remplir et noircir »"));
    }
    // Written as a single step, so one undo removes the whole proposal.
    const QList<ChangementCase> changements = ChangementsEntre(cases, *groupe->Proposition());
    if (!changements.isEmpty())
        m_form.AppliquerCases(changements, QStringLiteral("Remplir et noircir"));
    groupe->OublierProposition();
    groupe->Annoncer(QStringLiteral("Grille gardée : « Annuler » la défait d'un coup"));
}

void RemplissageGrille::ProposerNoircissements()
{
    GroupeNoircissement *groupe = DialogueRemplissage->Noircissement;
    const QList<GrilleNoircie> &grilles = groupe->Grilles();
    // A dialog closed meanwhile, or a grid changed, wants none of them.
    if (grilles.size() < 2 || !DialogueRemplissage->isVisible() || !(m_form.Modele->Cases() == groupe->Avant())
        || !m_chargement.Dictionnaire())
        return;
    const int plancher = DialogueRemplissage->Options().noteMin;
    QList<ResultatRemplissage> propositions;
    QStringList libelles;
    for (const GrilleNoircie &g : grilles) {
        ResultatRemplissage r;
        r.issue = ResultatRemplissage::Rempli;
        r.grille = g.grille;
        // Each grid is scored against the fill's floor with the loaded dictionary's index.
        r.rapport = RapportRemplissage::Evaluer(g.grille, m_chargement.Dictionnaire()->Index(), plancher);
        // Shorter than the fill's line, which the black cells would push out of the list's width.
        QString libelle = QStringLiteral("%1. %2 noires — moyenne %3 — plus basse %4")
                              .arg(propositions.size() + 1)
                              .arg(g.noires)
                              .arg(QLocale(QLocale::French).toString(r.rapport.moyenne, 'f', 1))
                              .arg(r.rapport.plusBasse);
        // A line then reads, for example, "2. 38 noires — moyenne 61,4 — plus basse 42 — 3 sous
        // 50", with a decimal comma from the French locale.
        if (!r.rapport.sousPlancher.isEmpty())
            libelle += QStringLiteral(" — %1 sous %2").arg(r.rapport.sousPlancher.size()).arg(plancher);
        libelles << libelle;
        propositions << r;
    }
    // Sets the step name, so a chosen grid is applied as a "Remplir et noircir" step.
    m_etapeProposee = QStringLiteral("Remplir et noircir");
    // The group's Avant is passed, so chosen grids are compared against the grid the search
    // started from.
    DialogueRemplissage->MontrerPropositions(groupe->Avant(), propositions, libelles);
}
