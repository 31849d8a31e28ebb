// The setter's own words: reading the file, setting notes, saving, and importing scored lists.
#include "core/Exception.h"
#include "dictionary/MesMots.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The notes as one comparable text, "MOT=note" in word order.
QString Resume(const QHash<QByteArray, int> &notes)
{
    // QHash iteration order is unspecified, so the lines are sorted before joining to give a
    // stable text to compare.
    QStringList lignes;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        lignes << QString::fromLatin1(it.key()) + u'=' + QString::number(it.value());
    std::sort(lignes.begin(), lignes.end());
    return lignes.join(u' ');
}

bool Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    // Gives true only when the file opened and every byte was written, so the test stops before
    // importing a truncated list.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

class TestMesMots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void read_data();
    void read();
    void malformedLineIsNamed_data();
    void malformedLineIsNamed();
    void setNote_data();
    void setNote();
    void savedFileReadsBack();
    void fileLivesOutsideTheLists();
    void import_data();
    void import();
    void malformedImportMergesNothing();
};

void TestMesMots::initTestCase()
{
    // Test mode points QStandardPaths at a separate test location, so CheminParDefaut is checked
    // there rather than in the user's real folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMesMots::read_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("attendu");

    // One "mot;note" line per word; an empty file gives no notes and no error.
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("words and a ban") << QByteArray("ISBA;90\nZZZ;0\n") << QStringLiteral("ISBA=90 ZZZ=0");
    // A UTF-8 byte order mark, CR LF line ends and a missing last line end are all accepted.
    QTest::newRow("CR LF, mark, no last end of line")
        << QByteArray("\xEF\xBB\xBFORLE;80\r\nANE;75") << QStringLiteral("ANE=75 ORLE=80");
    // Words are folded the way the lists are: accents removed, capitals, and the œ ligature spelt
    // out as OE.
    QTest::newRow("accents and lower case folded as the lists")
        << QByteArray("île;60\nœuvre;70\nÊtre;100\n") << QStringLiteral("ETRE=100 ILE=60 OEUVRE=70");
    // Blank lines and lines starting with # are skipped, and spaces around the word and the note
    // are trimmed.
    QTest::newRow("blank lines, comments, spaces around fields")
        << QByteArray("# mes mots\n\n  OR ; 12 \n") << QStringLiteral("OR=12");
    // Both lines fold to OR, and the later one replaces the earlier.
    QTest::newRow("last line for a word counts") << QByteArray("OR;12\nor;40\n") << QStringLiteral("OR=40");
    QTest::newRow("hyphen dropped") << QByteArray("porte-clé;55\n") << QStringLiteral("PORTECLE=55");
}

void TestMesMots::read()
{
    QFETCH(QByteArray, texte);
    QFETCH(QString, attendu);
    // The path given to the constructor is not used here: Lire takes the bytes, and its second
    // argument is only the name shown in error messages.
    MesMots mots(QStringLiteral("/nulle/part"));
    mots.Lire(texte, QStringLiteral("mes-mots.txt"));
    QCOMPARE(Resume(mots.Notes()), attendu);
}

void TestMesMots::malformedLineIsNamed_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("raison");

    QTest::newRow("no separator") << QByteArray("OR;1\nMAISON 80\n") << 2 << QStringLiteral("« MAISON 80 »");
    QTest::newRow("no note") << QByteArray("OR;\n") << 1 << QStringLiteral("mot;note");
    QTest::newRow("no word") << QByteArray("OR;1\n\n;80\n") << 3 << QStringLiteral("mot;note");
    QTest::newRow("note not a number") << QByteArray("OR;bien\n") << 1 << QStringLiteral("mot;note");
    // A negative note fails the format check, while 101 passes it and fails the range check, hence
    // the different reasons.
    QTest::newRow("negative note") << QByteArray("OR;-5\n") << 1 << QStringLiteral("mot;note");
    QTest::newRow("note over 100") << QByteArray("OR;101\n") << 1 << QStringLiteral("entre 0 et 100");
    QTest::newRow("digit in the word") << QByteArray("R2D2;50\n") << 1 << QStringLiteral("« R2D2 » n'est pas un mot");
    // The same length bounds as the word index: 2 to 15 letters.
    QTest::newRow("one letter") << QByteArray("A;50\n") << 1 << QStringLiteral("de 2 à 15 lettres");
    QTest::newRow("sixteen letters") << QByteArray("ANTICONSTITUTION;50\n") << 1 << QStringLiteral("de 2 à 15 lettres");
}

