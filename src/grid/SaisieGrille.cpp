// Typing into the grid: the current cell, what its editor types, the key-release rules and their
// options, Delete on a selection, double clicks, the writing direction.
#include "app/Unit1.h"

#include "CommandeGrille.h"
#include "EffetTouche.h"
#include "Symetrie.h"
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
#include <QComboBox>
#include <QSettings>
#include <QUndoStack>

namespace {
// Keys under which the typing options are kept in QSettings: written on each option click, read
// when the panel is built.
const QString CleSauterCasesNoires = QStringLiteral("Saisie/sauterCasesNoires");
const QString CleSansAccents = QStringLiteral("Saisie/sansAccents");
const QString CleSymetrie = QStringLiteral("Saisie/symetrie");
} // namespace

// The grid control's own current cell, which is not necessarily ColCourante and LigneCourante as
// last set by GrilleSelectCell.
QPoint TForm1::Curseur() const
{
    return {Grille->Col(), Grille->Row()};
}

// The three grids share these handlers; they always act on Grille.
void TForm1::GrilleSelectCell(TObject *, int ACol, int ARow, bool &)
{
    ColCourante = ACol;
    LigneCourante = ARow;
}

// What the cell's editor types: one step per character, joined with the key-release rule that follows.
void TForm1::SaisirCase(int colonne, int ligne, const QString &texte)
{
    // Remembered because the editor's text has already replaced the black cell in the model by the
    // time the key comes up; GrilleKeyUp reads this mark and clears it.
    if (Grille->Cell(colonne, ligne) == CaseNoire && texte != CaseNoire)
        m_noireRemplacee = QPoint(colonne, ligne);
    // Cursor before and after are equal: a typed character does not move it, and the equal end
    // cursor lets the next step on this cell merge.
    auto *saisie = new CommandeGrille(*Modele, *Grille, QStringLiteral("Saisie"), {{colonne, ligne, texte}}, Curseur(),
                                      Curseur());
    saisie->FixerSaisie(true);
    Annulations->push(saisie);
}

void TForm1::GrilleKeyUp(TObject *, int &Key, Qt::KeyboardModifiers)
{
    // Delete on a selection empties all of it, as one step; the cursor stays.
    if (Key == Qt::Key_Delete && !Grille->Selection().isEmpty()) {
        // All the cleared cells go into one list, so a single step undoes the whole selection; an
        // empty result pushes nothing.
        const QList<ChangementCase> cases = ViderSelection(Modele->Cases(), Grille->Selection());
        if (!cases.isEmpty())
            AppliquerCases(cases, QStringLiteral("Effacement de la sélection"));
        return;
    }
    // The black-cell test reads Grille's texts, so it sees what was just typed, not the state
    // before this keystroke.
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
    // Whether the cell was black before this keystroke, either as marked by SaisirCase or as still
    // shown. It decides whether mirrored black cells are added or taken away.
    const bool noireAvant = m_noireRemplacee == avant || Grille->Cell(avant.x(), avant.y()) == CaseNoire;
    // Cleared on every release that gets this far, so a mark never carries over to a later
    // keystroke.
    m_noireRemplacee.reset();
    // Nothing written and no move: no step is pushed, and the open typing step stays open.
    if (!effet.texte && apres == avant)
        return;
    QList<ChangementCase> cases;
    if (effet.texte) {
        cases.append({ColCourante, LigneCourante, *effet.texte});
        cases += ChangementsSymetriques(ColCourante, LigneCourante, *effet.texte, noireAvant);
    }
    // One step with the characters typed into the cell, when there are some.
    auto *saisie = new CommandeGrille(*Modele, *Grille, QStringLiteral("Saisie"), cases, avant, apres);
    saisie->FixerSaisie(false);
    Annulations->push(saisie);
}

void TForm1::GrilleDblClick(TObject *)
{
    // Uses the cell recorded by GrilleSelectCell, and the cursor before and after is that cell.
    const QPoint ici(ColCourante, LigneCourante);
    const QString vide = QStringLiteral(" ");
    // A black cell emptied takes its mirror with it, as "$" placed both.
    QList<ChangementCase> cases{{ici.x(), ici.y(), vide}};
    cases += ChangementsSymetriques(ici.x(), ici.y(), vide, Grille->Cell(ici.x(), ici.y()) == CaseNoire);
    Annulations->push(new CommandeGrille(*Modele, *Grille, QStringLiteral("Effacement de la case"), cases, ici, ici));
}

