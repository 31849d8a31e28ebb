#pragma once

#include "core/TexteFichier.h"

#include <QUndoCommand>

#include <optional>

class DocumentDefinitions;

// The clue text replaced as a step of the grid's undo stack, alone ("Ouvre ExDéf") or with the grid
// ("Nouveau", a grid load, an import, a recovered work): undone, the text and the encoding of the
// clue file last read come back.
class CommandeDefinitions : public QUndoCommand
{
public:
    // Without an encoding, the one last read stays.
    CommandeDefinitions(DocumentDefinitions &definitions, QString texte, std::optional<Encodage> encodage,
                        const QString &libelle, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    DocumentDefinitions &m_definitions;
    TexteLu m_apres;
    bool m_encodage;
    TexteLu m_avant;
};
