// The construction assistant in the window: shown from the toolbar beside the window, its findings
// for the current cell, every candidate with its forms and a filter, the fill's lists, the grid's
// tints, and a word written from its lists.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "assistant/AssistantGrille.h"
#include "assistant/DialogueRemplir.h"
#include "assistant/FenetreAssistant.h"
#include "assistant/ModeleCandidats.h"
#include "assistant/RemplissageGrille.h"
#include "assistant/SectionStatistiques.h"
#include "core/CaseNoire.h"
#include "dictionary/ChargementRecherche.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A 3 × 2 grid whose only fills are CAR or COR over ETE: the columns CE, AT or OT, RE.
void Listes(CarrixFixture &f)
{
    f.WriteLists({{2, "CE\r\nAT\r\nRE\r\nOT\r\n"}, {3, "CAR\r\nCOR\r\nETE\r\nOUI\r\n"}});
}

TForm1 *Ouvrir(CarrixFixture &f, const std::function<void(CarrixFixture &)> &listes = Listes)
{
    listes(f);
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

// Every word of a list, its lines handed over to the end.
QStringList Mots(const QListView *liste)
{
    QAbstractItemModel *modele = liste->model();
    while (modele->canFetchMore({}))
        modele->fetchMore({});
    QStringList mots;
    for (int i = 0; i < modele->rowCount(); ++i)
        mots << modele->index(i, 0).data(ModeleResultats::RoleMot).toString();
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
    void initTestCase();
    void init();
    void showsWhatStillFits_data();
    void showsWhatStillFits();
    void deadEndTintsTheGrid();
    void doubleClickWritesOneUndoableWord();
    void everyCandidateWithFormsAndFilter();
    void followsTheFillsLists();
    void opensBesideAndWhereLeft();
    void orderOfTheListsIsKept();
    void statisticsFollowTheGrid();

private:
    QTemporaryDir m_configuration;
};

void TestAssistant::initTestCase()
{
    // Options go to a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", m_configuration.path().toUtf8());
}

void TestAssistant::init()
{
    QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix")).clear();
}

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
    QVERIFY(form->Construction->Assistant->isVisible());
    FenetreAssistant *a = form->Construction->Assistant;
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
    QTRY_VERIFY(form->Construction->Assistant->Dernier());
    // Every cell of the empty grid has one or two letters left: orange, none red.
    QTRY_COMPARE(Fond(form, 3, 2), QColor(255, 190, 92));
    // U in the top row forces OUI, whose I starts no column word: the third column dies.
    Cliquer(form, 2, 1);
    QTest::keyClick(form->Grille, Qt::Key_U, Qt::NoModifier);
    QTRY_COMPARE(Fond(form, 3, 2), QColor(255, 112, 112));
    QTRY_VERIFY(
        form->Construction->Assistant->LabelSansMot->text().contains(QStringLiteral("3 A-B : aucun mot possible")));
    QTest::mouseClick(form->Construction->Assistant->BB3, Qt::LeftButton);
    QVERIFY(!form->Construction->Assistant->isVisible());
    QCOMPARE(Fond(form, 3, 2), blanc);
}

void TestAssistant::doubleClickWritesOneUndoableWord()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    Cliquer(form, 1, 1);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QListView *liste = form->Construction->Assistant->ListeHorizontale;
    QTRY_COMPARE(liste->model()->rowCount(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(form->Construction->Assistant));
    const QPoint mot = liste->visualRect(liste->model()->index(1, 0)).center();
    // A double click as the window system sends it: a click, then the second press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mot);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mot);
    QCOMPARE(Rangee(form, 1), QStringLiteral("COR"));
    QCOMPARE(Rangee(form, 2), QStringLiteral("..."));
    // The analysis follows the word put in.
    QTRY_COMPARE(form->Construction->Assistant->LabelHorizontal->text(),
                 QStringLiteral("Horizontal  A 1-3  COR : 1 mot"));
    // Ctrl+Z as the keyboard sends it, its control character included.
    QTRY_VERIFY(form->Grille->hasFocus());
    QTest::sendKeyEvent(QTest::Press, form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, form->Grille, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    QCOMPARE(Rangee(form, 1), QStringLiteral("..."));
    QVERIFY(f.Driver().Log().isEmpty());
}

namespace {

// Every three-letter word over every two-letter one: the top row has 17 576 candidates.
void TousLesMots(CarrixFixture &f)
{
    QByteArray deux, trois;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            const char mot[] = {a, b, '\n'};
            deux.append(mot, 3);
            for (char c = 'A'; c <= 'Z'; ++c) {
                const char mot[] = {a, b, c, '\n'};
                trois.append(mot, 4);
            }
        }
    f.WriteLists({{2, deux}, {3, trois}});
    f.WriteFile(QStringLiteral("Bds/formes.txt"), "ETE\tété\n");
}

} // namespace

