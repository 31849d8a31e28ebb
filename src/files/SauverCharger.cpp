// The grid file: "Sauve Mot" and "Ouvre ExMot", each followed by the matching command of the clue text.
#include "app/Unit1.h"

#include "FormatGrille.h"
#include "core/Fichier.h"
#include "core/ModeleGrille.h"
#include "platform/FileDialog.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"

#include <QScopeGuard>
#include <QUndoStack>

void TForm1::SauverClick(TObject *Sender)
{
    SaveDialog->FileName = QStringLiteral("Mots1.Txt");
    if (!SaveDialog->Execute())
        return;
    // Only a read changes the remembered encoding: a save that needed UTF-8 is that save's alone.
    const GrilleEcrite fichier = OctetsGrille(Modele->Cases(), Modele->EncodageFichier());
    // The work memo shows the file's text, saved or not.
    Memo1->SetText(fichier.texte);
    EcrireFichier(SaveDialog->FileName, fichier.octets);
    GrilleEnregistree();
    CheminGrille = SaveDialog->FileName;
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
    const GrilleLue lu = LireOctetsGrille(LireFichier(OpenDialog1->FileName, FormatGrille::TailleMaximale));
    // The grid and the clue file offered after it make one step: undone, the previous work comes
    // back whole. A clue file that cannot be read leaves the grid loaded.
    Annulations->beginMacro(QStringLiteral("Ouverture de la grille"));
    const auto finEtape = qScopeGuard([this] { Annulations->endMacro(); });
    AppliquerGrille(lu);
    CheminGrille = OpenDialog1->FileName;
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
    GrilleEnregistree();
    PC->SetActivePage(Mot);
}