void TestMesMots::malformedLineIsNamed()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, ligne);
    QFETCH(QString, raison);
    MesMots mots(QStringLiteral("/nulle/part"));
    mots.Fixer("ORLE", 80);
    try {
        mots.Lire(texte, QStringLiteral("/tmp/mes-mots.txt"));
        QFAIL("no error");
    } catch (const Exception &e) {
        // The message starts with the quoted file name and the line number, then gives the reason.
        QVERIFY2(e.Message().startsWith(QStringLiteral("\"/tmp/mes-mots.txt\", ligne %1 : ").arg(ligne)),
                 qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(raison), qPrintable(e.Message()));
    }
    // A file refused is not half taken: the words held before stay.
    QCOMPARE(Resume(mots.Notes()), QStringLiteral("ORLE=80"));
}

void TestMesMots::setNote_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("new word") << QByteArray("ISBA") << 90 << QStringLiteral("ISBA=90 ORLE=80");
    QTest::newRow("note replaced") << QByteArray("ORLE") << 30 << QStringLiteral("ORLE=30");
    // A note of 0 is kept as an entry, a ban, and does not remove the word.
    QTest::newRow("ban") << QByteArray("ORLE") << 0 << QStringLiteral("ORLE=0");
    QTest::newRow("folded") << QByteArray("thé") << 100 << QStringLiteral("ORLE=80 THE=100");
    // An empty expected text marks the rows where Fixer must throw and leave the notes as they
    // were.
    QTest::newRow("not a word") << QByteArray("A.B") << 50 << QString();
    QTest::newRow("too short") << QByteArray("A") << 50 << QString();
    QTest::newRow("note over 100") << QByteArray("ISBA") << 101 << QString();
    QTest::newRow("negative note") << QByteArray("ISBA") << -1 << QString();
}

void TestMesMots::setNote()
{
    QFETCH(QByteArray, mot);
    QFETCH(int, note);
    QFETCH(QString, attendu);
    MesMots mots(QStringLiteral("/nulle/part"));
    mots.Fixer("ORLE", 80);
    if (attendu.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(Exception, mots.Fixer(mot, note));
        QCOMPARE(Resume(mots.Notes()), QStringLiteral("ORLE=80"));
    } else {
        mots.Fixer(mot, note);
        QCOMPARE(Resume(mots.Notes()), attendu);
    }
}

void TestMesMots::savedFileReadsBack()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("sous/dossier/mes-mots.txt"));
    MesMots mots(chemin);
    // Loading a file that does not exist yet gives an empty list rather than an error.
    mots.Charger();
    QVERIFY(mots.Notes().isEmpty());

    mots.Fixer("ZZZ", 0);
    mots.Fixer("ETRE", 100);
    mots.Fixer("ANE", 75);
    // The parent folders do not exist before this save, yet the file can be read afterwards.
    mots.Enregistrer();
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // Saved sorted by word, one "MOT;note" line each, with LF ends and no byte order mark.
    QCOMPARE(fichier.readAll(), QByteArray("ANE;75\nETRE;100\nZZZ;0\n"));

    MesMots relus(chemin);
    relus.Charger();
    // Reloading the saved file gives the same notes, the ban included.
    QCOMPARE(relus.Notes(), mots.Notes());
}

