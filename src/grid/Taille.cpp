// Applying a new size to the grid, and "Nouveau".
#include "app/Unit1.h"

#include "BornesGrille.h"
#include "CommandeGrille.h"
#include "app/Centrage.h"
#include "core/Conversions.h"
#include "files/DocumentDefinitions.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"

#include <QScreen>
#include <QUndoStack>

namespace {

const QString ModeleDefinitions = QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-");

// On the work area of the window's monitor; every click centres the window anew.
void CentrerSurEcran(QWidget *fenetre)
{
    if (const QScreen *ecran = fenetre->screen())
        fenetre->move(PositionCentree(ecran->availableGeometry(), fenetre->frameGeometry().size()));
}

} // namespace

void TForm1::AppliquerTaille()
{
    // Undone, the size controls show the size that was applied, not what was typed since.
    EtatTaille avant = LireEtatTaille();
    avant.hor = QString::number(avant.colCount - 1);
    avant.ver = QString::number(avant.rowCount - 1);
    const QPoint curseur = Curseur();

    // Rows first: a bad Ver changes nothing, a bad Hor only NbLignes.
    const int lignes = StrToInt(Ver->Text());
    VerifierNombreLignes(lignes);
    NbLignes = lignes;
    const int colonnes = StrToInt(Hor->Text());
    VerifierNombreColonnes(colonnes);
    NbColonnes = colonnes;

    SensEcriture = 1;
    Grille->SetColCount(NbColonnes + 1);
    Grille->SetRowCount(NbLignes + 1);
    Grille2->SetColCount(NbColonnes + 1);
    Grille3->SetRowCount(NbLignes + 1);
    Etiqueter(false);

    auto *taille = new CommandeGrille(this, QStringLiteral("Changement de taille"), {}, curseur, Curseur());
    taille->FixerTaille(avant, LireEtatTaille());
    Annulations->push(taille);
}

void TForm1::TailleGrille1Click(TObject *)
{
    AppliquerTaille();
    CentrerSurEcran(this);
    PC->SetActivePage(Mot);
}

void TForm1::Nouveau1Click(TObject *)
{
    Memo1->SetText(QString());
    Definitions->FixerTexte(ModeleDefinitions);
    FixerFichiers({}, {});
    SensEcriture = 1;
    const EtatTaille avant = LireEtatTaille();
    Etiqueter(false);
    QList<ChangementCase> cases;
    cases.reserve(qsizetype(Grille->ColCount()) * Grille->RowCount());
    for (int colonne = 1; colonne < Grille->ColCount(); ++colonne)
        for (int ligne = 1; ligne < Grille->RowCount(); ++ligne)
            cases.append({colonne, ligne, QStringLiteral(" ")});
    auto *nouveau = new CommandeGrille(this, QStringLiteral("Nouveau"), std::move(cases), Curseur(), Curseur());
    nouveau->FixerTaille(avant, LireEtatTaille());
    Annulations->push(nouveau);
}
