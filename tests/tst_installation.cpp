/*
 * Installs the build with cmake into a temporary prefix, then checks the installed files against
 * the source tree, runs desktop-file-validate and appstreamcli over the prefix, starts the
 * installed launcher in fresh temporary home folders on a virtual X server, and builds the Debian
 * package and installs it into a scratch root. initTestCase must run first: it fills the prefix,
 * writes a sample word list and builds reference lists from it with the installed carrix-bds, and
 * starts the X session only when Xvfb, xdotool and xprop are found, so the launcher tests skip
 * otherwise. Each launcher test goes through demarrer, then compares the window it reports, the
 * launcher's standard error and the files left in the home folder with what is expected.
 */
#include "Processus.h"
#include "SessionX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Installs the build into a temporary prefix and uses it as a user would: the
// files in place, the menu entry and metadata through their validators, the
// launcher in fresh home folders on a virtual X server, the Debian package.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fichiers_data();
    void fichiers();
    void validateurs_data();
    void validateurs();
    void premierDemarrage_data();
    void premierDemarrage();
    void secondDemarrageGardeLesListes();
    void listesInstalleesCopiees();
    void listesImpossibles_data();
    void listesImpossibles();
    void nouvelEssaiApresEchec();
    void paquetDebian();

private:
    using Resultat = ResultatProcessus;
    // What the launcher did, seen from the X server and from /proc.
    struct Demarrage
    {
        // Keys dossier, programme, titre, classe, icones, X and Y; left empty when no window of
        // the program appeared, which the tests treat as a failed start.
        QMap<QString, QString> fenetre;
        // The launcher's standard error, followed by the reason when the process could not be
        // started at all.
        QString journal;
    };

    // Runs with a limit of 240 s and appends Executer's reason to erreurs, so a run that did not
    // finish shows why in the failure message.
    static Resultat executer(const QString &programme, const QStringList &arguments,
                             const QProcessEnvironment &environnement = QProcessEnvironment::systemEnvironment());
    static QProcessEnvironment environnementUtilisateur(const QString &home);
    Demarrage demarrer(const QString &lanceur, const QProcessEnvironment &environnement) const;
    // True only when initTestCase found the three tools and the virtual server started.
    bool serveurX() const { return m_session.Demarre(); }
    static QByteArray lire(const QString &chemin);
    static bool ecrire(const QString &chemin, const QByteArray &octets);
    static QStringList contenuDossier(const QString &chemin);
    // Joins a relative path to the temporary prefix, e.g. "bin/carrix" gives
    // "<prefix>/bin/carrix".
    QString installe(const QString &chemin) const { return m_prefixe.filePath(chemin); }
    // Looks the name up in PATH; an empty string means the tool is not there, which callers turn
    // into a skip.
    static QString outil(const QString &nom);

    QTemporaryDir m_prefixe;
    // Holds the sample word list and the reference lists built from it.
    QTemporaryDir m_travail;
    // Path of the sample word list given to the launcher through CARRIX_LISTE_MOTS.
    QString m_source;
    // Folder whose Bds subfolder holds the lists built by the installed carrix-bds, the expected
    // result of every build made by the launcher.
    QString m_reference;
    SessionX m_session;
};

namespace {

// Two levels above the fixtures folder: the root that data/ and packaging/ paths in fichiers are
// taken from.
const QString Sources = QDir::cleanPath(QStringLiteral(CARRIX_FIXTURES "/../.."));
// The build tree, used both by cmake --install and by cpack's configuration file.
const QString Construction = QStringLiteral(CARRIX_BINARY_DIR);
const QString Lanceur = QStringLiteral("bin/carrix-lanceur");

// How long the launcher may take to show a window: it may have lists to make first.
constexpr int DelaiFenetre = 60000;
// Time left to the window to receive its 256 x 256 icon once it has appeared.
constexpr int DelaiIcone = 5000;

// Eight words with accents and a ligature, the shortest of 2 letters (or) and the longest of 15
// (abracadabrantes), matching the 2 to 15 range of the .bd files.
const QByteArray MotsSource = QByteArrayLiteral("abricot\nété\nmûre\nzèbre\nîle\nœuvre\nor\nabracadabrantes\n");

// Four text files plus one .bd file for each length from 2 to 15, eighteen names in all.
const QStringList FichiersListes = [] {
    QStringList noms {QStringLiteral("abreviations.txt"), QStringLiteral("formes.txt"),
                      QStringLiteral("noms-propres.txt"), QStringLiteral("notes.txt")};
    for (int longueur = 2; longueur <= 15; ++longueur)
        noms << QStringLiteral("%1.bd").arg(longueur);
    // Sorted as text so it compares with contenuDossier's name-sorted listing; "10.bd" thus comes
    // before "2.bd".
    noms.sort();
    return noms;
}();

} // namespace

