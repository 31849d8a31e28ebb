// The grid file's commands: "Sauve Mot" and "Ouvre ExMot" with the clue dialogs that follow them
// (the format itself: logique/tst_formatgrille.cpp).
#include "CarrixFixture.h"
#include "DisquePlein.h"
#include "DossierLectureSeule.h"
#include "SansPrivileges.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "core/Exception.h"
#include "core/TexteFichier.h"
#include "files/FormatGrille.h"
#include "files/Unit2.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QPushButton>
#include <QTest>

#include "platform/Label.h"

namespace {

// Clue text both memos are expected to hold after a load whose clue dialog is cancelled; its line
// ends are \n, while the clue files written by the tests use CR LF.
const QString ModeleNouveau = QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-");


// Resizes the way a user would: the playable column and row counts go into Hor and Ver, then
// TailleGrille1 is clicked.
void AppliquerTaille(TForm1 *form, int colonnes, int lignes)
{
    form->Hor->SetText(QString::number(colonnes));
    form->Ver->SetText(QString::number(lignes));
    QTest::mouseClick(form->TailleGrille1, Qt::LeftButton);
}

// Row by row, the cells of the grid's playable area, "." standing for an empty string.
QStringList Cases(const TForm1 *form)
{
    // Row 0 and column 0 are skipped because they hold the strips' labels, not cells; "." keeps an
    // empty cell apart from a cell holding a space, a difference the restart test relies on.
    QStringList lignes;
    for (int row = 1; row < form->Grille->RowCount(); ++row) {
        QString ligne;
        for (int col = 1; col < form->Grille->ColCount(); ++col) {
            const QString cellule = form->Grille->Cell(col, row);
            ligne += cellule.isEmpty() ? QStringLiteral(".") : cellule;
        }
        lignes << ligne;
    }
    return lignes;
}

// Everything a grid load may change, cells past the grid's edge included.
QStringList Etat(const TForm1 *form)
{
    // Besides the sizes and both memos, it takes a cell at (30, 20), outside a small grid, and one
    // label in each strip, so a failed load that touched anything off the playable area would
    // show.
    QStringList etat = {
        QStringLiteral("Grille %1 x %2").arg(form->Grille->ColCount()).arg(form->Grille->RowCount()),
        QStringLiteral("strips %1, %2").arg(form->Grille2->ColCount()).arg(form->Grille3->RowCount()),
        QStringLiteral("Hor '%1' Ver '%2'").arg(form->Hor->Text(), form->Ver->Text()),
        QStringLiteral("Memo '%1'").arg(form->Memo->Text()),
        QStringLiteral("Form2 '%1'").arg(Form2->Memo->Text()),
        QStringLiteral("Memo1 '%1' %2").arg(form->Memo1->Text()).arg(int(form->Modele->EncodageFichier())),
        QStringLiteral("cell %1").arg(form->Grille->Cell(30, 20)),
        QStringLiteral("labels %1 %2").arg(form->Grille2->Cell(12, 0), form->Grille3->Cell(0, 9)),
    };
    // The playable cells come last, so a mismatch in them appears after the summary lines.
    return etat + Cases(form);
}

} // namespace

// Each slot builds its own CarrixFixture, so no forms, files or queued dialog answers carry from
// one test to the next; every _data slot feeds rows to the slot of the same name.
class TestFichierGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void saveWritesGridThenOffersClues();
    void fullGridIs1178Bytes_data();
    void fullGridIs1178Bytes();
    void cancelledSaveWritesNothing();
    void failedSaveStopsBeforeClues_data();
    void failedSaveStopsBeforeClues();
    void gridSaveEncodingFollowsLastRead_data();
    void gridSaveEncodingFollowsLastRead();
    void loadReadsEveryForm_data();
    void loadReadsEveryForm();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void cancelledCluesAfterLoadKeepTemplate();
    void gridAndCluesSurviveARestart();
    void ctrlSSavesIntoTheCurrentFiles();
    void currentFilesFollowLoads();
};

