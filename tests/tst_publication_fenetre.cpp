// The clue page's template and check, the "Exporter" window, the ipuz import, through the main window.
#include "CarrixFixture.h"
#include "PdfTools.h"
#include "ReglesIpuz.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "output/DialogueExport.h"
#include "output/FenetreConstats.h"
#include "output/PublicationGrille.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {

// Rows separated by "/", "#" a black cell; the grid resized to fit.
void Dessiner(TForm1 *form, const QString &dessin)
{
    // Each "/"-separated piece is one grid row, so "SEL/O#U/LAC" gives three rows of three cells.
    const QStringList lignes = dessin.split(u'/');
    // The sizes come from the first row alone, plus one column and one row, because cells are
    // written from index 1. "SEL/O#U/LAC" gives 4 columns and 3 rows, and column 0 and row 0 are
    // left untouched.
    form->Grille->SetColCount(int(lignes.first().size()) + 1);
    form->Grille->SetRowCount(int(lignes.size()) + 1);
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < lignes[l].size(); ++c)
            form->Grille->SetCell(c + 1, l + 1, lignes[l][c] == u'#' ? QStringLiteral("\u00DB") : QString(lignes[l][c]));
}

} // namespace

// Each slot builds its own CarrixFixture, draws or loads a grid and clicks the main window's
// controls. It then checks what the scripted driver logged in place of real dialogs.
class TestPublicationFenetre : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void templateInsertedAtCursorAsOneEdit_data();
    void templateInsertedAtCursorAsOneEdit();
    void templateReplacesAStarterText_data();
    void templateReplacesAStarterText();
    void romanOptionKeptBetweenRuns();
    void checkListsFindings_data();
    void checkListsFindings();
    void checkFindingLeadsToItsPlace_data();
    void checkFindingLeadsToItsPlace();
    void exportButtonFitsTheToolbar();
    void exportWritesChosenFormat_data();
    void exportWritesChosenFormat();
    void exportWarnsOfUnfinishedWork_data();
    void exportWarnsOfUnfinishedWork();
    void longExportShowsProgressAndStops();
    void ipuzImportLoadsGridAndClues();
    void badIpuzChangesNothing();

private:
    // Lives as long as the test object, so every slot stores its options in the same folder. The
    // folder and its contents are removed when the run ends.
    QTemporaryDir m_configuration;
};

void TestPublicationFenetre::initTestCase()
{
    // Options go to a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", m_configuration.path().toUtf8());
    // Default-constructed QSettings take this organization name, so options are stored under it
    // inside the folder set just above.
    QCoreApplication::setOrganizationName(QStringLiteral("Carrix"));
}

void TestPublicationFenetre::templateInsertedAtCursorAsOneEdit_data()
{
    // Character offset in the text "Notes" where the cursor stands when the template button is
    // clicked.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("attendu");
    // In "SEL/O#U/LAC" only rows A and C and columns 1 and 3 hold words, because row B and column
    // 2 are single letters split by the black cell. So the template lists exactly A, C, 1 and 3.
    const QString modele = QStringLiteral("HORIZONTALEMENT:\nA. …\nC. …\n\nVERTICALEMENT:\n1. …\n3. …\n");
    QTest::newRow("at the start") << 0 << modele + "Notes";
    // Offset 2 falls between "No" and "tes", so the template must land there and not at the end.
    QTest::newRow("inside the text") << 2 << "No" + modele + "tes";
    QTest::newRow("at the end") << 5 << "Notes" + modele;
}

void TestPublicationFenetre::templateInsertedAtCursorAsOneEdit()
{
    QFETCH(int, position);
    QFETCH(QString, attendu);
    CarrixFixture f;
    f.Start();
    Dessiner(f.Form1(), QStringLiteral("SEL/O#U/LAC"));
    TRichEdit *memo = f.Form1()->Memo;
    memo->SetText(QStringLiteral("Notes"));
    // The cursor is copied, moved and set back, because moving a copied QTextCursor does not move
    // the editor's own cursor until setTextCursor.
    QTextCursor curseur = memo->textCursor();
    curseur.setPosition(position);
    memo->setTextCursor(curseur);
    QTest::mouseClick(f.Form1()->BoutonModele, Qt::LeftButton);
    QCOMPARE(memo->Text(), attendu);
    // One undo must restore "Notes" whole, which holds only if the insertion was a single edit.
    memo->undo();
    QCOMPARE(memo->Text(), QStringLiteral("Notes"));
    // An empty list means the button showed no message or file dialog through the driver.
    QCOMPARE(f.Driver().Kinds(), QStringList());
}

