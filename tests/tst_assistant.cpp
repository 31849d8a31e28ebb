// The construction assistant in the window: shown from the toolbar, its findings for the current
// cell, the grid's tints, and a word written from its lists.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "assistant/FenetreAssistant.h"
#include "core/CaseNoire.h"
#include "dictionary/ChargementRecherche.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A 3 × 2 grid whose only fills are CAR or COR over ETE: the columns CE, AT or OT, RE.
void Listes(CarrixFixture &f)
{
    f.WriteLists({{2, "CE\r\nAT\r\nRE\r\nOT\r\n"}, {3, "CAR\r\nCOR\r\nETE\r\nOUI\r\n"}});
}

TForm1 *Ouvrir(CarrixFixture &f)
{
    Listes(f);
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    form->Hor->SetText(QStringLiteral("3"));
    form->Ver->SetText(QStringLiteral("2"));
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
    return form;
}

void Cliquer(TForm1 *form, int colonne, int ligne)
{
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(colonne, ligne).center());
}

QStringList Mots(const QListWidget *liste)
{
    QStringList mots;
    for (int i = 0; i < liste->count(); ++i)
        mots << liste->item(i)->text();
    return mots;
}

// The colour painted near a cell's corner, away from its letter and from the current cell's frame.
QColor Fond(TForm1 *form, int colonne, int ligne)
{
    const QRect cellule = form->Grille->CellRect(colonne, ligne);
    return form->Grille->grab().toImage().pixelColor(cellule.topLeft() + QPoint(cellule.width() / 2, 5));
}

QString Rangee(TForm1 *form, int ligne)
{
    QString texte;
    for (int c = 1; c <= 3; ++c)
        texte += form->Grille->Cell(c, ligne).isEmpty() ? QStringLiteral(".") : form->Grille->Cell(c, ligne);
    return texte;
}

} // namespace

class TestAssistant : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsWhatStillFits_data();
    void showsWhatStillFits();
    void deadEndTintsTheGrid();
    void doubleClickWritesOneUndoableWord();
};

void TestAssistant::showsWhatStillFits_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QStringList>("motsH");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QStringList>("motsV");
    QTest::addColumn<QString>("lettres");
    // OUI fits the row's letters alone but not its crossings; ETE cannot go on top.
    QTest::newRow("top row, middle column") << 2 << 1 << "Horizontal  A 1-3  ??? : 2 mots" << QStringList{"CAR", "COR"}
        << "Vertical  2 A-B  ?? : 2 mots" << QStringList{"AT", "OT"} << "Lettres possibles : A O";
    QTest::newRow("forced cell") << 1 << 2 << "Horizontal  B 1-3  ??? : 1 mot" << QStringList{"ETE"}
        << "Vertical  1 A-B  ?? : 1 mot" << QStringList{"CE"} << "Lettres possibles : E";
}

void TestAssistant::showsWhatStillFits()
{
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(QString, horizontal);
    QFETCH(QStringList, motsH);
    QFETCH(QString, vertical);
    QFETCH(QStringList, motsV);
    QFETCH(QString, lettres);
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    Cliquer(form, colonne, ligne);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QVERIFY(form->Assistant->isVisible());
    FenetreAssistant *a = form->Assistant;
    QTRY_COMPARE(a->LabelHorizontal->text(), horizontal);
    QCOMPARE(Mots(a->ListeHorizontale), motsH);
    QCOMPARE(a->LabelVertical->text(), vertical);
    QCOMPARE(Mots(a->ListeVerticale), motsV);
    QCOMPARE(a->LabelLettres->text(), lettres);
    QCOMPARE(a->LabelSansMot->text(), QString());
    // F2 on the grid hides it again.
    form->Grille->setFocus();
    QTest::keyClick(form->Grille, Qt::Key_F2);
    QVERIFY(!a->isVisible());
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestAssistant::deadEndTintsTheGrid()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    const QColor blanc = Fond(form, 3, 2);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QTRY_VERIFY(form->Assistant->Dernier());
    // Every cell of the empty grid has one or two letters left: orange, none red.
    QTRY_COMPARE(Fond(form, 3, 2), QColor(255, 190, 92));
    // U in the top row forces OUI, whose I starts no column word: the third column dies.
    Cliquer(form, 2, 1);
    QTest::keyClick(form->Grille, Qt::Key_U, Qt::NoModifier);
    QTRY_COMPARE(Fond(form, 3, 2), QColor(255, 112, 112));
    QTRY_VERIFY(form->Assistant->LabelSansMot->text().contains(QStringLiteral("3 A-B : aucun mot possible")));
    QTest::mouseClick(form->Assistant->BB3, Qt::LeftButton);
    QVERIFY(!form->Assistant->isVisible());
    QCOMPARE(Fond(form, 3, 2), blanc);
}

void TestAssistant::doubleClickWritesOneUndoableWord()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    Cliquer(form, 1, 1);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QListWidget *liste = form->Assistant->ListeHorizontale;
    QTRY_COMPARE(liste->count(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(form->Assistant));
    const QPoint mot = liste->visualItemRect(liste->item(1)).center();
    // A double click as the window system sends it: a click, then the second press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mot);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mot);
    QCOMPARE(Rangee(form, 1), QStringLiteral("COR"));
    QCOMPARE(Rangee(form, 2), QStringLiteral("..."));
    // The analysis follows the word put in.
    QTRY_COMPARE(form->Assistant->LabelHorizontal->text(), QStringLiteral("Horizontal  A 1-3  COR : 1 mot"));
    // Ctrl+Z as the keyboard sends it, its control character included.
    QTRY_VERIFY(form->Grille->hasFocus());
    QTest::sendKeyEvent(QTest::Press, form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    QCOMPARE(Rangee(form, 1), QStringLiteral("..."));
    QVERIFY(f.Driver().Log().isEmpty());
}

QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"