void TestFichierGrille::saveWritesGridThenOffersClues()
{
    // Start creates the forms; Form1() and Driver() are only used after it.
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    AppliquerTaille(form, 3, 3);
    const QStringList lignes = {QStringLiteral("SEL"), QStringLiteral("O") + CaseNoire + u'U', QStringLiteral("LAC")};
    // Cells are 1-based; the loop writes one character per cell from the row strings above.
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            form->Grille->SetCell(col, row, lignes[row - 1].mid(col - 1, 1));
    // The current cell is set before the save so the checks at the end can show the save left it
    // where it was.
    form->Grille->SetCol(2);
    form->Grille->SetRow(3);
    // Answers are used in order: the first goes to the grid's save dialog, the second to the clue
    // dialog that follows it.
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);

    // Exactly two dialogs and no error: the clue dialog opens only after the grid was written.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("save"), QStringLiteral("save")}));
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Sauver un fichier  Texte"));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Mots1.Txt"));
    QCOMPARE(f.Driver().Log()[1].fileName, QStringLiteral("Defs1.Txt"));
    // Nine cells on one line, CR LF, then 4 and 4, each one more than the 3 by 3 size, with no
    // line break after the last count.
    QCOMPARE(f.ReadFile(QStringLiteral("Mots1.Txt")).toHex(' '), QByteArray("53 45 4c 4f db 55 4c 41 43 0d 0a 34 0d 0a 34"));
    QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")).size(), 78);
    // The work memo holds the same text with \n line ends, so the CR LF pairs only appear in the
    // file.
    QCOMPARE(form->Memo1->Text(), QStringLiteral("SELO") + CaseNoire + QStringLiteral("ULAC\n4\n4"));
    // A save leaves the page unchanged; a load, by contrast, switches to LD.
    QCOMPARE(form->PC->ActivePage(), form->Mot);
    QCOMPARE(QPoint(form->ColCourante, form->LigneCourante), QPoint(2, 3));
    QCOMPARE(QPoint(form->Grille->Col(), form->Grille->Row()), QPoint(2, 3));
}

void TestFichierGrille::fullGridIs1178Bytes_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QByteArray>("cases");
    // At start-up the grid has 45 by 26 playable cells: 45 x 26 = 1170 cells of one byte each,
    // plus "\r\n46\r\n27" (8 bytes), gives 1178. An empty cell is written as a space, so every
    // cell keeps its one byte.
    QTest::newRow("start-up: empty strings write spaces") << "" << QByteArray(1170, ' ');
    QTest::newRow("after Nouveau") << "Nouveau" << QByteArray(1170, ' ');
    QTest::newRow("letters") << "letters" << QByteArray(1170, 'W');
}

void TestFichierGrille::fullGridIs1178Bytes()
{
    QFETCH(QString, avant);
    QFETCH(QByteArray, cases);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Each row sets the cells a different way before the same save; all three must come out 1178
    // bytes long.
    if (avant == u"Nouveau")
        QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    if (avant == u"letters")
        for (int row = 1; row <= 26; ++row)
            for (int col = 1; col <= 45; ++col)
                form->Grille->SetCell(col, row, QStringLiteral("W"));
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    // Counts 46 and 27 are the sizes including the label column and row.
    QCOMPARE(f.ReadFile(QStringLiteral("Mots1.Txt")), cases + "\r\n46\r\n27");
}

void TestFichierGrille::cancelledSaveWritesNothing()
{
    CarrixFixture f;
    f.Start();
    // The second answer is never asked for: cancelling the grid dialog stops the command before
    // the clue dialog.
    f.Driver().CancelFile();
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(f.Form1()->Sauver, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("save")});
    // The fixture's folder stays empty, so nothing was written under any name.
    QCOMPARE(QDir(f.Path(QString())).entryList(QDir::Files), QStringList());
    // The work memo keeps its start-up text, so it is only filled after a file name is chosen.
    QCOMPARE(f.Form1()->Memo1->Text(), QStringLiteral("Memo1"));
}

void TestFichierGrille::failedSaveStopsBeforeClues_data()
{
    // true makes the save fail on a read-only folder, false on a full disk; raison is the system
    // text expected at the end of the error message.
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QString>("raison");
    QTest::newRow("read-only folder") << true << "Accès refusé";
    QTest::newRow("full disk") << false << "Le fichier est trop volumineux";
}

