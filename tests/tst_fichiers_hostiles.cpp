// Files no one should give the program, given anyway: very large, binary, absurd counts, half
// characters. Each load ends in a French error that leaves everything as it was, or in a sound
// load; never in a crash, a hang or memory beyond bounds. The word check still works over
// lists that are very large or binary.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"
#include "TubeNomme.h"

#include "app/Unit1.h"
#include "dictionary/ListesMots.h"
#include "files/FormatGrille.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "platform/Edit.h"
#include "platform/ListeEdit.h"
#include "platform/Memo.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"
#include "core/TexteFichier.h"
#include "platform/ToolBar.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <memory>
#include <sys/resource.h>

namespace {

// Tests that loading hostile files as a grid, as clues or as word lists ends either in one exact
// French error with the form unchanged or in a sound load whose result is checked against an
// independent reading. Each grid or clue case writes the bytes to a file, queues the path as the
// scripted dialog's answer, clicks the load button inside a Garde, and then branches on the
// driver's logged kinds. Error runs compare snapshots taken before the click. Sound runs rebuild
// the expected content with FormatGrille::Lire, DecoderTexte and AjusterDefinitions. Special files
// such as a named pipe or /dev/zero must be refused within two seconds, before anything is read.
constexpr qsizetype Mo = 1024 * 1024;

// Random bytes, NULs among them, the same at every run.
QByteArray Binaire(qsizetype taille, quint32 graine)
{
    // A fixed seed gives the same bytes on every run, so a failing row can be replayed exactly.
    QRandomGenerator hasard(graine);
    QByteArray octets(taille, Qt::Uninitialized);
    for (char &c : octets)
        c = char(hasard.bounded(256));
    // Every 97th byte is forced to NUL (indices 0, 97, 194, …), so embedded NULs are certain
    // rather than left to chance.
    for (qsizetype i = 0; i < taille; i += 97)
        octets[i] = '\0';
    return octets;
}

// Builds UTF-16 little-endian bytes that end in half a character. The FF FE byte order mark comes
// first, then each character low byte first. A lone trailing 'X' makes the byte count odd, so the
// last code unit is incomplete.
QByteArray Utf16Impair(const QString &texte)
{
    QByteArray octets = "\xFF\xFE";
    for (QChar c : texte)
        octets += char(c.unicode() & 0xFF), octets += char(c.unicode() >> 8);
    return octets + 'X';
}

// The largest resident size so far, in bytes.
qint64 MemoireMaximale()
{
    // The struct is zero-initialised so its fields hold zero and not garbage even if the call
    // fails.
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is treated as kilobytes, hence the factor 1024 to get bytes.
    return qint64(usage.ru_maxrss) * 1024;
}

// Hang and memory detector around one operation: generous bounds, far beyond what any sound
// run needs, so that only a runaway trips them.
class Garde
{
public:
    // Records the peak resident size at construction. Because the peak never falls, Depassement
    // measures how much the peak rose during the guarded operation.
    Garde() : m_memoire(MemoireMaximale()) { m_chrono.start(); }
    QString Depassement() const
    {
        // A 20000 ms bound and a 1024 MB growth bound. A non-empty result names whichever bound
        // was crossed first, and the time is checked first.
        if (m_chrono.elapsed() > 20000)
            return QStringLiteral("took %1 ms").arg(m_chrono.elapsed());
        const qint64 croissance = MemoireMaximale() - m_memoire;
        if (croissance > 1024 * Mo)
            return QStringLiteral("grew by %1 MB").arg(croissance / Mo);
        return {};
    }

private:
    QElapsedTimer m_chrono;
    qint64 m_memoire;
};

// Fragments of the load errors, matched with contains. A whole message never has to be rebuilt to
// be recognised, and a path or a value in the middle does not matter.
const QStringList MessagesDeChargement = {
    QStringLiteral("Impossible d'ouvrir le fichier \""),
    QStringLiteral("Ce fichier ne contient pas de grille"),
    QStringLiteral("' n'est pas une valeur entière correcte."),
    QStringLiteral("Nombre de colonnes impossible"),
    QStringLiteral("Nombre de lignes impossible"),
};

// True when the text contains any of the fragments. This is how a "?" expectation accepts any of
// the load's clear refusals.
bool MessageClair(const QString &texte)
{
    return std::any_of(MessagesDeChargement.cbegin(), MessagesDeChargement.cend(),
                       [&](const QString &debut) { return texte.contains(debut); });
}

// Snapshot of the form's grid state. The first line holds the counts and the Hor and Ver texts.
// Each later line joins one row's playable cells with '|', starting from row 1 and column 1
// because row 0 and column 0 are the fixed ones. Two snapshots compare equal only when nothing
// visible changed.
QStringList Grille(const TForm1 *form)
{
    QStringList etat = {QStringLiteral("%1 x %2, Hor '%3' Ver '%4'")
                            .arg(form->Grille->ColCount()).arg(form->Grille->RowCount())
                            .arg(form->Hor->Text(), form->Ver->Text())};
    for (int row = 1; row < form->Grille->RowCount(); ++row) {
        QString ligne;
        for (int col = 1; col < form->Grille->ColCount(); ++col)
            ligne += form->Grille->Cell(col, row) + u'|';
        etat << ligne;
    }
    return etat;
}

// Substitutes the file path only when the expected text still has a placeholder. For example,
// tropGrand gets the path, while the row for a count of 2000000000 has no '%' and is compared as
// written.
QString Message(const QString &modele, const QString &chemin)
{
    return modele.contains(u'%') ? modele.arg(chemin) : modele;
}

} // namespace

class TestFichiersHostiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The grid test and the clue test share the same hostile files, each reading its own
    // expectation column.
    void asGridFile_data() { FichiersHostiles(); }
    void asGridFile();
    void asDefinitionsFile_data() { FichiersHostiles(); }
    void asDefinitionsFile();
    void wordListsAtStartUp_data();
    void wordListsAtStartUp();
    void specialFilesRefusedAtOnce_data();
    void specialFilesRefusedAtOnce();

private:
    static void FichiersHostiles();
};

// Builds the shared rows: the file bytes plus one expectation for the grid load and one for the
// clue load.
void TestFichiersHostiles::FichiersHostiles()
{
    // Expected of each load: a message, "" for a sound load, "?" for either a sound load or one
    // of the load's clear messages.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("definitions");
    const QString tropGrand = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier est trop volumineux.");
    const QString entier = QStringLiteral("'%1' n'est pas une valeur entière correcte.");
    // 50 MiB of 'A' followed by valid counts. Only the size can make the load refuse, and both
    // loads are expected to refuse with the too-large message.
    QByteArray grand(50 * Mo, 'A');
    grand += "\r\n46\r\n27";
    QTest::newRow("50 MB") << grand << tropGrand << tropGrand;
    QTest::newRow("binary") << Binaire(60000, 1) << "?" << "";
    // Garbage in the first line followed by valid counts still gives a sound grid load. The first
    // line's content alone never decides a refusal.
    QTest::newRow("binary first line") << Binaire(60000, 2) + "\r\n46\r\n27" << "" << "";
    // The file gives 2000000000, but the message shows 1999999999, one less. This matches the
    // sound-load check further down, where Hor shows ColCount − 1.
    QTest::newRow("count of 2000000000")
        << QByteArray("ABCD\r\n2000000000\r\n2000000000")
        << "Nombre de colonnes impossible : 1999999999. La grille peut avoir de 1 à 200 colonnes." << "";
    QTest::newRow("utf-16, odd number of bytes") << Utf16Impair(QStringLiteral("AB\r\n3\r\n2"))
                                                 << entier.arg(QStringLiteral("2\uFFFD")) << "";
    // Here the odd byte comes after the line break, so it forms its own line, and that line is
    // what fails as an integer.
    QTest::newRow("utf-16, odd byte after the counts") << Utf16Impair(QStringLiteral("AB\r\n3\r\n2\r\n"))
                                                       << entier.arg(QStringLiteral("\uFFFD")) << "";
    // The clue text's rule: lines the editors can lay out at every keystroke, a text far beyond any
    // grid's clues; a file of short lines past the bytes such a text can take is not even read.
    QTest::newRow("longest clue line") << QByteArray(LigneMaximaleDefinitions, 'A') << "?" << "";
    // A line too long is broken, and the load says so: the rest of the file is the user's too.
    QTest::newRow("clue line one byte longer")
        << QByteArray(LigneMaximaleDefinitions + 1, 'A') << "?"
        << QStringLiteral("Définitions chargées. La ligne 1 dépassait 10\u202F000 caractères : elle est coupée en lignes "
                          "plus courtes, entre deux mots sauf là où aucune espace ne le permettait.");
    // Each line is 9 letters plus CRLF, 11 bytes. Repeating it TailleMaximaleDefinitions / 11 + 1
    // times gives (T/11 + 1) × 11 bytes, which always exceeds T, so the size check refuses the
    // file even though every line is short.
    QTest::newRow("too many short lines")
        << QByteArray("ABCDEFGHI\r\n").repeated(TailleMaximaleDefinitions / 11 + 1) << tropGrand << tropGrand;
}

