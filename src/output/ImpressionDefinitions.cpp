// "Imprime Déf": the clue text on the printer chosen in the print dialog.
#include "app/Unit1.h"

#include "ImpressionTexte.h"
#include "files/DocumentDefinitions.h"
#include "platform/MessageDlg.h"
#include "platform/PrintDialog.h"
#include "platform/RichEdit.h"

void TForm1::ToolButton5Click(TObject *)
{
    if (MessageDlg(QStringLiteral("Voulez-vous Imprimer les Définitions ?"), TMsgDlgType::mtConfirmation,
                   mbNo | mbOK) != mrOk)
        return;
    PrintDialog1->Options |= TPrintDialog::poPrintToFile;
    // A confirmed dialog leaves its choices on the application's printer, "Imprime Img" included;
    // a file chosen there for the output is kept, and the job below writes it.
    if (!PrintDialog1->Execute())
        return;
    ImprimerTexte(Printer(), Definitions->Texte(), Memo->font());
}
