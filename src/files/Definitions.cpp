// The clue text: its file, and the two editors that hold it.
#include "app/Unit1.h"

#include "TexteDefinitions.h"
#include "Unit2.h"
#include "platform/FileDialog.h"
#include "core/Fichier.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"

void TForm1::ToolButton2Click(TObject *)
{
    PC->SetActivePage(LD);
    OpenDialog1->FileName = QStringLiteral("Defs1.txt");
    if (OpenDialog1->Execute()) {
        // Read before either editor changes: a file that cannot be opened leaves both as they were.
        AppliquerDefinitions(DecoderTexte(LireFichier(OpenDialog1->FileName, TailleMaximaleDefinitions)));
    }
    Form2->Memo->SetText(Memo->Text());
}

void TForm1::AppliquerDefinitions(const TexteLu &lu)
{
    Memo->LoadFromText(lu);
    Form2->Memo->LoadFromText(lu);
}

void TForm1::ToolButton3Click(TObject *)
{
    SaveDialog->FileName = QStringLiteral("Defs1.Txt");
    if (SaveDialog->Execute())
        Memo->SaveToFile(SaveDialog->FileName);
}

void TForm1::ToolButton1Click(TObject *)
{
    Form2->Memo->SetText(Memo->Text());
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}
