// Nothing lost on a crash or a close: the main window keeps its work in a recovery file after
// each change, offers the work an ended copy left, and keeps a file at close only for unsaved work.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/RepriseTravail.h"
#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "core/Recuperation.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/MessageDlg.h"
#include "platform/Panel.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <sys/resource.h>

using Action = std::function<void(CarrixFixture &)>;
// Registers the lambda type so that a row can carry the change to make as a data column.
Q_DECLARE_METATYPE(Action)

namespace {

// The writes follow a change by two seconds; a loaded machine gets ample room beyond.
constexpr int DelaiEcriture = 10000;

// The recovery folder of the fixture's copy: in its working folder, never the user's.
QString Dossier(CarrixFixture &f)
{
    // This is the subfolder under "etat", and Demarrer points XDG_STATE_HOME at "etat".
    return f.Path(QStringLiteral("etat/carrix"));
}

void Demarrer(CarrixFixture &f)
{
    // Set before Start, so the copy looks for recovery files in the fixture's folder.
    qputenv("XDG_STATE_HOME", f.Path(QStringLiteral("etat")).toUtf8());
    f.Start();
    // Recovery starts only after the windows exist. One test calls the two steps apart so it can
    // record the windows in between.
    f.Form1()->Reprise->DemarrerRecuperation();
}

QStringList Fichiers(CarrixFixture &f)
{
    // Only *.recuperation names are listed, so the ".verrou" lock files are never counted.
    return QDir(Dossier(f)).entryList({QStringLiteral("*.recuperation")}, QDir::Files);
}

// Gives nullopt when the file cannot be opened; otherwise it gives whatever Decoder returns.
// QTRY_VERIFY_WITH_TIMEOUT uses this to wait for a file that decodes.
std::optional<Recuperation::Laisse> Lire(CarrixFixture &f, const QString &nom)
{
    QFile fichier(QDir(Dossier(f)).filePath(nom));
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Recuperation::Decoder(fichier.readAll());
}

// What the windows show, as a recovery holds it.
Recuperation::Travail Affiche(CarrixFixture &f)
{
    TStringGrid *grille = f.Form1()->Grille;
    // Row 0 and column 0 of the grid are headers. The cells therefore count ColCount-1 by
    // RowCount-1, and the loops start at 1.
    Recuperation::Travail travail{CasesGrille(grille->ColCount() - 1, grille->RowCount() - 1),
                                  f.Form1()->Memo->Text(), f.Form2()->Memo->Text(), f.Form1()->FichierGrille,
                                  f.Form1()->FichierDefinitions};
    for (int ligne = 1; ligne < grille->RowCount(); ++ligne)
        for (int colonne = 1; colonne < grille->ColCount(); ++colonne)
            travail.cases.FixerCase(colonne, ligne, grille->Cell(colonne, ligne));
    return travail;
}

void CliquerCase(CarrixFixture &f, int colonne, int ligne)
{
    QTest::mouseClick(f.Form1()->Grille, Qt::LeftButton, {}, f.Form1()->Grille->CellRect(colonne, ligne).center());
}

void Taper(CarrixFixture &f, const QString &texte)
{
    // Each call starts again at cell (2,1). Typing "x" and then "a" therefore overwrites the same
    // cells that an earlier "ab" filled.
    CliquerCase(f, 2, 1);
    QTest::keyClicks(f.Form1()->Grille, texte);
}

// Grid and clues saved through their dialogs.
void Enregistrer(CarrixFixture &f)
{
    // The answers are queued in the order the dialogs open: first the grid file, then the clue
    // file.
    f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
    f.Driver().AnswerFile(QStringLiteral("Defs1.Txt"));
    QTest::mouseClick(f.Form1()->Sauver, Qt::LeftButton);
}

// What a copy killed while it ran leaves behind: its file, and its lock naming a process that
// has ended.
void LaisserDeMort(const QString &dossier, const Recuperation::Travail &travail, const QDateTime &quand)
{
    QDir().mkpath(dossier);
    // Named like a file left by another copy, so the tests can check that a restored copy writes
    // under a different name.
    QFile fichier(QDir(dossier).filePath(QStringLiteral("1-1.recuperation")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(Recuperation::Encoder(travail, quand));
    QProcess shell;
    // The shell prints its own PID and exits. waitForFinished makes sure that the PID written into
    // the lock names a process that has ended.
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(shell.waitForFinished());
    QFile verrou(QDir(dossier).filePath(QStringLiteral("1-1.verrou")));
    QVERIFY(verrou.open(QIODevice::WriteOnly));
    // The lock holds that PID, a program name and this machine's host name, one per line.
    verrou.write(shell.readAllStandardOutput().trimmed() + "\ncarrix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

} // namespace

class TestTravailRecupere : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenSoonAfterAChange_data();
    void writtenSoonAfterAChange();
    void workLeftBehindIsOffered_data();
    void workLeftBehindIsOffered();
    void closeKeepsOnlyUnsavedWork_data();
    void closeKeepsOnlyUnsavedWork();
    void restoredWorkKeepsItsFiles();
    void failureShownInTheHeader();
    void longCluesComeBackWithinTheRule();
};

// Each row is one kind of change. All of them must lead to exactly one recovery file.
void TestTravailRecupere::writtenSoonAfterAChange_data()
{
    QTest::addColumn<Action>("changement");
    QTest::newRow("typed letter") << Action([](CarrixFixture &f) { Taper(f, QStringLiteral("a")); });
    QTest::newRow("black cell") << Action([](CarrixFixture &f) { Taper(f, QStringLiteral("$")); });
    QTest::newRow("double click") << Action([](CarrixFixture &f) {
        QTest::mouseDClick(f.Form1()->Grille, Qt::LeftButton, {}, f.Form1()->Grille->CellRect(3, 2).center());
    });
    QTest::newRow("Nouveau") << Action([](CarrixFixture &f) { QTest::mouseClick(f.Form1()->Nouveau1, Qt::LeftButton); });
    QTest::newRow("size") << Action([](CarrixFixture &f) {
        f.Form1()->Hor->SetText(QStringLiteral("5"));
        f.Form1()->Ver->SetText(QStringLiteral("4"));
        QTest::mouseClick(f.Form1()->TailleGrille1, Qt::LeftButton);
    });
    QTest::newRow("clue typed") << Action([](CarrixFixture &f) { QTest::keyClicks(f.Form1()->Memo, QStringLiteral("Île")); });
    QTest::newRow("clue typed in the window") << Action([](CarrixFixture &f) {
        QTest::keyClicks(f.Form2()->Memo, QStringLiteral("Île"));
    });
}

void TestTravailRecupere::writtenSoonAfterAChange()
{
    QFETCH(Action, changement);
    CarrixFixture f;
    Demarrer(f);
    const Recuperation::Travail avant = Affiche(f);
    changement(f);
    QVERIFY(Affiche(f) != avant);
    // Never written while the change is made.
    QCOMPARE(Fichiers(f), QStringList());

    QTRY_COMPARE_WITH_TIMEOUT(Fichiers(f).size(), 1, DelaiEcriture);
    // Waiting for the file to exist is not enough; this also waits until its contents decode.
    QTRY_VERIFY_WITH_TIMEOUT(Lire(f, Fichiers(f).first()), DelaiEcriture);
    const std::optional<Recuperation::Laisse> ecrit = Lire(f, Fichiers(f).first());
    QCOMPARE(ecrit->travail, Affiche(f));
    // The time stamp is in UTC, and this only checks that it is within a minute of now.
    QVERIFY(qAbs(ecrit->horodatage.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestTravailRecupere::workLeftBehindIsOffered_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("repris");
    QTest::addColumn<bool>("gardePourPlusTard");
    QTest::newRow("Oui restores") << int(mrYes) << true << false;
    QTest::newRow("Non removes") << int(mrNo) << false << false;
    // mrNone stands for the box being closed without either button.
    QTest::newRow("closed box keeps it") << int(mrNone) << false << true;
}

void TestTravailRecupere::workLeftBehindIsOffered()
{
    QFETCH(int, reponse);
    QFETCH(bool, repris);
    QFETCH(bool, gardePourPlusTard);

    CarrixFixture f;
    Recuperation::Travail laisse{CasesGrille(4, 3), QStringLiteral("HORIZONTALEMENT:\nA- Sel."),
                                 QStringLiteral("fenêtre")};
    laisse.cases.FixerCase(1, 1, QStringLiteral("S"));
    laisse.cases.FixerCase(2, 1, CaseNoire);
    laisse.cases.FixerCase(4, 3, QStringLiteral(" "));
    // Local time, because the message shows the day and the hour as the user's clock gives them.
    const QDateTime quand(QDate(2026, 12, 14), QTime(22, 30), Qt::LocalTime);
    LaisserDeMort(f.Path(QStringLiteral("etat/carrix")), laisse, quand);
    f.Driver().AnswerMessage(reponse);
    qputenv("XDG_STATE_HOME", f.Path(QStringLiteral("etat")).toUtf8());
    f.Start();
    const Recuperation::Travail demarrage = Affiche(f);
    // The windows are recorded before recovery starts, so a refused offer can be checked against
    // them.
    f.Form1()->Reprise->DemarrerRecuperation();

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("message")});
    QCOMPARE(f.Driver().Log()[0].text,
             QStringLiteral("Reprendre le travail non enregistré de la grille sans nom, 4 × 3, du 14/12/2026 à 22:30 ?"));
    // The box offers only Oui and Non.
    QCOMPARE(f.Driver().Log()[0].options, mbYes | mbNo);
    QCOMPARE(Affiche(f), repris ? laisse : demarrage);
    if (!repris) {
        // Non deletes the file. A closed box leaves it, so it can be offered again.
        QCOMPARE(Fichiers(f), gardePourPlusTard ? QStringList{QStringLiteral("1-1.recuperation")} : QStringList());
        return;
    }
    TForm1 *form = f.Form1();
    QCOMPARE(form->Hor->Text(), QStringLiteral("4"));
    QCOMPARE(form->Ver->Text(), QStringLiteral("3"));
    // The header grids follow the restored 4 × 3 grid. Grille2 gets 5 columns (4 plus the header)
    // numbered up to "4", and Grille3 gets 4 rows, the last labelled "C".
    QCOMPARE(form->Grille2->ColCount(), 5);
    QCOMPARE(form->Grille2->Cell(4, 0), QStringLiteral("4"));
    QCOMPARE(form->Grille3->RowCount(), 4);
    QCOMPARE(form->Grille3->Cell(0, 3).trimmed(), QStringLiteral("C"));
    // The work taken back is at once this copy's own, kept in its own file.
    const QStringList fichiers = Fichiers(f);
    QCOMPARE(fichiers.size(), 1);
    // The dead copy's file is gone, and its work now sits under this copy's own name.
    QVERIFY(fichiers.first() != QStringLiteral("1-1.recuperation"));
    QCOMPARE(Lire(f, fichiers.first())->travail, laisse);
    // One step: undone, the grid and the clues of the start come back together.
    form->Annulations->undo();
    QCOMPARE(Affiche(f).cases, demarrage.cases);
    QCOMPARE(Affiche(f).definitions, demarrage.definitions);
}

void TestTravailRecupere::closeKeepsOnlyUnsavedWork_data()
{
    QTest::addColumn<Action>("travail");
    QTest::addColumn<bool>("garde");
    QTest::newRow("nothing changed") << Action([](CarrixFixture &) {}) << false;
    QTest::newRow("saved after typing") << Action([](CarrixFixture &f) {
        Taper(f, QStringLiteral("ab"));
        // Waits for a write, so the save must then remove an existing recovery file.
        QTRY_COMPARE_WITH_TIMEOUT(Fichiers(f).size(), 1, DelaiEcriture);
        Enregistrer(f);
    }) << false;
    QTest::newRow("typed back as it was saved") << Action([](CarrixFixture &f) {
        Taper(f, QStringLiteral("ab"));
        Enregistrer(f);
        Taper(f, QStringLiteral("x"));
        // Typing "x" and then "a" at (2,1) returns the grid to what was saved, so nothing counts
        // as unsaved.
        Taper(f, QStringLiteral("a"));
    }) << false;
    QTest::newRow("grid saved, clues not") << Action([](CarrixFixture &f) {
        QTest::keyClicks(f.Form1()->Memo, QStringLiteral("Île"));
        // Only the grid file's answer is queued, so the typed clues stay unsaved and the file must
        // be kept.
        f.Driver().AnswerFile(QStringLiteral("Mots1.Txt"));
        QTest::mouseClick(f.Form1()->Sauver, Qt::LeftButton);
    }) << true;
    QTest::newRow("typed after the last write") << Action([](CarrixFixture &f) {
        Taper(f, QStringLiteral("ab"));
        QTRY_COMPARE_WITH_TIMEOUT(Fichiers(f).size(), 1, DelaiEcriture);
        // "c" is typed before its delayed write, so closing must write the file at once.
        Taper(f, QStringLiteral("c"));
    }) << true;
}

void TestTravailRecupere::closeKeepsOnlyUnsavedWork()
{
    QFETCH(Action, travail);
    QFETCH(bool, garde);
    CarrixFixture f;
    Demarrer(f);
    travail(f);
    // Stands in for the close. No message box may appear.
    f.Form1()->Reprise->TerminerRecuperation();
    QCOMPARE(f.Driver().Kinds().count(QStringLiteral("message")), 0);
    if (!garde) {
        QCOMPARE(Fichiers(f), QStringList());
        return;
    }
    // Up to date at once, with the last change made.
    QCOMPARE(Fichiers(f).size(), 1);
    // The file must already hold the last change, without waiting for any delay.
    QCOMPARE(Lire(f, Fichiers(f).first())->travail, Affiche(f));
}

void TestTravailRecupere::restoredWorkKeepsItsFiles()
{
    CarrixFixture f;
    Recuperation::Travail laisse{CasesGrille(3, 2), QStringLiteral("HORIZONTALEMENT:\nA- Sel."), QStringLiteral("fenêtre"),
                                 f.Path(QStringLiteral("grille13.txt")), f.Path(QStringLiteral("defs13.txt"))};
    laisse.cases.FixerCase(1, 1, QStringLiteral("S"));
    LaisserDeMort(Dossier(f), laisse, QDateTime(QDate(2026, 12, 14), QTime(22, 30), Qt::LocalTime));
    f.Driver().AnswerMessage(mrYes);
    Demarrer(f);
    QCOMPARE(f.Driver().Log()[0].text,
             QStringLiteral("Reprendre le travail non enregistré de la grille grille13.txt, 3 × 2, du 14/12/2026 à 22:30 ?"));
    TForm1 *form = f.Form1();
    QCOMPARE(form->LabelFichier->text(), QStringLiteral("grille13.txt"));

    // Saved where it was going, with no dialog.
    f.Driver().ClearLog();
    // Ctrl+S saves to both remembered paths without opening a dialog.
    QTest::keyClick(form->Grille, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.Driver().Kinds(), QStringList());
    QVERIFY(f.ReadFile(QStringLiteral("grille13.txt")).startsWith("S"));
    // The clues are written with CR LF breaks and no break after the last line.
    QVERIFY(f.ReadFile(QStringLiteral("defs13.txt")).endsWith("HORIZONTALEMENT:\r\nA- Sel."));
    form->Reprise->TerminerRecuperation();
    // Everything was saved before the close, so no recovery file is left.
    QCOMPARE(Fichiers(f), QStringList());
}

// Work that cannot be kept is said in the header band, never in a box that stops the work: from
// the start when there is no folder for it, at the first write that fails otherwise; a later
// write that succeeds takes the notice away.
void TestTravailRecupere::failureShownInTheHeader()
{
    // One window at a time: the fixture's forms are the program's globals.
    {
        CarrixFixture f;
        // A plain file named "etat" stands where the recovery folder should be, so the folder
        // cannot be made.
        f.WriteFile(QStringLiteral("etat"), "un fichier");
        Demarrer(f);
        QLabel *avis = f.Form1()->Reprise->AvisRecuperation;
        QVERIFY(avis->isVisibleTo(f.Form1()));
        // The notice takes the place of the file label in the header band.
        QVERIFY(!f.Form1()->LabelFichier->isVisibleTo(f.Form1()));
        QCOMPARE(avis->toolTip(), QStringLiteral("Le travail non enregistré n'est pas gardé en cas d'arrêt : \"%1\" est un "
                                                 "fichier, pas un dossier").arg(f.Path(QStringLiteral("etat"))));
        QCOMPARE(avis->text(), avis->toolTip());
        QCOMPARE(avis->parentWidget(), f.Form1()->PEntete);
        Taper(f, QStringLiteral("a"));
        // Waits past the two-second write delay. The notice must still be shown, and no box may
        // have opened.
        QTest::qWait(2500);
        QVERIFY(avis->isVisibleTo(f.Form1()));
        QCOMPARE(f.Driver().Log().size(), 0);
    }
    {
        CarrixFixture g;
        Demarrer(g);
        QLabel *avis = g.Form1()->Reprise->AvisRecuperation;
        QVERIFY(!avis->isVisibleTo(g.Form1()));
        rlimit limite {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        const rlimit ancienne = limite;
        // A 10-byte limit on file size makes the recovery write fail. The scope guard restores the
        // old limit on any exit.
        limite.rlim_cur = 10;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        const auto remettre = qScopeGuard([&] { ::setrlimit(RLIMIT_FSIZE, &ancienne); });
        Taper(g, QStringLiteral("a"));
        QTRY_VERIFY_WITH_TIMEOUT(avis->isVisibleTo(g.Form1()), DelaiEcriture);
        // Restored before the next change, so that the next write can succeed.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &ancienne), 0);
        QVERIFY2(avis->toolTip().endsWith(u"Le fichier est trop volumineux"), qPrintable(avis->toolTip()));
        QCOMPARE(g.Driver().Log().size(), 0);
        Taper(g, QStringLiteral("b"));
        QTRY_VERIFY_WITH_TIMEOUT(!avis->isVisibleTo(g.Form1()), DelaiEcriture);
        // The successful write hides the notice and leaves exactly one file.
        QCOMPARE(Fichiers(g).size(), 1);
    }
}

// A recovery holding clues past the editors' rule (a 30 MB line) comes back within it, and says so.
void TestTravailRecupere::longCluesComeBackWithinTheRule()
{
    CarrixFixture f;
    Recuperation::Travail travail;
    travail.cases = CasesGrille(3, 2);
    // This makes one line of 3 + 4 × 50000 = 200003 characters, well over the 10000 limit.
    travail.definitions = QStringLiteral("A- ") + QStringLiteral("Île ").repeated(50000);
    // 20001 characters with no space, so the text can only be cut by length.
    travail.definitionsFenetre = QString(20001, u'x');
    LaisserDeMort(Dossier(f), travail, QDateTime::currentDateTimeUtc());
    f.Driver().AnswerMessage(mrYes);
    Demarrer(f);
    // Two messages: the offer, then the notice about the cut line.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "message"}));
    QCOMPARE(f.Driver().Log()[1].text,
             QStringLiteral("Travail repris. La ligne 1 dépassait 10\u202F000 caractères : elle est coupée en lignes plus "
                            "courtes, entre deux mots."));
    // An empty result means that no line is over the limit any more.
    QCOMPARE(DepassementDefinitions(f.Form1()->Memo->Text()), QString());
    // Cuts fall only at spaces: turning the breaks back into spaces gives the original text.
    QVERIFY(f.Form1()->Memo->Text().replace(u'\n', u' ') == travail.definitions);
    // With no space to cut at, the line is cut every 10000 characters: 10000, 10000, then 1.
    QCOMPARE(f.Form2()->Memo->Text(), QString(10000, u'x') + u'\n' + QString(10000, u'x') + u'\n' + u'x');
}

QTEST_MAIN(TestTravailRecupere)
#include "tst_travailrecupere.moc"
