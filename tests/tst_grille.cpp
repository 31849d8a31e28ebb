// The grid page: label texts, start-up labelling, the size controls and "Nouveau".
#include "CarrixFixture.h"
#include "Controle.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/BornesGrille.h"
#include "core/CaseNoire.h"
#include "core/Centrage.h"
#include "grid/Etiquettes.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"
#include "platform/UpDown.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tests of the grid page: control layout, start-up labelling of the number strip (Grille2) and
// letter strip (Grille3), the up-down limits, applying a size from page TMC, bad sizes, and
// Nouveau. Each test starts a CarrixFixture and drives TForm1 through clicks, keys and direct
// calls. Results are read back from grid counts, strip cells, the current-cell fields and the
// driver's log. AppliquerTaille, Numeros and Lettres hold the steps shared by most tests. The
// grid's counts always include fixed row 0 and fixed column 0, so a playable size of n gives a
// count of n + 1.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");


// Types the size into the controls and presses "Validation de la nouvelle Taille" from page TMC.
void AppliquerTaille(TForm1 *form, const QString &colonnes, const QString &lignes)
{
    // The size is read from Hor and Ver when TailleGrille1 is clicked, so page TMC is made active
    // first, as a user would.
    form->PC->SetActivePage(form->TMC);
    form->Hor->SetText(colonnes);
    form->Ver->SetText(lignes);
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
}

// Every label strip cell from 1 to the grid's counts, as "1 2 3 …" and "ABC…".
QString Numeros(const TForm1 *form)
{
    // Reads labels 1 to ColCount − 1, bounded by the main grid's count and not the strip's. A
    // strip left with stale labels therefore still shows them.
    QStringList numeros;
    for (int i = 1; i < form->Grille->ColCount(); ++i)
        numeros << form->Grille2->Cell(i, 0);
    return numeros.join(u' ');
}

QString Lettres(const TForm1 *form)
{
    // Letters are joined with no separator. At start-up row 9 holds " I", so the result is
    // "ABCDEFGH IJKLMNOPQRSTUVWXYZ".
    QStringList lettres;
    for (int j = 1; j < form->Grille->RowCount(); ++j)
        lettres << form->Grille3->Cell(0, j);
    return lettres.join(QString());
}

// For example, NumerosAttendus(3) gives "1 2 3".
QString NumerosAttendus(int n)
{
    QStringList numeros;
    for (int i = 1; i <= n; ++i)
        numeros << QString::number(i);
    return numeros.join(u' ');
}

// Centre of a cell in the coordinates of page Mot.
QPoint CentreSurPage(const TForm1 *form, const TStringGrid *grille, int col, int row)
{
    // Maps to page Mot so that cells of the grid and of either strip can be compared in one
    // coordinate frame.
    return grille->mapTo(form->Mot, grille->CellRect(col, row).center());
}

} // namespace

class TestGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gridPage();
    void startUpLabelsAndCorner();
    void startUpReportsBothMoves();
    void startUpFailureLeavesStripsBlank();
    void labelsLineUpWithCells_data();
    void labelsLineUpWithCells();
    void upDownLimits();
    void upDownKeys_data();
    void upDownKeys();
    void sizeApplied_data();
    void sizeApplied();
    void centresTheWindow();
    void shrinkAndGrowKeepTexts();
    void badSize_data();
    void badSize();
    void nouveau_data();
    void nouveau();
};

