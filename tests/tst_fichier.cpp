// Whole-file reads and saves facing what is not a plain file of ours: pipes, devices, sockets, a
// file another program holds, files larger than allowed or than they say, and files that a new
// file would not truly replace (other names, another owner, a link to them).
#include "TubeNomme.h"

#include "core/Exception.h"
#include "core/Fichier.h"

#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

const QString PasOrdinaire = QStringLiteral("Ce n'est pas un fichier ordinaire");

// Something that is no file of ours, made in a folder under the name "chose": a pipe, a device,
// a socket, a folder, or a file that this process holds a lease on, so that anyone else opening it
// waits until the lease is given up (a few seconds later, so that a fault shows as a slow test
// rather than a hung one).
class Chose
{
public:
    Chose(const QString &genre, const QTemporaryDir &dossier)
        : m_chemin(dossier.filePath(QStringLiteral("chose")))
    {
        const QByteArray nom = QFile::encodeName(m_chemin);
        if (genre == u"named pipe") {
            m_tube = std::make_unique<TubeNomme>(m_chemin);
        } else if (genre == u"link to a named pipe") {
            m_tube = std::make_unique<TubeNomme>(dossier.filePath(QStringLiteral("tube")));
            QVERIFY(QFile::link(dossier.filePath(QStringLiteral("tube")), m_chemin));
        } else if (genre == u"device like /dev/zero") {
            if (::mknod(nom.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                QSKIP("no device can be made here");
        } else if (genre == u"socket") {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adresse {};
            adresse.sun_family = AF_UNIX;
            qstrncpy(adresse.sun_path, nom.constData(), sizeof adresse.sun_path);
            QVERIFY(::bind(m_socket, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0);
        } else if (genre == u"link to a file of /proc") {
            // Writable, and a regular file to stat: a save would rename this very thread.
            QVERIFY(QFile::link(QStringLiteral("/proc/thread-self/comm"), m_chemin));
        } else if (genre == u"folder") {
            QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("chose")));
        } else if (genre == u"file another program holds") {
            QFile fichier(m_chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write("tenu") == 4);
            fichier.close();
            std::signal(SIGIO, SIG_IGN);
            m_bail = ::open(nom.constData(), O_RDONLY);
            QVERIFY(::fcntl(m_bail, F_SETLEASE, F_WRLCK) == 0);
            m_liberateur = std::thread([this] {
                for (int i = 0; i < 300 && !m_fin; ++i)
                    ::usleep(10000);
                ::fcntl(m_bail, F_SETLEASE, F_UNLCK);
            });
        } else {
            QFAIL("unknown kind");
        }
        m_pret = true;
    }
    ~Chose()
    {
        m_fin = true;
        if (m_liberateur.joinable())
            m_liberateur.join();
        if (m_bail >= 0)
            ::close(m_bail);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    Chose(const Chose &) = delete;
    Chose &operator=(const Chose &) = delete;

    bool Prete() const { return m_pret; }
    const QString &Chemin() const { return m_chemin; }
    // The kind of node the name gives now (a link followed).
    mode_t Type() const
    {
        struct stat etat {};
        return ::stat(QFile::encodeName(m_chemin).constData(), &etat) == 0 ? etat.st_mode & S_IFMT : 0;
    }

private:
    QString m_chemin;
    bool m_pret = false;
    int m_socket = -1;
    int m_bail = -1;
    std::unique_ptr<TubeNomme> m_tube;
    std::atomic<bool> m_fin = false;
    std::thread m_liberateur;
};

QString Ouverture(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin, raison);
}

QString Creation(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(chemin, raison);
}

struct Etat
{
    ino_t inode = 0;
    nlink_t liens = 0;
    uid_t proprietaire = 0;
    mode_t mode = 0;
};

Etat EtatDe(const QString &chemin)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return {etat.st_ino, etat.st_nlink, etat.st_uid, etat.st_mode};
}

QByteArray Contenu(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("(missing)");
}

} // namespace

class TestFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusesWhatIsNotARegularFileAtOnce_data();
    void refusesWhatIsNotARegularFileAtOnce();
    void readStopsPastTheLimit_data();
    void readStopsPastTheLimit();
    void saveKeepsWhatReplacingWouldLose_data();
    void saveKeepsWhatReplacingWouldLose();
};

void TestFichier::refusesWhatIsNotARegularFileAtOnce_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("lecture");     // the read's reason
    QTest::addColumn<QString>("sauvegarde");  // the save's reason, empty when it succeeds
    const QString dossier = QStringLiteral("Le nom désigne un dossier et non un fichier");
    QTest::newRow("named pipe") << "named pipe" << PasOrdinaire << PasOrdinaire;
    QTest::newRow("link to a named pipe") << "link to a named pipe" << PasOrdinaire << PasOrdinaire;
    QTest::newRow("device") << "device like /dev/zero" << PasOrdinaire << PasOrdinaire;
    QTest::newRow("socket") << "socket" << PasOrdinaire << PasOrdinaire;
    // Written over, a folder denies access, as the system says when a file is created there.
    QTest::newRow("folder") << "folder" << dossier << QStringLiteral("Accès refusé");
    // Read like any file; never saved to, nor copied aside.
    QTest::newRow("link to a file of /proc") << "link to a file of /proc" << "" << PasOrdinaire;
    // Replacing it does not open it: only the read meets the lease.
    QTest::newRow("file another program holds")
        << "file another program holds" << "Le fichier est utilisé par un autre processus" << "";
}