void TestFichierGrille::failedSaveStopsBeforeClues()
{
    QFETCH(bool, lectureSeule);
    QFETCH(QString, raison);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // A subfolder holding Mots1.Txt with the content "ancien"; the checks below show the failed
    // save left it as it was.
    const DossierLectureSeule lecture(f.Path(QString()), QStringLiteral("Mots1.Txt"), "ancien");
    f.Driver().AnswerFile(lecture.Fichier());
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    // Each guard lives only until the end of its block, so the reads and checks below run without
    // it.
    if (lectureSeule) {
        SansPrivileges nobody;
        QTest::mouseClick(form->Sauver, Qt::LeftButton);
    } else {
        DisquePlein plein(100);
        QTest::mouseClick(form->Sauver, Qt::LeftButton);
    }

    // An error box takes the place of the clue dialog: once the grid cannot be written, the clues
    // are not offered.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("save"), QStringLiteral("error")}));
    QCOMPARE(f.Driver().Log()[1].text,
             QStringLiteral("Impossible de créer le fichier \"%1\". %2.").arg(lecture.Fichier(), raison));
    QCOMPARE(f.ReadFile(QStringLiteral("lecture/Mots1.Txt")), QByteArray("ancien"));
    // No other file is left beside the old one.
    QCOMPARE(QDir(lecture.Dossier()).entryList(QDir::Files), QStringList{QStringLiteral("Mots1.Txt")});
    // The work memo holds the text that was to be written.
    QCOMPARE(form->Memo1->Text(), QString(1170, u' ') + QStringLiteral("\n46\n27"));
}

void TestFichierGrille::gridSaveEncodingFollowsLastRead_data()
{
    // Two grid saves of three cells (the first cell given, then a black cell and "A"), with a grid
    // file read before them, and "Nouveau" between them, in some rows.
    QTest::addColumn<QByteArray>("lu");
    // premiere and seconde are the first cell of each save; premierFichier and secondFichier the
    // bytes each save must write.
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QByteArray>("premierFichier");
    QTest::addColumn<bool>("nouveau");
    QTest::addColumn<QString>("seconde");
    QTest::addColumn<QByteArray>("secondFichier");
    // UTF-8 with its mark, used when a cell holds a character the single-byte form cannot write.
    const QByteArray utf8L = "\xEF\xBB\xBF\xC5\x81\xC3\x9B" "A\r\n4\r\n2";
    const QByteArray ansiL = "L\xDB" "A\r\n4\r\n2";
    // With nothing read, the choice is made per save: the second save, holding only plain letters,
    // goes back to the single-byte form.
    QTest::newRow("nothing read: a cell the code page lacks, then plain letters")
        << QByteArray() << "Ł" << utf8L << false << "L" << ansiL;
    QTest::newRow("nothing read, Nouveau between") << QByteArray() << "Ł" << utf8L << true << "L" << ansiL;
    QTest::newRow("read without a mark") << ansiL << "Ł" << utf8L << false << "L" << ansiL;
    // After a marked file is read, every save keeps the mark, even with plain letters and after
    // Nouveau.
    QTest::newRow("read with a UTF-8 mark") << QByteArray("\xEF\xBB\xBFL\xC3\x9B" "A\r\n4\r\n2") << "L"
                                            << QByteArray("\xEF\xBB\xBFL\xC3\x9B" "A\r\n4\r\n2") << true << "L"
                                            << QByteArray("\xEF\xBB\xBFL\xC3\x9B" "A\r\n4\r\n2");
}

void TestFichierGrille::gridSaveEncodingFollowsLastRead()
{
    QFETCH(QByteArray, lu);
    QFETCH(QString, premiere);
    QFETCH(QByteArray, premierFichier);
    QFETCH(bool, nouveau);
    QFETCH(QString, seconde);
    QFETCH(QByteArray, secondFichier);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Rows with no read pass a null QByteArray, which skips the load entirely.
    if (!lu.isNull()) {
        f.WriteFile(QStringLiteral("Lu.txt"), lu);
        f.Driver().AnswerFile(QStringLiteral("Lu.txt"));
        QTest::mouseClick(form->Charger, Qt::LeftButton);
    }
    AppliquerTaille(form, 3, 1);
    // Fills the three cells, saves to Mots1.Txt and returns the bytes written; the same cells are
    // used by both saves, so only the first cell differs.
    const auto sauver = [&](const QString &premiereCase) {
        form->Grille->SetCell(1, 1, premiereCase);
        form->Grille->SetCell(2, 1, CaseNoire);
        form->Grille->SetCell(3, 1, QStringLiteral("A"));
        f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
        QTest::mouseClick(form->Sauver, Qt::LeftButton);
        return f.ReadFile(QStringLiteral("Mots1.Txt"));
    };
    QCOMPARE(sauver(premiere), premierFichier);
    if (nouveau)
        QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    QCOMPARE(sauver(seconde), secondFichier);

    // What was saved reads back whole.
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    QCOMPARE(Cases(form), QStringList{seconde + CaseNoire + u'A'});
}

