// The clue workbench in the window: F3 and the word it follows, a chosen clue put in the clue text
// as one undoable edit, the clues of a saved grid recorded and shown again, and a bad clue base
// that never stands in the way of a save.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "atelier/AtelierDefinitions.h"
#include "atelier/BaseDefinitions.h"
#include "atelier/FenetreAtelier.h"
#include "dictionary/ChercheurMots.h"
#include "files/DocumentDefinitions.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {
TForm1 *Ouvrir(CarrixFixture &f)
{
    f.WriteLists({{2, "CE\r\nAT\r\nRE\r\n"}, {3, "CAR\r\nETE\r\n"}});
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    form->Hor->SetText(QStringLiteral("3"));
    form->Ver->SetText(QStringLiteral("2"));
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
    form->PlacerMot(Emplacement{Sens::Horizontal, 1, 1, 3}, "CAR");
    form->PlacerMot(Emplacement{Sens::Horizontal, 1, 2, 3}, "ETE");
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(1, 1).center());
    return form;
}

// F3 on the grid, and the word's sections once filled.
bool MontrerAtelier(TForm1 *form, Qt::KeyboardModifiers touches = {})
{
    QSignalSpy montre(form->Atelier, &AtelierDefinitions::Montre);
    QTest::keyClick(form->Grille, Qt::Key_F3, touches);
    return montre.wait(10000);
}

const QString Modele = QStringLiteral("HORIZONTALEMENT:\nA. …\nB. …\nVERTICALEMENT:\n1. …\n2. …\n3. …");
} // namespace

class TestAtelier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void f3ShowsTheWordAtTheCursorAndShiftF3TheOtherDirection();
    void chosenTextGoesInTheClueTextAsOneUndoStep_data();
    void chosenTextGoesInTheClueTextAsOneUndoStep();
    void savedCluesAreRecordedAndMarkedWhenUsedAgain();
    void badClueBaseNeverStopsASave();
};

void TestAtelier::f3ShowsTheWordAtTheCursorAndShiftF3TheOtherDirection()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    // Nothing of the workbench is made before it is asked for.
    QVERIFY(!form->Atelier->Fenetre());
    QVERIFY(MontrerAtelier(form));
    FenetreAtelier *fenetre = form->Atelier->Fenetre();
    QVERIFY(fenetre->isVisible());
    QVERIFY2(fenetre->LabelMot->text().startsWith(QStringLiteral("CAR   horizontal A 1-3")),
             qPrintable(fenetre->LabelMot->text()));

    QVERIFY(MontrerAtelier(form, Qt::ShiftModifier));
    QVERIFY2(fenetre->LabelMot->text().startsWith(QStringLiteral("CE   vertical 1 A-B")),
             qPrintable(fenetre->LabelMot->text()));
    // A cell moved to: the writing direction again.
    QSignalSpy montre(form->Atelier, &AtelierDefinitions::Montre);
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(2, 2).center());
    QVERIFY(montre.wait(10000));
    QVERIFY2(fenetre->LabelMot->text().startsWith(QStringLiteral("ETE   horizontal B 1-3")),
             qPrintable(fenetre->LabelMot->text()));

    // A word with an empty cell: no lookup, the pattern search offered, and it fills the finder.
    QTest::keyClick(form->Grille, Qt::Key_Delete);
    QTRY_VERIFY(fenetre->LabelEtat->text().contains(QStringLiteral("pas encore complet")));
    QVERIFY(fenetre->ChercherMotif->isVisible());
    QTest::mouseClick(fenetre->ChercherMotif, Qt::LeftButton);
    QCOMPARE(form->Chercheur->EditRecherche->text(), QStringLiteral("E?E"));

    QTest::keyClick(form->Grille, Qt::Key_F3);
    QVERIFY(!fenetre->isVisible());
    // Closed, it follows nothing; opened again, it shows the word where the cursor went meanwhile,
    // in the writing direction, and Maj+F3 opens it on the other one.
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(1, 1).center());
    QVERIFY(MontrerAtelier(form));
    QVERIFY2(fenetre->LabelMot->text().startsWith(QStringLiteral("CAR   horizontal A 1-3")),
             qPrintable(fenetre->LabelMot->text()));
    QTest::keyClick(form->Grille, Qt::Key_F3);
    QVERIFY(MontrerAtelier(form, Qt::ShiftModifier));
    QVERIFY2(fenetre->LabelMot->text().startsWith(QStringLiteral("CE   vertical 1 A-B")),
             qPrintable(fenetre->LabelMot->text()));
}

void TestAtelier::chosenTextGoesInTheClueTextAsOneUndoStep_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("curseur");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("template: the word's placeholder")
        << Modele << 0 << QStringLiteral("HORIZONTALEMENT:\nA. …\nB. Saison chaude\nVERTICALEMENT:\n1. …\n2. …\n3. …");
    QTest::newRow("free text: at the cursor")
        << QStringLiteral("Idées : ") << 8 << QStringLiteral("Idées : Saison chaude");
}

