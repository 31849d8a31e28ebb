// Typing into the grid: the current cell, the key-release rules, double clicks, the writing direction.
#include "app/Unit1.h"

#include "CommandeGrille.h"
#include "EffetTouche.h"
#include "core/ModeleGrille.h"
#include "platform/StringGrid.h"

#include <QUndoStack>

// The three grids share these handlers; they always act on Grille.
void TForm1::GrilleSelectCell(TObject *, int ACol, int ARow, bool &)
{
    ColCourante = ACol;
    LigneCourante = ARow;
}

void TForm1::GrilleKeyUp(TObject *, int &Key, Qt::KeyboardModifiers)
{
    const EffetTouche effet = RelacherTouche(Grille->Cell(ColCourante, LigneCourante), Key, SensEcriture(),
                                             ColCourante, LigneCourante, Grille->ColCount(), Grille->RowCount());
    // The rule writes at the recorded cell and moves the grid's cursor along one coordinate.
    const QPoint avant = Curseur();
    QPoint apres = avant;
    switch (effet.avance) {
    case EffetTouche::Avance::Colonne:
        apres.setX(effet.vers);
        break;
    case EffetTouche::Avance::Ligne:
        apres.setY(effet.vers);
        break;
    case EffetTouche::Avance::Aucune:
        break;
    }
    if (!effet.texte && apres == avant)
        return;
    QList<ChangementCase> cases;
    if (effet.texte)
        cases.append({ColCourante, LigneCourante, *effet.texte});
    // One step with the characters typed into the cell, when there are some.
    auto *saisie = new CommandeGrille(*Modele, *Grille, QStringLiteral("Saisie"), cases, avant, apres);
    saisie->FixerSaisie(false);
    Annulations->push(saisie);
}

void TForm1::GrilleDblClick(TObject *)
{
    const QPoint ici(ColCourante, LigneCourante);
    Annulations->push(new CommandeGrille(*Modele, *Grille, QStringLiteral("Effacement de la case"),
                                         {{ici.x(), ici.y(), QStringLiteral(" ")}}, ici, ici));
}

quint8 TForm1::SensEcriture() const
{
    return Modele->SensEcriture() == Sens::Horizontal ? 1 : 0;
}

void TForm1::BHClick(TObject *)
{
    Modele->FixerSens(Sens::Horizontal);
}

void TForm1::BVClick(TObject *)
{
    Modele->FixerSens(Sens::Vertical);
}

void TForm1::InverserSens()
{
    Modele->FixerSens(Modele->SensEcriture() == Sens::Horizontal ? Sens::Vertical : Sens::Horizontal);
}