void TestFichierGrille::loadReadsEveryForm_data()
{
    // fichier is what is loaded, cases the cells expected after it, resauve the bytes an immediate
    // save must write.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<QByteArray>("resauve");
    const QByteArray ansi = "SELO\xDBULAC\r\n4\r\n4";
    const QStringList sel = {QStringLiteral("SEL"), QStringLiteral("O") + CaseNoire + u'U', QStringLiteral("LAC")};
    QTest::newRow("worked example") << ansi << sel << ansi;
    // A line break after the row count is accepted and is not written back.
    QTest::newRow("row count followed by CR LF") << ansi + "\r\n" << sel << ansi;
    // Lone CR and lone LF line ends are accepted; the resave always uses CR LF.
    QTest::newRow("lone CR") << QByteArray("SELO\xDBULAC\r4\r4") << sel << ansi;
    QTest::newRow("lone LF") << QByteArray("SELO\xDBULAC\n4\n4\n") << sel << ansi;
    // A file read with a mark is saved with the same mark and encoding.
    QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBFSELO\xC3\x9BULAC\r\n4\r\n4") << sel
                                << QByteArray("\xEF\xBB\xBFSELO\xC3\x9BULAC\r\n4\r\n4");
    // This file mixes a CR LF with a lone LF; the resave writes CR LF for both breaks.
    const QByteArray utf16 = QByteArray::fromHex("FFFE 5300 4500 4c00 4f00 db00 5500 4c00 4100 4300 0d00 0a00 3400 0a00 3400");
    QTest::newRow("utf-16 LE mark") << utf16 << sel
                                    << QByteArray::fromHex("FFFE 5300 4500 4c00 4f00 db00 5500 4c00 4100 4300 0d00 0a00 3400 0d00 0a00 3400");
    // Counts of 2 and 2 give one playable cell; the big-endian mark is kept on the resave.
    QTest::newRow("utf-16 BE mark") << QByteArray::fromHex("FEFF 0041 000d 0032 000d 0032") << QStringList{QStringLiteral("A")}
                                    << QByteArray::fromHex("FEFF 0041 000d 000a 0032 000d 000a 0032");
    // Counts of 4 and 4 call for 3 x 3 = 9 cells but only two are given; the rest are filled with
    // spaces, not empty strings, so the resave writes nine bytes.
    QTest::newRow("short first line") << QByteArray("SE\r\n4\r\n4") << QStringList{"SE ", "   ", "   "}
                                      << QByteArray("SE       \r\n4\r\n4");
    // Counts 3 and 4 with no cell line give 2 x 3 = 6 cells, all spaces.
    QTest::newRow("counts only") << QByteArray("3\r\n4") << QStringList{"  ", "  ", "  "}
                                 << QByteArray("      \r\n3\r\n4");
    // Counts 60 and 2 give 59 columns by 1 row, larger than the start-up grid's 45 columns.
    QTest::newRow("60 columns") << QByteArray(59, 'X') + "\r\n60\r\n2" << QStringList{QString(59, u'X')}
                                << QByteArray(59, 'X') + "\r\n60\r\n2";
}

