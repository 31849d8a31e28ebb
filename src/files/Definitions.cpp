// The clue text: its file, and the two editors that hold it.
#include "app/RepriseTravail.h"
#include "app/Unit1.h"

#include "CommandeDefinitions.h"
#include "DocumentDefinitions.h"
#include "TexteDefinitions.h"
#include "Unit2.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"
#include "core/Fichier.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"

#include <QScopeGuard>
#include <QUndoStack>

void TForm1::ToolButton2Click(TObject *)
{
    PC->SetActivePage(LD);
    OpenDialog1->FileName = QStringLiteral("Defs1.txt");
    QString avis;
    if (OpenDialog1->Execute()) {
        // Read and checked before either editor changes: a file that cannot be opened leaves both as they were.
        AppliquerDefinitions(DocumentDefinitions::Decoder(
            LireFichier(OpenDialog1->FileName, TailleMaximaleDefinitions), OpenDialog1->FileName, &avis));
        FixerFichiers(FichierGrille, OpenDialog1->FileName);
    }
    if (Form2)
        Form2->Memo->SetText(Definitions->Texte());
    if (!avis.isEmpty())
        MessageDlg(QStringLiteral("Définitions chargées. ") + avis, TMsgDlgType::mtInformation, mbOK);
}

void TForm1::MemoChange()
{
    m_saisieDefinitions = true;
    const auto fin = qScopeGuard([this] { m_saisieDefinitions = false; });
    Definitions->FixerTexte(Memo->Text());
}

void TForm1::DefinitionsModifiees()
{
    if (!m_saisieDefinitions)
        Memo->SetText(Definitions->Texte());
}

void TForm1::AppliquerDefinitions(const TexteLu &lu)
{
    Annulations->push(
        new CommandeDefinitions(*Definitions, lu.texte, lu.encodage, QStringLiteral("Ouverture des définitions")));
    if (Form2)
        Form2->Memo->SetText(lu.texte);
    Reprise->DefinitionsEnregistrees();
}

void TForm1::ToolButton3Click(TObject *)
{
    SaveDialog->FileName = QStringLiteral("Defs1.Txt");
    if (!SaveDialog->Execute())
        return;
    EnregistrerDefinitions(SaveDialog->FileName);
}

void TForm1::EnregistrerDefinitions(const QString &chemin)
{
    // What could not be loaded again is not saved: the editor keeps the text, the file stays as it was.
    Definitions->Enregistrer(chemin);
    FixerFichiers(FichierGrille, chemin);
    Reprise->DefinitionsEnregistrees();
}

void TForm1::ToolButton1Click(TObject *)
{
    TForm2 *fenetre = FenetreDefinitions();
    fenetre->Memo->SetText(Definitions->Texte());
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
