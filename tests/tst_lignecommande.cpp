// The command-line tools' manners, each run as a process: help, messages that quote hostile names
// with their control characters escaped, and file names that are not UTF-8 taken as they are.
#include "Processus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

const QString Bds = QStringLiteral(CARRIX_BINARY_DIR "/carrix-bds");
const QString Remplir = QStringLiteral(CARRIX_BINARY_DIR "/carrix-remplir");
const QString Exporteur = QStringLiteral(CARRIX_BINARY_DIR "/carrix-exporter");
const QString Lanceur = QStringLiteral(CARRIX_BINARY_DIR "/packaging/carrix-lanceur");

// A name that would retitle the terminal, clear it and turn the rest of the line around.
const QString Hostile = QStringLiteral("\x1B]0;pris\x07\x1B[2J\u202Etxt.exe");
const QString HostileEchappe = QStringLiteral("\\x1B]0;pris\\x07\\x1B[2J\\u202Etxt.exe");

bool Ecrire(const QByteArray &nom, const QByteArray &octets)
{
    std::FILE *f = std::fopen(nom.constData(), "wb");
    if (!f)
        return false;
    const bool ecrit = std::fwrite(octets.constData(), 1, size_t(octets.size()), f) == size_t(octets.size());
    return std::fclose(f) == 0 && ecrit;
}

} // namespace

class TestLigneCommande : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aide_data();
    void aide();
    void sequencesEchappees_data();
    void sequencesEchappees();
    void nomsEnOctets_data();
    void nomsEnOctets();
    void cleanupTestCase();

private:
    ResultatProcessus Lancer(const QStringList &commande) const;

    QTemporaryDir m_dossier;
    QTemporaryDir m_execution;   // the tools' XDG_RUNTIME_DIR, so that Qt has nothing to say
};

ResultatProcessus TestLigneCommande::Lancer(const QStringList &commande) const
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_execution.path());
    return Executer({.arguments = commande, .dossier = m_dossier.path(), .environnement = environnement});
}

// QTemporaryDir cannot see, and so cannot remove, the names that are not UTF-8.
void TestLigneCommande::cleanupTestCase()
{
    QCOMPARE(Executer({.arguments = {"rm", "-rf", m_dossier.path()}}).code, 0);
}

// A 2 × 1 grid, the lists that fill it, a word list and a 3 × 3 grid, under UTF-8 names and under
// Latin-1 ones.
void TestLigneCommande::initTestCase()
{
    QVERIFY(m_dossier.isValid() && m_execution.isValid());
    const QByteArray dossier = QFile::encodeName(m_dossier.path()) + '/';
    QVERIFY(QDir(m_dossier.path()).mkdir(QStringLiteral("Bds")));
    for (int longueur = 2; longueur <= 15; ++longueur)
        QVERIFY(Ecrire(dossier + "Bds/" + QByteArray::number(longueur) + ".bd", longueur == 2 ? "AS\r\n" : ""));
    for (const QByteArray &suffixe : {QByteArray(), QByteArray("\xE9")}) {
        QVERIFY(Ecrire(dossier + "grille" + suffixe + ".txt", "  \r\n3\r\n2"));
        QVERIFY(Ecrire(dossier + "sel" + suffixe + ".txt", "SELO\xDBULAC\r\n4\r\n4\r\n"));
        QVERIFY(Ecrire(dossier + "liste" + suffixe + ".txt", "chat\nchien\n"));
    }
}

void TestLigneCommande::aide_data()
{
    QTest::addColumn<QStringList>("commande");
    QTest::addColumn<QString>("usage");
    QTest::newRow("carrix-bds") << QStringList{Bds, "--help"} << "Usage : carrix-bds SOURCE… DOSSIER\n";
    QTest::newRow("carrix-remplir") << QStringList{Remplir, "-h"} << "Usage : carrix-remplir [--listes DOSSIER]";
    QTest::newRow("carrix-exporter, after other arguments") << QStringList{Exporteur, "sel.txt", "--help"}
                                                             << "Usage : carrix-exporter GRILLE";
    QTest::newRow("carrix-lanceur") << QStringList{"sh", Lanceur, "--help"} << "Usage : carrix-lanceur";
}