quint8 TForm1::SensEcriture() const
{
    // 1 for horizontal and 0 otherwise, the convention RelacherTouche reads for sensEcriture.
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

QList<ChangementCase> TForm1::ChangementsSymetriques(int colonne, int ligne, const QString &texte,
                                                     bool noireAvant) const
{
    // Mirrors change only when the cell's black state flips: "$" on a non-black cell, or anything
    // else over a black one. Letters over letters add nothing.
    const bool placee = texte == CaseNoire;
    if (placee == noireAvant)
        return {};
    QList<ChangementCase> changements;
    // The counts passed leave out the label column and row.
    const QList<QPoint> cases = CasesSymetriques(colonne, ligne, Modele->ColCount() - 1, Modele->RowCount() - 1,
                                                 Symetrie(SymetrieSaisie->currentIndex()));
    // Points after the first get the same black state; a mirror already in that state is skipped,
    // so repeating the change writes nothing.
    for (const QPoint &miroir : cases.mid(1))
        if ((Grille->Cell(miroir.x(), miroir.y()) == CaseNoire) != placee)
            changements.append({miroir.x(), miroir.y(), placee ? CaseNoire : QStringLiteral(" ")});
    return changements;
}

OptionsSaisie TForm1::LireOptionsSaisie() const
{
    OptionsSaisie options;
    // Read at each key release, so a toggled box takes effect on the next keystroke without any
    // reload.
    options.sauterCasesNoires = SauterCasesNoires->isChecked();
    options.sansAccents = SansAccents->isChecked();
    return options;
}

void TForm1::OptionsSaisieClick(TObject *)
{
    QSettings reglages;
    reglages.setValue(CleSauterCasesNoires, SauterCasesNoires->isChecked());
    reglages.setValue(CleSansAccents, SansAccents->isChecked());
    // The symmetry is stored by name, not by combo index.
    reglages.setValue(CleSymetrie, NomSymetrie(Symetrie(SymetrieSaisie->currentIndex())));
}

// Under the size controls, in their style: the options read as settings of the grid, and the
// toolbar keeps its room.
void TForm1::CreerOptionsSaisie()
{
    PanelSaisie = new TPanel(Panel4);
    PanelSaisie->setGeometry(23, 416, 246, 128);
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
    // Absent keys give false, so a first run types by the plain rule.
    SauterCasesNoires->setChecked(reglages.value(CleSauterCasesNoires, false).toBool());
    SansAccents = new QCheckBox(QStringLiteral("Lettres accentuées sans accent"), PanelSaisie);
    SansAccents->setFont(texte);
    SansAccents->setGeometry(8, 64, 228, 21);
    SansAccents->setToolTip(QStringLiteral("é, è, ê, à, ç… s'écrivent E, A, C…\r\net le curseur avance comme après une lettre"));
    SansAccents->setChecked(reglages.value(CleSansAccents, false).toBool());
    LabelSymetrie = new TLabel(QStringLiteral("Symétrie"), PanelSaisie);
    LabelSymetrie->setFont(texte);
    LabelSymetrie->SetFontColor(Couleurs::clBlack);
    LabelSymetrie->setGeometry(8, 96, 80, 21);
    SymetrieSaisie = new QComboBox(PanelSaisie);
    SymetrieSaisie->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    SymetrieSaisie->setGeometry(90, 94, 148, 24);
    // In the order of Symetrie.
    SymetrieSaisie->addItems({QStringLiteral("aucune"), QStringLiteral("centrale"), QStringLiteral("miroir horizontal"),
                              QStringLiteral("miroir vertical")});
    SymetrieSaisie->setToolTip(
        QStringLiteral("Une case noire posée ou ôtée avec $ l'est aussi à sa place symétrique :\r\n"
                       "autour du centre, de gauche à droite ou de haut en bas"));
    // An unknown or missing name falls back to Symetrie::Aucune, index 0.
    SymetrieSaisie->setCurrentIndex(
        int(SymetrieNommee(reglages.value(CleSymetrie).toString()).value_or(Symetrie::Aucune)));
}

void TForm1::InverserSens()
{
    // Flips the model's direction; BH and BV only ever set it.
    Modele->FixerSens(Modele->SensEcriture() == Sens::Horizontal ? Sens::Vertical : Sens::Horizontal);
}

void TForm1::MontrerSens()
{
    const bool horizontal = Modele->SensEcriture() == Sens::Horizontal;
    // Both buttons are set, so exactly one shows as checked.
    BH->setChecked(horizontal);
    BV->setChecked(!horizontal);
    // The control's own advance after an edit follows the writing direction too.
    Grille->SetAdvance(horizontal ? TStringGrid::Advance::Right : TStringGrid::Advance::Down);
}