void TestFichier::refusesWhatIsNotARegularFileAtOnce()
{
    QFETCH(QString, genre);
    QFETCH(QString, lecture);
    QFETCH(QString, sauvegarde);
    const QTemporaryDir dossier;
    const Chose chose(genre, dossier);
    if (!chose.Prete())
        return;
    const mode_t type = chose.Type();

    QElapsedTimer chrono;
    chrono.start();
    try {
        LireFichier(chose.Chemin());
        QVERIFY2(lecture.isEmpty(), "read");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), Ouverture(chose.Chemin(), lecture));
    }
    QVERIFY2(chrono.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(chrono.elapsed())));

    chrono.restart();
    // Where a copy of the old bytes would go when the file's own folder takes none.
    const QTemporaryDir temporaire;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaire.path()));
    const auto remettre = qScopeGuard([&] { tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir); });
    try {
        EcrireFichier(chose.Chemin(), "nouveau");
        QVERIFY2(sauvegarde.isEmpty(), "saved");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), Creation(chose.Chemin(), sauvegarde));
        QCOMPARE(chose.Type(), type);
    }
    QCOMPARE(QDir(temporaire.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(dossier.path()).entryList({QStringLiteral("chose~*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    QVERIFY2(chrono.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(chrono.elapsed())));
}

void TestFichier::readStopsPastTheLimit_data()
{
    QTest::addColumn<QString>("chemin");      // empty: a file of `taille` bytes made by the test
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<qint64>("limite");       // -1: the read without a limit of its own
    QTest::addColumn<bool>("lu");
    QTest::newRow("exactly the limit") << "" << qint64(1000) << qint64(1000) << true;
    QTest::newRow("one byte over") << "" << qint64(1001) << qint64(1000) << false;
    QTest::newRow("empty") << "" << qint64(0) << qint64(0) << true;
    // A hole of 3 GB costs no disk; reading it would cost the memory.
    QTest::newRow("3 GB, no limit given") << "" << qint64(3) * 1024 * 1024 * 1024 << qint64(-1) << false;
    // Files of /proc say they are empty and are not.
    QTest::newRow("says empty, holds more") << "/proc/self/maps" << qint64(0) << qint64(64) << false;
}

void TestFichier::readStopsPastTheLimit()
{
    QFETCH(QString, chemin);
    QFETCH(qint64, taille);
    QFETCH(qint64, limite);
    QFETCH(bool, lu);
    const QTemporaryDir dossier;
    if (chemin.isEmpty()) {
        chemin = dossier.filePath(QStringLiteral("grand.txt"));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.resize(taille));
    }
    try {
        const QByteArray octets = limite < 0 ? LireFichier(chemin) : LireFichier(chemin, limite);
        QVERIFY2(lu, "read");
        QCOMPARE(octets, QByteArray(taille, '\0'));
    } catch (const Exception &e) {
        QVERIFY2(!lu, qPrintable(e.Message()));
        QCOMPARE(e.Message(), Ouverture(chemin, QStringLiteral("Le fichier est trop volumineux")));
    }
}

void TestFichier::saveKeepsWhatReplacingWouldLose_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("enPlace");  // the same file written over, rather than a new one put in its place
    QTest::newRow("plain file: replaced whole") << "plain" << false;
    QTest::newRow("file with a second name") << "hard link" << true;
    QTest::newRow("another user's file") << "other owner" << true;
    QTest::newRow("link to a file: the file replaced") << "symbolic link" << false;
}

void TestFichier::saveKeepsWhatReplacingWouldLose()
{
    QFETCH(QString, genre);
    QFETCH(bool, enPlace);
    const QTemporaryDir dossier;
    const QTemporaryDir ailleurs;
    const QString fichier = dossier.filePath(QStringLiteral("grille.txt"));
    {
        QFile ancien(fichier);
        QVERIFY(ancien.open(QIODevice::WriteOnly) && ancien.write(QByteArray(5000, 'a')) == 5000);
    }
    QVERIFY(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QString cible = fichier;
    const QString autreNom = ailleurs.filePath(QStringLiteral("autre-nom.txt"));
    if (genre == u"hard link") {
        QVERIFY(::link(QFile::encodeName(fichier).constData(), QFile::encodeName(autreNom).constData()) == 0);
    } else if (genre == u"other owner") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QVERIFY(::chown(QFile::encodeName(fichier).constData(), 65534, 65534) == 0);
    } else if (genre == u"symbolic link") {
        cible = ailleurs.filePath(QStringLiteral("lien.txt"));
        QVERIFY(QFile::link(fichier, cible));
    }
    const Etat avant = EtatDe(fichier);

    EcrireFichier(cible, "nouveau");

    QCOMPARE(Contenu(cible), QByteArray("nouveau"));
    QCOMPARE(Contenu(fichier), QByteArray("nouveau"));
    const Etat apres = EtatDe(fichier);
    QCOMPARE(apres.inode == avant.inode, enPlace);
    QCOMPARE(apres.liens, avant.liens);
    QCOMPARE(apres.proprietaire, avant.proprietaire);
    QCOMPARE(apres.mode, avant.mode);
    if (genre == u"hard link")
        QCOMPARE(Contenu(autreNom), QByteArray("nouveau"));
    if (genre == u"symbolic link")
        QVERIFY(QFileInfo(cible).isSymLink());
    // Nothing left beside it: no temporary file, no copy of the old bytes.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("grille.txt")});
}

QTEST_GUILESS_MAIN(TestFichier)
#include "tst_fichier.moc"
