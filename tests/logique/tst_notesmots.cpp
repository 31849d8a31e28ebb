// The scores read back from notes.txt: lookups, lines to skip, a missing or unreadable file.
#include "core/Exception.h"
#include "dictionary/NotesMots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestNotesMots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void note_data();
    void note();
    void missingFileGivesNoScores();
    void unreadableFileIsAnError();
};

void TestNotesMots::note_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("attendu");

    // Four lines of the form WORD;score, listed in alphabetical order, where MAIS is a prefix of
    // MAISON. The next rows look up words at the start, at the end and between two entries of this
    // list.
    const QByteArray liste("OR;85\nMAIS;60\nMAISON;91\nZOO;70\n");
    QTest::newRow("first line") << liste << QByteArray("OR") << 85;
    QTest::newRow("last line") << liste << QByteArray("ZOO") << 70;
    QTest::newRow("a word and a longer one") << liste << QByteArray("MAIS") << 60;
    // MAISO sorts between MAIS and MAISON but matches neither, so the lookup must return -1 rather
    // than the score of a near neighbour.
    QTest::newRow("absent between two") << liste << QByteArray("MAISO") << -1;
    QTest::newRow("absent after all") << liste << QByteArray("ZZZ") << -1;
    QTest::newRow("empty word") << liste << QByteArray() << -1;
    // The lookup must find MAIS even when the lines are not sorted, so it cannot rely on the
    // file's order.
    QTest::newRow("lines out of order") << QByteArray("ZOO;70\nOR;85\nMAIS;60\n") << QByteArray("MAIS") << 60;
    // The CR before LF is dropped from the score, and a last line without a newline is still read.
    // A score of 0 is valid and is distinct from the -1 meaning absent.
    QTest::newRow("CR LF, no end of line") << QByteArray("OR;85\r\nZOO;0") << QByteArray("ZOO") << 0;
    QTest::newRow("CR before LF") << QByteArray("OR;85\r\nZOO;0") << QByteArray("OR") << 85;
    // For duplicates, the first valid line wins. The next row shows that a line whose score is not
    // a number does not count as that first line: OR;abc is skipped and OR;12 gives 12.
    QTest::newRow("first of two lines counts") << QByteArray("OR;85\nOR;10\n") << QByteArray("OR") << 85;
    QTest::newRow("bad line skipped, next read") << QByteArray("OR;abc\nOR;12\n") << QByteArray("OR") << 12;
    // Valid scores run from 0 to 100 inclusive. The rows for 101, -5 and an empty score all give
    // -1, and row 297 accepts exactly 100.
    QTest::newRow("note over 100") << QByteArray("OR;101\n") << QByteArray("OR") << -1;
    QTest::newRow("negative note") << QByteArray("OR;-5\n") << QByteArray("OR") << -1;
    QTest::newRow("no note") << QByteArray("OR;\n") << QByteArray("OR") << -1;
    // Without a semicolon the line holds no entry, so even the whole line taken as a word is not
    // found.
    QTest::newRow("no separator") << QByteArray("OR 85\n") << QByteArray("OR 85") << -1;
    // A line with an empty word is skipped and the reading goes on, so the OR on the following
    // line is found.
    QTest::newRow("no word") << QByteArray(";85\nOR;3\n") << QByteArray("OR") << 3;
    QTest::newRow("note 100") << QByteArray("OR;100\n") << QByteArray("OR") << 100;
}

void TestNotesMots::note()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, mot);
    QFETCH(int, attendu);
    NotesMots notes;
    notes.Lire(texte);
    QCOMPARE(notes.Note(mot), attendu);
}

void TestNotesMots::missingFileGivesNoScores()
{
    QTemporaryDir dossier;
    NotesMots notes;
    // The scores read from text beforehand must not survive loading a file that does not exist.
    // Nombre drops to 0 and OR becomes absent.
    notes.Lire("OR;85\n");
    notes.Charger(dossier.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(notes.Nombre(), 0);
    QCOMPARE(notes.Note("OR"), -1);

    QFile fichier(dossier.filePath(QStringLiteral("notes.txt")));
    // 13 is the exact byte length of the two lines, so a short write fails the test here rather
    // than later.
    QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write("OR;85\nZOO;70\n") == 13);
    fichier.close();
    notes.Charger(fichier.fileName());
    QCOMPARE(notes.Nombre(), 2);
    QCOMPARE(notes.Note("ZOO"), 70);
}

void TestNotesMots::unreadableFileIsAnError()
{
    QTemporaryDir dossier;
    // A folder named notes.txt exists but cannot be read as a file. Unlike the missing file above,
    // Charger must throw an Exception for it.
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("notes.txt")));
    NotesMots notes;
    QVERIFY_THROWS_EXCEPTION(Exception, notes.Charger(dossier.filePath(QStringLiteral("notes.txt"))));
}

QTEST_APPLESS_MAIN(TestNotesMots)
#include "tst_notesmots.moc"
