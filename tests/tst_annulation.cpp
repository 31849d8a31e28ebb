// Undo and redo of the grid through real key events, clicks and the handlers: each step comes back
// exactly (cells, size with its controls and labels, current cell, clue text), and goes again.
#include "CarrixFixture.h"
#include "Clavier.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "core/ModeleGrille.h"
#include "platform/Edit.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QUndoStack>

namespace {

// Everything a step may change, cells past the grid's edge included.
QStringList Etat(const TForm1 *form)
{
    // Snapshot of the form as text lines, so one comparison shows whether undo or redo restored
    // every part.
    const TStringGrid *g = form->Grille;
    // Cell(40, 20) is read even when the grid is smaller. A size step that cuts it off must bring
    // its text back on undo.
    QStringList etat = {
        QStringLiteral("Grille %1 x %2").arg(g->ColCount()).arg(g->RowCount()),
        QStringLiteral("strips %1, %2").arg(form->Grille2->ColCount()).arg(form->Grille3->RowCount()),
        QStringLiteral("Hor '%1' Ver '%2' Nb %3 %4").arg(form->Hor->Text(), form->Ver->Text()).arg(form->NbColonnes).arg(form->NbLignes),
        QStringLiteral("current %1,%2 recorded %3,%4").arg(g->Col()).arg(g->Row()).arg(form->ColCourante).arg(form->LigneCourante),
        QStringLiteral("labels %1 %2 %3").arg(form->Grille2->Cell(12, 0), form->Grille3->Cell(0, 9), form->Grille3->Cell(0, 20)),
        QStringLiteral("past the edge %1").arg(g->Cell(40, 20)),
        QStringLiteral("clues %1").arg(form->Memo->Text()),
    };
    // Row and column 0 are skipped. Empty cells print as "." so that a blank cell and a missing
    // one give different lines.
    for (int row = 1; row < g->RowCount(); ++row) {
        QString ligne;
        for (int col = 1; col < g->ColCount(); ++col)
            ligne += g->Cell(col, row).isEmpty() ? QStringLiteral(".") : g->Cell(col, row);
        etat << ligne;
    }
    return etat;
}

// Press and release carry the same modifiers; the text argument is what the key event reports as
// typed.
void Frapper(QWidget *w, Qt::Key code, const QString &texte, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Press, w, code, texte, mods);
    QTest::sendKeyEvent(QTest::Release, w, code, texte, mods);
}

// Replays a script on the form: typing as JouerScript on the grid, and steps of its own: "[clic C L]"
// and "[dbl C L]" a click or double click on a cell; "[V]" Ecrire V; "[nouveau]"; "[taille C L]" a
// size applied from its page; "[charger]" the grid file Mots1.txt opened, "[charger+]" with the clue
// file Defs1.txt; "[defs]" the clue file alone.
void Jouer(CarrixFixture &f, const QString &script)
{
    TForm1 *form = f.Form1();
    TStringGrid *grille = form->Grille;
    // Called for each bracketed step, with the step's words in mots; plain characters are typed by
    // JouerScript itself.
    JouerScript(grille, script, [&](const QStringList &mots) {
        const QString &nom = mots[0];
        // Computed only when asked for, because only "clic" and "dbl" have the coordinates in
        // mots[1] and mots[2].
        const auto cellule = [&] { return grille->CellRect(mots[1].toInt(), mots[2].toInt()).center(); };
        if (nom == u"clic") {
            QTest::mouseClick(grille, Qt::LeftButton, {}, cellule());
        } else if (nom == u"dbl") {
            QTest::mouseDClick(grille, Qt::LeftButton, {}, cellule());
        } else if (nom == u"V") {
            QTest::mouseClick(form->BV, Qt::LeftButton);
        } else if (nom == u"nouveau") {
            QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
        } else if (nom == u"taille") {
            form->Hor->SetText(mots[1]);
            form->Ver->SetText(mots[2]);
            QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
        } else if (nom == u"charger" || nom == u"charger+") {
            // Loading opens two file dialogs in turn: the grid file, then the clue file it offers.
            // The second answer is queued so that it goes to that second dialog.
            f.Driver().AnswerFile(f.Path(QStringLiteral("Mots1.txt")));
            // the clue file offered after it
            if (nom == u"charger+")
                f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.txt")));
            else
                f.Driver().CancelFile();
            QTest::mouseClick(form->Charger, Qt::LeftButton);
        } else if (nom == u"defs") {
            f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.txt")));
            QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
        }
        // Button clicks can take the focus, so the grid takes it back and the next typed keys
        // reach it.
        grille->setFocus();
    });
}

