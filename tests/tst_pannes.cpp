// Saves made to fail from outside: each system call of a save failing in turn, a file-size limit,
// a user without the right to write, and saves killed in the middle. Whatever happens, the save
// reports success exactly when the new bytes are in the file; otherwise the file keeps its old
// bytes and the French message names the cause. The saves run in a separate program, the save
// tool, so that they can be traced, limited, run as another user, or killed.
#include "Processus.h"
#include "SansPrivileges.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Outil = QStringLiteral(OUTIL_SAUVEGARDE);

struct Issue
{
    int code = -1;    // the exit status; -1 when the tool did not end by itself
    QString message;  // the last line of its error output
};

Issue IssueDe(int code, const QByteArray &erreurs)
{
    Issue issue;
    issue.code = code;
    const QStringList lignes = QString::fromUtf8(erreurs).split(u'\n', Qt::SkipEmptyParts);
    if (!lignes.isEmpty())
        issue.message = lignes.last();
    return issue;
}

QString Creation(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(chemin, raison);
}

QString Raison(const QString &erreur)
{
    if (erreur == u"ENOSPC")
        return QStringLiteral("Espace insuffisant sur le disque");
    if (erreur == u"EIO")
        return QStringLiteral("Erreur d'entrée/sortie sur le périphérique");
    if (erreur == u"EACCES")
        return QStringLiteral("Accès refusé");
    qFatal("no reason for %s", qPrintable(erreur));
}

// A target folder holding the target file, and the bytes to save kept in another folder. With a
// second name, the target also has one in that other folder, and a save must write it in place.
class Banc
{
public:
    Banc(const QByteArray &ancien, const QByteArray &nouveau, bool secondNom = false)
        : m_ancien(ancien), m_nouveau(nouveau), m_secondNom(secondNom)
    {
        Ecrire(Source(), nouveau);
        Remettre();
    }

    QString Cible() const { return m_dossier.filePath(QStringLiteral("cible.txt")); }
    QString Source() const { return m_sources.filePath(QStringLiteral("source.txt")); }
    QString SecondNom() const { return m_sources.filePath(QStringLiteral("second-nom.txt")); }
    QString Dossier() const { return m_dossier.path(); }
    QString Sources() const { return m_sources.path(); }
    const QByteArray &Nouveau() const { return m_nouveau; }

    // The old bytes in the target, nothing else in its folder.
    void Remettre() const
    {
        for (const QString &nom : QDir(Dossier()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(Dossier()).filePath(nom));
        Ecrire(Cible(), m_ancien);
        if (m_secondNom) {
            QFile::remove(SecondNom());
            if (::link(QFile::encodeName(Cible()).constData(), QFile::encodeName(SecondNom()).constData()) != 0)
                qFatal("cannot give the target a second name");
        }
    }

    // "old", "new", or what else was found.
    QString Etat() const
    {
        QString etat;
        QFile fichier(Cible());
        if (!fichier.open(QIODevice::ReadOnly))
            etat = QStringLiteral("missing");
        else {
            const QByteArray octets = fichier.readAll();
            etat = octets == m_ancien ? QStringLiteral("old")
                : octets == m_nouveau ? QStringLiteral("new")
                                      : QStringLiteral("torn (%1 bytes)").arg(octets.size());
        }
        if (m_secondNom && Inode(Cible()) != Inode(SecondNom()))
            etat += QStringLiteral(", second name lost");
        QStringList autres = QDir(Dossier()).entryList(QDir::Files | QDir::Hidden);
        autres.removeAll(QStringLiteral("cible.txt"));
        if (!autres.isEmpty())
            etat += QStringLiteral(", left behind: ") + autres.join(u' ');
        return etat;
    }

    static void Ecrire(const QString &chemin, const QByteArray &octets)
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
            qFatal("cannot write %s", qPrintable(chemin));
    }

private:
    static ino_t Inode(const QString &chemin)
    {
        struct stat etat {};
        return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_ino : 0;
    }

    QByteArray m_ancien;
    QByteArray m_nouveau;
    bool m_secondNom;
    QTemporaryDir m_dossier;
    QTemporaryDir m_sources;
};

// One save through the tool, behind the given command (prlimit, setpriv…).
Issue Sauvegarder(const QStringList &devant, const QString &mode, const Banc &banc)
{
    const ResultatProcessus resultat =
        Executer({.arguments = devant + QStringList{Outil, mode, banc.Cible(), banc.Source()}});
    return IssueDe(resultat.code, resultat.erreurs);
}

