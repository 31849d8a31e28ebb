#pragma once

#include "core/CasesGrille.h"
#include "platform/Evenements.h"

#include <QObject>

#include <optional>

class ChargementRecherche;
class FenetreAssistant;
class ModeleGrille;
class QColor;
class QRect;
class RemplissageGrille;
class TForm1;
class TStringGrid;

// The construction assistant in the main window: shown and hidden from the toolbar or F2, opened
// beside the window or where it was left, fed a snapshot of the grid and the fill's lists at every
// change, its findings shown for the current cell and as tints of the grid's cells, and a chosen
// word written into its place. The grid's tint also shows where a failed fill ran out of words.
class AssistantGrille : public QObject
{
    Q_OBJECT
public:
    AssistantGrille(TForm1 &form, ModeleGrille &modele, ChargementRecherche &chargement, TStringGrid *grille);

    // The tool window, made at the first opening, which keeps it out of the start-up.
    FenetreAssistant *Assistant = nullptr;

    // The lists the analysis counts the words of: the fill's.
    void SuivreListes(const RemplissageGrille &remplissage);

    void AssistantClick();
    // Where the assistant stands, or would open now, in desktop coordinates: other tool windows
    // keep clear of it.
    QRect PlacePrevue();
    // While shown, a new analysis of the grid as it is.
    void Analyser();
    // The grid changed: a failed fill's place no longer holds, and a new analysis starts.
    void GrilleModifiee();
    // The current cell moved to (colonne, ligne).
    void CaseChoisie(int colonne, int ligne);
    // The place a fill that found nothing ran out of words in most often, shown in the grid until
    // the next change; none clears it.
    void MontrerEchec(const std::optional<Emplacement> &echec);

private:
    void Creer();
    bool Visible() const;
    void Fermer();
    void Analysee();
    // The grid paints as it always did unless the assistant is shown or a failed fill points at a place.
    void MettreAJourFond();
    // Whether the assistant follows the grid's changes and its current cell: only while it is shown or
    // a failed fill's place is tinted, so that typing with the assistant closed never reaches it.
    void Suivre(bool suivre);
    QColor FondGrille(int colonne, int ligne) const;

    TForm1 &m_form;
    ModeleGrille &m_modele;
    ChargementRecherche &m_chargement;
    TStringGrid *m_grille;
    const RemplissageGrille *m_remplissage = nullptr;
    std::optional<Emplacement> m_echec;
    LiensSuivis m_suivi;
};
