#pragma once

#include <QObject>

class AssistantGrille;
class ChargementRecherche;
class DialogueRemplir;
class ModeleGrille;
class TForm1;

// Autofill from the main window: the dialog, the zone it names taken from the grid, and a complete
// fill written as one undoable step; a fill that found nothing names and shows its worst place.
// Several proposals are shown in the grid one at a time, each as that same one step, undone when
// the next is chosen or none is kept.
class RemplissageGrille : public QObject
{
    Q_OBJECT
public:
    RemplissageGrille(TForm1 &form, ModeleGrille &modele, ChargementRecherche &chargement, AssistantGrille &assistant);

    // Made at the first opening, which keeps it out of the start-up.
    DialogueRemplir *DialogueRemplissage = nullptr;

    // The lists the fill takes its words from (bit n for IndexMots::Source n), as last ticked.
    quint32 Listes() const { return m_listes; }

    void RemplirClick();
    // The lists loaded: a fill that waited for them starts.
    void ListesChargees();

Q_SIGNALS:
    // Listes() changed.
    void ListesChangees();

private:
    void CreerDialogue();
    void Lancer();
    void Termine();
    void PlacerThemes();
    void LancerNoircissement();
    void GarderNoircissement();
    // Several grids found: the fill's proposals list shows them.
    void ProposerNoircissements();

    TForm1 &m_form;
    ModeleGrille &m_modele;
    ChargementRecherche &m_chargement;
    AssistantGrille &m_assistant;
    quint32 m_listes;
    // A fill asked for while the lists were still loading, started once they are.
    bool m_attendu = false;
    bool m_noircissementAttendu = false;
    // The name of the step that shows a proposal: a fill's, or one of "Remplir et noircir".
    QString m_etapeProposee;
};