void TestMesMots::fileLivesOutsideTheLists()
{
    // Under the user's data folder, never under the lists' folder that carrix-bds rewrites.
    const QString chemin = MesMots::CheminParDefaut();
    QVERIFY(chemin.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'));
    QVERIFY(chemin.endsWith(QStringLiteral("/carrix/mes-mots.txt")));
}

void TestMesMots::import_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("attendu");
    // echelle is the scale the list was read on, ajoutes the words new to the setter's file,
    // dejaPresents those it already held, and horsGrille those of a length no grid takes.
    QTest::addColumn<int>("echelle");
    QTest::addColumn<int>("ajoutes");
    QTest::addColumn<int>("dejaPresents");
    QTest::addColumn<int>("horsGrille");

    // The setter's file holds ORLE;80 and ZZZ;0 before each import.
    QTest::newRow("0-100 list merged, own notes win")
        << QByteArray("isba;90\norle;10\nzzz;100\n") << QStringLiteral("ISBA=90 ORLE=80 ZZZ=0") << 100 << 1 << 2 << 0;
    // Notes are brought to 0–100 as note × 100 / scale, rounded: 30 on 60 gives 50, and 1 on 60
    // gives 1.67, stored as 2.
    QTest::newRow("0-60 list rescaled, rounded")
        << QByteArray("MAISON;60\nISBA;30\nBOF;1\n") << QStringLiteral("BOF=2 ISBA=50 MAISON=100 ORLE=80 ZZZ=0") << 60
        << 3 << 0 << 0;
    QTest::newRow("0-50 list") << QByteArray("MAISON;50\nISBA;45\n")
                               << QStringLiteral("ISBA=90 MAISON=100 ORLE=80 ZZZ=0") << 50 << 2 << 0 << 0;
    // A best note of 95 still gives a scale of 100, so the notes are kept as they are.
    QTest::newRow("0-100 list whose best is 95 stays")
        << QByteArray("MAISON;95\nISBA;61\n") << QStringLiteral("ISBA=61 MAISON=95 ORLE=80 ZZZ=0") << 100 << 2 << 0
        << 0;
    // A best note of 1000 gives a scale of 1000 here, so 500 becomes 50.
    QTest::newRow("scale over 100") << QByteArray("MAISON;1000\nISBA;500\n")
                                    << QStringLiteral("ISBA=50 MAISON=100 ORLE=80 ZZZ=0") << 1000 << 2 << 0 << 0;
    // été and ETE fold to the same word and the higher note, 90, is kept, with the word counted
    // once in ajoutes; the spaces inside "À la carte" are dropped.
    QTest::newRow("accents, case, spaces; best of two forms")
        << QByteArray("été;40\nETE;90\nÀ la carte;50\n") << QStringLiteral("ALACARTE=50 ETE=90 ORLE=80 ZZZ=0") << 100
        << 2 << 0 << 0;
    // Bytes that are not valid UTF-8 are read as Windows-1252, so this list gives ETE.
    QTest::newRow("Windows-1252 list") << QByteArray("\xE9t\xE9;100\n") << QStringLiteral("ETE=100 ORLE=80 ZZZ=0")
                                       << 100 << 1 << 0 << 0;
    // The one-letter word and the 25-letter word are skipped and counted in horsGrille.
    QTest::newRow("words no grid holds skipped") << QByteArray("A;50\nANTICONSTITUTIONNELLEMENT;50\nOR;100\n")
                                                 << QStringLiteral("OR=100 ORLE=80 ZZZ=0") << 100 << 1 << 0 << 2;
}

void TestMesMots::import()
{
    QFETCH(QByteArray, liste);
    QFETCH(QString, attendu);
    QFETCH(int, echelle);
    QFETCH(int, ajoutes);
    QFETCH(int, dejaPresents);
    QFETCH(int, horsGrille);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.txt"));
    QVERIFY(Ecrire(chemin, liste));
    MesMots mots(QStringLiteral("/nulle/part"));
    mots.Fixer("ORLE", 80);
    mots.Fixer("ZZZ", 0);
    // Importer reads the file at the given path and merges its words into the notes held in
    // memory.
    const MesMots::Bilan bilan = mots.Importer(chemin);
    QCOMPARE(Resume(mots.Notes()), attendu);
    QCOMPARE(bilan.echelle, echelle);
    QCOMPARE(bilan.ajoutes, ajoutes);
    QCOMPARE(bilan.dejaPresents, dejaPresents);
    QCOMPARE(bilan.horsGrille, horsGrille);
}

void TestMesMots::malformedImportMergesNothing()
{
    MesMots mots(QStringLiteral("/nulle/part"));
    mots.Fixer("ORLE", 80);
    try {
        // ImporterTexte takes the bytes and a name for messages; the bad third line stops the
        // import after two good lines.
        mots.ImporterTexte("MAISON;60\nISBA;30\nBOF 12\n", QStringLiteral("liste.txt"));
        QFAIL("no error");
    } catch (const Exception &e) {
        QVERIFY2(e.Message().startsWith(QStringLiteral("\"liste.txt\", ligne 3 : « BOF 12 »")),
                 qPrintable(e.Message()));
    }
    // Neither MAISON nor ISBA, both on lines before the error, was merged.
    QCOMPARE(Resume(mots.Notes()), QStringLiteral("ORLE=80"));

    // A list file that cannot be read also throws.
    QVERIFY_THROWS_EXCEPTION(Exception, mots.Importer(QStringLiteral("/nulle/part/liste.txt")));
}

QTEST_GUILESS_MAIN(TestMesMots)
#include "tst_mesmots.moc"