void TestPublicationFenetre::templateReplacesAStarterText_data()
{
    QTest::addColumn<bool>("nouveau");   // the text "Nouveau" writes, else the start-up one
    QTest::addColumn<int>("position");
    QTest::newRow("start-up text, cursor at the start") << false << 0;
    QTest::newRow("start-up text, cursor in the middle") << false << 20;
    QTest::newRow("text of Nouveau, cursor at the end") << true << -1;
}

// A text of headings only holds nothing to keep: the template takes its place wherever the cursor
// is, and the editor's undo gives it back whole.
void TestPublicationFenetre::templateReplacesAStarterText()
{
    QFETCH(bool, nouveau);
    QFETCH(int, position);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Clicking Nouveau replaces the start-up text with its own, so the rows start from different
    // texts.
    if (nouveau)
        QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    Dessiner(form, QStringLiteral("SEL/O#U/LAC"));
    TRichEdit *memo = form->Memo;
    // Kept so the undo below can be checked against whichever text was there before.
    const QString depart = memo->Text();
    QTextCursor curseur = memo->textCursor();
    // -1 stands for the end of the starting text, whose length is only known here.
    curseur.setPosition(position < 0 ? int(depart.size()) : position);
    memo->setTextCursor(curseur);
    QTest::mouseClick(form->BoutonModele, Qt::LeftButton);
    // The result is the bare template: nothing of the starting headings survives, wherever the
    // cursor stood.
    QCOMPARE(memo->Text(), QStringLiteral("HORIZONTALEMENT:\nA. …\nC. …\n\nVERTICALEMENT:\n1. …\n3. …\n"));
    memo->undo();
    QCOMPARE(memo->Text(), depart);
}

void TestPublicationFenetre::romanOptionKeptBetweenRuns()
{
    {
        // This fixture is destroyed at the closing brace, so the second one reads the option as
        // saved, not as left in memory.
        CarrixFixture f;
        f.Start();
        // The option is off by default, and the click turns it on for the next start.
        QVERIFY(!f.Form1()->ChiffresRomains->isChecked());
        f.Form1()->ChiffresRomains->click();
    }
    CarrixFixture f;
    f.Start();
    // Checked at a fresh start, which shows the option went through the settings folder.
    QVERIFY(f.Form1()->ChiffresRomains->isChecked());
    Dessiner(f.Form1(), QStringLiteral("SEL/O#U/LAC"));
    f.Form1()->Memo->SetText(QString());
    QTest::mouseClick(f.Form1()->BoutonModele, Qt::LeftButton);
    QVERIFY(f.Form1()->Memo->Text().startsWith(QStringLiteral("HORIZONTALEMENT:\nI. …\nIII. …\n")));
    // Turns the option back off, since later slots share the same settings folder and expect row
    // letters.
    f.Form1()->ChiffresRomains->click();
}

void TestPublicationFenetre::checkListsFindings_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("constats");
    // The clues match the grid one for one, so no finding is listed.
    QTest::newRow("in order") << "HORIZONTALEMENT:\nA. Sel\nC. Lac\nVERTICALEMENT:\n1. Sol\n3. Luc\n"
        << "Les définitions correspondent à la grille : une par mot, aucune à écrire." << QStringList();
    // Row A has two clues for one word, row C is missing and column 3 still holds "…". That makes
    // 2 to write (row C and column 3) and 1 too many (Poivre).
    QTest::newRow("findings") << "HORIZONTALEMENT:\nA. Sel – Poivre\nVERTICALEMENT:\n1. Sol\n3. …\n"
        << "Vérification des définitions : 2 définitions à écrire, 1 définition en trop."
        << QStringList{"Horizontalement, ligne A : 2 définitions pour 1 mot.",
                       "Horizontalement, ligne C : absente du texte (1 mot dans la grille).",
                       "Verticalement, colonne 3 : définition 1 encore à écrire."};
}

