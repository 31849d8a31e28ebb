// Autofill from the window: the "Remplir" dialog, a fill written as one undoable step, "Arrêter",
// and a fill that finds nothing naming its place.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "assistant/AssistantGrille.h"
#include "assistant/DialogueRemplir.h"
#include "assistant/GroupeNoircissement.h"
#include "assistant/RemplissageGrille.h"
#include "core/CaseNoire.h"
#include "platform/Edit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

namespace {

TForm1 *Ouvrir(CarrixFixture &f, const QMap<int, QByteArray> &listes, int colonnes, int lignes)
{
    f.WriteLists(listes);
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    form->Hor->SetText(QString::number(colonnes));
    form->Ver->SetText(QString::number(lignes));
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
    return form;
}

QStringList Rangees(TForm1 *form, int colonnes, int lignes)
{
    QStringList rangees;
    for (int l = 1; l <= lignes; ++l) {
        QString texte;
        for (int c = 1; c <= colonnes; ++c) {
            const QString cell = form->Grille->Cell(c, l);
            texte += cell == CaseNoire ? QStringLiteral("#") : cell.isEmpty() ? QStringLiteral(".") : cell;
        }
        rangees << texte;
    }
    return rangees;
}

// The whole grid, whatever the options kept from an earlier run say.
void Remplir(TForm1 *form)
{
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    QVERIFY(form->Remplisseur->DialogueRemplissage->isVisible());
    form->Remplisseur->DialogueRemplissage->ZoneGrille->setChecked(true);
    QTest::mouseClick(form->Remplisseur->DialogueRemplissage->BoutonRemplir, Qt::LeftButton);
}

// A 3 × 2 grid whose only fill is CAR over ETE: the columns CE, AT, RE.
const QMap<int, QByteArray> ListesCarEte = {{2, "CE\r\nAT\r\nRE\r\n"}, {3, "CAR\r\nCOR\r\nETE\r\nOUI\r\n"}};

} // namespace

class TestRemplissageFenetre : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fillIsOneUndoableStep_data();
    void fillIsOneUndoableStep();
    void stopChangesNothing();
    void noFillNamesItsPlace();
    void optionsAreKept();
    void proposalsChosenOrNone_data();
    void proposalsChosenOrNone();
    void blackenProposesUntilKept();
    void blackenProposalsInTheList();

private:
    QTemporaryDir m_reglages;
};

void TestRemplissageFenetre::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
}

void TestRemplissageFenetre::fillIsOneUndoableStep_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("rangeeA");   // typed before the fill
    QTest::addColumn<QStringList>("apres");
    QTest::newRow("whole grid") << int(DialogueRemplir::Zone::Grille) << "..." << QStringList{"CAR", "ETE"};
    QTest::newRow("typed letter kept as typed") << int(DialogueRemplir::Zone::Grille) << ".a." << QStringList{"CaR", "ETE"};
    // The cursor's row alone is written, chosen so that its crossings can still be completed:
    // COR would leave the middle column without a word.
    QTest::newRow("word at the cursor") << int(DialogueRemplir::Zone::Mot) << "..." << QStringList{"CAR", "..."};
}