QString TestInstallation::outil(const QString &nom)
{
    return QStandardPaths::findExecutable(nom);
}

TestInstallation::Resultat TestInstallation::executer(const QString &programme, const QStringList &arguments,
                                                      const QProcessEnvironment &environnement)
{
    // 240000 ms leaves four minutes to slow steps such as the install and the package build.
    Resultat resultat = Executer(
        {.arguments = QStringList {programme} + arguments, .environnement = environnement, .delaiMs = 240000});
    // The reason is added to the error output so every QVERIFY2 that prints erreurs shows it too.
    resultat.erreurs += resultat.raison.toUtf8();
    return resultat;
}

QByteArray TestInstallation::lire(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<absent>");
    return fichier.readAll();
}

bool TestInstallation::ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    // Opening for writing truncates an existing file; false when the file cannot be opened or
    // fewer bytes are written. An empty array gives an empty file and true, as 0 == 0.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

QStringList TestInstallation::contenuDossier(const QString &chemin)
{
    // Hidden entries are listed too, so leftover ".Bds.…" folders show up; a folder that does not
    // exist gives an empty list.
    return QDir(chemin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A user's session as the menu would start it: own home, no data home of
// its own, an X display.
QProcessEnvironment TestInstallation::environnementUtilisateur(const QString &home)
{
    // Starts from the test's own environment, minus variables that would choose another display
    // platform, another data folder or a word list the test did not set.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "CARRIX_LISTE_MOTS"})
        environnement.remove(QLatin1String(variable));
    // Each test passes a fresh temporary folder, so no start sees files from another.
    environnement.insert(QStringLiteral("HOME"), home);
    return environnement;
}

// Starts the launcher on the virtual X server, waits for a window of the program, notes what
// a task bar would see, then ends the program.
TestInstallation::Demarrage TestInstallation::demarrer(const QString &lanceur,
                                                      const QProcessEnvironment &environnement) const
{
    QTemporaryDir journal;
    QProcess processus;
    // The session adds its own settings on top of the user environment before the launcher starts.
    processus.setProcessEnvironment(m_session.Environnement(environnement));
    processus.setStandardOutputFile(QProcess::nullDevice());
    // Standard error goes to a file in a temporary folder that lives until the end of the method,
    // read back once the process has ended.
    processus.setStandardErrorFile(journal.filePath(QStringLiteral("journal")));
    processus.start(lanceur, {});
    Demarrage demarrage;
    // When the start fails, fenetre stays empty and only the journal is filled, below.
    if (processus.waitForStarted()) {
        // The launcher ends by running the program in its own place, under the same process id.
        const qint64 pid = processus.processId();
        // Waits up to 60 s for a window titled exactly "Carrix" belonging to that process id; an
        // empty string means none came.
        const QString fenetre = m_session.AttendreFenetre(QStringLiteral("^Carrix$"), pid, DelaiFenetre);
        if (!fenetre.isEmpty()) {
            const QString proc = QStringLiteral("/proc/%1/").arg(pid);
            // /proc/<pid>/cwd is the folder the program runs in and exe the binary actually
            // running, so the launcher's replacement by carrix shows as bin/carrix, not as the
            // launcher.
            demarrage.fenetre.insert(QStringLiteral("dossier"), QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget());
            demarrage.fenetre.insert(QStringLiteral("programme"),
                                     QFileInfo(proc + QStringLiteral("exe")).symLinkTarget());
            demarrage.fenetre.insert(QStringLiteral("titre"), m_session.Propriete(fenetre, QStringLiteral("_NET_WM_NAME")));
            demarrage.fenetre.insert(QStringLiteral("classe"), m_session.Propriete(fenetre, QStringLiteral("WM_CLASS")));
            // The large size of the icon comes once the main window is painted, just after it
            // appears; a message box keeps the small ones.
            QString proprieteIcone;
            // Polls until the property lists the 256 x 256 icon or 5 s pass; the last value read
            // is kept either way, so a missing size shows in the comparison.
            QTest::qWaitFor([&] {
                proprieteIcone = m_session.Propriete(fenetre, QStringLiteral("_NET_WM_ICON"));
                return proprieteIcone.contains(QStringLiteral("Icon (256 x 256)"));
            }, DelaiIcone);
            QStringList icones;
            // Keeps only the size labels in the order xprop gives them, e.g. "Icon (16 x 16) Icon
            // (32 x 32)", dropping the pixel data.
            const QRegularExpression icone(QStringLiteral("Icon \\(\\d+ x \\d+\\)"));
            for (const QRegularExpressionMatch &trouvee : icone.globalMatch(proprieteIcone))
                icones << trouvee.captured();
            demarrage.fenetre.insert(QStringLiteral("icones"), icones.join(QLatin1Char(' ')));
            const QRect geometrie = m_session.Geometrie(fenetre);
            demarrage.fenetre.insert(QStringLiteral("X"), QString::number(geometrie.x()));
            demarrage.fenetre.insert(QStringLiteral("Y"), QString::number(geometrie.y()));
        }
        // Asks the program to end first; after 10 s without an exit it is killed, so no program
        // outlives the test.
        processus.terminate();
        if (!processus.waitForFinished(10000)) {
            processus.kill();
            processus.waitForFinished();
        }
    }
    demarrage.journal = QString::fromUtf8(lire(journal.filePath(QStringLiteral("journal"))));
    // A program that could not be started writes nothing to its standard error, so the reason is
    // added here.
    if (processus.error() == QProcess::FailedToStart)
        demarrage.journal += lanceur + QStringLiteral(": ") + processus.errorString();
    return demarrage;
}

void TestInstallation::initTestCase()
{
    QVERIFY(m_prefixe.isValid());
    QVERIFY(m_travail.isValid());
    const QString cmake = outil(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake est introuvable");
    // The build tree must have been built before this test runs; the install goes only into the
    // temporary prefix.
    const Resultat installation =
        executer(cmake, {QStringLiteral("--install"), Construction, QStringLiteral("--prefix"), m_prefixe.path()});
    QVERIFY2(installation.code == 0, installation.sortie + installation.erreurs);

    // The lists the launcher must make, built the same way by the installed tool.
    m_source = m_travail.filePath(QStringLiteral("mots.txt"));
    QVERIFY(ecrire(m_source, MotsSource));
    m_reference = m_travail.filePath(QStringLiteral("reference"));
    // Builds the reference lists with the installed tool, so it also checks that the installed
    // carrix-bds works on its own.
    const Resultat reference = executer(installe(QStringLiteral("bin/carrix-bds")), {m_source, m_reference});
    QVERIFY2(reference.code == 0, reference.erreurs);
    // Nothing said: the installed tool found the frequency table installed beside it.
    QCOMPARE(reference.erreurs, QByteArray());
    // carrix-bds puts its lists under a Bds subfolder of the output folder.
    QCOMPARE(contenuDossier(m_reference + QStringLiteral("/Bds")), FichiersListes);

    // One virtual X server for every start; it picks a free display itself, so
    // other test runs on the machine cannot take it in between.
    if (!SessionX::OutilsManquants({QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop")})
             .isEmpty())
        return;
    // The screen is larger than the window positions checked later, so (1, 1) can be reached.
    QVERIFY2(m_session.Demarrer(QSize(1400, 900)), qPrintable(m_session.Erreur()));
}

// An empty original skips the content comparison; a size of 0 skips the image check.
void TestInstallation::fichiers_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("original");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<int>("taille");

    QTest::newRow("programme") << "bin/carrix" << QString() << true << 0;
    QTest::newRow("constructeur de listes") << "bin/carrix-bds" << QString() << true << 0;
    QTest::newRow("exportation") << "bin/carrix-exporter" << QString() << true << 0;
    QTest::newRow("remplissage") << "bin/carrix-remplir" << QString() << true << 0;
    QTest::newRow("lanceur") << Lanceur << QString() << true << 0;
    QTest::newRow("aide") << "share/carrix/CarrixC.html" << "data/CarrixC.html" << false << 0;
    QTest::newRow("table des fréquences") << "share/carrix/frequences-fr-50k.txt"
                                          << "data/frequences/frequences-fr-50k.txt" << false << 0;
    QTest::newRow("droits et licences") << "share/doc/carrix/copyright" << "packaging/copyright" << false << 0;
    QTest::newRow("entrée de menu") << "share/applications/carrix.desktop" << "packaging/carrix.desktop" << false << 0;
    QTest::newRow("métadonnées") << "share/metainfo/fr.carrix.Carrix.metainfo.xml"
                                 << "packaging/fr.carrix.Carrix.metainfo.xml" << false << 0;
    QTest::newRow("icône vectorielle") << "share/icons/hicolor/scalable/apps/carrix.svg" << "data/images/carrix.svg"
                                       << false << 0;
    // One row per PNG size, e.g. "icône 48" compares share/icons/hicolor/48x48/apps/carrix.png
    // with data/images/carrix-48.png and checks a 48 x 48 image.
    for (int taille : {16, 32, 48, 256})
        QTest::addRow("icône %d", taille) << QStringLiteral("share/icons/hicolor/%1x%1/apps/carrix.png").arg(taille)
                                          << QStringLiteral("data/images/carrix-%1.png").arg(taille) << false
                                          << taille;
}

void TestInstallation::fichiers()
{
    QFETCH(QString, chemin);
    QFETCH(QString, original);
    QFETCH(bool, executable);
    QFETCH(int, taille);

    const QFileInfo fichier(installe(chemin));
    QVERIFY2(fichier.isFile(), qPrintable(chemin));
    // Compared both ways: programs must be executable and data files must not be.
    QCOMPARE(fichier.isExecutable(), executable);
    if (!original.isEmpty())
        QCOMPARE(lire(fichier.filePath()), lire(Sources + QLatin1Char('/') + original));
    if (taille)
        QCOMPARE(QImageReader(fichier.filePath()).size(), QSize(taille, taille));
}

void TestInstallation::validateurs_data()
{
    QTest::addColumn<QString>("validateur");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("entrée de menu") << "desktop-file-validate"
                                    << QStringList {QStringLiteral("share/applications/carrix.desktop")};
    // The whole tree: metadata, and the desktop entry and icon it points to.
    QTest::newRow("métadonnées") << "appstreamcli"
                                 << QStringList {QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                                                 QStringLiteral(".")};
}

void TestInstallation::validateurs()
{
    QFETCH(QString, validateur);
    QFETCH(QStringList, arguments);

    const QString programme = outil(validateur);
    // A missing validator skips only its own row.
    if (programme.isEmpty())
        QSKIP(qPrintable(validateur + QStringLiteral(" n'est pas installé (./test.sh l'installe)")));
    const Resultat resultat =
        Executer({.arguments = QStringList {programme} + arguments, .dossier = m_prefixe.path(), .delaiMs = 120000});
    QVERIFY2(resultat.raison.isEmpty(), qPrintable(resultat.raison));
    const QByteArray sortie = resultat.sortie + resultat.erreurs;
    QVERIFY2(resultat.code == 0, sortie);
    // Warnings do not fail every validator: none is accepted here.
    QVERIFY2(!sortie.contains("warning") && !QRegularExpression(QStringLiteral("^\\s*[EW]: "),
                                                                QRegularExpression::MultilineOption)
                                                 .match(QString::fromUtf8(sortie))
                                                 .hasMatch(),
             sortie);
}

void TestInstallation::premierDemarrage_data()
{
    // XDG_DATA_HOME as set in the session, "~/" standing for the home folder.
    QTest::addColumn<QString>("donneesXdg");
    QTest::addColumn<QString>("dossier");

    // No XDG_DATA_HOME: the data go under ~/.local/share/carrix.
    QTest::newRow("dossier personnel seul") << QString() << ".local/share/carrix";
    QTest::newRow("XDG_DATA_HOME") << "~/donnees" << "donnees/carrix";
    // A relative XDG_DATA_HOME is not used; the default folder is expected instead.
    QTest::newRow("XDG_DATA_HOME relatif ignoré") << "donnees" << ".local/share/carrix";
}

void TestInstallation::premierDemarrage()
{
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    QFETCH(QString, donneesXdg);
    QFETCH(QString, dossier);

    QTemporaryDir home;
    QProcessEnvironment environnement = environnementUtilisateur(home.path());
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), m_source);
    if (!donneesXdg.isEmpty())
        environnement.insert(QStringLiteral("XDG_DATA_HOME"), donneesXdg.replace(QStringLiteral("~/"), home.path() + u'/'));
    const QString donnees = home.filePath(dossier);

    const Demarrage demarrage = demarrer(installe(Lanceur), environnement);

    QVERIFY2(!demarrage.fenetre.isEmpty(), qPrintable(demarrage.journal));
    // The program must run from its data folder, e.g. "<home>/.local/share/carrix" for the first
    // row.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("dossier")), donnees);
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("programme")), installe(QStringLiteral("bin/carrix")));
    // xprop prints string values quoted.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("titre")), QStringLiteral("\"Carrix\""));
    // WM_CLASS holds two strings, instance and class, both "carrix" here.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("classe")), QStringLiteral("\"carrix\", \"carrix\""));
    // All four installed PNG sizes, in this order.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("icones")),
             QStringLiteral("Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (256 x 256)"));
    // The window reaches (1, 1) only when the start-up went through all its
    // steps, the loading of the fourteen lists first.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("X")), QStringLiteral("1"));
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("Y")), QStringLiteral("1"));
    QVERIFY2(demarrage.journal.contains(QStringLiteral("Carrix : préparation des listes de mots")),
             qPrintable(demarrage.journal));

    // Exactly two entries: the lists folder and the copied help page, nothing left over from the
    // build.
    QCOMPARE(contenuDossier(donnees), (QStringList {QStringLiteral("Bds"), QStringLiteral("CarrixC.html")}));
    QCOMPARE(contenuDossier(donnees + QStringLiteral("/Bds")), FichiersListes);
    // Each list must be byte for byte the one built by the installed carrix-bds from the same
    // words.
    for (const QString &nom : FichiersListes)
        QCOMPARE(lire(donnees + QStringLiteral("/Bds/") + nom), lire(m_reference + QStringLiteral("/Bds/") + nom));
    QCOMPARE(lire(donnees + QStringLiteral("/CarrixC.html")), lire(installe(QStringLiteral("share/carrix/CarrixC.html"))));
}