// The count in a box first, then the findings in a window that stays open beside the work.
void TestPublicationFenetre::checkListsFindings()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QStringList, constats);
    CarrixFixture f;
    f.Start();
    Dessiner(f.Form1(), QStringLiteral("SEL/O#U/LAC"));
    f.Form1()->Memo->SetText(texte);
    // Queued before the click so the driver answers the count box with OK.
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(f.Form1()->VerifierDefinitions, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("message")});
    QCOMPARE(f.Driver().Log()[0].text, message);
    // The check only reads the text, so the text must be left as it was.
    QCOMPARE(f.Form1()->Memo->Text(), texte);
    // The window may never have been created when nothing was found, so a null pointer is accepted
    // below.
    FenetreConstats *fenetre = f.Form1()->Publication->Constats;
    if (constats.isEmpty()) {
        QVERIFY(!fenetre || !fenetre->isVisible());
        return;
    }
    QVERIFY(fenetre && fenetre->isVisible());
    // Not modal, so editing can go on while the findings stay open.
    QVERIFY(!fenetre->isModal());
    QCOMPARE(fenetre->Bilan->text(), QStringLiteral("Vérification : 2 définitions à écrire, 1 définition en trop."));
    QStringList lignes;
    // Collects the list's lines in display order to compare with the expected findings.
    for (int i = 0; i < fenetre->Liste->count(); ++i)
        lignes << fenetre->Liste->item(i)->text();
    QCOMPARE(lignes, constats);
    // The clues put right, a new check says so and puts the findings away.
    f.Form1()->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA. Sel\nC. Lac\nVERTICALEMENT:\n1. Sol\n3. Luc\n"));
    // The second check shows another count box, so another OK is queued.
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(f.Form1()->VerifierDefinitions, Qt::LeftButton);
    // The same window object is hidden after a clean check.
    QVERIFY(!fenetre->isVisible());
}

void TestPublicationFenetre::checkFindingLeadsToItsPlace_data()
{
    // Index of the clicked finding. Per the rows below, 0 is row A's extra clue, 1 is row C
    // missing and 2 is column 3 still to write.
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("curseur");   // "grille 1 3" (column, row) or the text selected in "ligne N"
    // The text's lines: 1 heading, 2 "A. Sel – Poivre", 3 heading, 4 "1. Sol", 5 "  3. …".
    QTest::newRow("line missing: its first word") << 1 << "grille 1 3";
    QTest::newRow("clue to write: selected") << 2 << "ligne 5 […]";
    QTest::newRow("too many clues: the line") << 0 << "ligne 2 []";
}

void TestPublicationFenetre::checkFindingLeadsToItsPlace()
{
    QFETCH(int, rang);
    QFETCH(QString, curseur);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    Dessiner(form, QStringLiteral("SEL/O#U/LAC"));
    // The same findings as in checkListsFindings, but the last clue is indented to check where the
    // selection starts.
    form->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA. Sel – Poivre\nVERTICALEMENT:\n1. Sol\n  3. …\n"));
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(form->VerifierDefinitions, Qt::LeftButton);
    // Away from both places first.
    form->PC->setCurrentWidget(form->TMC);
    QListWidget *liste = form->Publication->Constats->Liste;
    // The click below needs the findings window on screen, so the item's rectangle matches painted
    // pixels.
    QVERIFY(QTest::qWaitForWindowExposed(form->Publication->Constats));
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(rang)).center());
    // Stays empty if neither Mot nor LD is current after the click, which makes the comparison
    // fail.
    QString trouve;
    if (form->PC->currentWidget() == form->Mot) {
        trouve = QStringLiteral("grille %1 %2").arg(form->Grille->Col()).arg(form->Grille->Row());
    } else if (form->PC->currentWidget() == form->LD) {
        const QTextCursor c = form->Memo->textCursor();
        // blockNumber counts from 0, hence +1 to match the 1-based line numbers in the data.
        trouve = QStringLiteral("ligne %1 [%2]").arg(c.blockNumber() + 1).arg(c.selectedText());
    }
    QCOMPARE(trouve, curseur);
    // The single entry is the check's count box, so jumping to a finding showed nothing more.
    QCOMPARE(f.Driver().Log().size(), 1);
}

