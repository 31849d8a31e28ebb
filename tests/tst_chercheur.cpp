// The word finder in the window: the search group on page TMC, the slot taken from the grid with
// Ctrl+F or "Chercher", and a chosen word written into the grid.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/ChercheurMots.h"
#include "dictionary/ModeleResultats.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListeResultats.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QCheckBox>
#include <QIdentityProxyModel>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace {

// The main window over a few lists, with their written forms and proper names.
TForm1 *FenetreAvecListes(CarrixFixture &f)
{
    // Each list holds the words of one length, one per line with CRLF endings, so the search sees
    // CHAT, CHOU, ETRE and MAIS as its four-letter words.
    f.WriteLists({{2, "ET\r\nOR\r\n"},
                  {4, "CHAT\r\nCHOU\r\nETRE\r\nMAIS\r\n"},
                  {5, "CHATS\r\nCOEUR\r\nSALON\r\n"}});
    // Each line gives a listed word, a tab, then its written forms; several forms share one line,
    // separated by a space, which is how MAIS shows as "maïs mais" in the results.
    f.WriteFile(QStringLiteral("Bds/formes.txt"), "COEUR\tcœur\nETRE\têtre\nMAIS\tmaïs mais\n");
    // These names appear in the results only once CaseNomsPropres is checked, as optionsAreKept
    // shows with ETNA.
    f.WriteFile(QStringLiteral("Bds/noms-propres.txt"), "ETNA\nPARIS\n");
    // The lists and files are written before the forms are created; the tests then wait on
    // Chargement->Pret() before typing, since the lists are still loading when the window appears.
    f.CreateForms();
    return f.Form1();
}

// Each row of the results model is read back through Ligne as it is displayed, for example "ETRE
// être", so whole lists can be compared.
QStringList Lignes(TForm1 *form)
{
    QStringList lignes;
    for (int i = 0; i < form->Chercheur->Resultats->rowCount(); ++i)
        lignes << form->Chercheur->Resultats->Ligne(i);
    return lignes;
}

// One KeyPress is sent per character, with Qt::Key_unknown and the character as its text, so the
// edit takes it as typed text; the tests compare right after, without waiting, so the results must
// follow each key at once.
void Taper(QWidget *cible, const QString &texte)
{
    for (QChar c : texte) {
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &touche);
    }
}

// Rows of the grid as text: '#' a black cell, '.' an empty one.
void Remplir(TForm1 *form, const QStringList &lignes)
{
    // Grid cells count from 1, so text row l and column c go to cell (c + 1, l + 1); with "C..#",
    // cell (1, 1) gets C, cells (2, 1) and (3, 1) are emptied, and cell (4, 1) is made black.
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < lignes[l].size(); ++c) {
            const QChar x = lignes[l][c];
            form->Grille->SetCell(c + 1, l + 1, x == u'#' ? CaseNoire : x == u'.' ? QString() : QString(x));
        }
}

// Reads row ligne back, over columns 1 to colonnes, in the same '#' and '.' notation that Remplir
// takes, so a test can compare a row before and after an action.
QString Ligne(TForm1 *form, int ligne, int colonnes)
{
    QString texte;
    for (int c = 1; c <= colonnes; ++c) {
        const QString cell = form->Grille->Cell(c, ligne);
        texte += cell == CaseNoire ? QStringLiteral("#") : cell.isEmpty() ? QStringLiteral(".") : cell;
    }
    return texte;
}

} // namespace

// Each test builds its own CarrixFixture and window, so a grid or search left by one test never
// reaches the next; only the settings directory in m_reglages is shared by the whole run.
class TestChercheur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void searchFollowsTyping_data();
    void searchFollowsTyping();
    void optionsAreKept();
    void slotFromGrid_data();
    void slotFromGrid();
    void chosenWordGoesIntoGrid_data();
    void chosenWordGoesIntoGrid();
    void hundredThousandResultsPaintOnlyWhatShows();

private:
    QTemporaryDir m_reglages;
};

void TestChercheur::initTestCase()
{
    // The options go to a settings file of this run only.
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
}