void TestInstallation::secondDemarrageGardeLesListes()
{
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    QTemporaryDir home;
    QProcessEnvironment environnement = environnementUtilisateur(home.path());
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), m_source);
    // The first start builds the lists that the second start must keep.
    QVERIFY(!demarrer(installe(Lanceur), environnement).fenetre.isEmpty());

    // Lists of the user's own stay; a help page left by an older version is
    // replaced; no word list is needed any more.
    const QString donnees = home.filePath(QStringLiteral(".local/share/carrix"));
    // Stands for a list changed by the user, with CRLF line ends, which a rebuild would overwrite.
    QVERIFY(ecrire(donnees + QStringLiteral("/Bds/2.bd"), QByteArrayLiteral("OR\r\nOS\r\n")));
    QVERIFY(ecrire(donnees + QStringLiteral("/CarrixC.html"), QByteArrayLiteral("ancienne aide")));
    // A word list that does not exist: if the second start tried to build lists, it would fail and
    // say so in the journal.
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), home.filePath(QStringLiteral("absente.txt")));

    const Demarrage second = demarrer(installe(Lanceur), environnement);

    QCOMPARE(second.fenetre.value(QStringLiteral("dossier")), donnees);
    QCOMPARE(second.fenetre.value(QStringLiteral("X")), QStringLiteral("1"));
    // No mention of lists at all in the journal shows that no build was tried.
    QVERIFY2(!second.journal.contains(QStringLiteral("listes")), qPrintable(second.journal));
    QCOMPARE(lire(donnees + QStringLiteral("/Bds/2.bd")), QByteArrayLiteral("OR\r\nOS\r\n"));
    // Lists not touched by the user stay as the first start made them.
    QCOMPARE(lire(donnees + QStringLiteral("/Bds/3.bd")), lire(m_reference + QStringLiteral("/Bds/3.bd")));
    QCOMPARE(lire(donnees + QStringLiteral("/CarrixC.html")), lire(installe(QStringLiteral("share/carrix/CarrixC.html"))));
    QCOMPARE(contenuDossier(donnees), (QStringList {QStringLiteral("Bds"), QStringLiteral("CarrixC.html")}));
}