void TestPublicationFenetre::exportButtonFitsTheToolbar()
{
    CarrixFixture f;
    f.Start();
    TToolButton *bouton = f.Form1()->Exporter;
    QVERIFY(bouton->isVisible());
    // The button must sit after MiniAide on the toolbar.
    QVERIFY(bouton->x() > f.Form1()->MiniAide->x());
    // Six commands to come share about 368 pixels.
    QVERIFY2(bouton->width() <= 58, qPrintable(QString::number(bouton->width())));
    QVERIFY(!bouton->icon().isNull());
    QVERIFY(!bouton->toolTip().isEmpty());
}

void TestPublicationFenetre::exportWritesChosenFormat_data()
{
    // Index in the dialog's Format box, in the order PDF, SVG, PNG, ipuz used by the rows below.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("nomPropose");
    // The bytes the written file must start with, the usual signature of each format.
    QTest::addColumn<QByteArray>("debut");
    QTest::newRow("PDF") << 0 << "sel.pdf" << QByteArray("%PDF");
    QTest::newRow("SVG") << 1 << "sel.svg" << QByteArray("<?xml");
    QTest::newRow("PNG") << 2 << "sel.png" << QByteArray("\x89PNG");
    QTest::newRow("ipuz") << 3 << "sel.ipuz" << QByteArray("{");
}

void TestPublicationFenetre::exportWritesChosenFormat()
{
    QFETCH(int, format);
    QFETCH(QString, nomPropose);
    QFETCH(QByteArray, debut);
    CarrixFixture f;
    f.Start();
    // The clues file matches the grid fully, so the export below shows no warning, only the save
    // dialog.
    f.WriteFile(QStringLiteral("sel.txt"), "SELO\xDBULAC\r\n4\r\n4\r\n");
    f.WriteFile(QStringLiteral("sel-defs.txt"), "HORIZONTALEMENT:\r\nA. Sel\r\nC. Lac\r\nVERTICALEMENT:\r\n1. Sol\r\n3. Luc\r\n");
    // The answers are queued in the order Charger asks for files, grid first.
    f.Driver().AnswerFile(QStringLiteral("sel.txt"));
    f.Driver().AnswerFile(QStringLiteral("sel-defs.txt"));
    QTest::mouseClick(f.Form1()->Charger, Qt::LeftButton);

    QTest::mouseClick(f.Form1()->Exporter, Qt::LeftButton);
    TDialogueExport *dialogue = f.Form1()->Publication->DialogueExport;
    QVERIFY(dialogue->isVisible());
    // Expects "sel", the loaded grid file's name without its extension.
    QCOMPARE(dialogue->Titre->text(), QStringLiteral("sel"));
    dialogue->Format->setCurrentIndex(format);
    // Empties the log so the checks below count only the export's own dialogs.
    f.Driver().ClearLog();
    f.Driver().AnswerFile(nomPropose);
    QTest::mouseClick(dialogue->BoutonExporter, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("save")});
    // The logged file name must be this row's one: the title plus the format's extension.
    QCOMPARE(f.Driver().Log()[0].fileName, nomPropose);
    QVERIFY(f.ReadFile(nomPropose).startsWith(debut));
    if (format == 3)
        QCOMPARE(ReglesIpuz(f.ReadFile(nomPropose)), QStringList());
    if (format == 0)
        QVERIFY(PdfPageTexts(f.Path(nomPropose)).join(u' ').contains(QStringLiteral("C. Lac")));
    QCOMPARE(dialogue->CompteRendu->text(), QStringLiteral("Fichier écrit : ") + f.Path(nomPropose));
    dialogue->close();
}

void TestPublicationFenetre::exportWarnsOfUnfinishedWork_data()
{
    QTest::addColumn<QString>("dessin");
    // Index in the Contenu box: per the rows below, 1 exports the solution and 0 the reader's
    // grid.
    QTest::addColumn<int>("contenu");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("avertissement");   // empty: none shown
    QTest::addColumn<bool>("ecrit");
    const QString solutionIncomplete = QStringLiteral("Une case de la grille est vide : la solution sera incomplète.");
    // The clue "3. …" is still to write in every row. Answering No stops before the save dialog,
    // so no file is written.
    QTest::newRow("clue still to write, No") << "SEL/O#U/LAC" << 0 << int(mrNo)
        << "Une définition est encore à écrire (« … »).\nExporter quand même ?" << false;
    // "L C" leaves row C's middle cell empty, and the solution is exported, so the empty-cell
    // sentence joins the warning.
    QTest::newRow("solution of a half-filled grid, OK") << "SEL/O#U/L C" << 1 << int(mrOk)
        << "Une définition est encore à écrire (« … »).\n" + solutionIncomplete + "\nExporter quand même ?" << true;
    // Same half-filled grid, but the reader's grid shows no letters, so only the clue warning
    // appears.
    QTest::newRow("reader's grid of a half-filled grid") << "SEL/O#U/L C" << 0 << int(mrOk)
        << "Une définition est encore à écrire (« … »).\nExporter quand même ?" << true;
}