void TestAssistant::everyCandidateWithFormsAndFilter()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, TousLesMots);
    QVERIFY(form);
    Cliquer(form, 1, 1);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    FenetreAssistant *a = form->Construction->Assistant;
    QTRY_COMPARE(a->LabelHorizontal->text(), QStringLiteral("Horizontal  A 1-3  ??? : 17576 mots"));
    QVERIFY(QTest::qWaitForWindowExposed(a));

    // No smaller than the grid's letters.
    const int grille = QFontInfo(form->Grille->font()).pixelSize();
    for (const QWidget *w : std::initializer_list<const QWidget *>{a->ListeHorizontale, a->FiltreVertical, a->LabelVertical,
                                                                  a->LabelLettres})
        QVERIFY2(QFontInfo(w->font()).pixelSize() >= grille, w->metaObject()->className());

    // Scrolled to its end, the list reaches the last word, a batch at a time.
    QListView *liste = a->ListeHorizontale;
    ModeleCandidats *modele = a->CandidatsHorizontaux;
    QCOMPARE(modele->rowCount(), ModeleCandidats::Lot);
    for (int i = 0; i < 1000 && modele->canFetchMore({}); ++i) {
        liste->scrollToBottom();
        QCoreApplication::processEvents();
    }
    QCOMPARE(modele->rowCount(), 17576);
    QCOMPARE(modele->index(17575, 0).data().toString(), QStringLiteral("ZZZ   zzz"));

    // The filter takes letters with or without accents, and the count says what it kept.
    a->FiltreHorizontal->setText(QStringLiteral("été"));
    QCOMPARE(a->LabelHorizontal->text(), QStringLiteral("Horizontal  A 1-3  ??? : 17576 mots, 1 avec le filtre"));
    QCOMPARE(modele->index(0, 0).data().toString(), QStringLiteral("ETE   été"));
    // It stays for the next place, and the other list has its own.
    Cliquer(form, 1, 2);
    QTRY_COMPARE(a->LabelHorizontal->text(), QStringLiteral("Horizontal  B 1-3  ??? : 17576 mots, 1 avec le filtre"));
    QCOMPARE(a->LabelVertical->text(), QStringLiteral("Vertical  1 A-B  ?? : 676 mots"));
    a->FiltreHorizontal->clear();
    QCOMPARE(a->LabelHorizontal->text(), QStringLiteral("Horizontal  B 1-3  ??? : 17576 mots"));
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestAssistant::followsTheFillsLists()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f, [](CarrixFixture &f) {
        Listes(f);
        f.WriteFile(QStringLiteral("Bds/noms-propres.txt"), "CUR\nUT\n");
    });
    QVERIFY(form);
    Cliquer(form, 1, 1);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QTRY_COMPARE(form->Construction->Assistant->LabelHorizontal->text(),
                 QStringLiteral("Horizontal  A 1-3  ??? : 2 mots"));
    QCOMPARE(Mots(form->Construction->Assistant->ListeHorizontale), (QStringList{"CAR", "COR"}));
    // Proper nouns ticked for the fill count for the assistant at once.
    QTest::mouseClick(form->BoutonRemplir, Qt::LeftButton);
    form->Remplisseur->DialogueRemplissage->NomsPropres->click();
    QTRY_COMPARE(form->Construction->Assistant->LabelHorizontal->text(),
                 QStringLiteral("Horizontal  A 1-3  ??? : 3 mots"));
    QCOMPARE(Mots(form->Construction->Assistant->ListeHorizontale), (QStringList{"CAR", "COR", "CUR"}));
    QCOMPARE(form->Construction->Assistant->CandidatsHorizontaux->index(2, 0).data().toString(),
             QStringLiteral("CUR   Cur   (nom propre)"));
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestAssistant::opensBesideAndWhereLeft()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    const auto barre = [form] { return QRect(form->ToolBar1->mapToGlobal(QPoint(0, 0)), form->ToolBar1->size()); };
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    FenetreAssistant *a = form->Construction->Assistant;
    QVERIFY(QTest::qWaitForWindowExposed(a));
    QVERIFY(!a->frameGeometry().intersects(barre()));
    // Left elsewhere, it opens there again.
    const QPoint ailleurs(a->screen()->availableGeometry().left() + 20, barre().bottom() + 30);
    a->move(ailleurs);
    QTest::mouseClick(a->BB3, Qt::LeftButton);
    QVERIFY(!a->isVisible());
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QTRY_COMPARE(a->pos(), ailleurs);
    // Not over the toolbar, though.
    a->move(barre().topLeft());
    QTest::mouseClick(a->BB3, Qt::LeftButton);
    QVERIFY(FenetreAssistant::PlaceMemorisee() == barre().topLeft());
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QVERIFY(!a->frameGeometry().intersects(barre()));
}