// Without a list of the user's choice, the lists installed with the program are copied.
void TestInstallation::listesInstalleesCopiees()
{
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    const QString installees = installe(QStringLiteral("share/carrix/Bds"));
    // 15.bd serves as the sign that lists were installed with the program.
    if (!QFileInfo::exists(installees + QStringLiteral("/15.bd")))
        QSKIP("ni wfrench ni hunspell-fr-comprehensive : aucune liste installée (./test.sh les installe)");
    QTemporaryDir home;
    // No CARRIX_LISTE_MOTS is set, since environnementUtilisateur removes it.
    const Demarrage demarrage = demarrer(installe(Lanceur), environnementUtilisateur(home.path()));

    const QString donnees = home.filePath(QStringLiteral(".local/share/carrix"));
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("X")), QStringLiteral("1"));
    const QStringList fichiers = contenuDossier(installees);
    QVERIFY(fichiers.contains(QStringLiteral("formes.txt")));
    // The same set of files as installed, each compared byte for byte below.
    QCOMPARE(contenuDossier(donnees + QStringLiteral("/Bds")), fichiers);
    for (const QString &nom : fichiers)
        QCOMPARE(lire(donnees + QStringLiteral("/Bds/") + nom), lire(installees + u'/' + nom));
}

void TestInstallation::listesImpossibles_data()
{
    QTest::addColumn<bool>("sourcePresente");
    QTest::addColumn<QByteArray>("contenuSource");
    QTest::addColumn<bool>("bdsOccupe");
    QTest::addColumn<QString>("message");

    // No file is written, so the variable names a path that does not exist.
    QTest::newRow("liste de mots absente") << false << QByteArray() << false << "aucune liste de mots trouvée";
    // Nothing to make lists of: no empty lists are put in place.
    QTest::newRow("liste de mots vide") << true << QByteArray() << false
                                        << "les listes de mots n'ont pas pu être fabriquées à partir de";
    // The byte after "caf" is é in Latin-1, which is not valid UTF-8.
    QTest::newRow("liste de mots en Latin-1") << true << QByteArray("caf\xE9\n") << false
                                              << "les listes de mots n'ont pas pu être fabriquées à partir de";
    // The lists are made, but cannot take their place: nothing half made stays.
    QTest::newRow("Bds occupé par un fichier") << true << MotsSource << true
                                               << "les listes de mots n'ont pas pu être fabriquées";
}