void TestPublicationFenetre::exportWarnsOfUnfinishedWork()
{
    QFETCH(QString, dessin);
    QFETCH(int, contenu);
    QFETCH(int, reponse);
    QFETCH(QString, avertissement);
    QFETCH(bool, ecrit);
    CarrixFixture f;
    f.Start();
    Dessiner(f.Form1(), dessin);
    f.Form1()->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA. Sel\nC. Lac\nVERTICALEMENT:\n1. Sol\n3. …\n"));
    QTest::mouseClick(f.Form1()->Exporter, Qt::LeftButton);
    TDialogueExport *dialogue = f.Form1()->Publication->DialogueExport;
    // PDF in every row, so only the content choice changes the warning.
    dialogue->Format->setCurrentIndex(0);
    dialogue->Contenu->setCurrentIndex(contenu);
    f.Driver().ClearLog();
    // The answer to the warning is queued before the file name, in the order the export asks.
    f.Driver().AnswerMessage(reponse);
    f.Driver().AnswerFile(QStringLiteral("sel.pdf"));
    QTest::mouseClick(dialogue->BoutonExporter, Qt::LeftButton);
    // The save dialog comes only after the warning is accepted.
    QCOMPARE(f.Driver().Kinds(), ecrit ? (QStringList{"message", "save"}) : QStringList{"message"});
    QCOMPARE(f.Driver().Log()[0].text, avertissement);
    QCOMPARE(QFileInfo::exists(f.Path("sel.pdf")), ecrit);
    dialogue->close();
}

// An export long enough shows its progress with "Arrêter"; stopped, it writes nothing.
void TestPublicationFenetre::longExportShowsProgressAndStops()
{
    CarrixFixture f;
    f.Start();
    Dessiner(f.Form1(), QStringLiteral("SEL/O#U/LAC"));
    // 20000 long lines make the PDF long enough for the export to show its progress box.
    f.Form1()->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\n")
                             + QStringList(20000, QStringLiteral("Une définition bien longue pour remplir des pages."))
                                   .join(u'\n'));
    QTest::mouseClick(f.Form1()->Exporter, Qt::LeftButton);
    TDialogueExport *dialogue = f.Form1()->Publication->DialogueExport;
    dialogue->Format->setCurrentIndex(0);
    dialogue->Contenu->setCurrentIndex(0);
    f.Driver().ClearLog();
    f.Driver().AnswerFile(QStringLiteral("long.pdf"));
    QString etiquette;
    // The test relies on the click below returning only when the export is over. A timer started
    // beforehand is therefore what reaches the progress box meanwhile.
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        auto *progres = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        // Acts once: after the label is read, later ticks return here, so "Arrêter" is clicked a
        // single time.
        if (!progres || !etiquette.isEmpty())
            return;
        etiquette = progres->labelText();
        // The first push button found in the progress box, which must be "Arrêter".
        auto *arreter = progres->findChild<QPushButton *>();
        // A failing QVERIFY returns from the lambda only, but the failure is still recorded for
        // the slot.
        QVERIFY(arreter);
        QCOMPARE(arreter->text(), QStringLiteral("Arrêter"));
        arreter->click();
    });
    pouls.start(20);
    QTest::mouseClick(dialogue->BoutonExporter, Qt::LeftButton);
    pouls.stop();
    // The label names the chosen file between French quotes.
    QCOMPARE(etiquette, QStringLiteral("Export de « long.pdf » en cours…"));
    // Stopping shows no message: the save dialog is the only one logged.
    QCOMPARE(f.Driver().Kinds(), QStringList{"save"});
    QVERIFY(!QFileInfo::exists(f.Path("long.pdf")));
    QCOMPARE(dialogue->CompteRendu->text(), QStringLiteral("Export arrêté : aucun fichier écrit."));
    dialogue->close();
}