void TestRemplissageFenetre::fillIsOneUndoableStep()
{
    QFETCH(int, zone);
    QFETCH(QString, rangeeA);
    QFETCH(QStringList, apres);
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, ListesCarEte, 3, 2);
    QVERIFY(form);
    for (int c = 0; c < 3; ++c)
        if (rangeeA[c] != u'.')
            form->Grille->SetCell(c + 1, 1, rangeeA.mid(c, 1));
    form->BH->click();
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(1, 1).center());
    const QStringList avant = Rangees(form, 3, 2);
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    DialogueRemplir *d = form->Remplisseur->DialogueRemplissage;
    (zone == int(DialogueRemplir::Zone::Mot) ? d->ZoneMot : d->ZoneGrille)->setChecked(true);
    QTest::mouseClick(d->BoutonRemplir, Qt::LeftButton);
    QTRY_VERIFY(d->LabelProgres->text().startsWith(QStringLiteral("Remplissage terminé")));
    QCOMPARE(Rangees(form, 3, 2), apres);
    QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QTest::mouseClick(form->Annuler, Qt::LeftButton);
    QCOMPARE(Rangees(form, 3, 2), avant);
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestRemplissageFenetre::stopChangesNothing()
{
    // Random words leave an empty 7 × 7 square with an immense search and no fill.
    QRandomGenerator hasard(14);
    QByteArray mots;
    for (int i = 0; i < 4000; ++i) {
        for (int k = 0; k < 7; ++k)
            mots += char('A' + hasard.bounded(26));
        mots += "\r\n";
    }
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, {{7, mots}}, 7, 7);
    QVERIFY(form);
    const QStringList avant = Rangees(form, 7, 7);
    Remplir(form);
    DialogueRemplir *d = form->Remplisseur->DialogueRemplissage;
    QTRY_VERIFY(d->BoutonArreter->isEnabled());
    QTest::qWait(300);
    QVERIFY(d->EnCours());
    QTest::mouseClick(d->BoutonArreter, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d->LabelProgres->text(), QStringLiteral("Arrêté : la grille n'a pas changé"), 1000);
    QCOMPARE(Rangees(form, 7, 7), avant);
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestRemplissageFenetre::noFillNamesItsPlace()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, ListesCarEte, 3, 2);
    QVERIFY(form);
    const QRect cellule = form->Grille->CellRect(3, 2);
    const QColor blanc = form->Grille->grab().toImage().pixelColor(cellule.topLeft() + QPoint(4, 4));
    // No three-letter word ends in X: the bottom row is the dead end.
    form->Grille->SetCell(3, 2, QStringLiteral("X"));
    Remplir(form);
    QTRY_COMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(f.Driver().Log().front().text,
             QStringLiteral("Aucun remplissage possible : l'emplacement B 1-3, en couleur dans la grille, est celui qui a "
                            "manqué de mots le plus souvent."));
    QCOMPARE(Rangees(form, 3, 2), (QStringList{"...", "..X"}));
    const QColor marque = form->Grille->grab().toImage().pixelColor(form->Grille->CellRect(1, 2).topLeft() + QPoint(4, 4));
    QVERIFY(marque != blanc);
    // The next change of the grid takes the mark away.
    form->Grille->SetCell(3, 2, QString());
    QCOMPARE(form->Grille->grab().toImage().pixelColor(form->Grille->CellRect(1, 2).topLeft() + QPoint(4, 4)), blanc);
}

void TestRemplissageFenetre::optionsAreKept()
{
    {
        CarrixFixture f;
        TForm1 *form = Ouvrir(f, ListesCarEte, 3, 2);
        QVERIFY(form);
        QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(1, 1).center());
        QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
        DialogueRemplir *d = form->Remplisseur->DialogueRemplissage;
        QVERIFY(d->UnMotUneFois->isChecked());
        d->UnMotUneFois->setChecked(false);
        d->Varier->setChecked(true);
        d->Abreviations->setChecked(true);
        d->ZoneMot->setChecked(true);
        QTest::mouseClick(d->BoutonRemplir, Qt::LeftButton);
        QTRY_VERIFY(d->LabelProgres->text().startsWith(QStringLiteral("Remplissage terminé")));
    }
    CarrixFixture f;
    f.WriteLists(ListesCarEte);
    f.CreateForms();
    QTest::mouseClick(f.Form1()->BoutonRemplir, Qt::LeftButton);
    DialogueRemplir *d = f.Form1()->Remplisseur->DialogueRemplissage;
    QVERIFY(!d->UnMotUneFois->isChecked());
    QVERIFY(d->Varier->isChecked());
    QVERIFY(!d->NomsPropres->isChecked());
    QVERIFY(d->Abreviations->isChecked());
    QVERIFY(d->ZoneMot->isChecked());
    QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix")).clear();
}

void TestRemplissageFenetre::proposalsChosenOrNone_data()
{
    QTest::addColumn<QString>("fin"); // the button that ends the choice
    QTest::addColumn<QString>("apres");
    QTest::newRow("second kept") << "garder"
                                 << "RAT";
    QTest::newRow("none kept") << "aucune"
                               << "...";
    QTest::newRow("dialog closed") << "fermer"
                                   << "...";
}

