// The clue text: its file, and the two editors that hold it.
#include "app/Unit1.h"

#include "TexteDefinitions.h"
#include "Unit2.h"
#include "platform/FileDialog.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A file that cannot take the clue text, or whose text breaks the rule, in the words of the
// file errors: "Impossible d'ouvrir (ou de créer) le fichier "<full path>". <reason>".
Exception ErreurDefinitions(const char *modele, const QString &chemin, const QString &raison)
{
    return Exception(QString::fromUtf8(modele).arg(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()), raison));
}

} // namespace

void TForm1::ToolButton2Click(TObject *)
{
    PC->SetActivePage(LD);
    OpenDialog1->FileName = QStringLiteral("Defs1.txt");
    if (OpenDialog1->Execute()) {
        // Read before either editor changes: a file that cannot be opened leaves both as they were.
        const TexteLu lu = DecoderTexte(LireFichier(OpenDialog1->FileName, TailleMaximaleDefinitions));
        const QString depassement = DepassementDefinitions(lu.texte);
        if (!depassement.isEmpty())
            throw ErreurDefinitions("Impossible d'ouvrir le fichier \"%1\". %2", OpenDialog1->FileName, depassement);
        AppliquerDefinitions(lu);
    }
    Form2->Memo->SetText(Memo->Text());
}

void TForm1::AppliquerDefinitions(const TexteLu &lu)
{
    Memo->LoadFromText(lu);
    Form2->Memo->LoadFromText(lu);
    DefinitionsEnregistrees();
}

void TForm1::ToolButton3Click(TObject *)
{
    SaveDialog->FileName = QStringLiteral("Defs1.Txt");
    if (!SaveDialog->Execute())
        return;
    // What could not be loaded again is not saved: the editor keeps the text, the file stays as it was.
    const QString depassement = DepassementDefinitions(Memo->Text());
    if (!depassement.isEmpty())
        throw ErreurDefinitions("Impossible de créer le fichier \"%1\". %2", SaveDialog->FileName, depassement);
    Memo->SaveToFile(SaveDialog->FileName);
    DefinitionsEnregistrees();
}

void TForm1::ToolButton1Click(TObject *)
{
    Form2->Memo->SetText(Memo->Text());
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}