void TestChercheur::searchFollowsTyping_data()
{
    QTest::addColumn<bool>("anagramme");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("lignes");
    // Each row of the list gives the word, then its written forms; a word without a forms line,
    // like CHAT in the next rows, shows in lower case instead.
    QTest::newRow("pattern with written forms") << false << "@???" << "1 mot" << QStringList{"ETRE   être"};
    QTest::newRow("several spellings") << false << "#@@*" << "2 mots"
        << QStringList{"MAIS   maïs mais", "COEUR   cœur"};
    QTest::newRow("star, no forms line: lower case") << false << "CHAT*" << "2 mots"
        << QStringList{"CHAT   chat", "CHATS   chats"};
    // TACH and a joker make five letters, and CHATS is the only five-letter word holding C, H, A
    // and T.
    QTest::newRow("anagram with a joker") << true << "TACH?" << "1 mot" << QStringList{"CHATS   chats"};
    // The label shows the pattern's message in place of the count; the '[' is the third character
    // of CH[A, hence position 3.
    QTest::newRow("bad pattern: its message, no list") << false << "CH[A" << "Crochet non fermé à la position 3"
        << QStringList{};
}

void TestChercheur::searchFollowsTyping()
{
    QFETCH(bool, anagramme);
    QFETCH(QString, tape);
    QFETCH(QString, nombre);
    QFETCH(QStringList, lignes);
    CarrixFixture f;
    TForm1 *form = FenetreAvecListes(f);
    form->PC->SetActivePage(form->TMC);
    (anagramme ? form->Chercheur->RadioAnagramme : form->Chercheur->RadioMotif)->setChecked(true);
    QTRY_VERIFY(form->Chargement->Pret());
    Taper(form->Chercheur->EditRecherche, tape);
    QCOMPARE(form->Chercheur->LabelNombre->text(), nombre);
    QCOMPARE(Lignes(form), lignes);
    // No message went through the scripted driver, not even for the bad pattern, whose message
    // shows only in the label.
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestChercheur::optionsAreKept()
{
    {
        CarrixFixture f;
        TForm1 *form = FenetreAvecListes(f);
        QVERIFY(!form->Chercheur->CaseNomsPropres->isChecked());
        // The comma operator runs SetActivePage again on each poll, and only Pret() decides when
        // the wait ends.
        QTRY_VERIFY((form->PC->SetActivePage(form->TMC), form->Chargement->Pret()));
        Taper(form->Chercheur->EditRecherche, QStringLiteral("ET??"));
        QCOMPARE(Lignes(form), QStringList{"ETRE   être"});
        // Ticking the box runs the search again at once: ETNA comes after ETRE, with its name
        // written in mixed case.
        form->Chercheur->CaseNomsPropres->click();
        QCOMPARE(Lignes(form), (QStringList{"ETRE   être", "ETNA   Etna   (nom propre)"}));
        form->Chercheur->RadioAnagramme->click();
    }
    CarrixFixture f;
    FenetreAvecListes(f);
    // Both changed options come back in the new window, and the box for abbreviations, which was
    // never touched, stays unchecked.
    QVERIFY(f.Form1()->Chercheur->CaseNomsPropres->isChecked());
    QVERIFY(!f.Form1()->Chercheur->CaseAbreviations->isChecked());
    QVERIFY(f.Form1()->Chercheur->RadioAnagramme->isChecked());
    // The stored options are cleared so that the tests which run afterwards start from the
    // defaults.
    QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix")).clear();
}

void TestChercheur::slotFromGrid_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("bouton");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("erreur");
    // The grid:  C . . # . #
    //            H . . . . #
    //            # . T . . #
    //            # # # # # #
    //            . . . . . . … (the grid's other rows, empty, as wide as the grid)
    QTest::newRow("row from the left edge to a black cell, Ctrl+F") << false << false << 2 << 1 << "C??" << "";
    QTest::newRow("row between black cells, button") << false << true << 3 << 3 << "?T??" << "";
    // Column 1 from row 2 runs down rows 1 and 2 to the black cell in row 3, which gives CH.
    QTest::newRow("column from the top edge to a black cell, Ctrl+F") << true << false << 1 << 2 << "CH" << "";
    QTest::newRow("column through a letter, button") << true << true << 3 << 1 << "??T" << "";
    QTest::newRow("black cell, Ctrl+F") << false << false << 4 << 1 << ""
        << "Aucun mot horizontal ne passe par la case courante : c'est une case noire, ou une case seule entre des "
           "cases noires ou le bord.";
    QTest::newRow("single cell between black cells, button") << false << true << 5 << 1 << ""
        << "Aucun mot horizontal ne passe par la case courante : c'est une case noire, ou une case seule entre des "
           "cases noires ou le bord.";
    // Row 6 is empty across the whole grid, so its slot has all 45 cells, and the message gives
    // that length.
    QTest::newRow("longer than any list") << false << true << 1 << 6 << ""
        << "Le mot horizontal de la case courante a 45 cases : les listes n'ont pas de mot de plus de 15 lettres.";
}

