// Start-up and shutdown of the main window.
#include "Unit1.h"

#include "core/ModeleGrille.h"
#include "dictionary/ListesMots.h"
#include "platform/ListeEdit.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"

void TForm1::FormCreate(TObject *)
{
    ChargerListesMots();
    RichEdit1->Clear();
    PC->SetActivePage(Mot);
    Modele->FixerSens(Sens::Horizontal);
    Etiqueter(true, Grille->ColCount(), Grille->RowCount());
    Grille->SetCol(0);
    Grille->SetRow(0);
    move(1, 1);
}

void TForm1::BB3Click(TObject *)
{
    LibererListesMots();
    close();
}
