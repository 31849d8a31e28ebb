// Applying a new size to the grid, and "Nouveau".
#include "app/Unit1.h"

#include "core/BornesGrille.h"
#include "core/Centrage.h"
#include "core/Conversions.h"
#include "core/ModeleGrille.h"
#include "files/CommandeDefinitions.h"
#include "files/DocumentDefinitions.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"

#include <QScreen>

namespace {

// The clue text that Nouveau puts back: both headings, each followed by one bare label.
const QString ModeleDefinitions = QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-");

// On the work area of the window's monitor; every click centres the window anew.
void CentrerSurEcran(QWidget *fenetre)
{
    // Nothing moves when the widget reports no screen.
    if (const QScreen *ecran = fenetre->screen())
        fenetre->move(PositionCentree(ecran->availableGeometry(), fenetre->frameGeometry().size()));
}

} // namespace

void TForm1::AppliquerTaille()
{
    // The lambda hands back the new dimensions, one more than the counts read in each direction,
    // with an empty third member.
    RemplacerGrille(QStringLiteral("Changement de taille"), [this](QUndoCommand &) {
        // Rows first: a bad Ver changes nothing, a bad Hor only NbLignes.
        const int lignes = StrToInt(Ver->Text());
        VerifierNombreLignes(lignes);
        NbLignes = lignes;
        const int colonnes = StrToInt(Hor->Text());
        VerifierNombreColonnes(colonnes);
        NbColonnes = colonnes;
        // The direction goes back to horizontal and the labels are redrawn for the same dimensions
        // that are returned below.
        Modele->FixerSens(Sens::Horizontal);
        Etiqueter(false, NbColonnes + 1, NbLignes + 1);
        return RemplacementGrille{NbColonnes + 1, NbLignes + 1, {}};
    });
}

void TForm1::TailleGrille1Click(TObject *)
{
    AppliquerTaille();
    // Centring comes after the size change, so the frame size it reads is the one taken after that
    // change.
    CentrerSurEcran(this);
    PC->SetActivePage(Mot);
}

void TForm1::Nouveau1Click(TObject *)
{
    RemplacerGrille(QStringLiteral("Nouveau"), [this](QUndoCommand &etape) { return Effacer(etape); });
}

RemplacementGrille TForm1::Effacer(QUndoCommand &etape)
{
    Memo1->SetText(QString());
    // The clue text is reset to the template and given the undo step; no pointer to it is kept
    // here.
    new CommandeDefinitions(*Definitions, ModeleDefinitions, std::nullopt, QString(), &etape);
    FixerFichiers({}, {});
    Modele->FixerSens(Sens::Horizontal);
    Etiqueter(false, Modele->ColCount(), Modele->RowCount());
    // Unlike a size change, this keeps the model's current dimensions and takes the third member
    // from Modele->Effacement().
    return RemplacementGrille{Modele->ColCount(), Modele->RowCount(), Modele->Effacement()};
}