void TestFichierGrille::loadReadsEveryForm()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, cases);
    QFETCH(QByteArray, resauve);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // The current cell is put at (40, 20), past most loaded grids, so the check at the end can
    // show it being pulled in.
    form->Grille->SetCol(40);
    form->Grille->SetRow(20);
    f.WriteFile(QStringLiteral("Mots1.txt"), fichier);
    f.Driver().AnswerFile(QStringLiteral("Mots1.txt"));
    QTest::mouseClick(form->Charger, Qt::LeftButton);

    // Two open dialogs, grid then clues; only the grid's answer is queued.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("open")}));
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Ouvrir un Fichier Texte"));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Mots1.txt"));
    QCOMPARE(f.Driver().Log()[1].fileName, QStringLiteral("Defs1.txt"));
    QCOMPARE(Cases(form), cases);
    // Sizes come from the expected cells: in the worked example 3 columns give ColCount 4 and Hor
    // "3".
    const int colonnes = int(cases[0].size());
    const int lignes = int(cases.size());
    QCOMPARE(form->Grille->ColCount(), colonnes + 1);
    QCOMPARE(form->Grille->RowCount(), lignes + 1);
    QCOMPARE(form->Grille2->ColCount(), colonnes + 1);
    QCOMPARE(form->Grille3->RowCount(), lignes + 1);
    QCOMPARE(form->Hor->Text(), QString::number(colonnes));
    QCOMPARE(form->Ver->Text(), QString::number(lignes));
    // The strips are not relabelled: "Nouveau" labelled the 45 columns and 26 rows there were.
    QCOMPARE(form->Grille2->Cell(45, 0), QStringLiteral("45"));
    QCOMPARE(form->Grille2->Cell(46, 0), QString());
    // The current cell follows a grid that no longer holds it.
    QCOMPARE(QPoint(form->ColCourante, form->LigneCourante), QPoint(qMin(40, colonnes), qMin(20, lignes)));
    // A successful load switches to LD.
    QCOMPARE(form->PC->ActivePage(), form->LD);

    f.Driver().AnswerFile(QStringLiteral("Mots2.Txt"));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    // Compared as hex so that a mismatch shows the bytes themselves.
    QCOMPARE(f.ReadFile(QStringLiteral("Mots2.Txt")).toHex(' '), resauve.toHex(' '));
}

void TestFichierGrille::failedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("fichier");  // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    const QString entier = QStringLiteral("'%1' n'est pas une valeur entière correcte.");
    QTest::newRow("cancelled") << QByteArray() << QString();
    // "-" gives a path with no file written behind it.
    QTest::newRow("missing file") << QByteArray("-") << QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable.");
    // The last two lines are taken as the counts, so a trailing empty line makes the row count the
    // empty string.
    QTest::newRow("extra empty line") << QByteArray("SELOXULAC\r\n4\r\n4\r\n\r\n") << entier.arg("");
    QTest::newRow("one line") << QByteArray("SELOXULAC")
                              << QStringLiteral("Ce fichier ne contient pas de grille : ses deux dernières lignes doivent "
                                                "donner le nombre de colonnes et le nombre de lignes.");
    QTest::newRow("bad column count") << QByteArray("SELOXULAC\r\nquatre\r\n4") << entier.arg("quatre");
    QTest::newRow("bad row count") << QByteArray("SELOXULAC\r\n4\r\n4,0") << entier.arg("4,0");
    // The message gives 999999, the row count less one; the accepted range is 1 to 200.
    QTest::newRow("huge row count") << QByteArray("SELOXULAC\r\n4\r\n1000000")
                                    << QStringLiteral("Nombre de lignes impossible : 999999. La grille peut avoir de 1 à 200 lignes.");
    // A column count of 1 leaves 0 playable columns, below the range.
    QTest::newRow("no playable column") << QByteArray("\r\n1\r\n4")
                                        << QStringLiteral("Nombre de colonnes impossible : 0. La grille peut avoir de 1 à 200 colonnes.");
    // The message shows a file of this size is refused at opening, before its counts are checked.
    QTest::newRow("file too large") << QByteArray(200000, 'A') + "\r\n4\r\n4"
                                    << QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier est trop volumineux.");
}

void TestFichierGrille::failedLoadChangesNothing()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, message);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Sets a 10 by 5 grid with cells, a cell past the edge and both memos, so that any change a
    // failed load makes can be seen.
    AppliquerTaille(form, 10, 5);
    form->Grille->SetCell(1, 1, QStringLiteral("K"));
    form->Grille->SetCell(2, 1, CaseNoire);
    form->Grille->SetCell(30, 20, QStringLiteral("Z"));  // past the grid's edge
    form->Memo->SetText(QStringLiteral("mes définitions"));
    form->Memo1->SetText(QStringLiteral("dernier texte"));
    const QStringList avant = Etat(form);

    // The full path is answered so the messages' %1 can be compared with it.
    const QString chemin = f.Path(QStringLiteral("Mots1.txt"));
    if (fichier.isEmpty()) {
        f.Driver().CancelFile();
    } else {
        if (fichier != "-")
            f.WriteFile(QStringLiteral("Mots1.txt"), fichier);
        f.Driver().AnswerFile(chemin);
    }
    QTest::mouseClick(form->Charger, Qt::LeftButton);

    // For every row the snapshot is unchanged: the grid, the strips, the size fields, both memos
    // and the encoding choice.
    QCOMPARE(Etat(form), avant);
    // A failed load does not switch to LD.
    QCOMPARE(form->PC->ActivePage(), form->Mot);
    if (message.isEmpty()) {
        QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("open")});
    } else {
        QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("error")}));
        // Only the not-found and too-large messages still hold %1; the other rows were filled in
        // the data slot or have no placeholder.
        QCOMPARE(f.Driver().Log()[1].text, message.contains(u'%') ? message.arg(chemin) : message);
    }
}

