// The recovery of unsaved work: its file read back defensively, one file per process, the oldest
// left behind offered first, never a running copy's.
#include "core/Recuperation.h"

#include "Dessins.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

// Builds a work from the fixed drawn grid "AB#/.C " (3 columns, 2 rows) with the given clues and
// "fenêtre" as the window's clues, leaving both file names empty. The damage rows rely on this
// grid holding an "A" and a "C" cell and an empty file name, and the question rows rely on its 3 ×
// 2 size.
Recuperation::Travail Travail(const QString &definitions)
{
    return {GrilleDessinee(QStringLiteral("AB#/.C ")), definitions, QStringLiteral("fenêtre")};
}

// A fixed UTC instant, so round trips compare exactly and the ordering tests can place files
// before or after it with addSecs, addDays and addYears.
const QDateTime Midi(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);

// A number that no running process has: the shell's own, once it has ended.
qint64 ProcessusTermine()
{
    QProcess shell;
    // The shell prints its own process number through $$ and exits, so once waitForFinished
    // returns the number names a process that has ended.
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    shell.waitForFinished();
    return shell.readAllStandardOutput().trimmed().toLongLong();
}

// What a copy killed while it ran leaves: its recovery file, and its lock naming its process.
void LaisserDeMort(const QString &dossier, const QString &nom, const QByteArray &octets)
{
    QFile recuperation(QDir(dossier).filePath(nom + QStringLiteral(".recuperation")));
    QVERIFY(recuperation.open(QIODevice::WriteOnly));
    recuperation.write(octets);
    QFile verrou(QDir(dossier).filePath(nom + QStringLiteral(".verrou")));
    QVERIFY(verrou.open(QIODevice::WriteOnly));
    // The lock written here has three lines: the ended shell's process number, the word carrix and
    // this machine's host name.
    verrou.write(QByteArray::number(ProcessusTermine()) + "\ncarrix\n" + QSysInfo::machineHostName().toUtf8()
                 + "\n");
}

} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data supplies the rows for
// the slot of the same name.
class TestRecuperation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void damagedFileIsIgnored_data();
    void damagedFileIsIgnored();
    void folder_data();
    void folder();
    void failureIsSaid_data();
    void failureIsSaid();
    void eachProcessItsOwnFile();
    void onlyFilesOfEndedProcessesOldestFirst();
    void aDecisionIsNotSharedWithAnotherCopy();
    void withoutFileNames();
    void question_data();
    void question();
};

void TestRecuperation::readsBackWhatItWrote_data()
{
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("letters, black and empty cells") << QStringList{"AB#", ".C "} << "HORIZONTALEMENT:\nA- Île" << "";
    QTest::newRow("one cell") << QStringList{"."} << "" << "";
    // Carriage returns, a lone CR, a quote, a backslash and a closing brace must all survive the
    // encoding unchanged.
    QTest::newRow("line breaks and quotes") << QStringList{"\"\\"} << "a\r\nb\rc\"}\u0000d" << "";
    QTest::newRow("beyond 16 bits") << QStringList{"é"} << "\U0001D11E" << "";
    // A path with a space and an accented letter; this is the only row with a file name, so it is
    // the only one with a second name.
    QTest::newRow("file names") << QStringList{"A"} << "" << "/home/moi/grilles été/grille13.txt";
}

void TestRecuperation::readsBackWhatItWrote()
{
    QFETCH(QStringList, cases);
    QFETCH(QString, definitions);
    QFETCH(QString, fichier);
    // The window's clues get a trailing "2" so they differ from the clues, and a second file name
    // is set only when there is a first.
    Recuperation::Travail travail{GrilleDessinee(cases.join(u'/')), definitions, definitions + u'2', fichier,
                                  fichier.isEmpty() ? QString() : fichier + u'2'};
    travail.cases.FixerCase(1, 1, QStringLiteral("\U0001D11E"));   // a cell typing can leave
    // Encoder then Decoder must give back an equal work and the same time stamp, with nothing lost
    // or added.
    const std::optional<Recuperation::Laisse> lu = Recuperation::Decoder(Recuperation::Encoder(travail, Midi));
    QVERIFY(lu);
    QCOMPARE(lu->travail, travail);
    QCOMPARE(lu->horodatage, Midi);
}