void TestGrille::gridPage()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();

    // Stacking order from bottom to top, each control a child of page Mot.
    const QList<QWidget *> attendu = {form->Memo1, form->Grille, form->Grille2, form->Grille3,
                                      Controle<TPanel>(form, "Panel1")};
    // Keeps only the expected controls, in the parent's children order, which is their stacking
    // order.
    QList<QWidget *> enfants;
    for (QObject *enfant : form->Mot->children())
        if (attendu.contains(enfant))
            enfants << static_cast<QWidget *>(enfant);
    QCOMPARE(enfants, attendu);

    QCOMPARE(form->Memo1->geometry(), QRect(416, 24, 745, 25));
    QCOMPARE(form->Memo1->Text(), QStringLiteral("Memo1"));
    QCOMPARE(form->Grille->geometry(), QRect(3, 0, 1246, 733));
    QCOMPARE(form->Grille2->geometry(), QRect(4, 3, 1249, 21));
    QCOMPARE(form->Grille3->geometry(), QRect(4, 0, 24, 729));
    QCOMPARE(Controle<TPanel>(form, "Panel1")->geometry(), QRect(-4, -4, 32, 21));
    // The memo is hidden under the grid, and the corner panel covers where the strips meet.
    QCOMPARE(form->Mot->childAt(form->Memo1->geometry().center()), form->Grille);
    QCOMPARE(form->Mot->childAt(QPoint(2, 2)), Controle<TPanel>(form, "Panel1"));

    // Counts of 46 and 27 are 45 × 26 playable cells plus the fixed column and row.
    QCOMPARE(form->Grille->ColCount(), 46);
    QCOMPARE(form->Grille->RowCount(), 27);
    QCOMPARE(form->Grille2->ColCount(), 46);
    QCOMPARE(form->Grille2->RowCount(), 2);
    QCOMPARE(form->Grille3->ColCount(), 2);
    QCOMPARE(form->Grille3->RowCount(), 27);
    QVERIFY(form->Grille->isEnabled());
    QVERIFY(!form->Grille2->isEnabled());
    QVERIFY(!form->Grille3->isEnabled());
    // At the largest size the controls give, the whole grid shows: the last cell is in view.
    QVERIFY(form->Grille->rect().contains(form->Grille->CellRect(45, 26)));

    // The size controls on page TMC.
    QCOMPARE(form->Hor->parentWidget(), form->Panel3);
    QCOMPARE(form->Hor->Text(), QStringLiteral("45"));
    QCOMPARE(form->Ver->Text(), QStringLiteral("26"));
    QCOMPARE(form->Hor->geometry(), QRect(188, 240, 33, 28));
    QCOMPARE(Controle<TUpDown>(form, "UpDown2")->geometry(), QRect(221, 272, 16, 28));
    QCOMPARE(Controle<TUpDown>(form, "UpDown1")->toolTip(), QStringLiteral("Cases horizontales"));
    QCOMPARE(Controle<TUpDown>(form, "UpDown2")->toolTip(), QStringLiteral("Cases verticales"));
    QCOMPARE(form->TailleGrille1->text(), QStringLiteral("Validation de la nouvelle Taille"));
    QCOMPARE(form->TailleGrille1->geometry(), QRect(8, 320, 229, 25));
    QCOMPARE(Controle<TLabel>(form, "Label5")->text(), QStringLiteral("Changer la taille du Mots-croisés"));
    QCOMPARE(Controle<TLabel>(form, "Label1")->text(), QStringLiteral("Nombre de Colonnes Verticales"));
    QCOMPARE(Controle<TLabel>(form, "Label2")->text(), QStringLiteral("Nombre de Lignes Horizontales"));
}

void TestGrille::startUpLabelsAndCorner()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    QCOMPARE(Numeros(form), NumerosAttendus(45));
    // The space in " I" at row 9 is part of the start-up label, which is why the joined letters
    // have a gap.
    QCOMPARE(Lettres(form), QStringLiteral("ABCDEFGH IJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(form->Grille3->Cell(0, 9), QStringLiteral(" I"));
    QCOMPARE(form->Grille->Col(), 0);
    QCOMPARE(form->Grille->Row(), 0);
    QCOMPARE(form->ColCourante, 0);
    QCOMPARE(form->LigneCourante, 0);
    // Until "Nouveau", typing or a grid file writes them, the cells hold no character.
    QCOMPARE(form->Grille->Cell(1, 1), QString());
}

void TestGrille::startUpReportsBothMoves()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Back where the grid starts, then the start-up steps once more.
    form->Grille->SetRow(1);
    form->Grille->SetCol(1);
    QSignalSpy selections(form->Grille, &TStringGrid::SelectCell);
    form->FormCreate(form);
    // Exactly two moves, in this order: first to (0, 1), then to (0, 0). ColCourante and
    // LigneCourante follow the last one.
    QCOMPARE(selections.size(), 2);
    QCOMPARE(selections[0], (QVariantList{0, 1}));
    QCOMPARE(selections[1], (QVariantList{0, 0}));
    QCOMPARE(form->ColCourante, 0);
    QCOMPARE(form->LigneCourante, 0);
}