void TestFichierGrille::cancelledCluesAfterLoadKeepTemplate()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // Counts of 3 and 3 give a 2 by 2 grid for the four cells.
    f.WriteFile(QStringLiteral("Mots1.txt"), "ABCD\r\n3\r\n3");
    f.Driver().AnswerFile(QStringLiteral("Mots1.txt"));
    // The clue dialog is cancelled, yet the grid is loaded and the page switches.
    f.Driver().CancelFile();
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    QCOMPARE(Cases(form), (QStringList{QStringLiteral("AB"), QStringLiteral("CD")}));
    // Both memos are reset to the template rather than keeping their earlier clues.
    QCOMPARE(form->Memo->Text(), ModeleNouveau);
    QCOMPARE(f.Form2()->Memo->Text(), ModeleNouveau);
    QCOMPARE(form->Memo1->Text(), QStringLiteral("ABCD\n3\n3"));
    QCOMPARE(form->PC->ActivePage(), form->LD);
}

void TestFichierGrille::gridAndCluesSurviveARestart()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    AppliquerTaille(form, 6, 4);
    // The click selects cell (1, 1); the letters typed are upper-cased, and the dollar key puts a
    // black cell after them.
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(1, 1).center());
    QTest::keyClicks(form->Grille, QStringLiteral("sel"));
    QTest::keyClick(form->Grille, Qt::Key_Dollar, Qt::NoModifier);
    // After BV, the letters typed from (6, 1) go down the column, as the expected grid shows.
    QTest::mouseClick(form->BV, Qt::LeftButton);
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(6, 1).center());
    QTest::keyClicks(form->Grille, QStringLiteral("arc"));
    const QStringList grille = Cases(form);
    QCOMPARE(grille, (QStringList{QStringLiteral("SEL") + CaseNoire + QStringLiteral(".A"),
                                  QStringLiteral(".....R"), QStringLiteral(".....C"), QStringLiteral("......")}));
    // The clues hold accented letters, an œ, guillemets and no-break spaces, so the round trip
    // covers characters beyond plain ASCII.
    const QString definitions = QStringLiteral("HORIZONTALEMENT:\nA- Condiment. Œuvre\u00A0: «\u00A0ciel\u00A0»\n\nVERTICALEMENT:\n6- Courbe.\n");
    form->Memo->SetText(definitions);
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(form->Sauver, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save", "save"}));
    QTest::mouseClick(form->BB3, Qt::LeftButton);

    // Started again: the typed grid comes back with its empty cells as spaces.
    delete f.Form2();
    delete f.Form1();
    f.Start();
    form = f.Form1();
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"open", "open"}));
    // Cells left empty come back as spaces, since the save wrote a space for each of them.
    QCOMPARE(Cases(form), QStringList(grille).replaceInStrings(QStringLiteral("."), QStringLiteral(" ")));
    QCOMPARE(form->Hor->Text(), QStringLiteral("6"));
    QCOMPARE(form->Ver->Text(), QStringLiteral("4"));
    // The clues come back the same in both memos.
    QCOMPARE(form->Memo->Text(), definitions);
    QCOMPARE(f.Form2()->Memo->Text(), definitions);
}


namespace {

// Sent to the given widget, so the shortcut is tested from whichever part has focus.
void CtrlS(QWidget *cible)
{
    QTest::keyClick(cible, Qt::Key_S, Qt::ControlModifier);
}

void TaperA(TForm1 *form, int col, int row, const QString &texte)
{
    // Clicks the cell's centre to select it, then types; typing moves across the grid from there.
    QTest::mouseClick(form->Grille, Qt::LeftButton, {}, form->Grille->CellRect(col, row).center());
    QTest::keyClicks(form->Grille, texte);
}

} // namespace

