// The clue text: its file, the definitions window, and the moments the two editors copy each other.
#include "CarrixFixture.h"
#include "DisquePlein.h"
#include "DossierLectureSeule.h"
#include "SansPrivileges.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "platform/PageControl.h"
#include "platform/QtDialogDriver.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Drives the two definitions editors, the main window's Memo and the separate window's Memo. A
// scripted dialog driver answers file dialogs and records every dialog shown as a kind, a title
// and a text. Most tests write the word lists, create the forms and then click toolbar buttons:
// ToolButton2 opens a text file, ToolButton3 saves one and ToolButton1 shows the window.
// Expectations cover the bytes on disk, both editors' texts, the active page and the exact
// sequence of dialogs. The size rule is checked both directly through DepassementDefinitions and
// through save, load and paste.
const QByteArray Initial78 = "HORIZONTALEMENT:\r\nA-\r\n" + QByteArray("\r\n").repeated(18) + "VERTICALEMENT:\r\n1-\r\n";

QString Ouverture(const QString &chemin, const QString &raison)
{
    // Expected text of a failed open as the driver logs it: the path in quotes, then the reason
    // followed by a full stop.
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2.").arg(chemin, raison);
}

QString Creation(const QString &chemin, const QString &raison)
{
    // Same shape for a failed save, whose wording says the file could not be created.
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2.").arg(chemin, raison);
}

} // namespace

class TestDefinitions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initialTextSavesTo78Bytes();
    void loadFillsBothEditorsAndSavesBackAlike_data();
    void loadFillsBothEditorsAndSavesBackAlike();
    void cancelledLoadCopiesMainTextToWindow();
    void unreadableLoadChangesNothing_data();
    void unreadableLoadChangesNothing();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void characterOutsideCodePageSavesAsUtf8();
    void editorsCopyOnlyAtTheirMoments();
    void windowCentredFirstThenWhereLeft();
    void openDialogFindsNameInAnyCase_data();
    void openDialogFindsNameInAnyCase();
    void sizeRuleBothWays_data();
    void sizeRuleBothWays();
    void pasteKeptWithinTheRule_data();
    void pasteKeptWithinTheRule();
};

void TestDefinitions::initialTextSavesTo78Bytes()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    QCOMPARE(f.Form2()->Memo->Text(), f.Form1()->Memo->Text());
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("save")});
    // The two spaces in the title are expected as they stand.
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Sauver un fichier  Texte"));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Defs1.Txt"));
    // HORIZONTALEMENT: plus CRLF is 18 bytes, A- plus CRLF is 4, the 18 blank lines are 36,
    // VERTICALEMENT: plus CRLF is 16 and 1- plus CRLF is 4. That gives 18 + 4 + 36 + 16 + 4 = 78.
    QCOMPARE(Initial78.size(), 78);
    QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")), Initial78);
    // The save leaves the word page active, whereas a load switches to LD.
    QCOMPARE(f.Form1()->PC->ActivePage(), f.Form1()->Mot);
}

void TestDefinitions::loadFillsBothEditorsAndSavesBackAlike_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("resauve");
    // Without a mark, bytes decode one by one (E9 to é, 80 to €) and are saved back unchanged with
    // CRLF endings.
    QTest::newRow("ansi") << QByteArray("A- \xE9t\xE9\r\n\r\n1- \x80") << "A- été\n\n1- €" << QByteArray("A- \xE9t\xE9\r\n\r\n1- \x80");
    // A lone CR becomes one editor line break, and every break is saved as CRLF, so the 6 bytes
    // A-\rB-\r come back as 8.
    QTest::newRow("lone CR") << QByteArray("A-\rB-\r") << "A-\nB-\n" << QByteArray("A-\r\nB-\r\n");
    QTest::newRow("lone LF") << QByteArray("A-\n\nB-") << "A-\n\nB-" << QByteArray("A-\r\n\r\nB-");
    // A UTF-8 mark makes the file decode as UTF-8, and the mark is kept on save, so ł round-trips
    // as C5 82.
    QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF\xC5\x82\r\n") << "\u0142\n" << QByteArray("\xEF\xBB\xBF\xC5\x82\r\n");
    // The little-endian UTF-16 file keeps its mark and encoding on save. Its lone 0A unit comes
    // back as 0D 00 0A 00.
    QTest::newRow("utf-16 LE mark") << QByteArray::fromHex("FFFE 4100 0a00 e900") << "A\né" << QByteArray::fromHex("FFFE 4100 0d00 0a00 e900");
    // A big-endian file that already uses CRLF is saved back byte for byte.
    QTest::newRow("utf-16 BE mark") << QByteArray::fromHex("FEFF 0041 000d 000a") << "A\n" << QByteArray::fromHex("FEFF 0041 000d 000a");
}

