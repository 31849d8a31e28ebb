#pragma once

#include <QObject>

#include <memory>

class DocumentDefinitions;
class FenetreConstats;
class QCheckBox;
class QUndoStack;
class TDialogueExport;
class TForm1;
class TOpenDialog;
class TRichEdit;
class TSaveDialog;
struct ConstatDefinitions;

// Publication: the clue template and check on the clue page, the export window, the ipuz import.
class PublicationGrille : public QObject
{
    Q_OBJECT
public:
    PublicationGrille(TForm1 &form, DocumentDefinitions &definitions, QUndoStack &annulations, TRichEdit *memo,
                      QCheckBox *chiffresRomains);
    ~PublicationGrille() override;

    // Made when first asked for
    TDialogueExport *DialogueExport = nullptr;
    FenetreConstats *Constats = nullptr;

    void BoutonModeleClick();
    void ChiffresRomainsClick();
    void VerifierDefinitionsClick();
    void ExporterClick();

private:
    void CreerConstats();
    // Puts the cursor on what a finding of the check is about: its word in the grid, or its line
    // (its clue still to write) in the clue text.
    void AllerAuConstat(const ConstatDefinitions &constat);
    void CreerDialogueExport();
    void ExporterFichierClick();
    void ImporterClick();

    TForm1 &m_form;
    DocumentDefinitions &m_definitions;
    QUndoStack &m_annulations;
    TRichEdit *m_memo;
    QCheckBox *m_chiffresRomains;
    std::unique_ptr<TSaveDialog> m_dialogueEnregistrer;
    std::unique_ptr<TOpenDialog> m_dialogueIpuz;
};
