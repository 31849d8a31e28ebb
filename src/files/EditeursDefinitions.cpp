// The two editors of the clue text, the page's and the definitions window's, kept in step with its document.
#include "app/Unit1.h"

#include "DocumentDefinitions.h"
#include "Unit2.h"
#include "platform/RichEdit.h"

#include <QScopeGuard>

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

void TForm1::ToolButton1Click(TObject *)
{
    TForm2 *fenetre = FenetreDefinitions();
    fenetre->Memo->SetText(Definitions->Texte());
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