void TestDefinitions::loadFillsBothEditorsAndSavesBackAlike()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, texte);
    QFETCH(QByteArray, resauve);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    f.WriteFile(QStringLiteral("Defs1.txt"), fichier);
    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.txt")));
    QTest::mouseClick(f.Form1()->ToolButton2, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("open")});
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Ouvrir un Fichier Texte"));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("Defs1.txt"));
    QCOMPARE(f.Form1()->Memo->Text(), texte);
    QCOMPARE(f.Form2()->Memo->Text(), texte);
    // After a successful load the LD page is active.
    QCOMPARE(f.Form1()->PC->ActivePage(), f.Form1()->LD);

    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs2.Txt")));
    QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);
    // Both sides are compared as spaced hex, so a failure shows which byte differs.
    QCOMPARE(f.ReadFile(QStringLiteral("Defs2.Txt")).toHex(' '), resauve.toHex(' '));
}

void TestDefinitions::cancelledLoadCopiesMainTextToWindow()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    f.Form1()->Memo->SetText(QStringLiteral("principal"));
    f.Form2()->Memo->SetText(QStringLiteral("fenêtre"));
    f.Driver().CancelFile();
    // Even with the open dialog cancelled, the main text is copied into the window and LD becomes
    // active; only reading the file is skipped.
    QTest::mouseClick(f.Form1()->ToolButton2, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("open")});
    QCOMPARE(f.Form1()->Memo->Text(), QStringLiteral("principal"));
    QCOMPARE(f.Form2()->Memo->Text(), QStringLiteral("principal"));
    QCOMPARE(f.Form1()->PC->ActivePage(), f.Form1()->LD);
}

void TestDefinitions::unreadableLoadChangesNothing_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    // Each case gives the reason that must follow the path in the error text.
    QTest::newRow("missing") << "missing" << "Le fichier spécifié est introuvable";
    QTest::newRow("a folder") << "folder" << "Le nom désigne un dossier et non un fichier";
    QTest::newRow("not allowed to read") << "private" << "Accès refusé";
}

void TestDefinitions::unreadableLoadChangesNothing()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    SansPrivileges::OuvrirAuxAutres(f.Path(QString()));
    const QString chemin = f.Path(QStringLiteral("Defs1.txt"));
    if (cas == u"folder")
        QDir().mkdir(chemin);
    if (cas == u"private") {
        f.WriteFile(QStringLiteral("Defs1.txt"), "secret");
        // Empty permissions leave the file with no read access at all.
        QFile::setPermissions(chemin, {});
    }
    f.Form1()->Memo->SetText(QStringLiteral("principal"));
    f.Form2()->Memo->SetText(QStringLiteral("fenêtre"));
    f.Driver().AnswerFile(chemin);
    {
        // The click runs inside the SansPrivileges scope, which ends at the closing brace, so the
        // checks below run after it is gone.
        SansPrivileges nobody;
        QTest::mouseClick(f.Form1()->ToolButton2, Qt::LeftButton);
    }

    // The open dialog comes first and the error second. Both editors keep their texts, yet LD is
    // still made active.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("error")}));
    QCOMPARE(f.Driver().Log()[1].title, QStringLiteral("Tst_definitions"));
    QCOMPARE(f.Driver().Log()[1].text, Ouverture(chemin, raison));
    QCOMPARE(f.Form1()->Memo->Text(), QStringLiteral("principal"));
    QCOMPARE(f.Form2()->Memo->Text(), QStringLiteral("fenêtre"));
    QCOMPARE(f.Form1()->PC->ActivePage(), f.Form1()->LD);
}