void TestFichiersHostiles::asGridFile()
{
    // Only the grid expectation is fetched; the clue column is used by asDefinitionsFile.
    QFETCH(QByteArray, fichier);
    QFETCH(QString, grille);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm1 *form = f.Form1();
    // A mark in a playable cell, so the unchanged-state check would catch a partial load.
    form->Grille->SetCell(1, 1, QStringLiteral("K"));
    const QStringList avant = Grille(form);
    f.WriteFile(QStringLiteral("Mots1.txt"), fichier);
    f.Driver().AnswerFile(f.Path(QStringLiteral("Mots1.txt")));
    // Queues a cancel after the path. On a sound grid load the driver logs a second "open" after
    // the first.
    f.Driver().CancelFile();

    // The guard is created after the setup, so only the click's time and memory count.
    const Garde garde;
    QTest::mouseClick(form->Charger, Qt::LeftButton);
    QVERIFY2(garde.Depassement().isEmpty(), qPrintable(garde.Depassement()));

    // An "open" followed by an "error" is the refusal branch. The error text is the second log
    // entry.
    if (f.Driver().Kinds() == QStringList{QStringLiteral("open"), QStringLiteral("error")}) {
        const QString texte = f.Driver().Log()[1].text;
        // With "?", any clear load message is accepted. Otherwise the text must match exactly once
        // the path is filled in.
        QVERIFY2(grille == u"?" ? MessageClair(texte) : texte == Message(grille, f.Path(QStringLiteral("Mots1.txt"))),
                 qPrintable(texte));
        QCOMPARE(Grille(form), avant);
        return;
    }
    // Loaded: the grid holds what the file gives, a character in every cell.
    QVERIFY2(grille.isEmpty() || grille == u"?", qPrintable(f.Driver().Kinds().join(u' ')));
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("open")}));
    // The expected grid comes from reading the same decoded text directly, so the check does not
    // depend on the form's own load code.
    const FormatGrille lu = FormatGrille::Lire(DecoderTexte(fichier).texte);
    QCOMPARE(form->Grille->ColCount(), lu.ColCount);
    QCOMPARE(form->Grille->RowCount(), lu.RowCount);
    // Hor and Ver show the playable counts, one less than the grid's counts, which include the
    // fixed column and row.
    QCOMPARE(form->Hor->Text(), QString::number(lu.ColCount - 1));
    QCOMPARE(form->Ver->Text(), QString::number(lu.RowCount - 1));
    for (int row = 1; row < lu.RowCount; ++row)
        for (int col = 1; col < lu.ColCount; ++col)
            QCOMPARE(form->Grille->Cell(col, row), lu.Case(col, row));
}