void TestRecuperation::damagedFileIsIgnored_data()
{
    QTest::addColumn<QByteArray>("octets");
    // A valid encoding that every damage row except "empty", "not a text" and the last three
    // edits.
    const QByteArray bon = Recuperation::Encoder(Travail(QStringLiteral("x")), Midi);
    // Replaces each occurrence of `avant`. qFatal stops the run if the text is not in the
    // encoding, so a change in Encoder's layout cannot quietly turn a damage row into a good file.
    const auto avec = [&](const char *avant, const char *apres) {
        QByteArray octets = bon;
        if (!octets.contains(avant))
            qFatal("the damage row does not apply: %s", avant);
        return octets.replace(avant, apres);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << bon.left(bon.size() / 2);
    // Bytes that are not valid UTF-8.
    QTest::newRow("not a text") << QByteArray("\xFF\xFE\x00\x01", 4);
    QTest::newRow("a list, not an object") << QByteArray("[1, 2]");
    QTest::newRow("another format") << avec("carrix-recuperation", "autre");
    QTest::newRow("a later version") << avec("\"version\": 1", "\"version\": 2");
    QTest::newRow("no time stamp") << avec("\"horodatage\"", "\"autre\"");
    QTest::newRow("clues not a text") << avec("\"definitions\": \"x\"", "\"definitions\": 3");
    // Cuts everything from the "cases" key up to the "definitions" key and puts an empty list
    // there, so this row expects "cases" to come before "definitions" in Encoder's output.
    QTest::newRow("no rows") << QByteArray(bon).replace(bon.indexOf("\"cases\""), bon.indexOf("\"definitions\"")
                                                                                     - bon.indexOf("\"cases\""),
                                                       "\"cases\": [],");
    // Removing `"C",` leaves the second row with one cell fewer than the first.
    QTest::newRow("rows of two lengths") << avec("\"C\",", "");
    QTest::newRow("a cell not a text") << avec("\"C\"", "7");
    // The pattern matches the indented layout Encoder writes, with the first row opening on its
    // own line before "A", and turns that row into an object.
    QTest::newRow("a row not a list") << avec("[\n            \"A\"", "{\"a\": [\"A\"");
    QTest::newRow("file name not a text") << avec("\"fichierGrille\": \"\"", "\"fichierGrille\": 1");

    // Written by hand and valid apart from its width: format, version, time stamp and both clue
    // fields are present, and the file-name keys may be absent, as withoutFileNames shows.
    QByteArray tropLarge = "{\"format\": \"carrix-recuperation\", \"version\": 1, \"horodatage\": "
                           "\"2026-12-15T12:00:00.000Z\", \"definitions\": \"\", \"definitionsFenetre\": \"\", "
                           "\"cases\": [[";
    // Builds one row of 201 empty cells, separated by commas.
    for (int i = 0; i < 201; ++i)
        tropLarge += i == 0 ? "\"\"" : ",\"\"";
    QTest::newRow("wider than a grid may be") << tropLarge + "]]}";
}

void TestRecuperation::damagedFileIsIgnored()
{
    QFETCH(QByteArray, octets);
    QVERIFY(!Recuperation::Decoder(octets));

    // Passed over in the folder, with no harm to a good file beside it.
    QTemporaryDir dossier;
    // The damaged file is dated earlier than the good one, which is dated a day later. If the
    // damaged file were not skipped, or if reading it stopped the scan, the good file would not be
    // the one returned.
    LaisserDeMort(dossier.path(), QStringLiteral("1-1"), octets);
    LaisserDeMort(dossier.path(), QStringLiteral("2-2"),
                  Recuperation::Encoder(Travail(QStringLiteral("bon")), Midi.addDays(1)));
    Recuperation recuperation(dossier.path());
    const std::optional<Recuperation::Laisse> laisse = recuperation.PlusAncienne();
    QVERIFY(laisse);
    QCOMPARE(laisse->travail.definitions, QStringLiteral("bon"));
}

void TestRecuperation::folder_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("maison");  // HOME; "-" for the test's own
    QTest::addColumn<QString>("attendu");    // empty: no place for a recovery
    QTest::newRow("state folder given") << QByteArray("/var/etat") << QByteArray("-") << "/var/etat/carrix";
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/moi") << "/home/moi/.local/state/carrix";
    // A relative XDG_STATE_HOME is passed over for HOME/.local/state, as the XDG base-directory
    // rules say.
    QTest::newRow("relative path ignored") << QByteArray("etat") << QByteArray("/home/moi") << "/home/moi/.local/state/carrix";
    QTest::newRow("state folder given, no home") << QByteArray("/var/etat") << QByteArray() << "/var/etat/carrix";
    // Never a folder at the root of the file system.
    QTest::newRow("no home") << QByteArray() << QByteArray() << "";
    QTest::newRow("home at the root") << QByteArray() << QByteArray("/") << "";
    QTest::newRow("relative home") << QByteArray() << QByteArray("moi") << "";
}