void TestInstallation::listesImpossibles()
{
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    QFETCH(bool, sourcePresente);
    QFETCH(QByteArray, contenuSource);
    QFETCH(bool, bdsOccupe);
    QFETCH(QString, message);

    QTemporaryDir home;
    QProcessEnvironment environnement = environnementUtilisateur(home.path());
    const QString source = home.filePath(QStringLiteral("mots.txt"));
    if (sourcePresente)
        QVERIFY(ecrire(source, contenuSource));
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), source);
    const QString donnees = home.filePath(QStringLiteral(".local/share/carrix"));
    // The help page is always copied; Bds appears only when the test put a file there, and sorts
    // before CarrixC.html.
    QStringList attendu {QStringLiteral("CarrixC.html")};
    if (bdsOccupe) {
        QVERIFY(QDir().mkpath(donnees));
        QVERIFY(ecrire(donnees + QStringLiteral("/Bds"), QByteArrayLiteral("pas un dossier")));
        attendu.prepend(QStringLiteral("Bds"));
    }

    const Demarrage demarrage = demarrer(installe(Lanceur), environnement);

    // The user is told why, in French, and the program still starts, in its folder.
    QVERIFY2(demarrage.journal.contains(QStringLiteral("Carrix : ") + message), qPrintable(demarrage.journal));
    // The window still comes and runs in the data folder despite the failure.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("dossier")), donnees);
    QCOMPARE(contenuDossier(donnees), attendu);
    if (bdsOccupe)
        QCOMPARE(lire(donnees + QStringLiteral("/Bds")), QByteArrayLiteral("pas un dossier"));
}