void Annuler(TForm1 *form)
{
    // With Ctrl held, Z reports the control character "\x1a" as its text. That is the same text
    // shortcutsNeverType builds as Key_Z - Key_A + 1 = 26.
    Frapper(form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
}

void Retablir(TForm1 *form)
{
    Frapper(form->Grille, Qt::Key_Y, QStringLiteral("\x19"), Qt::ControlModifier);
}

} // namespace

class TestAnnulation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoThenRedo_data();
    void undoThenRedo();
    void shortcutsNeverType_data();
    void shortcutsNeverType();
    void newChangeClearsRedo();
    void buttonsFollowTheStack();
    void cellsAppliedAsOneStep();
    void tenThousandSteps();
    void clueTypingKeepsItsOwnUndo();
};

void TestAnnulation::undoThenRedo_data()
{
    // The avant steps are played first, and the state they leave is the one the undos must
    // restore.
    QTest::addColumn<QString>("avant");    // played before the state to come back to
    QTest::addColumn<QString>("script");   // the steps undone then redone
    // The number of undo steps the script must add to the stack.
    QTest::addColumn<int>("etapes");

    QTest::newRow("letter") << "[clic 3 2]" << "a" << 1;
    QTest::newRow("word across") << "[clic 3 2]" << "mot" << 3;
    QTest::newRow("word down") << "[V][clic 3 2]" << "mot" << 3;
    QTest::newRow("over a letter") << "[clic 3 2]r[clic 3 2]" << "s" << 1;
    QTest::newRow("dollar") << "[clic 5 5]" << "$" << 1;
    QTest::newRow("last column steps back") << "[clic 44 2]" << "abc" << 3;
    QTest::newRow("e acute stays") << "[clic 3 2]" << "é" << 1;
    // Two letters held down at the same time still give one step each.
    QTest::newRow("second key down before the first is up") << "[clic 3 2]" << "[+a][+b][-a][-b]" << 2;
    // A click moves the cursor without a step: the cell is made current before the double click.
    QTest::newRow("double click") << "[clic 3 2]ab[clic 3 2]" << "[dbl 3 2]" << 1;
    QTest::newRow("double click on a black cell") << "[clic 3 2]$[clic 3 2]" << "[dbl 3 2]" << 1;
    QTest::newRow("nouveau") << "[clic 3 2]ab$" << "[nouveau]" << 1;
    QTest::newRow("nouveau at start-up") << "" << "[nouveau]" << 1;
    QTest::newRow("size at start-up") << "" << "[taille 10 5]" << 1;
    // Letters typed at 40,20 lie outside a 10 x 5 grid, so undoing the size must bring them back.
    QTest::newRow("size cuts cells off") << "[clic 40 20]zz[clic 2 2]y" << "[taille 10 5]" << 1;
    QTest::newRow("size moves the current cell in") << "[clic 40 20]" << "[taille 10 5]" << 1;
    QTest::newRow("two sizes") << "[taille 20 20]" << "[taille 10 5][taille 30 8]" << 2;
    QTest::newRow("load") << "[clic 3 2]ab" << "[charger]" << 1;
    // Three steps: the load, then one step for each of the two letters.
    QTest::newRow("load then typing") << "[clic 40 20]a" << "[charger][clic 2 2]bc" << 3;
    QTest::newRow("load with its clues") << "[clic 3 2]ab" << "[charger+]" << 1;
    QTest::newRow("clue file alone") << "[nouveau]" << "[defs]" << 1;
}