bool Attendre(const std::function<bool()> &condition)
{
    const QDeadlineTimer limite(20000);
    while (!condition()) {
        if (limite.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

char EtatProcessus(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray ligne = stat.readAll();
    const qsizetype fin = ligne.lastIndexOf(')');
    return fin >= 0 && fin + 2 < ligne.size() ? ligne[fin + 2] : 0;
}

// One save through the tool with strace attached just before it: strace's counts and
// injections see the save's system calls and nothing of the start-up.
Issue SauvegarderSousStrace(const QString &mode, const Banc &banc, const QStringList &optionsStrace)
{
    QProcess outil;
    // A tool built with the sanitizers: their leak check cannot run under a tracer.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                         environnement.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    outil.setProcessEnvironment(environnement);
    outil.start(Outil, {QStringLiteral("--arret"), mode, banc.Cible(), banc.Source()});
    if (!outil.waitForStarted() || !Attendre([&] { return EtatProcessus(outil.processId()) == 'T'; }))
        qFatal("the save tool did not stop before its save: %s", outil.readAllStandardError().constData());
    const qint64 pid = outil.processId();

    QProcess strace;
    strace.start(QStringLiteral("strace"), QStringList{QStringLiteral("-p"), QString::number(pid)} + optionsStrace);
    QByteArray sortie;
    if (!Attendre([&] {
            strace.waitForReadyRead(1);
            sortie += strace.readAllStandardError();
            return sortie.contains("attached");
        }))
        qFatal("strace did not attach: %s", sortie.constData());
    ::kill(pid_t(pid), SIGCONT);
    if (!outil.waitForFinished(60000) || !strace.waitForFinished(60000))
        qFatal("the traced save did not end");
    return IssueDe(outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1, outil.readAllStandardError());
}

struct Appel
{
    QString nom;
    int rang;  // 1 for the first call of that name
};

// The save's system calls, in order, as strace lists them. Left out: calls that only manage
// memory, locks or the process's end, whose failure is no failure of the disk, and calls on a
// pipe, which a save never makes (a sanitizer's run-time probes memory through one).
QList<Appel> AppelsDeLaSauvegarde(const QString &mode, const Banc &banc, QTemporaryDir &travail)
{
    const QString trace = travail.filePath(QStringLiteral("trace"));
    const Issue issue = SauvegarderSousStrace(mode, banc, {QStringLiteral("-o"), trace});
    if (issue.code != 0 || banc.Etat() != u"new")
        qFatal("the save failed without a fault: %s", qPrintable(issue.message));
    QFile fichier(trace);
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("no trace");
    static const QStringList Ecartes = {"brk", "mmap", "munmap", "mremap", "mprotect", "madvise", "futex",
                                        "exit", "exit_group", "restart_syscall"};
    static const QRegularExpression Syntaxe(QStringLiteral("^(\\w+)\\((\\[?)(\\d+)?(?:, (\\d+)\\])?"));
    QList<Appel> appels;
    QMap<QString, int> rangs;
    QSet<QString> tubes;
    for (const QByteArray &ligne : fichier.readAll().split('\n')) {
        const QRegularExpressionMatch appel = Syntaxe.match(QString::fromUtf8(ligne));
        if (!appel.hasMatch())
            continue;
        const QString nom = appel.captured(1);
        const QString fd = appel.captured(3);
        const int rang = ++rangs[nom];
        if (nom.startsWith(u"pipe") && appel.captured(2) == u"[") {
            tubes << fd << appel.captured(4);
            continue;
        }
        if (!fd.isEmpty() && tubes.contains(fd)) {
            if (nom == u"close")
                tubes.remove(fd);
            continue;
        }
        if (!Ecartes.contains(nom))
            appels.append({nom, rang});
    }
    return appels;
}

} // namespace

class TestPannes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everySystemCallOfASaveFails_data();
    void everySystemCallOfASaveFails();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void userWithoutTheRightToWrite_data();
    void userWithoutTheRightToWrite();
    void inPlaceSaveThatCannotPutBackKeepsTheCopy();
    void killedSavesNeverTear_data();
    void killedSavesNeverTear();

private:
    QTemporaryDir m_execution;
};

void TestPannes::initTestCase()
{
    for (const char *outil : {"strace", "prlimit", "setpriv"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty(), outil);
    // The editors' saves start a Qt application of their own, which wants a private runtime folder.
    qputenv("XDG_RUNTIME_DIR", m_execution.path().toLocal8Bit());
}

void TestPannes::everySystemCallOfASaveFails_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("nouveau");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<bool>("persistante");  // every call of that name from then on, not that one only
    QTest::addColumn<bool>("enPlace");      // a target with a second name, written in place
    const QByteArray octets = QByteArray("des octets quelconques\r\n").repeated(40);
    const QByteArray definitions = "HORIZONTALEMENT:\r\nA- \xC9t\xE9 br\xFBl\xE9\r\n\r\nVERTICALEMENT:\r\n1-\r\n";
    const QByteArray grille = "SELO\xDBULAC\r\n4\r\n4";
    QTest::newRow("bytes, disk full") << "fichier" << octets << "ENOSPC" << false << false;
    QTest::newRow("bytes, input/output error") << "fichier" << octets << "EIO" << false << false;
    QTest::newRow("bytes, access denied") << "fichier" << octets << "EACCES" << false << false;
    QTest::newRow("bytes, disk full from then on") << "fichier" << octets << "ENOSPC" << true << false;
    QTest::newRow("clue editor, disk full") << "definitions" << definitions << "ENOSPC" << false << false;
    QTest::newRow("clue editor, input/output error") << "definitions" << definitions << "EIO" << false << false;
    QTest::newRow("grid, disk full") << "grille" << grille << "ENOSPC" << false << false;
    QTest::newRow("in place, disk full") << "fichier" << octets << "ENOSPC" << false << true;
    QTest::newRow("in place, input/output error") << "fichier" << octets << "EIO" << false << true;
    QTest::newRow("in place, clue editor, disk full") << "definitions" << definitions << "ENOSPC" << false << true;
}

void TestPannes::everySystemCallOfASaveFails()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, nouveau);
    QFETCH(QString, erreur);
    QFETCH(bool, persistante);
    QFETCH(bool, enPlace);
    const Banc banc(QByteArray("l'ancien fichier\r\n").repeated(3), nouveau, enPlace);
    QTemporaryDir travail;
    const QList<Appel> appels = AppelsDeLaSauvegarde(mode, banc, travail);

    QStringList fautes;
    QSet<QString> echecs;  // the calls whose failure failed the save
    int sauvegardesEchouees = 0;
    for (const Appel &appel : appels) {
        banc.Remettre();
        const QString quand = QString::number(appel.rang) + (persistante ? QStringLiteral("+") : QString());
        const Issue issue = SauvegarderSousStrace(
            mode, banc,
            {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
             QStringLiteral("trace=") + appel.nom, QStringLiteral("-e"),
             QStringLiteral("inject=%1:error=%2:when=%3").arg(appel.nom, erreur, quand)});
        const QString etat = banc.Etat();
        const QString cas = QStringLiteral("%1 #%2 failing: exit %3, file %4, message '%5'")
                                .arg(appel.nom).arg(appel.rang).arg(issue.code).arg(etat, issue.message);
        // The copy of the old bytes that could not be removed is all a failed removal leaves.
        static const QRegularExpression CopieSeule(QStringLiteral("^new, left behind: cible\\.txt~\\w{6}$"));
        const bool copieRestee = enPlace && appel.nom == u"unlink" && CopieSeule.match(etat).hasMatch();
        if (issue.code == 0 && etat != u"new" && !copieRestee)
            fautes << cas;
        else if (issue.code == 1) {
            echecs.insert(appel.nom);
            ++sauvegardesEchouees;
            if (etat != u"old" || issue.message != Creation(banc.Cible(), Raison(erreur)))
                fautes << cas;
        } else if (issue.code != 0)
            fautes << cas;
    }
    qInfo("%d system calls of the save each made to fail: %d saves reported the failure, the others succeeded",
          int(appels.size()), sauvegardesEchouees);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    // Writing the bytes, forcing them to the disk and putting the file in place can all fail.
    QVERIFY2(echecs.contains(enPlace ? QStringLiteral("pwrite64") : QStringLiteral("write")), qPrintable(echecs.values().join(u' ')));
    QVERIFY2(echecs.contains(QStringLiteral("fdatasync")) || echecs.contains(QStringLiteral("fsync")),
             qPrintable(echecs.values().join(u' ')));
    if (!enPlace)
        QVERIFY2(echecs.contains(QStringLiteral("rename")) || echecs.contains(QStringLiteral("renameat2")),
                 qPrintable(echecs.values().join(u' ')));
}