void TestFichiersHostiles::asDefinitionsFile()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, definitions);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm1 *form = f.Form1();
    // Distinct texts in the two editors, so any write on either one, even a partial one, shows up.
    f.Form2()->Memo->SetText(QStringLiteral("fenêtre"));
    form->Memo->SetText(QStringLiteral("mes définitions"));
    f.WriteFile(QStringLiteral("Defs1.txt"), fichier);
    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs1.txt")));

    const Garde garde;
    QTest::mouseClick(form->ToolButton2, Qt::LeftButton);
    QVERIFY2(garde.Depassement().isEmpty(), qPrintable(garde.Depassement()));

    if (f.Driver().Kinds() == QStringList{QStringLiteral("open"), QStringLiteral("error")}) {
        // Clue refusals are always exact, with no "?" case, and both editors must keep their
        // earlier text.
        QCOMPARE(f.Driver().Log()[1].text, Message(definitions, f.Path(QStringLiteral("Defs1.txt"))));
        QCOMPARE(form->Memo->Text(), QStringLiteral("mes définitions"));
        QCOMPARE(f.Form2()->Memo->Text(), QStringLiteral("fenêtre"));
        return;
    }
    // Loaded: both editors hold the text as read, within the editors' rule (saying so when that
    // broke a line), and save it back as they hold it.
    QVERIFY2(definitions.isEmpty() || definitions.startsWith(u"Définitions chargées."),
             qPrintable(f.Driver().Kinds().join(u' ')));
    // An empty expectation means a silent load with only the "open" logged. A non-empty one means
    // a load that also broke a line and said so in a message.
    if (definitions.isEmpty()) {
        QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("open")});
    } else {
        QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("message")}));
        QCOMPARE(f.Driver().Log()[1].text, definitions);
    }
    // Cleared so that the save's own dialog is not mixed with the load's log.
    f.Driver().ClearLog();
    // The expected editor text is the decoded file after AjusterDefinitions. Only its texte field
    // is compared.
    const TexteLu lu{AjusterDefinitions(DecoderTexte(fichier).texte).texte, Encodage::Ansi};
    QVERIFY(form->Memo->Text() == lu.texte);
    QVERIFY(f.Form2()->Memo->Text() == lu.texte);
    f.Driver().AnswerFile(f.Path(QStringLiteral("Defs2.txt")));
    QTest::mouseClick(form->ToolButton3, Qt::LeftButton);
    // Saving to a second file and decoding it must give back exactly what the editors hold, broken
    // lines included.
    QVERIFY(DecoderTexte(f.ReadFile(QStringLiteral("Defs2.txt"))).texte == lu.texte);
}

void TestFichiersHostiles::wordListsAtStartUp_data()
{
    QTest::addColumn<QByteArray>("liste");
    // ESSAI is five letters, like the ESSAY it replaces, so replace never changes the length. The
    // recorded size is therefore the offset where the appended ESSAI starts.
    QTest::addColumn<qsizetype>("position");  // of the first ESSAI in the list
    QByteArray mots;
    QRandomGenerator hasard(3);
    mots.reserve(50 * Mo);
    // Random five-letter words with CRLF endings until 50 MiB is reached.
    while (mots.size() < 50 * Mo) {
        for (int i = 0; i < 5; ++i)
            mots += char('A' + hasard.bounded(26));
        mots += "\r\n";
    }
    // Removes every chance ESSAI, so the one appended afterwards is the first and only one.
    mots.replace("ESSAI", "ESSAY");
    QTest::newRow("50 MB of words") << mots + "ESSAI\r\n" << mots.size();
    // 50 MiB with no line break at all. Each "ABRIS " is 6 bytes, and ESSAI is appended with no
    // separator from the list's last line.
    QByteArray ligne = QByteArray("ABRIS ").repeated(50 * Mo / 6);
    QTest::newRow("50 MB on one line") << ligne + "ESSAI" << ligne.size();
    QByteArray binaire = Binaire(50 * Mo, 4).replace("ESSAI", "ESSAY");
    QTest::newRow("binary") << binaire + "ESSAI" << binaire.size();
}