void TestGrille::startUpFailureLeavesStripsBlank()
{
    CarrixFixture f;
    // Without lists the start-up errors out before labelling, so the strips stay blank.
    f.CreateForms();  // no word lists: the start-up stops at the first one
    TForm1 *form = f.Form1();
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(form->Grille2->Cell(1, 0), QString());
    QCOMPARE(form->Grille3->Cell(0, 1), QString());
    // The grid sits at (1, 1) while ColCourante and LigneCourante are still 0, so no move was
    // reported.
    QCOMPARE(form->Grille->Col(), 1);
    QCOMPARE(form->Grille->Row(), 1);
    QCOMPARE(form->ColCourante, 0);
    QCOMPARE(form->LigneCourante, 0);
}

void TestGrille::labelsLineUpWithCells_data()
{
    QTest::addColumn<QString>("colonnes");
    QTest::addColumn<QString>("lignes");
    QTest::addColumn<QPoint>("courante");   // reached with the arrow keys by way of the far corner
    QTest::addColumn<QString>("ensuite");   // a size applied afterwards, "" for none
    QTest::newRow("45 x 26") << "45" << "26" << QPoint(45, 26) << "";
    QTest::newRow("10 x 5") << "10" << "5" << QPoint(1, 1) << "";
    QTest::newRow("3 x 3") << "3" << "3" << QPoint(3, 3) << "";
    // Past 45 columns or 26 rows the grid scrolls, and the strips with it.
    QTest::newRow("60 x 40, far corner") << "60" << "40" << QPoint(60, 40) << "";
    // Same size as the row before, but returning to (1, 1) after the far corner, so the
    // scrolled-back position is what is checked.
    QTest::newRow("60 x 40, there and back") << "60" << "40" << QPoint(1, 1) << "";
    QTest::newRow("100 x 3, middle") << "100" << "3" << QPoint(70, 2) << "";
    QTest::newRow("3 x 60, bottom") << "3" << "60" << QPoint(2, 60) << "";
    // The grid is scrolled to the corner of 80 × 50, then resized. "50x30" is split on 'x' into
    // "50" and "30".
    QTest::newRow("scrolled, then smaller") << "80" << "50" << QPoint(80, 50) << "50x30";
    QTest::newRow("scrolled, then 45 x 26") << "80" << "50" << QPoint(80, 50) << "45x26";
}