void TestChercheur::slotFromGrid()
{
    QFETCH(bool, vertical);
    QFETCH(bool, bouton);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(QString, motif);
    QFETCH(QString, erreur);
    CarrixFixture f;
    TForm1 *form = FenetreAvecListes(f);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Remplir(form, {QStringLiteral("C..#.#"), QStringLiteral("H....#"), QStringLiteral("#.T..#"), QStringLiteral("######")});
    (vertical ? form->BV : form->BH)->click();
    form->Grille->SetCol(colonne);
    form->Grille->SetRow(ligne);
    form->Grille->setFocus();
    // The row is saved before the search so the test can check afterwards that Ctrl+F typed
    // nothing into the grid.
    const QString avant = Ligne(form, ligne, 6);
    if (bouton)
        form->Chercher->click();
    else
        QTest::keyClick(form->Grille, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(form->Chercheur->EditRecherche->Text(), motif);
    if (erreur.isEmpty()) {
        QVERIFY(form->Chercheur->RadioMotif->isChecked());
        QCOMPARE(form->PC->currentWidget(), form->TMC);
        QVERIFY(f.Driver().Log().isEmpty());
    } else {
        // On error the edit keeps its empty text, the page stays on Mot and exactly one error
        // message is shown.
        QCOMPARE(form->PC->currentWidget(), form->Mot);
        QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
        QCOMPARE(f.Driver().Log().front().text, erreur);
    }
    // Ctrl+F never reaches the grid's typing: the cell and the cursor stay.
    QCOMPARE(Ligne(form, ligne, 6), avant);
    QCOMPARE(form->Grille->Col(), colonne);
    QCOMPARE(form->Grille->Row(), ligne);
}

void TestChercheur::chosenWordGoesIntoGrid_data()
{
    QTest::addColumn<QString>("ligne1");
    QTest::addColumn<bool>("entree");
    QTest::addColumn<QString>("depuis");   // the fourth cell, written after the search
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("double click, letters and black cell kept") << "C.A.#" << false << "" << "CHAT#" << "";
    QTest::newRow("Enter in the list") << "..A.#" << true << "" << "CHAT#" << "";
    // CHAT needs a T in column 4, so an X placed there after the search blocks it; the message
    // names the row by its letter, A.
    QTest::newRow("a letter placed since contradicts: nothing written") << "C.A.#" << false << "X" << "C.AX#"
        << "« CHAT » ne va pas : la case ligne A, colonne 4 porte déjà « X », rien n'est écrit";
    // The black cell in column 4 shortens the slot, so the slot no longer matches the one that was
    // searched.
    QTest::newRow("a cell turned black since: nothing written") << "C.A.#" << true << "#" << "C.A##"
        << "L'emplacement du mot a changé dans la grille : refaites la recherche depuis la grille, rien n'est écrit";
}

void TestChercheur::chosenWordGoesIntoGrid()
{
    QFETCH(QString, ligne1);
    QFETCH(bool, entree);
    QFETCH(QString, depuis);
    QFETCH(QString, apres);
    QFETCH(QString, erreur);
    CarrixFixture f;
    TForm1 *form = FenetreAvecListes(f);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Remplir(form, {ligne1});
    form->BH->click();
    form->Grille->SetCol(2);
    form->Grille->SetRow(1);
    form->Chercher->click();
    QTRY_COMPARE(form->Chercheur->Resultats->rowCount(), 1);
    QCOMPARE(form->Chercheur->Resultats->Ligne(0), QStringLiteral("CHAT   chat"));
    // Column 4 of row 1 is changed after the search but before the word is chosen, so the check
    // happens when the word is written.
    if (!depuis.isEmpty())
        form->Grille->SetCell(4, 1, depuis == u"#" ? CaseNoire : depuis);
    if (entree) {
        QTest::keyClick(form->Chercheur->ListeResultats, Qt::Key_Return);
    } else {
        // The click lands at the centre of row 0, where the view itself draws CHAT.
        const QRect rect = form->Chercheur->ListeResultats->visualRect(form->Chercheur->Resultats->index(0));
        // A double click as the window system sends it: a click, then the second press.
        QTest::mouseClick(form->Chercheur->ListeResultats->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(form->Chercheur->ListeResultats->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QCOMPARE(Ligne(form, 1, 5), apres);
    if (erreur.isEmpty()) {
        QCOMPARE(form->PC->currentWidget(), form->Mot);
        QVERIFY(f.Driver().Log().isEmpty());
        // The word went in as one step: undone, the slot is as it was; redone, the word is back.
        form->Annuler->click();
        QCOMPARE(Ligne(form, 1, 5), ligne1);
        form->Retablir->click();
        QCOMPARE(Ligne(form, 1, 5), apres);
    } else {
        QCOMPARE(form->PC->currentWidget(), form->TMC);
        QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
        // The driver's text is the row's message followed by a period.
        QCOMPARE(f.Driver().Log().front().text, erreur + u'.');
    }
}

// Only the lines in view are asked of the model, whatever the number of results.
void TestChercheur::hundredThousandResultsPaintOnlyWhatShows()
{
    CarrixFixture f;
    QByteArray sept;
    // Each i is written in base 26 over seven letters, last letter first: i = 27 gives AAAAABB,
    // and since 26^7 is greater than 100000 every word is different.
    for (int i = 0; i < 100000; ++i) {
        QByteArray mot(7, 'A');
        for (int k = 6, n = i; k >= 0; --k, n /= 26)
            mot[k] = char('A' + n % 26);
        sept += mot + "\r\n";
    }
    f.WriteLists({{7, sept}});
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->PC->SetActivePage(form->TMC);
    QTRY_VERIFY(form->Chargement->Pret());

    // The proxy passes every call to the results model and counts each data() call; the counter is
    // mutable because data() is const.
    class Compteur : public QIdentityProxyModel
    {
    public:
        mutable int appels = 0;
        QVariant data(const QModelIndex &index, int role) const override
        {
            ++appels;
            return QIdentityProxyModel::data(index, role);
        }
    } compteur;
    compteur.setSourceModel(form->Chercheur->Resultats);
    form->Chercheur->ListeResultats->setModel(&compteur);
    // A lone star matches every seven-letter word, so all 100000 rows come back.
    Taper(form->Chercheur->EditRecherche, QStringLiteral("*"));
    form->Chercheur->ListeResultats->viewport()->repaint();
    // The count is written with a space between thousands.
    QCOMPARE(form->Chercheur->LabelNombre->text(), QStringLiteral("100 000 mots"));
    QCOMPARE(compteur.rowCount(), 100000);
    // Fewer than 2000 calls across 100000 rows means the view asked only for the rows it shows.
    QVERIFY2(compteur.appels < 2000, qPrintable(QString::number(compteur.appels)));
    form->Chercheur->ListeResultats->scrollToBottom();
    form->Chercheur->ListeResultats->viewport()->repaint();
    // The count adds up over both paints, so the scroll to the bottom may add fewer than 2000 more
    // calls.
    QVERIFY2(compteur.appels < 4000, qPrintable(QString::number(compteur.appels)));
    // The view goes back to its own model before compteur leaves scope at the end of the test.
    form->Chercheur->ListeResultats->setModel(form->Chercheur->Resultats);
}

QTEST_MAIN(TestChercheur)
#include "tst_chercheur.moc"