void TestFichiersHostiles::wordListsAtStartUp()
{
    QFETCH(QByteArray, liste);
    QFETCH(qsizetype, position);
    CarrixFixture f;
    // The list is written as the five-letter list, the one that ESSAI (five letters) is checked
    // against.
    f.WriteLists({{5, liste}});
    // Started before CreateForms, so loading the huge list at start-up is inside the time and
    // memory bounds.
    const Garde garde;
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    form->Edit3->SetText(QStringLiteral("ESSAI"));
    form->Verif->click();
    QCOMPARE(form->Edit1->Text(), QStringLiteral("Ce Mot existe bien!!!"));
    // The match's offset in the working list must equal the recorded position, so the search found
    // the appended word at the very end and not an earlier one.
    QCOMPARE(form->RichEdit2->SelStart(), position);
    QCOMPARE(form->RichEdit1->AnsiText(), QByteArray("ESSAI\r\n"));
    // The working list drawn with its selection at the far end of the list.
    form->RichEdit2->grab();
    form->Routine->click();
    QCOMPARE(form->Edit1->Text(), QStringLiteral("Ce Mot n'existe pas!!!"));
    // Compared as raw bytes: the large or binary list must come back byte for byte.
    QVERIFY(form->RichEdit1->AnsiText() == liste);
    form->RichEdit1->grab();
    QVERIFY2(garde.Depassement().isEmpty(), qPrintable(garde.Depassement()));
}

void TestFichiersHostiles::specialFilesRefusedAtOnce_data()
{
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("genre");
    // Three uses times two kinds of special file gives six rows.
    for (const char *usage : {"grid", "clues", "word list"})
        for (const char *genre : {"named pipe", "/dev/zero"})
            QTest::addRow("%s, %s", usage, genre) << QString::fromLatin1(usage) << QString::fromLatin1(genre);
}

void TestFichiersHostiles::specialFilesRefusedAtOnce()
{
    QFETCH(QString, usage);
    QFETCH(QString, genre);
    CarrixFixture f;
    f.WriteLists();
    // As a word list, the special file takes the five-letter list's own name, so start-up opens
    // it. The other uses get it through the file dialog.
    const QString nom = usage == u"word list" ? NomListeMots(5) : QStringLiteral("special.txt");
    // Clears the name so a pipe or link can take its place.
    QFile::remove(f.Path(nom));
    // Held until the end of the test, so the pipe exists for the whole load attempt.
    std::unique_ptr<TubeNomme> tube;
    if (genre == u"named pipe")
        tube = std::make_unique<TubeNomme>(f.Path(nom));
    else
        QVERIFY(QFile::link(genre, f.Path(nom)));
    // Timed from before start-up, because a word list is read while the forms are created.
    QElapsedTimer chrono;
    chrono.start();
    f.CreateForms();
    if (usage == u"word list") {
        // A special word list gives only one error at start-up, with no dialog.
        QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
    } else {
        TForm1 *form = f.Form1();
        form->Memo->SetText(QStringLiteral("mes définitions"));
        // Snapshots taken before the click, to show the refusal changed neither the grid nor the
        // clues.
        const QStringList avant = Grille(form);
        f.Driver().AnswerFile(f.Path(nom));
        // The two branches of the conditional have different pointer types, so both are brought to
        // QWidget *.
        QTest::mouseClick(usage == u"grid" ? static_cast<QWidget *>(form->Charger) : form->ToolButton2, Qt::LeftButton);
        QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("open"), QStringLiteral("error")}));
        QCOMPARE(Grille(form), avant);
        QCOMPARE(form->Memo->Text(), QStringLiteral("mes définitions"));
    }
    QCOMPARE(f.Driver().Log().constLast().text,
             QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Ce n'est pas un fichier ordinaire.").arg(f.Path(nom)));
    // Reading a pipe or /dev/zero could block or never end. Under 2000 ms shows the file was
    // refused from its kind, before any read.
    QVERIFY2(chrono.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(chrono.elapsed())));
}

QTEST_MAIN(TestFichiersHostiles)
#include "tst_fichiers_hostiles.moc"
