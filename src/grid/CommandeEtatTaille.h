#pragma once

#include "EtatTaille.h"

#include <QUndoCommand>

#include <optional>

class TStringGrid;

// The part of a whole-grid step that is not the document: NbColonnes and NbLignes and the label
// strips' texts. Made before the step changes them and pushed after: its first redo takes the state
// then as the one to give back, its undo gives back the one before.
class CommandeEtatTaille : public QUndoCommand
{
public:
    CommandeEtatTaille(qint32 &nbColonnes, qint32 &nbLignes, TStringGrid &numeros, TStringGrid &lettres,
                       QUndoCommand *parent);

    void redo() override;
    void undo() override;

private:
    EtatTaille Lire() const;
    void Retablir(const EtatTaille &etat);

    qint32 &m_nbColonnes;
    qint32 &m_nbLignes;
    TStringGrid &m_numeros;
    TStringGrid &m_lettres;
    EtatTaille m_avant;
    std::optional<EtatTaille> m_apres;
};
