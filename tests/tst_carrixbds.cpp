#include "Processus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Runs the built list builder as a process, as a user would, and reads back the files it writes.
class TestCarrixBds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listes_data();
    void listes();
    void bilan();
    void remplaceLesAnciennesListes();
    void erreurs_data();
    void erreurs();
    void dossierProtegeGardeLesAnciennesListes();

private:
    using Resultat = ResultatProcessus;
    static Resultat lancer(const QStringList &arguments, const QString &dossierTravail = QString(),
                           const QStringList &prefixe = QStringList());
    static QByteArray lire(const QString &chemin);
    static bool ecrire(const QString &chemin, const QByteArray &octets);

    QTemporaryDir m_sortie;
    Resultat m_resultat {};
};

namespace {

const QString Source = QStringLiteral(CARRIX_FIXTURES "/mots-source.txt");
const QString Programme = QStringLiteral(CARRIX_BINARY_DIR "/carrix-bds");

// Root ignores permission bits: a write-protection test then runs the tool as nobody.
QStringList sansPrivilege()
{
    if (geteuid() != 0)
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

} // namespace

TestCarrixBds::Resultat TestCarrixBds::lancer(const QStringList &arguments, const QString &dossierTravail,
                                              const QStringList &prefixe)
{
    return Executer({.arguments = prefixe + QStringList {Programme} + arguments, .dossier = dossierTravail});
}

QByteArray TestCarrixBds::lire(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<absent>");
    return fichier.readAll();
}

bool TestCarrixBds::ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

void TestCarrixBds::initTestCase()
{
    QVERIFY2(QFileInfo(Programme).isExecutable(), qPrintable(Programme + " n'est pas construit"));
    QVERIFY(m_sortie.isValid());
    // The destination does not exist yet: the tool creates it with its Bds folder.
    m_resultat = lancer({Source, m_sortie.filePath(QStringLiteral("dest"))});
    QCOMPARE(m_resultat.erreurs, QByteArray());
    QCOMPARE(m_resultat.code, 0);
}

void TestCarrixBds::listes_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QByteArray>("attendu");

    // The fixture mixes accents, ligatures, duplicates before and after accent
    // removal, decomposed accents, a BOM, a CR LF line, rejected words
    // (apostrophe, hyphen, space, digit, a Latin-1 byte) and lengths 1 and 16.
    QTest::newRow("2 : à et ÿ trop courts, où = ou") << 2 << QByteArray("CA\r\nOU\r\n");
    QTest::newRow("3 : été, ETE, Été et décomposé ne font qu'un") << 3 << QByteArray("ETE\r\nHAY\r\nZOO\r\n");
    QTest::newRow("4 : accent décomposé, caf en Latin-1 rejeté") << 4 << QByteArray("CAFE\r\nNOEL\r\n");
    QTest::newRow("5 : marque d'ordre en tête, ligature fi") << 5 << QByteArray("FILET\r\nNAIVE\r\nZEBRE\r\n");
    QTest::newRow("6 : œ et æ") << 6 << QByteArray("CAECUM\r\nOEUVRE\r\n");
    QTest::newRow("7 : ligne CR LF, ß") << 7 << QByteArray("ABRICOT\r\nSTRASSE\r\n");
    for (int longueur = 8; longueur <= 14; ++longueur)
        QTest::addRow("%d : vide", longueur) << longueur << QByteArray();
    QTest::newRow("15 : seize lettres rejetées") << 15 << QByteArray("INCOMPATIBILITE\r\n");
}

void TestCarrixBds::listes()
{
    QFETCH(int, longueur);
    QFETCH(QByteArray, attendu);
    QCOMPARE(lire(m_sortie.filePath(QStringLiteral("dest/Bds/%1.bd").arg(longueur))), attendu);
}

void TestCarrixBds::bilan()
{
    const QList<QByteArray> lignes = m_resultat.sortie.split('\n');
    QVERIFY(lignes.contains("Bds/2.bd : 2 mots"));
    QVERIFY(lignes.contains("Bds/8.bd : 0 mot"));
    QVERIFY(lignes.contains("Bds/15.bd : 1 mot"));
    QVERIFY(lignes.contains("Total : 15 mots"));
    QCOMPARE(QDir(m_sortie.filePath(QStringLiteral("dest/Bds"))).entryList(QDir::Files).size(), 14);
}

void TestCarrixBds::remplaceLesAnciennesListes()
{
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Bds")));
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/2.bd")), "ANCIEN\r\nXX\r\n"));
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/9.bd")), "ANCIENNES\r\n"));

    const Resultat resultat = lancer({Source, dossier.path()});
    QCOMPARE(resultat.code, 0);
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/2.bd"))), QByteArray("CA\r\nOU\r\n"));
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/9.bd"))), QByteArray());
}

void TestCarrixBds::erreurs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("Usage : carrix-bds SOURCE DOSSIER");
    QTest::newRow("sans argument") << QStringList() << usage;
    QTest::newRow("un argument") << QStringList {Source} << usage;
    QTest::newRow("trois arguments") << QStringList {Source, QStringLiteral("a"), QStringLiteral("b")} << usage;

    // Relative names, which the message completes with the working directory (%1).
    QTest::newRow("source absente")
        << QStringList {QStringLiteral("absent.txt"), QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/absent.txt\". Le fichier spécifié est introuvable");
    QTest::newRow("source dossier")
        << QStringList {QStringLiteral("dossier"), QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/dossier\". Le nom désigne un dossier et non un fichier");
    QTest::newRow("destination fichier")
        << QStringList {Source, QStringLiteral("fichier")}
        << QStringLiteral("Impossible de créer le fichier \"%1/fichier/Bds/2.bd\". "
                          "Le chemin d'accès spécifié est introuvable");
}

void TestCarrixBds::erreurs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir travail;
    QVERIFY(QDir(travail.path()).mkdir(QStringLiteral("dossier")));
    QVERIFY(ecrire(travail.filePath(QStringLiteral("fichier")), "texte"));
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QDir(travail.path()).canonicalPath());

    const Resultat resultat = lancer(arguments, travail.path());
    QCOMPARE(resultat.code, 1);
    QCOMPARE(resultat.sortie, QByteArray());
    QCOMPARE(QString::fromUtf8(resultat.erreurs), message + QLatin1Char('\n'));
    QVERIFY(!QFileInfo::exists(travail.filePath(QStringLiteral("dest"))));
}

void TestCarrixBds::dossierProtegeGardeLesAnciennesListes()
{
    QTemporaryDir dossier;
    const QString bds = dossier.filePath(QStringLiteral("Bds"));
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Bds")));
    QVERIFY(ecrire(bds + QStringLiteral("/2.bd"), "ANCIEN\r\n"));
    // Readable and searchable by everyone, writable by its owner only.
    QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(bds, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadOther | QFile::ExeOther));

    const Resultat resultat = lancer({Source, dossier.path()}, QString(), sansPrivilege());
    QCOMPARE(resultat.code, 1);
    QCOMPARE(QString::fromUtf8(resultat.erreurs),
             QStringLiteral("Impossible de créer le fichier \"%1/2.bd\". Accès refusé\n").arg(QDir(bds).canonicalPath()));
    QCOMPARE(lire(bds + QStringLiteral("/2.bd")), QByteArray("ANCIEN\r\n"));
    QCOMPARE(QDir(bds).entryList(QDir::Files), QStringList {QStringLiteral("2.bd")});
}

QTEST_GUILESS_MAIN(TestCarrixBds)
#include "tst_carrixbds.moc"