// A build that failed, or was killed part-way, leaves nothing for good: the next start
// removes what a dead build left and tries again. A build still running is left alone.
void TestInstallation::nouvelEssaiApresEchec()
{
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    QTemporaryDir home;
    const QString donnees = home.filePath(QStringLiteral(".local/share/carrix"));
    // Beyond the largest process number Linux gives, so surely dead; without a number, as
    // earlier versions named it; and one of a process alive (this test).
    const QStringList restes {QStringLiteral(".Bds.4999999999.a1b2c3"), QStringLiteral(".Bds.x9y8z7")};
    // The test process is alive for the whole test, so this folder counts as a build still
    // running.
    const QString enCours = QStringLiteral(".Bds.%1.d4e5f6").arg(QCoreApplication::applicationPid());
    // Each leftover gets a Bds folder with one list, as a build stopped part-way would leave.
    for (const QString &reste : restes + QStringList {enCours}) {
        QVERIFY(QDir().mkpath(donnees + u'/' + reste + QStringLiteral("/Bds")));
        QVERIFY(ecrire(donnees + u'/' + reste + QStringLiteral("/Bds/2.bd"), QByteArrayLiteral("OR\r\n")));
    }
    const QString vide = home.filePath(QStringLiteral("vide.txt"));
    // An empty word list, so this first start cannot make any list.
    QVERIFY(ecrire(vide, QByteArray()));
    QProcessEnvironment environnement = environnementUtilisateur(home.path());
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), vide);

    const Demarrage premier = demarrer(installe(Lanceur), environnement);
    QCOMPARE(premier.fenetre.value(QStringLiteral("dossier")), donnees);
    QVERIFY2(premier.journal.contains(QStringLiteral("Aucun mot de 2 à 15 lettres")), qPrintable(premier.journal));
    QVERIFY2(premier.journal.contains(QStringLiteral("un nouvel essai aura lieu au prochain démarrage")),
             qPrintable(premier.journal));
    // The two dead leftovers are gone, the live one stays, and no Bds folder was put in place.
    QCOMPARE(contenuDossier(donnees), (QStringList {enCours, QStringLiteral("CarrixC.html")}));

    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), m_source);
    const Demarrage second = demarrer(installe(Lanceur), environnement);
    QCOMPARE(second.fenetre.value(QStringLiteral("X")), QStringLiteral("1"));
    // The hidden folder name sorts before "Bds", and the live leftover is still kept after a
    // successful build.
    QCOMPARE(contenuDossier(donnees), (QStringList {enCours, QStringLiteral("Bds"), QStringLiteral("CarrixC.html")}));
    for (const QString &nom : FichiersListes)
        QCOMPARE(lire(donnees + QStringLiteral("/Bds/") + nom), lire(m_reference + QStringLiteral("/Bds/") + nom));
}