void TestAtelier::chosenTextGoesInTheClueTextAsOneUndoStep()
{
    QFETCH(QString, texte);
    QFETCH(int, curseur);
    QFETCH(QString, attendu);
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(2, 2).center());
    QVERIFY(MontrerAtelier(form));
    form->Memo->setPlainText(texte);
    QTextCursor c = form->Memo->textCursor();
    c.setPosition(curseur);
    form->Memo->setTextCursor(c);

    // A synonym double-clicked in its section.
    FenetreAtelier *fenetre = form->Atelier->Fenetre();
    FenetreAtelier::Fiche fiche;
    fiche.titre = fenetre->LabelMot->text();
    fiche.consultation.mot = "ETE";
    fiche.consultation.synonymes = {{QStringLiteral("Nom"), {QStringLiteral("Saison chaude")}}};
    fenetre->Montrer(fiche);
    QTreeWidgetItem *synonyme = fenetre->Synonymes->topLevelItem(0)->child(0);
    const QPoint point = fenetre->Synonymes->visualItemRect(synonyme).center();
    QTest::mouseClick(fenetre->Synonymes->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(fenetre->Synonymes->viewport(), Qt::LeftButton, {}, point);

    QCOMPARE(form->Memo->toPlainText(), attendu);
    QCOMPARE(QString(form->Definitions->Texte()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), attendu);
    form->Memo->undo();
    QCOMPARE(form->Memo->toPlainText(), texte);
}

void TestAtelier::savedCluesAreRecordedAndMarkedWhenUsedAgain()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    form->Memo->setPlainText(
        QStringLiteral("HORIZONTALEMENT:\nA. Véhicule\nB. Saison chaude\nVERTICALEMENT:\n1. Ce\n2. …\n3. Ré"));
    f.Driver().AnswerFile(f.Path(QStringLiteral("juin.txt")));
    f.Driver().AnswerFile(f.Path(QStringLiteral("juin-defs.txt")));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    form->Atelier->Attendre();
    {
        const BaseDefinitions base(BaseDefinitions::CheminParDefaut());
        const QList<BaseDefinitions::Definition> car = base.DefinitionsDe("CAR");
        QCOMPARE(car.size(), 1);
        QCOMPARE(car[0].definition, QStringLiteral("Véhicule"));
        QCOMPARE(car[0].fichier, f.Path(QStringLiteral("juin.txt")));
        QCOMPARE(base.Nombre(), 4);
    }

    // The same clue for the same word in another grid: marked.
    f.Driver().AnswerFile(f.Path(QStringLiteral("juillet.txt")));
    f.Driver().AnswerFile(f.Path(QStringLiteral("juillet-defs.txt")));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    form->Atelier->Attendre();
    QVERIFY(MontrerAtelier(form));
    FenetreAtelier *fenetre = form->Atelier->Fenetre();
    QCOMPARE(fenetre->MesDefinitions->topLevelItemCount(), 2);
    QCOMPARE(fenetre->MesDefinitions->topLevelItem(0)->text(0), QStringLiteral("Véhicule"));
    QVERIFY(fenetre->LabelDejaUtilisee->isVisible());
    QVERIFY2(
        fenetre->LabelDejaUtilisee->text().startsWith(QStringLiteral("« Véhicule » déjà utilisée dans juin.txt le ")),
        qPrintable(fenetre->LabelDejaUtilisee->text()));

    // "Chercher dans mes définitions": a word of a clue, accents aside.
    fenetre->RechercheDefinitions->setText(QStringLiteral("vehicule"));
    QTRY_COMPARE(fenetre->MesDefinitions->topLevelItemCount(), 2);
    QTRY_COMPARE(fenetre->MesDefinitions->topLevelItem(0)->text(0), QStringLiteral("CAR : Véhicule"));
}

void TestAtelier::badClueBaseNeverStopsASave()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    const QString chemin = BaseDefinitions::CheminParDefaut();
    QDir().mkpath(QFileInfo(chemin).path());
    QFile base(chemin);
    QVERIFY(base.open(QIODevice::WriteOnly));
    base.write(QByteArray(4096, 'x'));
    base.close();
    form->Memo->setPlainText(QStringLiteral("HORIZONTALEMENT:\nA. Véhicule\nB. …\nVERTICALEMENT:\n1. …\n2. …\n3. …"));
    f.Driver().AnswerFile(f.Path(QStringLiteral("juin.txt")));
    f.Driver().AnswerFile(f.Path(QStringLiteral("juin-defs.txt")));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    form->Atelier->Attendre();
    // Both files written; no message box: only the two file dialogs.
    QVERIFY(!f.ReadFile(QStringLiteral("juin.txt")).isEmpty());
    QVERIFY(f.ReadFile(QStringLiteral("juin-defs.txt")).contains("HORIZONTALEMENT"));
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save", "save"}));
    // The workbench says why, in French, when it is opened.
    QVERIFY(MontrerAtelier(form));
    const QString etat = form->Atelier->Fenetre()->LabelEtat->text();
    QVERIFY2(etat.contains(QStringLiteral("endommagée")) && etat.contains(chemin), qPrintable(etat));
    QCOMPARE(base.size(), 4096);
}

QTEST_MAIN(TestAtelier)
#include "tst_atelier.moc"