void TestGrille::labelsLineUpWithCells()
{
    QFETCH(QString, colonnes);
    QFETCH(QString, lignes);
    QFETCH(QPoint, courante);
    QFETCH(QString, ensuite);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    AppliquerTaille(form, colonnes, lignes);
    grille->setFocus();
    // A click puts the current cell at (1, 1) before any arrow key is pressed.
    QTest::mouseClick(grille, Qt::LeftButton, {}, grille->CellRect(1, 1).center());
    // Out to the far corner first, then to the cell of the case.
    for (const QPoint &vers : {QPoint(grille->ColCount() - 1, grille->RowCount() - 1), courante}) {
        // Moves one key at a time, columns first, then rows. The grid scrolls as it goes, so the
        // strips must follow it.
        while (grille->Col() != vers.x())
            QTest::keyClick(grille, grille->Col() < vers.x() ? Qt::Key_Right : Qt::Key_Left);
        while (grille->Row() != vers.y())
            QTest::keyClick(grille, grille->Row() < vers.y() ? Qt::Key_Down : Qt::Key_Up);
    }
    if (!ensuite.isEmpty())
        AppliquerTaille(form, ensuite.section(u'x', 0, 0), ensuite.section(u'x', 1));
    // The top-left visible cell after scrolling. Only cells entirely in view in that row or column
    // are checked.
    const int ligneVue = grille->TopRow();
    const int colonneVue = grille->LeftCol();
    int colonnesVues = 0;
    for (int i = 1; i < grille->ColCount(); ++i) {
        if (!grille->rect().contains(grille->CellRect(i, ligneVue)))
            continue;
        ++colonnesVues;
        // Within the 1-pixel offset of the strip and half of its wider cells.
        const QPoint cellule = CentreSurPage(form, grille, i, ligneVue);
        const QPoint numero = CentreSurPage(form, form->Grille2, i, 0);
        QVERIFY2(!form->Grille2->CellRect(i, 0).isEmpty(), qPrintable(QString::number(i)));
        // A label's centre may sit up to 2 pixels from the cell's centre.
        QVERIFY2(qAbs(cellule.x() - numero.x()) <= 2, qPrintable(QString::number(i)));
        // The number shows in the fixed row, over no playable cell.
        QVERIFY(form->Grille2->geometry().bottom() < grille->mapTo(form->Mot, grille->CellRect(i, ligneVue).topLeft()).y());
    }
    int lignesVues = 0;
    for (int j = 1; j < grille->RowCount(); ++j) {
        if (!grille->rect().contains(grille->CellRect(colonneVue, j)))
            continue;
        ++lignesVues;
        const QPoint cellule = CentreSurPage(form, grille, colonneVue, j);
        const QPoint lettre = CentreSurPage(form, form->Grille3, 0, j);
        QVERIFY2(!form->Grille3->CellRect(0, j).isEmpty(), qPrintable(QString::number(j)));
        QVERIFY2(qAbs(cellule.y() - lettre.y()) <= 2, qPrintable(QString::number(j)));
        QVERIFY(form->Grille3->geometry().right() < grille->mapTo(form->Mot, grille->CellRect(colonneVue, j).topLeft()).x());
    }
    // Every visible column is checked. For example, 100 × 3 shows 45 columns and 10 × 5 shows 10.
    QCOMPARE(colonnesVues, qMin(grille->ColCount() - 1, 45));
    QCOMPARE(lignesVues, qMin(grille->RowCount() - 1, 26));
}

void TestGrille::upDownLimits()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // A step up at 45 and at 26 changes nothing; 50 steps down stop at 3 on both controls.
    Controle<TUpDown>(form, "UpDown1")->Step(1);
    QCOMPARE(form->Hor->Text(), QStringLiteral("45"));
    Controle<TUpDown>(form, "UpDown2")->Step(1);
    QCOMPARE(form->Ver->Text(), QStringLiteral("26"));
    for (int i = 0; i < 50; ++i) {
        Controle<TUpDown>(form, "UpDown1")->Step(-1);
        Controle<TUpDown>(form, "UpDown2")->Step(-1);
    }
    QCOMPARE(form->Hor->Text(), QStringLiteral("3"));
    QCOMPARE(form->Ver->Text(), QStringLiteral("3"));
}

void TestGrille::upDownKeys_data()
{
    QTest::addColumn<bool>("lignes");     // Ver, else Hor
    QTest::addColumn<QString>("texte");   // typed into the edit first
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("fois");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Hor, Up at the maximum") << false << "45" << int(Qt::Key_Up) << 1 << "45";
    QTest::newRow("Hor, Down") << false << "45" << int(Qt::Key_Down) << 2 << "43";
    // From 5, five Downs give 4, 3, 3, 3, 3: the minimum holds.
    QTest::newRow("Hor, Down to the minimum") << false << "5" << int(Qt::Key_Down) << 5 << "3";
    QTest::newRow("Ver, Up from a typed number") << true << "10" << int(Qt::Key_Up) << 1 << "11";
    // A typed value past the maximum, like a value that is not a number in the last row, is
    // expected to give 25 after one Down.
    QTest::newRow("Ver, Down from past the maximum") << true << "30" << int(Qt::Key_Down) << 1 << "25";
    QTest::newRow("Ver, Up at the maximum") << true << "26" << int(Qt::Key_Up) << 3 << "26";
    QTest::newRow("Ver, not a number") << true << "x" << int(Qt::Key_Down) << 1 << "25";
}