void TestPannes::fileSizeLimit_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("limite");
    QTest::addColumn<bool>("reussit");
    // 1000 bytes to save.
    QTest::newRow("no byte allowed") << "fichier" << 0 << false;
    QTest::newRow("one byte") << "fichier" << 1 << false;
    QTest::newRow("half") << "fichier" << 500 << false;
    QTest::newRow("one byte short") << "fichier" << 999 << false;
    QTest::newRow("just enough") << "fichier" << 1000 << true;
    QTest::newRow("clue editor, half") << "definitions" << 500 << false;
    QTest::newRow("clue editor, just enough") << "definitions" << 1000 << true;
}

void TestPannes::fileSizeLimit()
{
    QFETCH(QString, mode);
    QFETCH(int, limite);
    QFETCH(bool, reussit);
    const Banc banc("ancien", QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL\r\n").repeated(20));
    QCOMPARE(banc.Nouveau().size(), 1000);
    const Issue issue = Sauvegarder({QStringLiteral("prlimit"), QStringLiteral("--fsize=%1").arg(limite)}, mode, banc);
    if (reussit) {
        QCOMPARE(issue.code, 0);
        QCOMPARE(banc.Etat(), QStringLiteral("new"));
    } else {
        QCOMPARE(issue.code, 1);
        QCOMPARE(issue.message, Creation(banc.Cible(), QStringLiteral("Le fichier est trop volumineux")));
        QCOMPARE(banc.Etat(), QStringLiteral("old"));
    }
}

void TestPannes::userWithoutTheRightToWrite_data()
{
    QTest::addColumn<bool>("fichierInterdit");
    QTest::addColumn<bool>("dossierInterdit");
    QTest::addColumn<bool>("reussit");
    QTest::newRow("file not writable, in a writable folder") << true << false << false;
    // No new file can be made there, but the file itself can be written over.
    QTest::newRow("writable file in a read-only folder") << false << true << true;
    QTest::newRow("neither writable") << true << true << false;
}

void TestPannes::userWithoutTheRightToWrite()
{
    QFETCH(bool, fichierInterdit);
    QFETCH(bool, dossierInterdit);
    QFETCH(bool, reussit);
    const Banc banc("ancien", "nouveau");
    SansPrivileges::OuvrirAuxAutres(banc.Sources());
    QFile::setPermissions(banc.Source(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QFileDevice::Permissions tous = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(banc.Dossier(), dossierInterdit ? tous : tous | ecriture));
    QVERIFY(QFile::setPermissions(banc.Cible(), fichierInterdit ? QFileDevice::ReadOwner | QFileDevice::ReadOther
                                                                : QFileDevice::ReadOwner | QFileDevice::ReadOther | ecriture));
    // The copy of the old bytes goes to the temporary folder when the file's own takes none.
    QTemporaryDir temporaire;
    QVERIFY(QFile::setPermissions(temporaire.path(), tous | ecriture));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaire.path()));

    const Issue issue = Sauvegarder({QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                     QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")},
                                    QStringLiteral("fichier"), banc);
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QFile::setPermissions(banc.Dossier(), tous | QFileDevice::WriteOwner);
    if (reussit) {
        QCOMPARE(issue.code, 0);
        QCOMPARE(banc.Etat(), QStringLiteral("new"));
        QCOMPARE(QFileInfo(banc.Cible()).ownerId(), 0u);
    } else {
        QCOMPARE(issue.code, 1);
        QCOMPARE(issue.message, Creation(banc.Cible(), QStringLiteral("Accès refusé")));
        QCOMPARE(banc.Etat(), QStringLiteral("old"));
    }
    QCOMPARE(QDir(temporaire.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPannes::inPlaceSaveThatCannotPutBackKeepsTheCopy()
{
    // The disk fills up once the copy of the new bytes is written: neither the new bytes nor the
    // old ones go back into the file, and the message says where the new ones are, whole.
    const QByteArray ancien = QByteArray("l'ancien fichier\r\n").repeated(3);
    const Banc banc(ancien, QByteArray("des octets quelconques\r\n").repeated(40), true);
    const Issue issue = SauvegarderSousStrace(
        QStringLiteral("fichier"), banc,
        {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=pwrite64"),
         QStringLiteral("-e"), QStringLiteral("inject=pwrite64:error=ENOSPC:when=2+")});
    QCOMPARE(issue.code, 1);
    const QStringList copies = QDir(banc.Dossier()).entryList({QStringLiteral("cible.txt~*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copie = QDir(banc.Dossier()).filePath(copies.constFirst());
    QCOMPARE(issue.message, Creation(banc.Cible(), Raison(QStringLiteral("ENOSPC")))
                                + QStringLiteral(". Le fichier est peut-être incomplet ; ce qui devait y être enregistré "
                                                 "est gardé entier dans le fichier \"%1\"").arg(copie));
    QFile fichier(copie);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.readAll(), banc.Nouveau());
}

void TestPannes::killedSavesNeverTear_data()
{
    QTest::addColumn<bool>("enPlace");
    QTest::newRow("a new file put in place") << false;
    // A file with a second name is written over: its bytes may be torn, never the copy beside it.
    QTest::newRow("written in place") << true;
}

void TestPannes::killedSavesNeverTear()
{
    // Two large contents saved in turn over the same file, each save killed after a random delay
    // spread over twice the time a whole save takes, from before it starts to well after it ends.
    QFETCH(bool, enPlace);
    constexpr int Tueries = 120;
    QByteArray a(8 * 1024 * 1024, 'a');
    QByteArray b(8 * 1024 * 1024, 'b');
    a.replace(0, 9, "version a");
    b.replace(0, 9, "version b");
    QTemporaryDir dossier;
    QTemporaryDir sources;
    const QString cible = dossier.filePath(QStringLiteral("cible.bin"));
    const QString source[2] = {sources.filePath(QStringLiteral("a")), sources.filePath(QStringLiteral("b"))};
    Banc::Ecrire(source[0], a);
    Banc::Ecrire(source[1], b);
    Banc::Ecrire(cible, a);
    if (enPlace)
        QVERIFY(::link(QFile::encodeName(cible).constData(), QFile::encodeName(sources.filePath(QStringLiteral("lien"))).constData()) == 0);

    // How long a whole save takes, start-up included: the median of three.
    QList<qint64> durees;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        QProcess entiere;
        entiere.start(Outil, {QStringLiteral("fichier"), cible, source[1 - i % 2]});
        QVERIFY(entiere.waitForFinished(60000));
        QCOMPARE(entiere.exitCode(), 0);
        durees << chrono.nsecsElapsed() / 1000;
    }
    std::sort(durees.begin(), durees.end());
    const qint64 duree = durees[1];
    int actuel = 1;

    int anciens = 0;
    int nouveaux = 0;
    int dechires = 0;
    int restes = 0;
    for (int i = 0; i < Tueries; ++i) {
        const int suivant = 1 - actuel;
        const qint64 delai = (i + QRandomGenerator::global()->generateDouble()) * 2 * duree / Tueries;
        QProcess outil;
        outil.start(Outil, {QStringLiteral("fichier"), cible, source[suivant]});
        QVERIFY(outil.waitForStarted());
        QThread::usleep(quint64(delai));
        outil.kill();
        QVERIFY(outil.waitForFinished(60000));

        QFile fichier(cible);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QByteArray octets = fichier.readAll();
        fichier.close();
        const bool termine = outil.exitStatus() == QProcess::NormalExit;
        if (termine)
            QCOMPARE(outil.exitCode(), 0);
        // What a kill leaves beside the target: a temporary file not yet put in place, or the copy
        // of the new bytes of a save in place.
        const QStringList laisses = QDir(dossier.path()).entryList({QStringLiteral("cible.bin?*")}, QDir::Files);
        const auto copieEntiere = [&] {
            for (const QString &reste : laisses) {
                QFile copie(dossier.filePath(reste));
                if (copie.open(QIODevice::ReadOnly) && copie.readAll() == (suivant ? b : a))
                    return true;
            }
            return false;
        };
        const QString etat = QStringLiteral("after %1 µs: %2 bytes beginning '%3', beside it: %4")
                                 .arg(delai).arg(octets.size()).arg(QString::fromLatin1(octets.left(9)), laisses.join(u' '));
        if (octets == (suivant ? b : a)) {
            ++nouveaux;
            actuel = suivant;
        } else if (!termine && octets == (actuel ? b : a)) {
            ++anciens;
        } else {
            // Torn in the middle of writing over: the new bytes are whole in the copy beside it.
            QVERIFY2(enPlace && !termine && copieEntiere(), qPrintable(etat));
            ++dechires;
            Banc::Ecrire(cible, suivant ? b : a);
            actuel = suivant;
        }
        for (const QString &reste : laisses) {
            QFile::remove(dossier.filePath(reste));
            ++restes;
        }
    }
    qInfo("%d saves killed: %d left the old file, %d the new one, %d a torn file with the new bytes whole beside it; "
          "%d files left behind",
          Tueries, anciens, nouveaux, dechires, restes);
    // The kills fell both before and after the moment the new bytes took the old ones' place.
    QVERIFY(anciens > 0);
    QVERIFY(nouveaux > 0);
}

QTEST_MAIN(TestPannes)
#include "tst_pannes.moc"
