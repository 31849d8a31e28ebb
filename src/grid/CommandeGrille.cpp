#include "CommandeGrille.h"

#include "app/Unit1.h"

CommandeGrille::CommandeGrille(TForm1 *form, const QString &libelle, QList<ChangementCase> cases,
                               QPoint curseurAvant, QPoint curseurApres)
    : QUndoCommand(libelle), m_form(form), m_apres(std::move(cases)), m_curseurAvant(curseurAvant),
      m_curseurApres(curseurApres)
{
}

void CommandeGrille::FixerTaille(const EtatTaille &avant, const EtatTaille &apres)
{
    m_tailleAvant = avant;
    m_tailleApres = apres;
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
    m_apres += suite->m_apres;
    m_avant = suite->m_avant + m_avant;
    m_curseurApres = suite->m_curseurApres;
    m_ouverte = suite->m_ouverte;
    return true;
}

void CommandeGrille::redo()
{
    if (m_tailleApres)
        m_form->RetablirEtatTaille(*m_tailleApres);
    m_avant = m_form->Modele->Appliquer(m_apres);
    m_form->PlacerCurseur(m_curseurApres);
}

void CommandeGrille::undo()
{
    m_form->Modele->Appliquer(m_avant);
    if (m_tailleAvant)
        m_form->RetablirEtatTaille(*m_tailleAvant);
    m_form->PlacerCurseur(m_curseurAvant);
}