// Two fills over the floor of three words (ZUT is under it): listed best first with their quality,
// the grid showing the one selected; the one kept is one undoable step, none leaves the grid and
// its undo history as they were.
void TestRemplissageFenetre::proposalsChosenOrNone()
{
    QFETCH(QString, fin);
    QFETCH(QString, apres);
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, {{3, "RAT\r\nZUT\r\nBON\r\n"}}, 3, 1);
    QVERIFY(form);
    // Read with the lists at the first fill.
    f.WriteFile(QStringLiteral("Bds/notes.txt"), "RAT;60\nZUT;20\nBON;80\n");
    const int etapes = form->Annulations->index();
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    DialogueRemplir *d = form->Remplisseur->DialogueRemplissage;
    d->ZoneGrille->setChecked(true);
    d->NoteMinimale->setValue(50);
    d->Propositions->setValue(3);
    QTest::mouseClick(d->BoutonRemplir, Qt::LeftButton);
    QTRY_COMPARE(d->ListePropositions->count(), 2);
    QVERIFY(d->ListePropositions->isVisible());
    QVERIFY(!d->BoutonRemplir->isEnabled());
    QCOMPARE(d->ListePropositions->item(0)->text(),
             QStringLiteral("1. moyenne 80 — médiane 80 — plus basse 80 — 0 sous 50"));
    QCOMPARE(Rangees(form, 3, 1), QStringList{"BON"});
    QVERIFY(d->LabelRapport->text().startsWith(QStringLiteral("Qualité : 1 mot, note moyenne 80,")));
    d->ListePropositions->setCurrentRow(1);
    QCOMPARE(Rangees(form, 3, 1), QStringList{"RAT"});
    QVERIFY(d->LabelRapport->text().startsWith(QStringLiteral("Qualité : 1 mot, note moyenne 60,")));
    QCOMPARE(form->Annulations->index(), etapes + 1);

    QTest::mouseClick(fin == u"garder"       ? d->BoutonGarder
                          : fin == u"aucune" ? d->BoutonRejeter
                                             : d->BoutonFermer,
                      Qt::LeftButton);
    QCOMPARE(Rangees(form, 3, 1), QStringList{apres});
    QVERIFY(!d->ListePropositions->isVisible());
    if (fin == u"garder") {
        QCOMPARE(form->Annulations->index(), etapes + 1);
        QTest::mouseClick(form->Annuler, Qt::LeftButton);
        QCOMPARE(Rangees(form, 3, 1), QStringList{"..."});
    }
    QCOMPARE(form->Annulations->index(), etapes);
    if (fin != u"fermer")
        QVERIFY(d->BoutonRemplir->isEnabled());
    QVERIFY(f.Driver().Log().isEmpty());
    QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix")).clear();
}