// Plays the script, undoes it with Ctrl+Z and redoes it with Ctrl+Y. It then undoes it again with
// the button and redoes it with Ctrl+Shift+Z, and compares the whole state after each pass.
void TestAnnulation::undoThenRedo()
{
    QFETCH(QString, avant);
    QFETCH(QString, script);
    QFETCH(int, etapes);
    CarrixFixture f;
    f.Start();
    // Written before any step so that the "charger" and "defs" steps find both files.
    f.WriteFile(QStringLiteral("Mots1.txt"), "ABCDE\xDBGH\r\n4\r\n3\r\n");
    f.WriteFile(QStringLiteral("Defs1.txt"), "HORIZONTALEMENT:\r\nA- Lu\r\n");
    TForm1 *form = f.Form1();
    form->Grille->setFocus();
    Jouer(f, avant);
    const QStringList debut = Etat(form);
    // Only the steps added by the script are counted, not those of avant.
    const int pas = form->Annulations->count();

    Jouer(f, script);
    const QStringList fin = Etat(form);
    // A script that changed nothing would make the comparisons below prove nothing.
    QVERIFY(fin != debut);
    QCOMPARE(form->Annulations->count() - pas, etapes);

    for (int i = 0; i < etapes; ++i)
        Annuler(form);
    QCOMPARE(Etat(form), debut);
    for (int i = 0; i < etapes; ++i)
        Retablir(form);
    QCOMPARE(Etat(form), fin);
    // Undone again with the buttons, redone with the other redo shortcut.
    for (int i = 0; i < etapes; ++i)
        QTest::mouseClick(form->Annuler, Qt::LeftButton);
    QCOMPARE(Etat(form), debut);
    for (int i = 0; i < etapes; ++i)
        Frapper(form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Etat(form), fin);
    // No error box may appear during any of the steps.
    QVERIFY(f.Driver().Kinds().count(QStringLiteral("error")) == 0);
}

void TestAnnulation::shortcutsNeverType_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<bool>("ctrlRelacheAvant");   // Ctrl let go before the letter

    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Z comes up after Ctrl") << int(Qt::Key_Z) << int(Qt::ControlModifier) << true;
    QTest::newRow("Y comes up after Ctrl") << int(Qt::Key_Y) << int(Qt::ControlModifier) << true;
}

void TestAnnulation::shortcutsNeverType()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(bool, ctrlRelacheAvant);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->Grille->setFocus();
    // A letter in the current cell: the release rule would write it again and move on.
    Jouer(f, QStringLiteral("[clic 3 2]a[clic 3 2]"));
    const QStringList avant = Etat(form);
    const auto mods = Qt::KeyboardModifiers(modificateurs);
    // Builds the control character for the letter: Key_Y gives 25 and Key_Z gives 26.
    const QString texte = QString(QChar(touche - Qt::Key_A + 1));
    QTest::sendKeyEvent(QTest::Press, form->Grille, Qt::Key(touche), texte, mods);
    // When ctrlRelacheAvant is set, the letter's release arrives without Ctrl, as if Ctrl had been
    // let go first.
    QTest::sendKeyEvent(QTest::Release, form->Grille, Qt::Key(touche), texte,
                        ctrlRelacheAvant ? Qt::NoModifier : mods);
    // Only plain Ctrl+Z has a step to act on. Ctrl+Y and Ctrl+Shift+Z are both redo, and the stack
    // has nothing to redo.
    if (touche == Qt::Key_Z && mods == Qt::ControlModifier) {
        // The "a" taken back, and nothing else.
        QCOMPARE(form->Grille->Cell(3, 2), QString());
        // Index 0 means the only step, the typed "a", has been undone.
        QCOMPARE(form->Annulations->index(), 0);
    } else {
        // Nothing to redo: nothing changes.
        QCOMPARE(Etat(form), avant);
    }
    // The shortcut must leave the cursor on the same cell, in every row of data.
    QCOMPARE(form->Grille->Col(), 3);
    QCOMPARE(form->Grille->Row(), 2);
    // The next letter replaces the cell's text as ever.
    Jouer(f, QStringLiteral("b"));
    // The typed letter is stored in upper case.
    QCOMPARE(form->Grille->Cell(3, 2), QStringLiteral("B"));
}