void TestDefinitions::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QString>("raison");
    QTest::newRow("read-only folder") << true << "Accès refusé";
    QTest::newRow("full disk") << false << "Le fichier est trop volumineux";
}

void TestDefinitions::failedSaveKeepsPreviousFile()
{
    QFETCH(bool, lectureSeule);
    QFETCH(QString, raison);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    const DossierLectureSeule lecture(f.Path(QString()), QStringLiteral("Defs1.Txt"), "ancien");
    f.Form1()->Memo->SetText(QString(500, u'a'));
    f.Driver().AnswerFile(lecture.Fichier());
    if (lectureSeule) {
        SansPrivileges nobody;
        QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);
    } else {
        // DisquePlein is scoped to the click like SansPrivileges above, and its reason must be the
        // too-large text.
        DisquePlein plein(100);
        QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);
    }

    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("save"), QStringLiteral("error")}));
    QCOMPARE(f.Driver().Log()[1].text, Creation(lecture.Fichier(), raison));
    // The old bytes survive and the folder still lists only Defs1.Txt. A failed save therefore
    // neither truncates the target nor leaves a partial file beside it.
    QCOMPARE(f.ReadFile(QStringLiteral("lecture/Defs1.Txt")), QByteArray("ancien"));
    QCOMPARE(QDir(lecture.Dossier()).entryList(QDir::Files), QStringList{QStringLiteral("Defs1.Txt")});
    // The editor still holds the 500 characters that were not saved.
    QCOMPARE(f.Form1()->Memo->Text(), QString(500, u'a'));
}