void TestPublicationFenetre::ipuzImportLoadsGridAndClues()
{
    CarrixFixture f;
    f.Start();
    // A 3 × 2 grid with clues, a title, an accented solution letter and one cell styled as a
    // circle.
    f.WriteFile(QStringLiteral("import.ipuz"), R"({
      "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"], "title": "Été",
      "dimensions": {"width": 3, "height": 2},
      "puzzle": [[1, {"cell": 2, "style": {"shapebg": "circle"}}, 3], [4, 0, 0]],
      "solution": [["é", "T", "É"], ["L", "U", "S"]],
      "clues": {"Across": [[1, "Saison"], [4, "Choisis"]], "Down": [[1, "Élu"], [2, "Tu"], [3, "Es"]]}
    })");
    f.Driver().AnswerFile(QStringLiteral("import.ipuz"));
    // Answers the report box shown after the import.
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(f.Form1()->Exporter, Qt::LeftButton);
    QTest::mouseClick(f.Form1()->Publication->DialogueExport->BoutonImporter, Qt::LeftButton);
    // The open dialog comes first, then the report of what could not be shown.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("message")}));
    QCOMPARE(f.Driver().Log()[1].text,
             QStringLiteral("Grille importée. Ce que Carrix ne peut pas montrer :\ncercles ou formes dans les cases : non repris"));
    TForm1 *form = f.Form1();
    // 3 columns and 2 rows plus the unused first column and row, as with Dessiner.
    QCOMPARE(form->Grille->ColCount(), 4);
    QCOMPARE(form->Grille->RowCount(), 3);
    // The solution's "é" is stored as plain "E".
    QCOMPARE(form->Grille->Cell(1, 1), QStringLiteral("E"));
    QCOMPARE(form->Grille->Cell(3, 2), QStringLiteral("S"));
    // The Across clues numbered 1 and 4 become rows A and B, while the Down clues keep their
    // numbers 1, 2 and 3.
    const QString definitions = QStringLiteral(
        "HORIZONTALEMENT:\nA. Saison\nB. Choisis\n\nVERTICALEMENT:\n1. Élu\n2. Tu\n3. Es\n");
    QCOMPARE(form->Memo->Text(), definitions);
    // Form2's text receives the same clues as the main window's.
    QCOMPARE(f.Form2()->Memo->Text(), definitions);
    // The dialog's title takes the file's "title" field.
    QCOMPARE(form->Publication->DialogueExport->Titre->text(), QStringLiteral("Été"));
    // Grid and clues make one step.
    QTest::mouseClick(form->Annuler, Qt::LeftButton);
    // One undo brings back the grid size from before the import, not the imported 4 × 3.
    QCOMPARE(form->Grille->ColCount(), 46);
    QCOMPARE(form->Grille->Cell(1, 1), QString());
    // The same undo also returns the clues to the start-up text.
    QCOMPARE(form->Memo->Text(), TexteInitialDefinitions());
}

void TestPublicationFenetre::badIpuzChangesNothing()
{
    CarrixFixture f;
    f.Start();
    Dessiner(f.Form1(), QStringLiteral("SEL/O#U/LAC"));
    f.Form1()->Memo->SetText(QStringLiteral("Mes définitions"));
    // "BE" fills one cell with two letters, which the import must reject as an unsupported rebus.
    f.WriteFile(QStringLiteral("rebus.ipuz"), R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
      "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["A", "BE"]]})");
    f.Driver().AnswerFile(QStringLiteral("rebus.ipuz"));
    QTest::mouseClick(f.Form1()->Exporter, Qt::LeftButton);
    QTest::mouseClick(f.Form1()->Publication->DialogueExport->BoutonImporter, Qt::LeftButton);
    // No message answer is queued here; the driver records the error box.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("error")}));
    QVERIFY(f.Driver().Log()[1].text.contains(QStringLiteral("rebus non pris en charge")));
    // Column 2, row 2 is still the black cell Dessiner drew from "O#U", so the grid was left
    // untouched.
    QCOMPARE(f.Form1()->Grille->Cell(2, 2), QStringLiteral("\u00DB"));
    QCOMPARE(f.Form1()->Memo->Text(), QStringLiteral("Mes définitions"));
}

// QTEST_MAIN builds the application object and runs each private slot, with every _data row, in
// declaration order.
QTEST_MAIN(TestPublicationFenetre)
#include "tst_publication_fenetre.moc"
