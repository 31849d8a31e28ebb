#pragma once

#include "core/ModeleGrille.h"

#include <QPoint>
#include <QUndoCommand>

#include <optional>

class TStringGrid;

// One undoable change of the grid document: cell texts, or for "Nouveau", a size change, a load or
// a recovered work the whole grid, counts included; with the grid control's current cell before
// and after. The previous text of each cell is taken when the change is applied, so a typed letter
// keeps two cells' texts, never the grid.
class CommandeGrille : public QUndoCommand
{
public:
    // Cell texts. Without a cursor after, the one the change leaves is kept.
    CommandeGrille(ModeleGrille &modele, TStringGrid &grille, const QString &libelle, QList<ChangementCase> cases,
                   QPoint curseurAvant, std::optional<QPoint> curseurApres = std::nullopt,
                   QUndoCommand *parent = nullptr);
    // The whole grid; the current cell is where the grid control puts it within the new counts.
    CommandeGrille(ModeleGrille &modele, TStringGrid &grille, RemplacementGrille remplacement, QPoint curseurAvant,
                   QUndoCommand *parent);

    // Typing: what the cell's editor writes leaves the step open, so that what follows on the same
    // cell (a second character, the key-release rule) joins it; the rule's write closes it.
    void FixerSaisie(bool ouverte);

    int id() const override;
    bool mergeWith(const QUndoCommand *autre) override;
    void redo() override;
    void undo() override;

private:
    static constexpr int IdSaisie = 1;

    void PlacerCurseur(QPoint curseur);

    ModeleGrille &m_modele;
    TStringGrid &m_grille;
    RemplacementGrille m_apres;
    RemplacementGrille m_avant;
    bool m_remplacement = false;
    QPoint m_curseurAvant;
    std::optional<QPoint> m_curseurApres;
    bool m_saisie = false;
    bool m_ouverte = false;
};