void TestDefinitions::characterOutsideCodePageSavesAsUtf8()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    f.Form1()->Memo->SetText(QStringLiteral("A- Łódź\n"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);
    // Ł has no Windows-1252 byte, so the whole file goes out as UTF-8 after EF BB BF: Ł as C5 81,
    // ó as C3 B3, d as 64, ź as C5 BA, and the line break as CRLF.
    QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")), QByteArray("\xEF\xBB\xBF" "A- \xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"));

    // Read back whole; and the file stays UTF-8 once the character is gone.
    f.Form1()->Memo->SetText(QString());
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    // The editor is cleared first, so the comparison below proves the load filled it.
    QTest::mouseClick(f.Form1()->ToolButton2, Qt::LeftButton);
    QCOMPARE(f.Form1()->Memo->Text(), QStringLiteral("A- Łódź\n"));
    f.Form1()->Memo->SetText(QStringLiteral("A- Lodz"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(f.Form1()->ToolButton3, Qt::LeftButton);
    // Once the file was loaded as UTF-8, the next save keeps the mark even though A- Lodz fits the
    // code page. With no line break, no CRLF is written.
    QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")), QByteArray("\xEF\xBB\xBF" "A- Lodz"));
}

void TestDefinitions::editorsCopyOnlyAtTheirMoments()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm1 *principal = f.Form1();
    TForm2 *fenetre = f.Form2();
    principal->show();
    principal->Memo->SetText(QStringLiteral("un"));

    // Shown: the window takes the main text.
    QTest::mouseClick(principal->ToolButton1, Qt::LeftButton);
    QVERIFY(fenetre->isVisible());
    QCOMPARE(fenetre->Memo->Text(), QStringLiteral("un"));

    // Typed in the window: a save writes the main text only.
    fenetre->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(fenetre->Memo, QStringLiteral(" deux"));
    QCOMPARE(fenetre->Memo->Text(), QStringLiteral("un deux"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(principal->ToolButton3, Qt::LeftButton);
    // The file holds only un, with no mark or CRLF, because the window's typed text has not
    // reached the main editor.
    QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")), QByteArray("un"));

    // Shown again while open: its own edits give way to the main text.
    QTest::mouseClick(principal->ToolButton1, Qt::LeftButton);
    QCOMPARE(fenetre->Memo->Text(), QStringLiteral("un"));

    // Typed in both, then closed with its button: the window's text wins.
    QTest::keyClicks(fenetre->Memo, QStringLiteral("trois "));
    principal->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(principal->Memo, QStringLiteral(" perdu"));
    // BB3 closes the window and its text replaces the main one, so the perdu typed in the main
    // editor is dropped.
    QTest::mouseClick(fenetre->BB3, Qt::LeftButton);
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(principal->Memo->Text(), QStringLiteral("trois un"));
    QCOMPARE(fenetre->Memo->Text(), QStringLiteral("trois un"));

    // "Nouveau" resets the main text only; the window keeps its own until it is shown again.
    QTest::mouseClick(principal->Nouveau1, Qt::LeftButton);
    // The reset text has one empty line between the sections and ends with B-, unlike the 18 blank
    // lines and 1- of the start-up text.
    QCOMPARE(principal->Memo->Text(), QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-"));
    QCOMPARE(fenetre->Memo->Text(), QStringLiteral("trois un"));
    QTest::mouseClick(principal->ToolButton1, Qt::LeftButton);
    QCOMPARE(fenetre->Memo->Text(), principal->Memo->Text());
    // Only one dialog appeared in the whole sequence; showing, closing and resetting asked
    // nothing.
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("save")});
}

void TestDefinitions::windowCentredFirstThenWhereLeft()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm2 *fenetre = f.Form2();
    // ToolButton1Click is called directly with a null sender.
    f.Form1()->ToolButton1Click(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QRect bureau = QGuiApplication::primaryScreen()->availableGeometry();
    // The first showing centres the window on the primary screen's available area.
    QCOMPARE(fenetre->geometry().center(), bureau.center());

    fenetre->move(bureau.topLeft() + QPoint(10, 20));
    QTest::mouseClick(fenetre->BB3, Qt::LeftButton);
    QVERIFY(!fenetre->isVisible());
    f.Form1()->ToolButton1Click(nullptr);
    QVERIFY(fenetre->isVisible());
    QCOMPARE(fenetre->pos(), bureau.topLeft() + QPoint(10, 20));
    // Showing the window again keeps the place it was left, and its size stays 844 by 580.
    QCOMPARE(fenetre->size(), QSize(844, 580));
}

void TestDefinitions::openDialogFindsNameInAnyCase_data()
{
    QTest::addColumn<QStringList>("presents");
    QTest::addColumn<QString>("demande");
    QTest::addColumn<QString>("trouve");
    // When an exact match exists it wins over the case variants.
    QTest::newRow("exact name") << QStringList{"Defs1.txt", "Defs1.Txt"} << "Defs1.txt" << "Defs1.txt";
    QTest::newRow("saved with a capital T") << QStringList{"Defs1.Txt"} << "Defs1.txt" << "Defs1.Txt";
    QTest::newRow("typed in capitals") << QStringList{"Mots1.Txt"} << "MOTS1.TXT" << "Mots1.Txt";
    // Case folding covers accented letters, so été matches Été.
    QTest::newRow("accented") << QStringList{"Été.txt"} << "été.TXT" << "Été.txt";
    // With two case variants and no exact name, the request is ambiguous and comes back unchanged.
    QTest::newRow("two variants: left alone") << QStringList{"a.Txt", "A.txt"} << "a.txt" << "a.txt";
    QTest::newRow("none: left alone") << QStringList{"b.txt"} << "a.txt" << "a.txt";
    // Only a whole-name match counts; a longer name that merely starts with the request is
    // ignored.
    QTest::newRow("prefix is not a variant") << QStringList{"Defs1.txt.bak"} << "defs1.txt" << "defs1.txt";
}

void TestDefinitions::openDialogFindsNameInAnyCase()
{
    QFETCH(QStringList, presents);
    QFETCH(QString, demande);
    QFETCH(QString, trouve);
    QTemporaryDir dossier;
    for (const QString &nom : presents) {
        QFile fichier(dossier.filePath(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    QCOMPARE(NomExistant(dossier.filePath(demande)), dossier.filePath(trouve));
    // Relative names stay relative.
    const QString avant = QDir::currentPath();
    // The current folder is switched to check that a bare name comes back bare. It is restored
    // before the comparison, so a failing QCOMPARE, which returns at once, cannot leave it
    // changed.
    QDir::setCurrent(dossier.path());
    const QString relatif = NomExistant(demande);
    QDir::setCurrent(avant);
    QCOMPARE(relatif, trouve);
}

void TestDefinitions::sizeRuleBothWays_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raison");   // "" when the text keeps the rule
    QTest::addColumn<QString>("avis");     // for a text the load takes in with its lines broken: what it says
    const qsizetype L = LigneMaximaleDefinitions;
    QString plein;
    // Lines of 60 a's plus a newline (61 characters) are added while another fits. b's then fill
    // up to exactly CaracteresMaximumDefinitions, giving a text at the whole limit whose lines are
    // all short.
    while (plein.size() + 61 <= CaracteresMaximumDefinitions)
        plein += QString(60, u'a') + u'\n';
    plein += QString(CaracteresMaximumDefinitions - plein.size(), u'b');
    QTest::newRow("whole text at the limit") << plein << "" << "";
    // One character more breaks only the whole-text limit. The empty avis means loading such a
    // file must be refused.
    QTest::newRow("one character more") << plein + u'c' << "Le texte dépasse 1 048 576 caractères" << "";
    QTest::newRow("line at the limit, last") << "A-\n" + QString(L, u'x') << "" << "";
    // The third line holds L + 1 x's with no space, so the load can only cut inside the word,
    // hence the sauf wording.
    QTest::newRow("line one more, third")
        << "A-\n\n" + QString(L + 1, u'x') + "\nB-" << "La ligne 3 dépasse 10 000 caractères"
        << "La ligne 3 dépassait 10 000 caractères : elle est coupée en lignes plus courtes, entre deux mots sauf là "
           "où aucune espace ne le permettait.";
    // Each é counts as one character, although it takes two bytes in UTF-8, so L of them still fit
    // on one line.
    QTest::newRow("accented line at the limit") << QString(L, u'é') + u'\n' << "" << "";
    // A million z's stay under the 1 048 576-character whole limit but make one line far past L.
    QTest::newRow("the report's paste: 1 MB on one line")
        << QString(1000 * 1000, u'z') << "La ligne 1 dépasse 10 000 caractères"
        << "La ligne 1 dépassait 10 000 caractères : elle est coupée en lignes plus courtes, entre deux mots sauf là "
           "où aucune espace ne le permettait.";
    QString mots;
    // Île de beauté, is 15 characters and is repeated to at least 3 * L. The single line then has
    // spaces throughout, so every break falls between words and the notice has no sauf.
    while (mots.size() < 3 * L)
        mots += QStringLiteral("Île de beauté, ");
    QTest::newRow("a clue of many words on one line")
        << "A- " + mots << "La ligne 1 dépasse 10 000 caractères"
        << "La ligne 1 dépassait 10 000 caractères : elle est coupée en lignes plus courtes, entre deux mots.";
}

// What "Sauve Déf" writes, "Ouvre ExDéf" reads back whole; what it would not read back is not
// written, and the editors keep it. A file made elsewhere with lines too long loads with them
// broken, and says so; one past the whole is refused.
void TestDefinitions::sizeRuleBothWays()
{
    QFETCH(QString, texte);
    QFETCH(QString, raison);
    QFETCH(QString, avis);
    // The rule function returns the same reason the save shows, or an empty string when the text
    // fits.
    QCOMPARE(DepassementDefinitions(texte), raison);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm1 *form = f.Form1();
    // The earlier content avant plus CRLF lets the test see that a refused save leaves the file
    // untouched.
    f.WriteFile(QStringLiteral("Defs1.Txt"), "avant\r\n");
    form->Memo->SetText(texte);
    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.Txt")));
    QTest::mouseClick(form->ToolButton3, Qt::LeftButton);
    if (!raison.isEmpty()) {
        QCOMPARE(f.Driver().Kinds(), (QStringList{"save", "error"}));
        QCOMPARE(f.Driver().Log()[1].text, Creation(f.Path(QStringLiteral("Defs1.Txt")), raison));
        QCOMPARE(f.ReadFile(QStringLiteral("Defs1.Txt")), QByteArray("avant\r\n"));
        // QVERIFY with == is used instead of QCOMPARE, so a failure does not print texts of up to
        // a million characters.
        QVERIFY(form->Memo->Text() == texte);
        // The same text is written as UTF-8 with a mark and then loaded over a different editor
        // text.
        f.WriteFile(QStringLiteral("Autre.txt"), texte.toUtf8().prepend("\xEF\xBB\xBF"));
        form->Memo->SetText(QStringLiteral("mes définitions"));
        // Clearing the log makes the next expected kinds start with open.
        f.Driver().ClearLog();
        f.Driver().AnswerFile(f.Path(QStringLiteral("Autre.txt")));
        QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
        if (avis.isEmpty()) {
            // Past the whole, the file is refused at load, the editors left as they were.
            QCOMPARE(f.Driver().Kinds(), (QStringList{"open", "error"}));
            QCOMPARE(f.Driver().Log()[1].text, Ouverture(f.Path(QStringLiteral("Autre.txt")), raison));
            QCOMPARE(form->Memo->Text(), QStringLiteral("mes définitions"));
            return;
        }
        // A load that had to break lines succeeds with an information message rather than an
        // error, beginning with Définitions chargées.
        QCOMPARE(f.Driver().Kinds(), (QStringList{"open", "message"}));
        QCOMPARE(f.Driver().Log()[1].text, "Définitions chargées. " + avis);
        const QString charge = form->Memo->Text();
        QCOMPARE(DepassementDefinitions(charge), QString());
        QVERIFY(f.Form2()->Memo->Text() == charge);
        // Nothing lost: line breaks added, each in place of a space where the line had one.
        QVERIFY(QString(charge).remove(u'\n').remove(u' ') == QString(texte).remove(u'\n').remove(u' '));
        // Without sauf, every break replaced a space, so turning breaks back into spaces must
        // restore the original exactly.
        if (!avis.contains(u"sauf"))
            QVERIFY(QString(charge).replace(u'\n', u' ') == QString(texte).replace(u'\n', u' '));
        return;
    }
    QCOMPARE(f.Driver().Kinds(), QStringList{"save"});
    // The editor is cleared before the load, so the comparisons prove the saved text came back
    // whole into both editors.
    form->Memo->SetText(QString());
    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.Txt")));
    QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"save", "open"}));
    QVERIFY(form->Memo->Text() == texte);
    QVERIFY(f.Form2()->Memo->Text() == texte);
}

void TestDefinitions::pasteKeptWithinTheRule_data()
{
    QTest::addColumn<QString>("avant");     // the editor's text, "|" where the cursor is
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("apres");     // the text after the paste, "" when it is the same as typed
    QTest::addColumn<QString>("avis");      // what the paste then says, "" when nothing
    const qsizetype L = LigneMaximaleDefinitions;
    // coupe is the shared start of the paste notice; its ending tells whether any cut fell inside
    // a word.
    const QString coupe = QStringLiteral("Le texte collé faisait des lignes de plus de 10 000 caractères : elles sont coupées");
    const QString dansUnMot = coupe + ", entre deux mots sauf là où aucune espace ne le permettait.";
    QTest::newRow("short paste") << "A- |." << "Sel" << "A- Sel." << "";
    QTest::newRow("line at the limit") << "|" << QString(L, u'x') << "" << "";
    // With L + 1 x's and no space, the first L stay on the line and the last x moves to a new one,
    // which is a cut inside a word.
    QTest::newRow("line one more") << "|" << QString(L + 1, u'x') << QString(L, u'x') + "\nx" << dansUnMot;
    // ab, then L - 3 x's, then cd would make L + 1 characters on one line. The break goes at the
    // paste's end, before cd, and counts as falling between words.
    QTest::newRow("joined to the line's start and end") << "ab|cd" << QString(L - 3, u'x')
                                                        << "ab" + QString(L - 3, u'x') + "\ncd" << coupe + ", entre deux mots.";
    // Unbroken, the line would be 2 + (L - 10) + 5 + 20 = L + 17 characters. The space after mot
    // is the last whose line fits, at 2 + (L - 10) + 4 = L - 4, so it becomes the break.
    QTest::newRow("broken at the last space that fits")
        << "ab|" << QString(L - 10, u'x') + " mot " + QString(20, u'y')
        << "ab" + QString(L - 10, u'x') + " mot\n" + QString(20, u'y') << coupe + ", entre deux mots.";
    // CRLF and a lone CR each become one line break, with no notice.
    QTest::newRow("line breaks of any kind") << "|" << "a\r\nb\rc" << "a\nb\nc" << "";
    // The report's paste: 1 MB on one line, kept whole but for what passes the whole text.
    QString cent;
    // With the 10 000 and 1 048 576 of the messages, 104 lines take 1 040 000 z's and 104
    // newlines. Then 8 472 z's fill up to the limit, so 104 of the 1 048 576 pasted z's are
    // dropped, the count the notice gives.
    for (int i = 0; i < 104; ++i)
        cent += QString(L, u'z') + u'\n';
    cent += QString(CaracteresMaximumDefinitions - cent.size(), u'z');
    QTest::newRow("1 MB on one line")
        << "|" << QString(1024 * 1024, u'z') << cent
        << dansUnMot + "\nLe texte avec ce qui est collé dépassait 1 048 576 caractères : ses 104 derniers caractères "
                       "sont laissés de côté.";
}

// A paste into either editor never makes a text that the program would refuse to save, and
// says what it changed.
void TestDefinitions::pasteKeptWithinTheRule()
{
    QFETCH(QString, avant);
    QFETCH(QString, colle);
    QFETCH(QString, apres);
    QFETCH(QString, avis);
    CarrixFixture f;
    f.Start();
    f.Form2()->show();
    // The same paste is tried in the main editor and then in the shown window's editor, each reset
    // to the row's text first.
    for (TRichEdit *editeur : {f.Form1()->Memo, f.Form2()->Memo}) {
        editeur->SetText(QString(avant).remove(u'|'));
        QTextCursor curseur = editeur->textCursor();
        // The index of | is the cursor position in the text once | is removed, because nothing
        // before it moves.
        curseur.setPosition(int(avant.indexOf(u'|')));
        editeur->setTextCursor(curseur);
        editeur->setFocus();
        QGuiApplication::clipboard()->setText(colle);
        // The log is cleared for each editor, so each paste's notice is checked on its own.
        f.Driver().ClearLog();
        QTest::keyClick(editeur, Qt::Key_V, Qt::ControlModifier);
        // An empty apres means the paste is taken as it is: | replaced by the pasted text.
        QCOMPARE(editeur->Text(), apres.isEmpty() ? QString(avant).replace(u'|', colle) : apres);
        QCOMPARE(DepassementDefinitions(editeur->Text()), QString());
        QCOMPARE(f.Driver().Kinds(), avis.isEmpty() ? QStringList() : QStringList{"message"});
        if (!avis.isEmpty())
            QCOMPARE(f.Driver().Log()[0].text, avis);
    }
}

QTEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