void TestGrille::upDownKeys()
{
    QFETCH(bool, lignes);
    QFETCH(QString, texte);
    QFETCH(int, touche);
    QFETCH(int, fois);
    QFETCH(QString, attendu);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->PC->SetActivePage(form->TMC);
    TEdit *edit = lignes ? form->Ver : form->Hor;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, texte);
    QCOMPARE(edit->Text(), texte);
    for (int i = 0; i < fois; ++i)
        QTest::keyClick(edit, Qt::Key(touche));
    QCOMPARE(edit->Text(), attendu);
}

void TestGrille::sizeApplied_data()
{
    QTest::addColumn<QString>("texteHor");
    QTest::addColumn<QString>("texteVer");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::newRow("10 x 5") << "10" << "5" << 10 << 5;
    QTest::newRow("smallest from the arrows, 3 x 3") << "3" << "3" << 3 << 3;
    QTest::newRow("largest from the arrows, 45 x 26") << "45" << "26" << 45 << 26;
    QTest::newRow("typed past the arrows, 60 x 30") << "60" << "30" << 60 << 30;
    // A leading '+' is accepted, and one cell is the smallest size allowed.
    QTest::newRow("one cell, signed") << "+1" << "1" << 1 << 1;
    QTest::newRow("upper bounds") << "200" << "200" << 200 << 200;
}

void TestGrille::sizeApplied()
{
    QFETCH(QString, texteHor);
    QFETCH(QString, texteVer);
    QFETCH(int, colonnes);
    QFETCH(int, lignes);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // BVClick first. A refused size leaves SensEcriture at 0 (see badSize), so the 1 found
    // afterwards comes from applying the size.
    form->BVClick(form);
    AppliquerTaille(form, texteHor, texteVer);

    QVERIFY(f.Driver().Log().isEmpty());
    QCOMPARE(form->NbColonnes, colonnes);
    QCOMPARE(form->NbLignes, lignes);
    QCOMPARE(form->SensEcriture(), quint8(1));
    // Each count is the playable size plus one for the fixed row or column.
    QCOMPARE(form->Grille->ColCount(), colonnes + 1);
    QCOMPARE(form->Grille->RowCount(), lignes + 1);
    QCOMPARE(form->Grille2->ColCount(), colonnes + 1);
    QCOMPARE(form->Grille2->RowCount(), 2);
    QCOMPARE(form->Grille3->ColCount(), 2);
    QCOMPARE(form->Grille3->RowCount(), lignes + 1);
    QCOMPARE(Numeros(form), NumerosAttendus(colonnes));
    // Row 9 loses its start-up space; rows past Z get no letter.
    QCOMPARE(Lettres(form), Alphabet.left(lignes));
    QCOMPARE(form->PC->ActivePage(), form->Mot);
    // The current cell followed the grid into its new bounds, and was reported.
    QVERIFY(form->Grille->Col() < form->Grille->ColCount());
    QCOMPARE(form->ColCourante, form->Grille->Col());
    QCOMPARE(form->LigneCourante, form->Grille->Row());
}

void TestGrille::centresTheWindow()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    const QRect bureau = form->screen()->availableGeometry();
    // The expected position is worked out once, from the available desktop and the frame size.
    const QPoint attendue = PositionCentree(bureau, form->frameGeometry().size());
    // Every click centres anew, wherever the window was moved since.
    for (const QPoint depart : {QPoint(1, 1), QPoint(30, 40)}) {
        form->move(depart);
        AppliquerTaille(form, QStringLiteral("10"), QStringLiteral("5"));
        QCOMPARE(form->pos(), attendue);
    }
}