void TestRecuperation::folder()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, maison);
    QFETCH(QString, attendu);
    const QByteArray avant = qgetenv("XDG_STATE_HOME");
    const QByteArray maisonAvant = qgetenv("HOME");
    const auto fixer = [](const char *nom, const QByteArray &valeur) {
        if (valeur.isNull())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    };
    fixer("XDG_STATE_HOME", variable.isEmpty() ? QByteArray() : variable);
    // The "-" marker leaves the test's own HOME in place.
    if (maison != "-")
        fixer("HOME", maison.isEmpty() ? QByteArray() : maison);
    const QString dossier = Recuperation::DossierParDefaut();
    // Both variables are restored before QCOMPARE, because a failing comparison returns from the
    // slot and would otherwise leave the environment changed for the tests after it.
    fixer("XDG_STATE_HOME", avant);
    fixer("HOME", maisonAvant);
    QCOMPARE(dossier, attendu);
}

// A recovery that cannot be kept says why, from the start or at the write that fails, and
// makes nothing anywhere else.
void TestRecuperation::failureIsSaid_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");  // after "Le travail non enregistré n'est pas gardé en cas d'arrêt : "
    QTest::addColumn<bool>("auDepart");   // known from the start, before any write
    // An empty case passes a null folder to Recuperation.
    QTest::newRow("no folder") << "" << "aucun dossier où le garder (ni XDG_STATE_HOME ni HOME ne le donne)" << true;
    // The regular file "etat" sits where a parent of the recovery folder must go.
    QTest::newRow("state path a regular file") << "etat/carrix" << "\"%1/etat\" est un fichier, pas un dossier" << true;
    QTest::newRow("recovery folder a regular file") << "etat" << "\"%1/etat\" est un fichier, pas un dossier" << true;
    // The folder itself can be made, so the failure only shows when the write is cut short.
    QTest::newRow("file-size limit")
        << "limite" << "Impossible de créer le fichier \"%2\". Le fichier est trop volumineux" << false;
}