// Theme words are one step; the search shows its best grid, "Arrêter" keeps it as the proposal, and
// the grid changes only when it is kept, as one step.
void TestRemplissageFenetre::blackenProposesUntilKept()
{
    CarrixFixture f;
    // Two three-letter rows and the columns they make: no 3 × 3 fill with fewer than three black cells.
    TForm1 *form = Ouvrir(f, {{2, "AD\r\nBE\r\nCF\r\n"}, {3, "ABC\r\nDEF\r\n"}}, 3, 3);
    QVERIFY(form);
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    // The fixture's words have no scores: no floor.
    form->Remplisseur->DialogueRemplissage->NoteMinimale->setValue(0);
    GroupeNoircissement *g = form->Remplisseur->DialogueRemplissage->Noircissement;
    g->Themes->setPlainText(QStringLiteral("abc\nxyzt"));
    QTest::mouseClick(g->BoutonPlacer, Qt::LeftButton);
    QCOMPARE(Rangees(form, 3, 3), (QStringList{"...", "ABC", "..."}));
    QCOMPARE(g->LabelProgres->text(), QStringLiteral("Placés : ABC — sans place : xyzt"));

    g->NoiresMax->setValue(9);
    g->CasesSeulesMax->setValue(0);
    g->TempsMax->setValue(600);
    QTest::mouseClick(g->BoutonNoircir, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(g->LabelProgres->text().contains(QStringLiteral("meilleure grille : 3 cases noires")),
                             20000);
    QTest::mouseClick(g->BoutonArreter, Qt::LeftButton);
    // The thread ends before its outcome is shown (the watcher's signal is queued): wait for the outcome.
    QTRY_VERIFY2(g->LabelProgres->text().startsWith(QStringLiteral("Arrêté, la meilleure grille : 3 cases noires")),
                 qPrintable(g->LabelProgres->text()));
    QVERIFY(!g->EnCours());
    QCOMPARE(Rangees(form, 3, 3), (QStringList{"...", "ABC", "..."}));
    QVERIFY(g->BoutonGarder->isEnabled());

    QTest::mouseClick(g->BoutonGarder, Qt::LeftButton);
    const QStringList gardee = Rangees(form, 3, 3);
    QVERIFY(gardee == (QStringList{"###", "ABC", "DEF"}) || gardee == (QStringList{"DEF", "ABC", "###"}));
    QVERIFY(!g->BoutonGarder->isEnabled());
    form->Annulations->undo();
    QCOMPARE(Rangees(form, 3, 3), (QStringList{"...", "ABC", "..."}));
    form->Annulations->undo();
    QCOMPARE(Rangees(form, 3, 3), (QStringList{"...", "...", "..."}));
    QVERIFY(f.Driver().Log().isEmpty());
}

// Several grids asked of "Remplir et noircir": the fill's proposals list, best first with its black
// cells, the grid showing the one selected, kept as one step; nothing else starts meanwhile.
void TestRemplissageFenetre::blackenProposalsInTheList()
{
    CarrixFixture f;
    // Two word squares, each also read down: four grids with no black cell, two scored 80, two 60.
    TForm1 *form = Ouvrir(
        f, {{3, "ABC\r\nDEF\r\nGHI\r\nADG\r\nBEH\r\nCFI\r\nJKL\r\nMNO\r\nPQR\r\nJMP\r\nKNQ\r\nLOR\r\n"}}, 3, 3);
    QVERIFY(form);
    f.WriteFile(QStringLiteral("Bds/notes.txt"),
                "ABC;80\nDEF;80\nGHI;80\nADG;80\nBEH;80\nCFI;80\nJKL;60\nMNO;60\nPQR;60\nJMP;60\nKNQ;60\nLOR;60\n");
    const int etapes = form->Annulations->index();
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    DialogueRemplir *d = form->Remplisseur->DialogueRemplissage;
    d->NoteMinimale->setValue(50);
    d->Propositions->setValue(3);
    GroupeNoircissement *g = d->Noircissement;
    g->NoiresMax->setValue(9);
    g->CasesSeulesMax->setValue(0);
    g->TempsMax->setValue(1);
    QTest::mouseClick(g->BoutonNoircir, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d->ListePropositions->count(), 3, 20000);
    QCOMPARE(g->LabelProgres->text(),
             QStringLiteral("3 grilles, de la meilleure à la moins bonne : choisissez-en une, ou aucune"));
    QCOMPARE(d->ListePropositions->item(0)->text(), QStringLiteral("1. 0 noires — moyenne 80,0 — plus basse 80"));
    QCOMPARE(d->ListePropositions->item(2)->text(), QStringLiteral("3. 0 noires — moyenne 60,0 — plus basse 60"));
    const QList<QStringList> carres80{{"ABC", "DEF", "GHI"}, {"ADG", "BEH", "CFI"}};
    QVERIFY(carres80.contains(Rangees(form, 3, 3)));
    QVERIFY(!g->isEnabled());
    QVERIFY(!d->BoutonRemplir->isEnabled());

    d->ListePropositions->setCurrentRow(2);
    const QStringList choisie = Rangees(form, 3, 3);
    QVERIFY(choisie == (QStringList{"JKL", "MNO", "PQR"}) || choisie == (QStringList{"JMP", "KNQ", "LOR"}));
    QTest::mouseClick(d->BoutonGarder, Qt::LeftButton);
    QCOMPARE(Rangees(form, 3, 3), choisie);
    QCOMPARE(form->Annulations->index(), etapes + 1);
    QCOMPARE(form->Annulations->undoText(), QStringLiteral("Remplir et noircir"));
    QVERIFY(g->isEnabled());
    form->Annulations->undo();
    QCOMPARE(Rangees(form, 3, 3), (QStringList{"...", "...", "..."}));
    QVERIFY(f.Driver().Log().isEmpty());
    QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix")).clear();
}

QTEST_MAIN(TestRemplissageFenetre)
#include "tst_remplissage_fenetre.moc"