void TestInstallation::paquetDebian()
{
    const QString cpack = outil(QStringLiteral("cpack"));
    const QString dpkg = outil(QStringLiteral("dpkg"));
    // dpkg-shlibdeps is only checked for, since cpack uses it to work out library dependencies.
    if (cpack.isEmpty() || dpkg.isEmpty() || outil(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("cpack, dpkg ou dpkg-shlibdeps (paquet dpkg-dev) n'est pas installé (./test.sh les installe)");

    QTemporaryDir paquets;
    // The package is built from the build tree's cpack configuration into a temporary folder.
    const Resultat fabrication = executer(cpack, {QStringLiteral("--config"),
                                                  Construction + QStringLiteral("/CPackConfig.cmake"),
                                                  QStringLiteral("-B"), paquets.path()});
    QVERIFY2(fabrication.code == 0, fabrication.sortie + fabrication.erreurs);
    const QStringList debs = QDir(paquets.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one package, whose name is then checked.
    QCOMPARE(debs.size(), 1);
    const QString deb = paquets.filePath(debs.first());

    // Reads one control field of the package with dpkg-deb -f, trimmed of the line end.
    auto champ = [&](const char *nom) {
        return QString::fromUtf8(
            executer(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QLatin1String(nom)}).sortie.trimmed());
    };
    const QString version = champ("Version");
    // The file name is built from the package's own version, e.g. carrix_<version>_amd64.deb.
    QCOMPARE(debs.first(), QStringLiteral("carrix_%1_amd64.deb").arg(version));
    QCOMPARE(champ("Package"), QStringLiteral("carrix"));
    // Depends is a comma-separated list; splitting with spaces removed gives entries such as
    // "wfrench".
    const QStringList dependances = champ("Depends").split(QRegularExpression(QStringLiteral("\\s*,\\s*")));
    QVERIFY2(dependances.contains(QStringLiteral("wfrench")), qPrintable(dependances.join(u',')));
    // indexOf with a regular expression needs the whole entry to match, hence ".*" for a version
    // constraint after the library name; \b keeps longer names from matching.
    QVERIFY2(dependances.indexOf(QRegularExpression(QStringLiteral("^libqt6widgets6\\b.*"))) >= 0,
             qPrintable(dependances.join(u',')));
    // The publication page's SVG writer.
    QVERIFY2(dependances.indexOf(QRegularExpression(QStringLiteral("^libqt6svg6\\b.*"))) >= 0,
             qPrintable(dependances.join(u',')));
    // The software centre shows the version of the metadata's latest release.
    QVERIFY(lire(Sources + QStringLiteral("/packaging/fr.carrix.Carrix.metainfo.xml"))
                .contains(QStringLiteral("<release version=\"%1\"").arg(version).toUtf8()));

    // Installed by dpkg into a scratch root, where the package's own launcher
    // must start the package's own program.
    QTemporaryDir racine;
    // dpkg --root needs its database folders and an empty status file inside the root before it
    // can install.
    QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("var/lib/dpkg/info"))));
    QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("var/lib/dpkg/updates"))));
    QVERIFY(ecrire(racine.filePath(QStringLiteral("var/lib/dpkg/status")), QByteArray()));
    const Resultat installation =
        executer(dpkg, {QStringLiteral("--root=") + racine.path(), QStringLiteral("--force-depends"),
                        QStringLiteral("-i"), deb});
    QVERIFY2(installation.code == 0, installation.sortie + installation.erreurs);
    // dpkg -L prints one installed path per line, read into a list.
    const QStringList contenu =
        QString::fromUtf8(executer(dpkg, {QStringLiteral("--root=") + racine.path(), QStringLiteral("-L"),
                                          QStringLiteral("carrix")})
                              .sortie)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char *chemin : {"/usr/bin/carrix", "/usr/bin/carrix-bds", "/usr/bin/carrix-exporter", "/usr/bin/carrix-remplir", "/usr/bin/carrix-lanceur",
                               "/usr/share/carrix/CarrixC.html", "/usr/share/carrix/Bds/2.bd",
                               "/usr/share/carrix/Bds/15.bd", "/usr/share/carrix/Bds/formes.txt",
                               "/usr/share/carrix/Bds/notes.txt", "/usr/share/carrix/frequences-fr-50k.txt",
                               "/usr/share/doc/carrix/copyright",
                               "/usr/share/applications/carrix.desktop",
                               "/usr/share/metainfo/fr.carrix.Carrix.metainfo.xml",
                               "/usr/share/icons/hicolor/scalable/apps/carrix.svg",
                               "/usr/share/icons/hicolor/16x16/apps/carrix.png",
                               "/usr/share/icons/hicolor/32x32/apps/carrix.png",
                               "/usr/share/icons/hicolor/48x48/apps/carrix.png",
                               "/usr/share/icons/hicolor/256x256/apps/carrix.png"})
        QVERIFY2(contenu.contains(QLatin1String(chemin)), chemin);

    // The package checks above run without X; only the start below needs the virtual server.
    if (!serveurX())
        QSKIP("Xvfb, xdotool ou xprop n'est pas installé (./test.sh les installe)");
    QTemporaryDir home;
    QProcessEnvironment environnement = environnementUtilisateur(home.path());
    environnement.insert(QStringLiteral("CARRIX_LISTE_MOTS"), m_source);
    // The launcher is the one unpacked into the scratch root.
    const Demarrage demarrage =
        demarrer(racine.filePath(QStringLiteral("usr/bin/carrix-lanceur")), environnement);
    // The launcher must start the carrix beside it in the scratch root, not the one in the prefix
    // or elsewhere in PATH.
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("programme")), racine.filePath(QStringLiteral("usr/bin/carrix")));
    QCOMPARE(demarrage.fenetre.value(QStringLiteral("X")), QStringLiteral("1"));
}

// The test itself needs no window, as the windows belong to the launched program.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