// The first time as "Sauve Mot" does, then into the same two files with no dialog, from the grid
// (where the S types nothing) and from the clue editor alike; "Nouveau" leaves no current file.
void TestFichierGrille::ctrlSSavesIntoTheCurrentFiles()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // The window must be active before the shortcut is sent, otherwise the Ctrl+S may never reach
    // it.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    AppliquerTaille(form, 3, 2);
    // "abc" fills row 1 and "de" the first two cells of row 2, leaving (3, 2) empty.
    TaperA(form, 1, 1, QStringLiteral("abc"));
    TaperA(form, 1, 2, QStringLiteral("de"));
    QCOMPARE(form->LabelFichier->text(), QString());

    f.Driver().AnswerFile(QStringLiteral("grille.txt"));
    f.Driver().AnswerFile(QStringLiteral("defs.txt"));
    CtrlS(form->Grille);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save", "save"}));
    // The dialogs still propose the usual names; the answers queued above decide the files.
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Mots1.Txt"));
    QCOMPARE(f.Driver().Log()[1].fileName, QStringLiteral("Defs1.Txt"));
    // The empty cell (3, 2) is written as a space.
    QCOMPARE(f.ReadFile(QStringLiteral("grille.txt")), QByteArray("ABCDE \r\n4\r\n3"));
    QCOMPARE(form->LabelFichier->text(), QStringLiteral("grille.txt"));
    QCOMPARE(QPoint(form->Grille->Col(), form->Grille->Row()), QPoint(3, 2));
    // The S of Ctrl+S typed nothing into the current cell.
    QCOMPARE(form->Grille->Cell(3, 2), QString());

    // The log is cleared so the checks below see only the dialogs the next steps open.
    f.Driver().ClearLog();
    TaperA(form, 3, 2, QStringLiteral("f"));
    CtrlS(form->Grille);
    QCOMPARE(f.ReadFile(QStringLiteral("grille.txt")), QByteArray("ABCDEF\r\n4\r\n3"));
    form->Memo->setFocus();
    QTest::keyClicks(form->Memo, QStringLiteral("Île"));
    CtrlS(form->Memo);
    // No dialog at all: both the grid and the clues went to the current files.
    QCOMPARE(f.Driver().Kinds(), QStringList());
    QVERIFY(f.ReadFile(QStringLiteral("defs.txt")).contains("\xCEle"));

    // Nouveau clears the current file, so the next Ctrl+S opens the save dialog again.
    QTest::mouseClick(form->Nouveau1, Qt::LeftButton);
    QCOMPARE(form->LabelFichier->text(), QString());
    CtrlS(form->Grille);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save"}));
}

// A load makes its files current: the clue file only when one is opened with the grid.
void TestFichierGrille::currentFilesFollowLoads()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    f.WriteFile(QStringLiteral("g.txt"), "ABCD\r\n3\r\n3");
    f.WriteFile(QStringLiteral("d.txt"), "HORIZONTALEMENT:\r\nA- Sel.");
    f.Driver().AnswerFile(QStringLiteral("g.txt"));
    f.Driver().AnswerFile(QStringLiteral("d.txt"));
    // Both answers are used, so both g.txt and d.txt become the current files.
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    QCOMPARE(form->LabelFichier->text(), QStringLiteral("g.txt"));
    // Typing "x" over the first cell writes an upper-case X.
    TaperA(form, 1, 1, QStringLiteral("x"));
    form->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA- Sol."));
    f.Driver().ClearLog();
    CtrlS(form->Grille);
    QCOMPARE(f.Driver().Kinds(), QStringList());
    // The grid and the clues are both rewritten with no dialog; the clue file gets CR LF line
    // ends.
    QCOMPARE(f.ReadFile(QStringLiteral("g.txt")), QByteArray("XBCD\r\n3\r\n3"));
    QCOMPARE(f.ReadFile(QStringLiteral("d.txt")), QByteArray("HORIZONTALEMENT:\r\nA- Sol."));

    // The clue dialog cancelled: the clues of the grid before are not written over.
    f.Driver().AnswerFile(QStringLiteral("g.txt"));
    f.Driver().CancelFile();
    // The grid is reloaded but its clue dialog is cancelled, so no clue file is current any more.
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    f.Driver().ClearLog();
    CtrlS(form->Grille);
    // The clue save now asks for a file, proposing Defs1.Txt, instead of writing into d.txt.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save"}));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Defs1.Txt"));
    QCOMPARE(f.ReadFile(QStringLiteral("d.txt")), QByteArray("HORIZONTALEMENT:\r\nA- Sol."));
}

// Builds the application object the widgets need and runs every slot of the class in turn.
QTEST_MAIN(TestFichierGrille)
#include "tst_fichiergrille.moc"
