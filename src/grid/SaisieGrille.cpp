// Typing into the grid: the current cell, the key-release rules and their options, Delete on a
// selection, double clicks, the writing direction.
#include "app/Unit1.h"

#include "CommandeGrille.h"
#include "EffetTouche.h"
#include "ViderSelection.h"
#include "app/Couleurs.h"
#include "core/CaseNoire.h"
#include "core/ModeleGrille.h"
#include "platform/Apparence.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QCheckBox>
#include <QSettings>
#include <QUndoStack>

namespace {
const QString CleSauterCasesNoires = QStringLiteral("Saisie/sauterCasesNoires");
const QString CleSansAccents = QStringLiteral("Saisie/sansAccents");
} // namespace

// The three grids share these handlers; they always act on Grille.
void TForm1::GrilleSelectCell(TObject *, int ACol, int ARow, bool &)
{
    ColCourante = ACol;
    LigneCourante = ARow;
}

void TForm1::GrilleKeyUp(TObject *, int &Key, Qt::KeyboardModifiers)
{
    // Delete on a selection empties all of it, as one step; the cursor stays.
    if (Key == Qt::Key_Delete && !Grille->Selection().isEmpty()) {
        const QList<ChangementCase> cases = ViderSelection(LireCases(), Grille->Selection());
        if (!cases.isEmpty())
            AppliquerCases(cases, QStringLiteral("Effacement de la sélection"));
        return;
    }
    const EffetTouche effet = RelacherTouche(Grille->Cell(ColCourante, LigneCourante), Key, SensEcriture(),
                                             ColCourante, LigneCourante, Grille->ColCount(), Grille->RowCount(),
                                             LireOptionsSaisie(),
                                             [this](int col, int row) { return Grille->Cell(col, row) == CaseNoire; });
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

OptionsSaisie TForm1::LireOptionsSaisie() const
{
    OptionsSaisie options;
    options.sauterCasesNoires = SauterCasesNoires->isChecked();
    options.sansAccents = SansAccents->isChecked();
    return options;
}

void TForm1::OptionsSaisieClick(TObject *)
{
    QSettings reglages;
    reglages.setValue(CleSauterCasesNoires, SauterCasesNoires->isChecked());
    reglages.setValue(CleSansAccents, SansAccents->isChecked());
}

// Under the size controls, in their style: the options read as settings of the grid, and the
// toolbar keeps its room.
void TForm1::CreerOptionsSaisie()
{
    PanelSaisie = new TPanel(Panel4);
    PanelSaisie->setGeometry(23, 416, 246, 105);
    PanelSaisie->SetColor(Couleurs::clHotLight);
    PanelSaisie->SetBevels(TPanel::Bevel::Raised, TPanel::Bevel::Lowered);

    LabelSaisie = new TLabel(QStringLiteral("Saisie"), PanelSaisie);
    LabelSaisie->setFont(Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse));
    LabelSaisie->SetFontColor(Couleurs::clBlack);
    LabelSaisie->setGeometry(8, 8, 228, 16);

    // Bold, as the word finder's check boxes on the same blue.
    const QFont texte = Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse);
    const QSettings reglages;
    SauterCasesNoires = new QCheckBox(QStringLiteral("Sauter les cases noires"), PanelSaisie);
    SauterCasesNoires->setFont(texte);
    SauterCasesNoires->setGeometry(8, 36, 228, 21);
    SauterCasesNoires->setToolTip(QStringLiteral("Après une lettre, le curseur passe par-dessus\r\nles cases noires dans le sens d'écriture"));
    SauterCasesNoires->setChecked(reglages.value(CleSauterCasesNoires, false).toBool());
    SansAccents = new QCheckBox(QStringLiteral("Lettres accentuées sans accent"), PanelSaisie);
    SansAccents->setFont(texte);
    SansAccents->setGeometry(8, 64, 228, 21);
    SansAccents->setToolTip(QStringLiteral("é, è, ê, à, ç… s'écrivent E, A, C…\r\net le curseur avance comme après une lettre"));
    SansAccents->setChecked(reglages.value(CleSansAccents, false).toBool());
}

void TForm1::InverserSens()
{
    Modele->FixerSens(Modele->SensEcriture() == Sens::Horizontal ? Sens::Vertical : Sens::Horizontal);
}

void TForm1::MontrerSens()
{
    const bool horizontal = Modele->SensEcriture() == Sens::Horizontal;
    BH->setChecked(horizontal);
    BV->setChecked(!horizontal);
    Grille->SetAdvance(horizontal ? TStringGrid::Advance::Right : TStringGrid::Advance::Down);
}
