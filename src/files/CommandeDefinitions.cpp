/*
 * Undo step for the clue text. Each redo first saves the document's current text and encoding,
 * then applies the new text with its encoding through Lire, or through FixerTexte alone when no
 * encoding was given. Undo restores the saved pair through Lire.
 */
#include "CommandeDefinitions.h"

#include "DocumentDefinitions.h"

CommandeDefinitions::CommandeDefinitions(DocumentDefinitions &definitions, QString texte,
                                         std::optional<Encodage> encodage, const QString &libelle,
                                         QUndoCommand *parent)
    : QUndoCommand(libelle, parent), m_definitions(definitions),
      m_apres{std::move(texte), encodage.value_or(Encodage::Ansi)}, m_encodage(encodage.has_value()),
      m_avant{QString(), Encodage::Ansi}
{
}

void CommandeDefinitions::redo()
{
    m_avant = {m_definitions.Texte(), m_definitions.EncodageLu()};
    if (m_encodage)
        m_definitions.Lire(m_apres);
    else
        m_definitions.FixerTexte(m_apres.texte);
}

void CommandeDefinitions::undo()
{
    m_definitions.Lire(m_avant);
}