// Best scores first (the setter's COR 90 over CAR's default), alphabetical on demand, the choice
// kept for the next run; each line tells what it leaves to its tightest crossing.
void TestAssistant::orderOfTheListsIsKept()
{
    {
        CarrixFixture f;
        QDir(f.Path(QString())).mkpath(QStringLiteral("donnees/carrix"));
        f.WriteFile(QStringLiteral("donnees/carrix/mes-mots.txt"), "COR;90\n");
        TForm1 *form = Ouvrir(f);
        QVERIFY(form);
        Cliquer(form, 2, 1);
        QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
        FenetreAssistant *a = form->Construction->Assistant;
        QTRY_COMPARE(Mots(a->ListeHorizontale), (QStringList{"COR", "CAR"}));
        QCOMPARE(a->OrdreListes->currentIndex(), 0);
        QCOMPARE(a->ListeHorizontale->model()->index(0, 0).data(ModeleResultats::RoleNote).toInt(), 90);
        QCOMPARE(a->ListeHorizontale->model()->index(0, 0).data(ModeleResultats::RoleReste).toInt(), 1);
        a->OrdreListes->setCurrentIndex(1);
        QCOMPARE(Mots(a->ListeHorizontale), (QStringList{"CAR", "COR"}));
        // A right click on a word opens the setter's menu for it.
        const QRect ligne = a->ListeHorizontale->visualRect(a->ListeHorizontale->model()->index(1, 0));
        Q_EMIT a->ListeHorizontale->customContextMenuRequested(ligne.center());
        const QList<QMenu *> menus = a->findChildren<QMenu *>();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.front()->actions().size(), 5);
        menus.front()->actions().at(2)->trigger(); // "Bannir ce mot"
        QCOMPARE(f.ReadFile(QStringLiteral("donnees/carrix/mes-mots.txt")), QByteArray("COR;0\n"));
        QTRY_COMPARE(Mots(a->ListeHorizontale), QStringList{"CAR"});
        QVERIFY(f.Driver().Log().isEmpty());
    }
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    QCOMPARE(form->Construction->Assistant->OrdreListes->currentIndex(), 1);
}

// The figures follow each change of the grid; the scores once every word is complete (the lists
// here have no notes.txt: every word has the default score).
void TestAssistant::statisticsFollowTheGrid()
{
    CarrixFixture f;
    TForm1 *form = Ouvrir(f);
    QVERIFY(form);
    QTest::mouseClick(form->BoutonAssistant, Qt::LeftButton);
    SectionStatistiques *s = form->Construction->Assistant->Statistiques;
    QTRY_COMPARE(s->Texte->text(),
                 QStringLiteral("3 × 2 — 0 noire (0,0 %) — 5 mots\n"
                                "Lettres : 0 placée, 6 à placer — cases seules : 0"));
    QVERIFY(s->Defauts->isHidden());
    Cliquer(form, 1, 1);
    for (Qt::Key touche : {Qt::Key_C, Qt::Key_O, Qt::Key_R})
        QTest::keyClick(form->Grille, touche);
    Cliquer(form, 1, 2);
    for (Qt::Key touche : {Qt::Key_E, Qt::Key_T, Qt::Key_E})
        QTest::keyClick(form->Grille, touche);
    QTRY_VERIFY(
        s->Texte->text().endsWith(QStringLiteral("Notes : moyenne %1,0, la plus basse %1, 0 sous la note minimale (0)")
                                      .arg(IndexMots::NoteParDefaut)));
    // A black column cuts the grid in two.
    Cliquer(form, 2, 1);
    QTest::keyClick(form->Grille, Qt::Key_Dollar);
    Cliquer(form, 2, 2);
    QTest::keyClick(form->Grille, Qt::Key_Dollar);
    QTRY_COMPARE(s->Defauts->text(), QStringLiteral("Régions séparées du reste : 1"));
    QVERIFY(s->Texte->text().startsWith(QStringLiteral("3 × 2 — 2 noires (33,3 %) — 2 mots\n")));
}

QTEST_MAIN(TestAssistant)
#include "tst_assistant.moc"
