// Typing into the grid: the current cell, the key-release rules, double clicks, the writing direction.
#include "app/Unit1.h"

#include "EffetTouche.h"
#include "platform/StringGrid.h"

// The three grids share these handlers; they always act on Grille.
void TForm1::GrilleSelectCell(TObject *, int ACol, int ARow, bool &)
{
    ColCourante = ACol;
    LigneCourante = ARow;
}

void TForm1::GrilleKeyUp(TObject *, int &Key, Qt::KeyboardModifiers)
{
    const EffetTouche effet = RelacherTouche(Grille->Cell(ColCourante, LigneCourante), Key, SensEcriture,
                                             ColCourante, LigneCourante, Grille->ColCount(), Grille->RowCount());
    if (effet.texte)
        Grille->SetCell(ColCourante, LigneCourante, *effet.texte);
    switch (effet.avance) {
    case EffetTouche::Avance::Colonne:
        ColCourante = effet.vers;
        Grille->SetCol(ColCourante);
        break;
    case EffetTouche::Avance::Ligne:
        LigneCourante = effet.vers;
        Grille->SetRow(LigneCourante);
        break;
    case EffetTouche::Avance::Aucune:
        break;
    }
}

void TForm1::GrilleDblClick(TObject *)
{
    Grille->SetCell(ColCourante, LigneCourante, QStringLiteral(" "));
}

void TForm1::BHClick(TObject *)
{
    SensEcriture = 1;
}

void TForm1::BVClick(TObject *)
{
    SensEcriture = 0;
}
