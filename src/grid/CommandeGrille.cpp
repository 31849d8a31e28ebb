/*
 * Applies cell changes or a whole-grid replacement to the model on redo. It keeps what the model
 * returns as the texts for undo, then moves the grid control's cursor. Typing steps report
 * IdSaisie, so QUndoStack offers each new typing step to the one before it through mergeWith. An
 * open step absorbs a follow-up whose starting cursor equals its own ending cursor.
 */
#include "CommandeGrille.h"

#include "platform/StringGrid.h"

CommandeGrille::CommandeGrille(ModeleGrille &modele, TStringGrid &grille, const QString &libelle,
                               QList<ChangementCase> cases, QPoint curseurAvant, std::optional<QPoint> curseurApres,
                               QUndoCommand *parent)
    : QUndoCommand(libelle, parent), m_modele(modele), m_grille(grille), m_apres{0, 0, std::move(cases)},
      m_curseurAvant(curseurAvant), m_curseurApres(curseurApres)
{
}

CommandeGrille::CommandeGrille(ModeleGrille &modele, TStringGrid &grille, RemplacementGrille remplacement,
                               QPoint curseurAvant, QUndoCommand *parent)
    : QUndoCommand(parent), m_modele(modele), m_grille(grille), m_apres(std::move(remplacement)),
      m_remplacement(true), m_curseurAvant(curseurAvant)
{
}

void CommandeGrille::FixerSaisie(bool ouverte)
{
    m_saisie = true;
    m_ouverte = ouverte;
}

int CommandeGrille::id() const
{
    return m_saisie ? IdSaisie : -1;
}

// Joins typing on the same cell while this step is open, keeping the first state to come back to.
bool CommandeGrille::mergeWith(const QUndoCommand *autre)
{
    const auto *suite = static_cast<const CommandeGrille *>(autre);
    if (!m_ouverte || m_curseurApres != suite->m_curseurAvant)
        return false;
    m_apres.cases += suite->m_apres.cases;
    // The later step's old texts go first, so undo writes the earliest texts last and the cell
    // returns to its state before the first keystroke.
    m_avant.cases = suite->m_avant.cases + m_avant.cases;
    m_curseurApres = suite->m_curseurApres;
    m_ouverte = suite->m_ouverte;
    return true;
}

void CommandeGrille::redo()
{
    if (m_remplacement)
        m_avant = m_modele.Remplacer(m_apres);
    else
        m_avant.cases = m_modele.Appliquer(m_apres.cases);
    if (m_curseurApres)
        PlacerCurseur(*m_curseurApres);
    else
        m_curseurApres = QPoint(m_grille.Col(), m_grille.Row());
}

void CommandeGrille::undo()
{
    if (m_remplacement)
        m_modele.Remplacer(m_avant);
    else
        m_modele.Appliquer(m_avant.cases);
    PlacerCurseur(m_curseurAvant);
}

void CommandeGrille::PlacerCurseur(QPoint curseur)
{
    m_grille.SetCol(curseur.x());
    m_grille.SetRow(curseur.y());
}