void TestGrille::shrinkAndGrowKeepTexts()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    // Cells outside a 10 × 5 grid and inside it, plus a black cell, so the later checks show which
    // texts outlive the shrink.
    grille->SetCell(45, 26, QStringLiteral("Q"));
    grille->SetCell(11, 1, CaseNoire);
    grille->SetCell(10, 5, QStringLiteral("E"));
    // Puts the current cell at (40, 20), outside the 10 × 5 size that follows.
    QTest::mouseClick(grille, Qt::LeftButton, {}, grille->CellRect(40, 20).center());
    QCOMPARE(form->ColCourante, 40);

    AppliquerTaille(form, QStringLiteral("10"), QStringLiteral("5"));
    // The current cell was cut off: the grid moved it to the last column and row, and said so.
    QCOMPARE(grille->Col(), 10);
    QCOMPARE(grille->Row(), 5);
    QCOMPARE(form->ColCourante, 10);
    QCOMPARE(form->LigneCourante, 5);
    // Column 11 is outside the shrunk grid, so it has no rectangle.
    QCOMPARE(grille->CellRect(11, 1), QRect());
    QCOMPARE(grille->Cell(10, 5), QStringLiteral("E"));

    // Grown back without labelling, as a grid file does: the strips show their old labels.
    grille->SetColCount(46);
    grille->SetRowCount(27);
    form->Grille2->SetColCount(46);
    form->Grille3->SetRowCount(27);
    QCOMPARE(Numeros(form), NumerosAttendus(45));
    // Rows 1 to 5 were relabelled A to E when shrunk to 10 × 5. Rows 6 to 26 keep their start-up
    // labels, including " I".
    QCOMPARE(Lettres(form), Alphabet.left(5) + QStringLiteral("FGH IJKLMNOPQRSTUVWXYZ"));

    AppliquerTaille(form, QStringLiteral("45"), QStringLiteral("26"));
    // Texts outside the smaller size survive the shrink and reappear when the grid grows back.
    QCOMPARE(grille->Cell(45, 26), QStringLiteral("Q"));
    QCOMPARE(grille->Cell(11, 1), CaseNoire);
    QCOMPARE(grille->Cell(10, 5), QStringLiteral("E"));
    QCOMPARE(Numeros(form), NumerosAttendus(45));
    QCOMPARE(Lettres(form), Alphabet);
}

void TestGrille::badSize_data()
{
    QTest::addColumn<QString>("texteHor");
    QTest::addColumn<QString>("texteVer");
    QTest::addColumn<QString>("message");
    // Ver is parsed before Hor. When only Hor is bad, NbLignes has already taken Ver's value, for
    // example 20.
    QTest::addColumn<int>("nbLignes");  // NbLignes afterwards: a bad Hor comes after Ver was read

    const QString lignes = QStringLiteral("Nombre de lignes impossible : %1. La grille peut avoir de 1 à 200 lignes.");
    const QString colonnes = QStringLiteral("Nombre de colonnes impossible : %1. La grille peut avoir de 1 à 200 colonnes.");
    QTest::newRow("Ver not a number") << "12" << "abc" << "'abc' n'est pas une valeur entière correcte." << 0;
    // Both values are bad, but the message names Ver's empty text because Ver is read first.
    QTest::newRow("Ver empty, Hor bad too: Ver is read first") << "x" << "" << "'' n'est pas une valeur entière correcte." << 0;
    // 4294967296 does not fit in 32 bits, so it is refused as not being an integer rather than as
    // a row count.
    QTest::newRow("Ver beyond 32 bits") << "12" << "4294967296" << "'4294967296' n'est pas une valeur entière correcte." << 0;
    QTest::newRow("Hor not a number") << "1 0" << "20" << "'1 0' n'est pas une valeur entière correcte." << 20;
    QTest::newRow("zero rows") << "12" << "0" << lignes.arg(0) << 0;
    QTest::newRow("negative rows") << "12" << "-3" << lignes.arg(-3) << 0;
    QTest::newRow("a million rows") << "12" << "1000000" << lignes.arg(1000000) << 0;
    QTest::newRow("201 rows") << "12" << "201" << lignes.arg(201) << 0;
    QTest::newRow("zero columns") << "0" << "20" << colonnes.arg(0) << 20;
    QTest::newRow("largest integer of columns") << "2147483647" << "20" << colonnes.arg(2147483647) << 20;
    QTest::newRow("201 columns") << "201" << "20" << colonnes.arg(201) << 20;
}