// Help goes to the standard output, with success.
void TestLigneCommande::aide()
{
    QFETCH(QStringList, commande);
    QFETCH(QString, usage);
    const ResultatProcessus r = Lancer(commande);
    QCOMPARE(r.erreurs, QByteArray());
    QCOMPARE(r.code, 0);
    const QString aide = QString::fromUtf8(r.sortie);
    QVERIFY2(aide.startsWith(usage), qPrintable(aide));
    QVERIFY2(aide.contains(QStringLiteral("--help")), qPrintable(aide));
}

void TestLigneCommande::sequencesEchappees_data()
{
    QTest::addColumn<QStringList>("commande");
    QTest::addColumn<int>("code");
    QTest::newRow("carrix-bds, source") << QStringList{Bds, Hostile, "dest"} << 1;
    QTest::newRow("carrix-bds, option") << QStringList{Bds, "--" + Hostile, "liste.txt", "dest"} << 1;
    QTest::newRow("carrix-remplir, grid") << QStringList{Remplir, Hostile} << 2;
    QTest::newRow("carrix-remplir, option") << QStringList{Remplir, "--" + Hostile, "grille.txt"} << 2;
    QTest::newRow("carrix-remplir, lists") << QStringList{Remplir, "--listes", Hostile, "grille.txt"} << 2;
    QTest::newRow("carrix-exporter, grid") << QStringList{Exporteur, Hostile, "o.pdf"} << 1;
    QTest::newRow("carrix-exporter, output") << QStringList{Exporteur, "sel.txt", Hostile} << 2;
    QTest::newRow("carrix-exporter, option") << QStringList{Exporteur, "sel.txt", "o.pdf", "--" + Hostile} << 2;
}

// The name is in the message, escaped; no control byte but the line ends reaches the terminal.
void TestLigneCommande::sequencesEchappees()
{
    QFETCH(QStringList, commande);
    QFETCH(int, code);
    const ResultatProcessus r = Lancer(commande);
    QCOMPARE(r.code, code);
    const QString erreurs = QString::fromUtf8(r.erreurs);
    QVERIFY2(erreurs.contains(HostileEchappe), qPrintable(erreurs));
    for (const QChar c : erreurs)
        QVERIFY2((c >= u' ' && c != u'\x7F' && c != u'\u202E') || c == u'\n', qPrintable(erreurs));
}

void TestLigneCommande::nomsEnOctets_data()
{
    QTest::addColumn<QString>("script");     // "é" is written as the one byte E9
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("produit");  // then there, under these bytes
    QTest::addColumn<QString>("message");
    QTest::newRow("carrix-remplir") << QStringLiteral("\"%1\" --listes Bds grilleé.txt remplié.txt").arg(Remplir)
                                    << 0 << QByteArray("rempli\xE9.txt") << QString();
    QTest::newRow("carrix-exporter") << QStringLiteral("\"%1\" selé.txt pageé.svg").arg(Exporteur)
                                     << 0 << QByteArray("page\xE9.svg") << QString();
    QTest::newRow("carrix-bds") << QStringLiteral("\"%1\" listeé.txt desté").arg(Bds)
                                << 0 << QByteArray("dest\xE9/Bds/4.bd") << QString();
    QTest::newRow("missing, named with its byte") << QStringLiteral("\"%1\" absenteé.txt").arg(Remplir)
        << 2 << QByteArray() << QStringLiteral("absente\\xE9.txt\". Le fichier spécifié est introuvable");
}

void TestLigneCommande::nomsEnOctets()
{
    QFETCH(QString, script);
    QFETCH(int, code);
    QFETCH(QByteArray, produit);
    QFETCH(QString, message);
    // QProcess passes its arguments as UTF-8: the shell makes the bytes.
    const QString commande = QStringLiteral("exec ") + script.replace(QStringLiteral("é"), QStringLiteral("$(printf '\\351')"));
    const ResultatProcessus r = Lancer({"sh", "-c", commande});
    const QString erreurs = QString::fromUtf8(r.erreurs);
    QVERIFY2(erreurs.contains(message), qPrintable(erreurs));
    QCOMPARE(r.code, code);
    if (!produit.isEmpty()) {
        struct stat etat {};
        QCOMPARE(::stat((QFile::encodeName(m_dossier.path()) + '/' + produit).constData(), &etat), 0);
        QVERIFY(etat.st_size > 0);
    }
}

QTEST_MAIN(TestLigneCommande)
#include "tst_lignecommande.moc"
