// The page "Le Mots-Croisés" (the grid and its label strips), the size controls on page
// "Dictionaire +Taille du Mots-croisés", and the labelling of the strips.
#include "app/Unit1.h"

#include "Etiquettes.h"
#include "app/Couleurs.h"
#include "core/CaseNoire.h"
#include "core/ModeleGrille.h"
#include "dictionary/MenuMesMots.h"
#include "dictionary/PlacementMot.h"
#include "platform/Apparence.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QPushButton>

namespace {

// The grid's 26-pixel cells plus their 1-pixel line make 27: the strips use 27-pixel cells
// so that every label stays in line with its column or row.
constexpr int CoteCase = 26;
constexpr int PasEtiquettes = 27;
constexpr int ColCountDepart = 46;
constexpr int RowCountDepart = 27;

TLabel *Etiquette(const QString &texte, const QFont &police, QWidget *parent, const QRect &place)
{
    auto *label = new TLabel(texte, parent);
    label->setFont(police);
    label->SetFontColor(Couleurs::clBlack);
    label->setGeometry(place);
    return label;
}

} // namespace

void TForm1::CreerPageMot()
{
    // Created from bottom to top: each control lies over the ones before it.
    Memo1 = new TMemo(Mot);
    Memo1->setGeometry(416, 24, 745, 25);
    Memo1->SetText(QStringLiteral("Memo1"));

    // The crossword itself is the document; the grid shows and edits it.
    Modele = new ModeleGrille(this);
    // Vertical until the start-up makes it horizontal, as the form's fields start at 0.
    Modele->FixerSens(Sens::Vertical);
    Grille = new TStringGrid(Mot);
    Grille->SetModel(Modele);
    Grille->setGeometry(3, 0, 1246, 733);
    Grille->SetColCount(ColCountDepart);
    Grille->SetRowCount(RowCountDepart);
    Grille->SetFixedCols(1);
    Grille->SetFixedRows(1);
    Grille->SetDefaultColWidth(CoteCase);
    Grille->SetDefaultRowHeight(CoteCase);
    Grille->SetGridLineWidth(1);
    Grille->SetFixedColor(Couleurs::clWindow);
    Grille->SetTextColor(Couleurs::clWindowText);
    Grille->setFont(Police(QStringLiteral("Terminal"), 16));
    Grille->setContextMenuPolicy(Qt::CustomContextMenu);
    Grille->SetEditing(true);
    Grille->SetTabs(true);
    Grille->SetSolidChar(CaseNoire.front());
    Grille->SetFlat(false);

    Grille2 = new TStringGrid(Mot);
    Grille2->setGeometry(4, 3, 1249, 21);
    Grille2->setEnabled(false);
    Grille2->SetColCount(ColCountDepart);
    Grille2->SetRowCount(2);
    Grille2->SetFixedCols(0);
    Grille2->SetFixedRows(1);
    Grille2->SetDefaultColWidth(PasEtiquettes);
    Grille2->SetDefaultRowHeight(CoteCase);
    Grille2->SetGridLineWidth(0);
    Grille2->SetCellColor(Couleurs::clBtnHighlight);
    Grille2->SetFixedColor(Couleurs::clWhite);
    Grille2->SetTextColor(Couleurs::clBlue);
    Grille2->setFont(Police(QStringLiteral("Arial"), 13, Graisse::Grasse));
    Grille2->SetFlat(true);

    Grille3 = new TStringGrid(Mot);
    Grille3->setGeometry(4, 0, 24, 729);
    Grille3->setEnabled(false);
    Grille3->SetColCount(2);
    Grille3->SetRowCount(RowCountDepart);
    Grille3->SetFixedCols(1);
    Grille3->SetFixedRows(1);
    Grille3->SetDefaultColWidth(24);
    Grille3->SetDefaultRowHeight(PasEtiquettes);
    Grille3->SetGridLineWidth(0);
    Grille3->SetFixedColor(Couleurs::clWhite);
    Grille3->SetTextColor(Couleurs::clBlue);
    Grille3->setFont(Police(QStringLiteral("System"), 13, Graisse::Grasse));
    Grille3->SetFlat(true);

    // Past the page's room the grid scrolls, and the strips with it, so that every label stays over
    // its column or row. A strip's own size change may scroll it back: it is brought in line again.
    const auto aligner = [this] {
        Grille2->SetLeftCol(Grille->LeftCol() - 1);
        Grille3->SetTopRow(Grille->TopRow());
    };
    for (TStringGrid *grille : {Grille, Grille2, Grille3})
        connect(grille, &TStringGrid::TopLeftChanged, this, aligner);

    Panel1 = new TPanel(Mot);
    Panel1->setGeometry(-4, -4, 32, 21);
    Panel1->SetColor(Couleurs::clWhite);

    // The hidden buffer lies under the grid: Tab reaches the grid first.
    QWidget::setTabOrder(Grille, Memo1);
}