void TestAnnulation::newChangeClearsRedo()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->Grille->setFocus();
    // Puts A at 3,2 and B at 4,2; the undo then removes the B.
    Jouer(f, QStringLiteral("[clic 3 2]ab"));
    Annuler(form);
    QVERIFY(form->Annulations->canRedo());
    QVERIFY(form->Retablir->isEnabled());
    // The "c" lands at 4,2, where the B was, and adding this step must drop the redo of the B.
    Jouer(f, QStringLiteral("c"));
    QVERIFY(!form->Annulations->canRedo());
    QVERIFY(!form->Retablir->isEnabled());
    const QStringList apres = Etat(form);
    Retablir(form);
    QCOMPARE(Etat(form), apres);
    // Redo after the new step changes nothing, so 5,2 never gets the lost B back.
    QCOMPARE(form->Grille->Cell(4, 2), QStringLiteral("C"));
    QCOMPARE(form->Grille->Cell(5, 2), QString());
}

void TestAnnulation::buttonsFollowTheStack()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // The tooltips name the shortcuts that the other tests press.
    QCOMPARE(form->Annuler->toolTip(), QStringLiteral("Annuler (Ctrl+Z)"));
    QCOMPARE(form->Retablir->toolTip(), QStringLiteral("Rétablir (Ctrl+Y)"));
    QVERIFY(!form->Annuler->isEnabled());
    QVERIFY(!form->Retablir->isEnabled());
    form->Grille->setFocus();
    Jouer(f, QStringLiteral("[clic 3 2]a"));
    QVERIFY(form->Annuler->isEnabled());
    QVERIFY(!form->Retablir->isEnabled());
    QTest::mouseClick(form->Annuler, Qt::LeftButton);
    QVERIFY(!form->Annuler->isEnabled());
    QVERIFY(form->Retablir->isEnabled());
    QTest::mouseClick(form->Retablir, Qt::LeftButton);
    QCOMPARE(form->Grille->Cell(3, 2), QStringLiteral("A"));
    QVERIFY(!form->Retablir->isEnabled());
}

void TestAnnulation::cellsAppliedAsOneStep()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->Grille->setFocus();
    Jouer(f, QStringLiteral("[clic 3 2]xy"));
    const QStringList avant = Etat(form);
    // Each entry is {column, row, text}, and the whole list becomes one undo step under the given
    // label.
    form->AppliquerCases({{3, 2, QStringLiteral("M")}, {4, 2, QStringLiteral("O")}, {5, 2, CaseNoire}},
                         QStringLiteral("Mot placé"));
    QCOMPARE(form->Annulations->undoText(), QStringLiteral("Mot placé"));
    QCOMPARE(form->Modele->Cases().Case(4, 2), QStringLiteral("O"));
    QVERIFY(form->Modele->Cases().EstNoire(5, 2));
    Annuler(form);
    QCOMPARE(Etat(form), avant);
}

void TestAnnulation::tenThousandSteps()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->Grille->setFocus();
    const QStringList avant = Etat(form);
    for (int i = 0; i < 10000; ++i)
        form->AppliquerCases({{1 + i % 45, 1 + i / 45 % 26, QString(QChar(u'A' + i % 26))}}, QStringLiteral("Pas"));
    // All 10000 steps stay on the stack, so the undos below must peel back each overwrite in turn.
    QCOMPARE(form->Annulations->count(), 10000);
    for (int i = 0; i < 10000; ++i)
        form->Annulations->undo();
    QCOMPARE(Etat(form), avant);
}

// The clue editor undoes its own typing, character by character, and leaves the grid's steps alone;
// the step of "Nouveau" before it still gives back the clue text of the start.
void TestAnnulation::clueTypingKeepsItsOwnUndo()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // The clue text before "Nouveau", which the grid's undo must give back.
    const QString depart = form->Memo->Text();
    QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    const QString nouveau = form->Memo->Text();
    form->Memo->setFocus();
    form->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->Memo, QStringLiteral("ab"));
    QCOMPARE(form->Memo->Text(), nouveau + QStringLiteral("ab"));
    // Typing in the clue editor adds nothing to the grid's undo stack.
    QCOMPARE(form->Annulations->count(), 1);
    // One undo of the editor's own brings back the text as "Nouveau" left it.
    form->Memo->undo();
    QCOMPARE(form->Memo->Text(), nouveau);
    // The grid's undo then removes the "Nouveau" step and restores the starting clue text.
    QTest::mouseClick(form->Annuler, Qt::LeftButton);
    QCOMPARE(form->Memo->Text(), depart);
}

QTEST_MAIN(TestAnnulation)
#include "tst_annulation.moc"
