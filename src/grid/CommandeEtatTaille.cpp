/*
 * Snapshots both counts and both label strips at construction as the undo state, and at the first
 * redo as the redo state. Later redos and undos write a snapshot back through the references held,
 * so those counts and grids must outlive the command.
 */
#include "CommandeEtatTaille.h"

#include "core/BornesGrille.h"
#include "platform/StringGrid.h"

CommandeEtatTaille::CommandeEtatTaille(qint32 &nbColonnes, qint32 &nbLignes, TStringGrid &numeros,
                                       TStringGrid &lettres, QUndoCommand *parent)
    : QUndoCommand(parent), m_nbColonnes(nbColonnes), m_nbLignes(nbLignes), m_numeros(numeros), m_lettres(lettres),
      m_avant(Lire())
{
}

void CommandeEtatTaille::redo()
{
    // QUndoStack::push calls redo at once, so this first call only records the state left, and
    // writes nothing.
    if (m_apres)
        Retablir(*m_apres);
    else
        m_apres = Lire();
}

void CommandeEtatTaille::undo()
{
    Retablir(m_avant);
}

// Every strip cell a labelling can write, past the counts too: they show again when a size brings them back.
EtatTaille CommandeEtatTaille::Lire() const
{
    EtatTaille etat{m_nbColonnes, m_nbLignes, {}, {}};
    for (int colonne = 1; colonne <= ColonnesMaximum; ++colonne)
        etat.numeros << m_numeros.Cell(colonne, 0);
    for (int ligne = 1; ligne <= LignesMaximum; ++ligne)
        etat.lettres << m_lettres.Cell(0, ligne);
    return etat;
}

void CommandeEtatTaille::Retablir(const EtatTaille &etat)
{
    m_nbColonnes = etat.nbColonnes;
    m_nbLignes = etat.nbLignes;
    for (int i = 0; i < etat.numeros.size(); ++i)
        m_numeros.SetCell(i + 1, 0, etat.numeros[i]);
    for (int i = 0; i < etat.lettres.size(); ++i)
        m_lettres.SetCell(0, i + 1, etat.lettres[i]);
}
