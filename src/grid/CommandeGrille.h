#pragma once

#include "EtatTaille.h"
#include "core/ModeleGrille.h"

#include <QPoint>
#include <QUndoCommand>

#include <optional>

class TForm1;

// One undoable change of the grid: cell texts, and for "Nouveau", a size change or a load, the
// size with its controls and labels; with the current cell before and after. The previous text of
// each cell is taken when the change is applied, so a typed letter keeps two cells' texts, never
// the grid.
class CommandeGrille : public QUndoCommand
{
public:
    CommandeGrille(TForm1 *form, const QString &libelle, QList<ChangementCase> cases, QPoint curseurAvant,
                   QPoint curseurApres);

    // The size shown before and after; applied before the cells, restored after them.
    void FixerTaille(const EtatTaille &avant, const EtatTaille &apres);
    // Typing: what the cell's editor writes leaves the step open, so that what follows on the same
    // cell (a second character, the key-release rule) joins it; the rule's write closes it.
    void FixerSaisie(bool ouverte);

    int id() const override;
    bool mergeWith(const QUndoCommand *autre) override;
    void redo() override;
    void undo() override;

private:
    static constexpr int IdSaisie = 1;

    TForm1 *m_form;
    QList<ChangementCase> m_apres;
    QList<ChangementCase> m_avant;
    std::optional<EtatTaille> m_tailleAvant;
    std::optional<EtatTaille> m_tailleApres;
    QPoint m_curseurAvant;
    QPoint m_curseurApres;
    bool m_saisie = false;
    bool m_ouverte = false;
};
