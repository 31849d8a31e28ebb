// File names as bytes: every name decodes to a text that gives back the same bytes, and a file
// whose name is not UTF-8 is read and written under that name.
#include "core/Fichier.h"
#include "core/NomFichier.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's entries as the system names them.
QList<QByteArray> Entrees(const QString &dossier)
{
    QList<QByteArray> noms;
    DIR *d = ::opendir(QFile::encodeName(dossier).constData());
    if (!d)
        return noms;
    while (const dirent *e = ::readdir(d)) {
        const QByteArray nom(e->d_name);
        if (nom != "." && nom != "..")
            noms << nom;
    }
    ::closedir(d);
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

class TestNomFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allerRetour_data();
    void allerRetour();
    void lireEtEcrireSousSonNom();
};

void TestNomFichier::allerRetour_data()
{
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("UTF-8, as Qt decodes it") << QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80.txt") << true
                                             << QStringLiteral("café 😀.txt");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9.txt") << false << QStringLiteral("caf\uFFFD.txt");
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << false << QStringLiteral("a\uFFFD\uFFFDb");
    QTest::newRow("cut sequence at the end") << QByteArray("a\xE2\x82") << false << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("beyond U+10FFFF, 0xFF") << QByteArray("\xF4\x90\x80\x80\xFF") << false
                                           << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("stray byte beside a valid letter") << QByteArray("\xE9\xC3\xA9") << false
                                                      << QStringLiteral("\uFFFDé");
}

void TestNomFichier::allerRetour()
{
    QFETCH(QByteArray, nom);
    QFETCH(bool, utf8);
    QFETCH(QString, affiche);
    const QString texte = DecoderNomFichier(nom);
    QCOMPARE(EncoderNomFichier(texte), nom);
    QCOMPARE(NomAffichable(texte), affiche);
    QCOMPARE(texte == QFile::decodeName(nom), utf8);
    if (utf8)
        QCOMPARE(EncoderNomFichier(texte), QFile::encodeName(texte));
}

// Written new, written over (keeping the file's permissions), written in place, read back: always
// under its own name, and nothing left beside it.
void TestNomFichier::lireEtEcrireSousSonNom()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QByteArray octets = QFile::encodeName(dossier.path()) + "/caf\xE9.txt";
    const QString chemin = DecoderNomFichier(octets);
    // QTemporaryDir cannot see this name, and so cannot remove it.
    const auto menage = qScopeGuard([&] { ::unlink(octets.constData()); });

    EcrireFichier(chemin, "premier");
    QCOMPARE(Entrees(dossier.path()), QList<QByteArray>{"caf\xE9.txt"});
    QCOMPARE(LireFichier(chemin), QByteArray("premier"));

    QCOMPARE(::chmod(octets.constData(), 0640), 0);
    EcrireFichier(chemin, "second");
    QCOMPARE(Entrees(dossier.path()), QList<QByteArray>{"caf\xE9.txt"});
    QCOMPARE(LireFichier(chemin), QByteArray("second"));
    struct stat etat {};
    QCOMPARE(::stat(octets.constData(), &etat), 0);
    QCOMPARE(etat.st_mode & 07777, mode_t(0640));

    // With a second name, the file is written in place, its old bytes kept aside meanwhile.
    const QByteArray lien = QFile::encodeName(dossier.path()) + "/lien";
    QCOMPARE(::link(octets.constData(), lien.constData()), 0);
    EcrireFichier(chemin, "troisième");
    QCOMPARE(Entrees(dossier.path()), (QList<QByteArray>{"caf\xE9.txt", "lien"}));
    QCOMPARE(LireFichier(QFile::decodeName(lien)), QByteArray("troisième"));
}

QTEST_GUILESS_MAIN(TestNomFichier)
#include "tst_nomfichier.moc"