void TForm1::CreerControlesTaille()
{
    const QFont titre = Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse);
    const QFont texte = Police(QStringLiteral("MS Sans Serif"), 11);
    const QFont nombre = Police(QStringLiteral("MS Sans Serif"), 16, Graisse::Grasse);

    Label5 = Etiquette(QStringLiteral("Changer la taille du Mots-croisés"), titre, Panel3, {8, 200, 228, 16});
    Label1 = Etiquette(QStringLiteral("Nombre de Colonnes Verticales"), texte, Panel3, {20, 248, 148, 13});

    Hor = new TEdit(QStringLiteral("45"), Panel3);
    Hor->setFont(nombre);
    Hor->setGeometry(188, 240, 33, 28);
    UpDown1 = new TUpDown(Hor, 3, 45, 45, Panel3);
    UpDown1->setGeometry(221, 240, 16, 28);
    UpDown1->setToolTip(QStringLiteral("Cases horizontales"));

    Label2 = Etiquette(QStringLiteral("Nombre de Lignes Horizontales"), texte, Panel3, {21, 278, 147, 13});

    Ver = new TEdit(QStringLiteral("26"), Panel3);
    Ver->setFont(nombre);
    Ver->setGeometry(188, 272, 33, 28);
    UpDown2 = new TUpDown(Ver, 3, 26, 26, Panel3);
    UpDown2->setGeometry(221, 272, 16, 28);
    UpDown2->setToolTip(QStringLiteral("Cases verticales"));

    TailleGrille1 = new QPushButton(QStringLiteral("Validation de la nouvelle Taille"), Panel3);
    TailleGrille1->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
    TailleGrille1->setGeometry(8, 320, 229, 25);

    connect(Modele, &ModeleGrille::TailleChangee, this, &TForm1::SuivreTaille);
}

void TForm1::SuivreTaille()
{
    Grille2->SetColCount(Modele->ColCount());
    Grille3->SetRowCount(Modele->RowCount());
    // A typed number that reads as the count stays as typed ("+10", "010").
    const auto afficher = [](TEdit *edit, int nombre) {
        bool ok = false;
        if (edit->Text().toInt(&ok) != nombre || !ok)
            edit->SetText(QString::number(nombre));
    };
    afficher(Hor, Modele->ColCount() - 1);
    afficher(Ver, Modele->RowCount() - 1);
}

void TForm1::Etiqueter(bool demarrage, int colCount, int rowCount)
{
    for (int colonne = 1; colonne < colCount; ++colonne)
        Grille2->SetCell(colonne, 0, NumeroColonne(colonne));
    for (int ligne = 1; ligne < rowCount; ++ligne)
        Grille3->SetCell(0, ligne, LettreLigne(ligne, demarrage));
}

// The word through the cell under the pointer, in the writing direction, once all its letters are in.
void TForm1::MenuMotGrille(const QPoint &position)
{
    QByteArray mot;
    const CasesGrille cases = Modele->Cases();
    for (int colonne = 1; colonne <= cases.Colonnes() && mot.isEmpty(); ++colonne) {
        for (int ligne = 1; ligne <= cases.Lignes(); ++ligne) {
            if (!Grille->CellRect(colonne, ligne).contains(position))
                continue;
            if (const std::optional<Emplacement> place = cases.EmplacementPar(colonne, ligne, Modele->SensEcriture())) {
                const QString motif = MotifEmplacement(cases, *place);
                if (!motif.contains(u'?'))
                    mot = motif.toLatin1();
            }
            break;
        }
    }
    MenuMots->Montrer(Grille, Grille->mapToGlobal(position), mot);
}