void TestGrille::badSize()
{
    QFETCH(QString, texteHor);
    QFETCH(QString, texteVer);
    QFETCH(QString, message);
    QFETCH(int, nbLignes);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->BVClick(form);
    // Saved so the check below shows a refused size did not centre the window.
    const QPoint position = form->pos();
    AppliquerTaille(form, texteHor, texteVer);

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Tst_grille"));
    // The message text must match exactly, including the value as typed.
    QCOMPARE(f.Driver().Log()[0].text, message);
    QCOMPARE(form->NbLignes, nbLignes);
    QCOMPARE(form->NbColonnes, 0);
    QCOMPARE(form->SensEcriture(), quint8(0));
    QCOMPARE(form->Grille->ColCount(), 46);
    QCOMPARE(form->Grille->RowCount(), 27);
    QCOMPARE(form->Grille2->ColCount(), 46);
    QCOMPARE(form->Grille3->RowCount(), 27);
    // Still " I", so a refused size did not relabel the strips.
    QCOMPARE(form->Grille3->Cell(0, 9), QStringLiteral(" I"));  // not relabelled
    QCOMPARE(form->pos(), position);
    // The page stays on TMC so the user can correct the value.
    QCOMPARE(form->PC->ActivePage(), form->TMC);
}

void TestGrille::nouveau_data()
{
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::newRow("full size") << 45 << 26;
    QTest::newRow("reduced to 10 x 5") << 10 << 5;
}

void TestGrille::nouveau()
{
    QFETCH(int, colonnes);
    QFETCH(int, lignes);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    AppliquerTaille(form, QString::number(colonnes), QString::number(lignes));
    TStringGrid *grille = form->Grille;
    grille->SetCell(2, 2, QStringLiteral("K"));
    grille->SetCell(3, 3, CaseNoire);
    // Column colonnes + 1 is past the grid's last playable column, so its text shows what Nouveau
    // leaves alone.
    grille->SetCell(colonnes + 1, 1, QStringLiteral("W"));  // outside the grid
    QTest::mouseClick(grille, Qt::LeftButton, {}, grille->CellRect(2, 3).center());
    form->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA- Essai\n"));
    form->Memo1->SetText(QStringLiteral("tampon"));
    form->BVClick(form);
    // A page other than Mot, to show that Nouveau does not switch pages.
    form->PC->SetActivePage(form->LD);
    // A label spoilt on purpose: "Nouveau" labels the strips again.
    form->Grille3->SetCell(0, 1, QStringLiteral("?"));

    QTest::mouseClick(form->Nouveau1, Qt::LeftButton);

    QVERIFY(f.Driver().Log().isEmpty());
    // Every playable cell within the size is reset to a single space, black cells included.
    for (int i = 1; i <= colonnes; ++i)
        for (int j = 1; j <= lignes; ++j)
            QVERIFY2(grille->Cell(i, j) == u" ", qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
    QCOMPARE(grille->Cell(colonnes + 1, 1), QStringLiteral("W"));
    QCOMPARE(grille->Cell(0, 1), QString());
    QCOMPARE(grille->Cell(1, 0), QString());
    QCOMPARE(grille->ColCount(), colonnes + 1);
    QCOMPARE(grille->RowCount(), lignes + 1);
    // The clue text becomes the HORIZONTALEMENT and VERTICALEMENT skeleton with empty A- and B-
    // entries, five lines in all.
    QCOMPARE(form->Memo->Text(), QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-"));
    QCOMPARE(form->Memo->LineCount(), 5);
    QCOMPARE(form->Memo1->Text(), QString());
    // Nouveau sets SensEcriture to 1, undoing the BVClick made just before.
    QCOMPARE(form->SensEcriture(), quint8(1));
    QCOMPARE(Numeros(form), NumerosAttendus(colonnes));
    QCOMPARE(Lettres(form), Alphabet.left(lignes));
    // Neither the page nor the current cell changes.
    QCOMPARE(form->PC->ActivePage(), form->LD);
    QCOMPARE(grille->Col(), 2);
    QCOMPARE(grille->Row(), 3);
    QCOMPARE(form->ColCourante, 2);
    QCOMPARE(form->LigneCourante, 3);
}

QTEST_MAIN(TestGrille)
#include "tst_grille.moc"