void TestRecuperation::failureIsSaid()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QFETCH(bool, auDepart);
    QTemporaryDir parent;
    // An empty regular file named "etat" in the parent, used by the two rows where a file is in
    // the way.
    QFile fichier(parent.filePath(QStringLiteral("etat")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString avant = QDir::currentPath();
    // Running inside the parent means any file made relative to the working directory would show
    // in the listing at the end; the scope guard moves back even when a check fails.
    QVERIFY(QDir::setCurrent(parent.path()));
    const auto retour = qScopeGuard([&] { QDir::setCurrent(avant); });

    // "limite" gives a folder that can be created, an empty case gives a null path, and any other
    // case is taken under the parent.
    Recuperation recuperation(cas == u"limite" ? parent.filePath(QStringLiteral("limite")) : cas.isEmpty() ? QString() : parent.filePath(cas));
    const QString attendu = QStringLiteral("Le travail non enregistré n'est pas gardé en cas d'arrêt : ")
                            + QString(raison).replace(QStringLiteral("%1"), parent.path()).replace(QStringLiteral("%2"), recuperation.Chemin());
    // Panne() holds the message from construction only for the three rows known at the start; for
    // the file-size limit it stays empty until Ecrire fails.
    QCOMPARE(recuperation.Panne(), auDepart ? attendu : QString());

    rlimit limite {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit ancienne = limite;
    if (cas == u"limite") {
        // The soft limit is lowered to 10 bytes, fewer than the string "carrix-recuperation"
        // alone, so no encoding can be written in full.
        limite.rlim_cur = 10;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    QString dit;
    const bool ecrit = recuperation.Ecrire(Travail(QStringLiteral("mes définitions")), Midi, &dit);
    // The old limit is restored before any check, so a failure cannot leave later writes in this
    // process limited.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &ancienne), 0);
    QVERIFY(!ecrit);
    QCOMPARE(dit, attendu);
    QVERIFY(!recuperation.PlusAncienne());
    // Nothing made where the program happens to run, nor beside the file in the way.
    QStringList faits = QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    faits.removeAll(QStringLiteral("limite"));
    QCOMPARE(faits, QStringList{QStringLiteral("etat")});
}

void TestRecuperation::eachProcessItsOwnFile()
{
    QTemporaryDir parent;
    // Neither "etat" nor "carrix" exists yet, so Ecrire must create both levels.
    const QString dossier = parent.filePath(QStringLiteral("etat/carrix"));
    Recuperation premiere(dossier);
    Recuperation seconde(dossier);
    // Two instances over the same folder get different paths, so neither can overwrite the other's
    // file.
    QVERIFY(premiere.Chemin() != seconde.Chemin());

    QVERIFY(premiere.Ecrire(Travail(QStringLiteral("premier")), Midi));
    QVERIFY(seconde.Ecrire(Travail(QStringLiteral("second")), Midi));
    QFile fichier(premiere.Chemin());
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const std::optional<Recuperation::Laisse> lu = Recuperation::Decoder(fichier.readAll());
    QVERIFY(lu);
    QCOMPARE(lu->travail.definitions, QStringLiteral("premier"));

    // Effacer removes only its own instance's file.
    premiere.Effacer();
    QVERIFY(!QFile::exists(premiere.Chemin()));
    QVERIFY(QFile::exists(seconde.Chemin()));
}

void TestRecuperation::onlyFilesOfEndedProcessesOldestFirst()
{
    QTemporaryDir dossier;
    // This live instance's file is dated a year back, older than either dead file. It must still
    // be passed over, because its process is running.
    Recuperation enCours(dossier.path());
    QVERIFY(enCours.Ecrire(Travail(QStringLiteral("en cours")), Midi.addYears(-1)));
    LaisserDeMort(dossier.path(), QStringLiteral("3-3"), Recuperation::Encoder(Travail(QStringLiteral("récent")), Midi));
    LaisserDeMort(dossier.path(), QStringLiteral("9-9"),
                  Recuperation::Encoder(Travail(QStringLiteral("ancien")), Midi.addSecs(-60)));

    Recuperation recuperation(dossier.path());
    // This instance's own file is the oldest of all, two years back, and must be passed over too.
    QVERIFY(recuperation.Ecrire(Travail(QStringLiteral("le mien")), Midi.addYears(-2)));
    std::optional<Recuperation::Laisse> laisse = recuperation.PlusAncienne();
    QVERIFY(laisse);
    // Of the two files left by ended processes, "9-9" is a minute before Midi and "3-3" is at
    // Midi, so the older "ancien" comes first.
    QCOMPARE(laisse->travail.definitions, QStringLiteral("ancien"));
    QCOMPARE(laisse->horodatage, Midi.addSecs(-60));

    recuperation.Supprimer(*laisse);
    QVERIFY(!QFile::exists(laisse->chemin));
    laisse = recuperation.PlusAncienne();
    QVERIFY(laisse);
    QCOMPARE(laisse->travail.definitions, QStringLiteral("récent"));
    recuperation.Supprimer(*laisse);
    QVERIFY(!recuperation.PlusAncienne());
    QVERIFY(QFile::exists(enCours.Chemin()));

    // Only the locks of the running copies stay: the ended ones' go with their files, or alone.
    LaisserDeMort(dossier.path(), QStringLiteral("5-5"), {});
    QFile::remove(QDir(dossier.path()).filePath(QStringLiteral("5-5.recuperation")));
    QVERIFY(!recuperation.PlusAncienne());
    // The two locks left are those of the running instances enCours and recuperation; the locks of
    // "3-3", "9-9" and "5-5" are gone.
    QCOMPARE(QDir(dossier.path()).entryList({QStringLiteral("*.verrou")}, QDir::Files).size(), 2);
}

void TestRecuperation::aDecisionIsNotSharedWithAnotherCopy()
{
    QTemporaryDir dossier;
    LaisserDeMort(dossier.path(), QStringLiteral("1-1"), Recuperation::Encoder(Travail(QStringLiteral("a")), Midi));
    Recuperation premiere(dossier.path());
    Recuperation seconde(dossier.path());
    // The file is still on disk after the first instance offers it, yet the second instance over
    // the same folder is not offered it again.
    QVERIFY(premiere.PlusAncienne());
    QVERIFY(!seconde.PlusAncienne());
}

// As written before the file names were kept: offered, with none.
void TestRecuperation::withoutFileNames()
{
    // Valid version 1 content with no file-name keys.
    const QByteArray ancien = "{\"format\": \"carrix-recuperation\", \"version\": 1, \"horodatage\": "
                              "\"2026-12-15T12:00:00.000Z\", \"definitions\": \"d\", \"definitionsFenetre\": \"f\", "
                              "\"cases\": [[\"A\", \"\"]]}";
    const std::optional<Recuperation::Laisse> lu = Recuperation::Decoder(ancien);
    QVERIFY(lu);
    // In the drawing "A." the dot is an empty cell, so the grid is a single row holding "A" and
    // "". Both file names keep their default value.
    const Recuperation::Travail attendu{GrilleDessinee(QStringLiteral("A.")), QStringLiteral("d"), QStringLiteral("f")};
    QCOMPARE(lu->travail, attendu);
    QCOMPARE(lu->horodatage, Midi);
}

void TestRecuperation::question_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("question");
    QTest::newRow("named") << "/home/moi/grilles/grille13.txt"
                           << "Reprendre le travail non enregistré de la grille grille13.txt, 3 × 2, du 07/03/2026 à 09:05 ?";
    QTest::newRow("never saved") << ""
                                 << "Reprendre le travail non enregistré de la grille sans nom, 3 × 2, du 07/03/2026 à 09:05 ?";
    // A name holding %1 and %2 must appear as is, not have parts of the question put in its place.
    QTest::newRow("a name that looks like a placeholder") << "/tmp/%2 %1.txt"
                                 << "Reprendre le travail non enregistré de la grille %2 %1.txt, 3 × 2, du 07/03/2026 à 09:05 ?";
}

void TestRecuperation::question()
{
    QFETCH(QString, fichier);
    QFETCH(QString, question);
    Recuperation::Laisse laisse;
    // Local time, so the expected text does not depend on the machine's time zone.
    laisse.horodatage = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 42), Qt::LocalTime);
    laisse.travail = Travail(QString());
    laisse.travail.fichierGrille = fichier;
    QCOMPARE(Recuperation::Question(laisse), question);
}

QTEST_GUILESS_MAIN(TestRecuperation)
#include "tst_recuperation.moc"
