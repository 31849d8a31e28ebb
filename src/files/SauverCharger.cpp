// The work's two files: the grid's ("Sauve Mot", "Ouvre ExMot"), each command followed by the matching one
// of the clue text's ("Sauve Déf", "Ouvre ExDéf").
#include "app/RepriseTravail.h"
#include "app/Unit1.h"

#include "CommandeDefinitions.h"
#include "DocumentDefinitions.h"
#include "FormatGrille.h"
#include "TexteDefinitions.h"
#include "Unit2.h"
#include "atelier/AtelierDefinitions.h"
#include "core/Fichier.h"
#include "core/ModeleGrille.h"
#include "grid/CommandeGrille.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QUndoStack>

void TForm1::SauverClick(TObject *Sender)
{
    SaveDialog->FileName = QStringLiteral("Mots1.Txt");
    if (!SaveDialog->Execute())
        return;
    EnregistrerGrille(SaveDialog->FileName);
    ToolButton3Click(Sender);
}

void TForm1::EnregistrerGrille(const QString &chemin)
{
    // Only a read changes the remembered encoding: a save that needed UTF-8 is that save's alone.
    const GrilleEcrite fichier = OctetsGrille(Modele->Cases(), Modele->EncodageFichier());
    // The work memo shows the file's text, saved or not.
    Memo1->SetText(fichier.texte);
    EcrireFichier(chemin, fichier.octets);
    CheminGrille = chemin;
    FixerFichiers(chemin, FichierDefinitions);
    Reprise->GrilleEnregistree();
}

void TForm1::EnregistrerClick(TObject *Sender)
{
    if (FichierGrille.isEmpty()) {
        SaveDialog->FileName = QStringLiteral("Mots1.Txt");
        if (!SaveDialog->Execute())
            return;
        EnregistrerGrille(SaveDialog->FileName);
    } else {
        EnregistrerGrille(FichierGrille);
    }
    if (FichierDefinitions.isEmpty())
        ToolButton3Click(Sender);
    else
        EnregistrerDefinitions(FichierDefinitions);
}

void TForm1::FixerFichiers(const QString &grille, const QString &definitions)
{
    FichierGrille = grille;
    FichierDefinitions = definitions;
    // Other names for the same work are nothing to keep for: only its content can be unsaved.
    Reprise->FichiersFixes(grille, definitions);
    // A grid saved or opened with its clue file: its clues go to the setter's clue base.
    if (Atelier)
        Atelier->Retenir(grille, definitions);
    LabelFichier->setToolTip(grille);
    if (grille.isEmpty())
        return LabelFichier->setText(QString());
    // Just after the title's text, up to the move button; measured once the fonts are in use.
    const int gauche = Label7->x() + Label7->fontMetrics().horizontalAdvance(Label7->text()) + 16;
    LabelFichier->setGeometry(gauche, LabelFichier->y(), BDE1->x() - 8 - gauche, LabelFichier->height());
    const QString nom = QFileInfo(grille).fileName();
    LabelFichier->setText(LabelFichier->fontMetrics().elidedText(nom, Qt::ElideMiddle, LabelFichier->width()));
}

void TForm1::ChargerClick(TObject *Sender)
{
    PC->SetActivePage(Mot);
    OpenDialog1->FileName = QStringLiteral("Mots1.txt");
    if (!OpenDialog1->Execute())
        return;
    // Read and checked whole before anything changes: a file that cannot be opened or is no grid
    // leaves the user's grid and clues as they were.
    const GrilleLue lu = LireOctetsGrille(LireFichier(OpenDialog1->FileName, FormatGrille::TailleMaximale));
    // The grid and the clue file offered after it make one step: undone, the previous work comes
    // back whole. A clue file that cannot be read leaves the grid loaded.
    Annulations->beginMacro(QStringLiteral("Ouverture de la grille"));
    const auto finEtape = qScopeGuard([this] { Annulations->endMacro(); });
    AppliquerGrille(lu);
    CheminGrille = OpenDialog1->FileName;
    // The clues of the grid before are not this grid's: Ctrl+S asks for their file until one is given.
    FixerFichiers(OpenDialog1->FileName, {});
    ToolButton2Click(Sender);
}

void TForm1::AppliquerGrille(const GrilleLue &lu)
{
    const FormatGrille &fichier = lu.grille;
    // "Nouveau" and the load make one step: undone, the previous grid comes back.
    RemplacerGrille(QStringLiteral("Ouverture de la grille"), [&](QUndoCommand &etape) {
        RemplacementGrille grille = Effacer(etape);
        Memo1->SetText(lu.texte);
        Modele->FixerEncodageFichier(lu.encodage);
        // The new size keeps the labels "Nouveau" wrote.
        grille.colCount = fichier.ColCount;
        grille.rowCount = fichier.RowCount;
        grille.cases.reserve(grille.cases.size() + fichier.Cases.size());
        for (int row = 1; row < fichier.RowCount; ++row)
            for (int col = 1; col < fichier.ColCount; ++col)
                grille.cases.append({col, row, fichier.Case(col, row)});
        return grille;
    });
    Reprise->GrilleEnregistree();
    PC->SetActivePage(Mot);
}

void TForm1::ToolButton2Click(TObject *)
{
    PC->SetActivePage(LD);
    OpenDialog1->FileName = QStringLiteral("Defs1.txt");
    QString avis;
    if (OpenDialog1->Execute()) {
        // Read and checked before either editor changes: a file that cannot be opened leaves both as they were.
        AppliquerDefinitions(DocumentDefinitions::Decoder(LireFichier(OpenDialog1->FileName, TailleMaximaleDefinitions),
                                                          OpenDialog1->FileName, &avis));
        FixerFichiers(FichierGrille, OpenDialog1->FileName);
    }
    if (Form2)
        Form2->Memo->SetText(Definitions->Texte());
    if (!avis.isEmpty())
        MessageDlg(QStringLiteral("Définitions chargées. ") + avis, TMsgDlgType::mtInformation, mbOK);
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
