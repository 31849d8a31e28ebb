// The grid file: "Sauve Mot" and "Ouvre ExMot", each followed by the matching command of the clue text.
#include "app/Unit1.h"

#include "FichierGrille.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "core/Fichier.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"

void TForm1::SauverClick(TObject *Sender)
{
    SaveDialog->FileName = QStringLiteral("Mots1.Txt");
    if (!SaveDialog->Execute())
        return;
    Memo1->SetText(FichierGrille::Ecrire(Grille->ColCount(), Grille->RowCount(),
                                         [this](int col, int row) { return Grille->Cell(col, row); }));
    Memo1->SaveToFile(SaveDialog->FileName);
    ToolButton3Click(Sender);
}

void TForm1::ChargerClick(TObject *Sender)
{
    PC->SetActivePage(Mot);
    OpenDialog1->FileName = QStringLiteral("Mots1.txt");
    if (!OpenDialog1->Execute())
        return;
    // Read and checked whole before anything changes: a file that cannot be opened or is no grid
    // leaves the user's grid and clues as they were.
    const TexteLu lu = DecoderTexte(LireFichier(OpenDialog1->FileName, FichierGrille::TailleMaximale));
    const FichierGrille fichier = FichierGrille::Lire(lu.texte);

    Nouveau1Click(Sender);
    Memo1->LoadFromText(lu);
    Grille->SetColCount(fichier.ColCount);
    Grille->SetRowCount(fichier.RowCount);
    // The strips follow the size but keep their labels.
    Grille2->SetColCount(fichier.ColCount);
    Grille3->SetRowCount(fichier.RowCount);
    for (int row = 1; row < fichier.RowCount; ++row)
        for (int col = 1; col < fichier.ColCount; ++col)
            Grille->SetCell(col, row, fichier.Case(col, row));
    Hor->SetText(QString::number(fichier.ColCount - 1));
    Ver->SetText(QString::number(fichier.RowCount - 1));
    PC->SetActivePage(Mot);
    ToolButton2Click(Sender);
}
