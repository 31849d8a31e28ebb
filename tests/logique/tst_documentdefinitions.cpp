// The clue text as a document: the clue file's bytes to text and back with the size rule, and the
// encoding that only a read changes.
#include "core/Exception.h"
#include "core/Fichier.h"
#include "files/DocumentDefinitions.h"
#include "files/TexteDefinitions.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Encodage)

namespace {

// The error an operation raised, or an empty text when it raised none.
template<typename F>
QString Erreur(F &&operation)
{
    try {
        operation();
        return {};
    } catch (const Exception &e) {
        return e.Message();
    }
}

QString LigneDe(qsizetype longueur)
{
    return QString(longueur, u'x');
}

// Relative on purpose: errors name the file by its full path.
const QString Fichier = QStringLiteral("Defs1.txt");

QString Complet()
{
    return QDir::current().absoluteFilePath(Fichier);
}

} // namespace

class TestDocumentDefinitions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void saveKeepsTheEncodingOfTheLastRead();
    void changesAreAnnounced();
};

void TestDocumentDefinitions::decode_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Encodage>("encodage");
    QTest::addColumn<QString>("erreur");  // the reason after the file's name (French digit groups); empty: read

    QTest::newRow("code page, CR LF") << QByteArray("A- \xE9t\xE9\r\n1-\r\n") << QString::fromUtf8("A- été\n1-\n")
                                      << Encodage::Ansi << QString();
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "A- \xC5\x82\r\n") << QString::fromUtf8("A- ł\n")
                                << Encodage::Utf8 << QString();
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE" "A\0\r\0", 6) << QStringLiteral("A\n") << Encodage::Utf16LE
                                    << QString();
    QTest::newRow("empty file") << QByteArray() << QString() << Encodage::Ansi << QString();
    QTest::newRow("longest line") << (QByteArray("A-\r\n") + QByteArray(LigneMaximaleDefinitions, 'x'))
                                  << (QStringLiteral("A-\n") + LigneDe(LigneMaximaleDefinitions)) << Encodage::Ansi
                                  << QString();
    QTest::newRow("line one past the bound")
        << (QByteArray("A-\r\n") + QByteArray(LigneMaximaleDefinitions + 1, 'x')) << QString() << Encodage::Ansi
        << QString::fromUtf16(u"La ligne 2 dépasse 10\u202F000 caractères");
    // Short lines, too many of them: a lone CR is a line break too.
    QTest::newRow("text past the bound") << QByteArray(CaracteresMaximumDefinitions + 1, '\r') << QString()
                                         << Encodage::Ansi << QString::fromUtf16(u"Le texte dépasse 1\u202F048\u202F576 caractères");
}

void TestDocumentDefinitions::decode()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QFETCH(Encodage, encodage);
    QFETCH(QString, erreur);

    TexteLu lu;
    const QString raison = Erreur([&] { lu = DocumentDefinitions::Decoder(octets, Fichier); });
    if (!erreur.isEmpty()) {
        QCOMPARE(raison, QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(Complet(), erreur));
        return;
    }
    QCOMPARE(raison, QString());
    QCOMPARE(lu.texte, texte);
    QCOMPARE(lu.encodage, encodage);
}

void TestDocumentDefinitions::encode_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Encodage>("lu");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("erreur");  // the reason after the file's name; empty: written

    QTest::newRow("code page") << QString::fromUtf8("A- été\n") << Encodage::Ansi << QByteArray("A- \xE9t\xE9\r\n")
                               << QString();
    QTest::newRow("a character the code page lacks, for this save")
        << QString::fromUtf8("A- ł") << Encodage::Ansi << QByteArray("\xEF\xBB\xBF" "A- \xC5\x82") << QString();
    QTest::newRow("the encoding read") << QStringLiteral("A\n") << Encodage::Utf16BE << QByteArray("\xFE\xFF\0A\0\r\0\n", 8)
                                       << QString();
    QTest::newRow("line past the bound") << LigneDe(LigneMaximaleDefinitions + 1) << Encodage::Ansi << QByteArray()
                                         << QString::fromUtf16(u"La ligne 1 dépasse 10\u202F000 caractères");
}

void TestDocumentDefinitions::encode()
{
    QFETCH(QString, texte);
    QFETCH(Encodage, lu);
    QFETCH(QByteArray, octets);
    QFETCH(QString, erreur);

    TexteEcrit ecrit;
    const QString raison = Erreur([&] { ecrit = DocumentDefinitions::Encoder(texte, lu, Fichier); });
    if (!erreur.isEmpty()) {
        QCOMPARE(raison, QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(Complet(), erreur));
        return;
    }
    QCOMPARE(raison, QString());
    QCOMPARE(ecrit.octets, octets);
    // What is saved loads back as it was.
    QCOMPARE(DocumentDefinitions::Decoder(ecrit.octets, Fichier).texte, texte);
}

void TestDocumentDefinitions::saveKeepsTheEncodingOfTheLastRead()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(Fichier);
    DocumentDefinitions document;
    QCOMPARE(document.Texte(), TexteInitialDefinitions());
    QCOMPARE(document.EncodageLu(), Encodage::Ansi);

    document.Lire({QStringLiteral("A-"), Encodage::Utf16LE});
    document.FixerTexte(QStringLiteral("B-"));
    document.Enregistrer(chemin);
    QCOMPARE(LireFichier(chemin), QByteArray("\xFF\xFE" "B\0-\0", 6));

    // A save that needed UTF-8 leaves the next one in the code page.
    document.Lire({QString(), Encodage::Ansi});
    document.FixerTexte(QString::fromUtf8("ł"));
    document.Enregistrer(chemin);
    document.FixerTexte(QString::fromUtf8("é"));
    document.Enregistrer(chemin);
    QCOMPARE(LireFichier(chemin), QByteArray("\xE9"));
    QCOMPARE(document.EncodageLu(), Encodage::Ansi);

    // A text past the rule is not written: the file keeps what it had.
    document.FixerTexte(LigneDe(LigneMaximaleDefinitions + 1));
    QVERIFY(!Erreur([&] { document.Enregistrer(chemin); }).isEmpty());
    QCOMPARE(LireFichier(chemin), QByteArray("\xE9"));
}

void TestDocumentDefinitions::changesAreAnnounced()
{
    DocumentDefinitions document;
    QSignalSpy modifie(&document, &DocumentDefinitions::Modifie);
    document.FixerTexte(TexteInitialDefinitions());
    QCOMPARE(modifie.count(), 0);
    document.FixerTexte(QStringLiteral("A-"));
    QCOMPARE(modifie.count(), 1);
    // A read of the same text only changes the encoding.
    document.Lire({QStringLiteral("A-"), Encodage::Utf8});
    QCOMPARE(modifie.count(), 1);
    QCOMPARE(document.EncodageLu(), Encodage::Utf8);
    document.Lire({QString(), Encodage::Utf8});
    QCOMPARE(modifie.count(), 2);
    QCOMPARE(document.Texte(), QString());
}

QTEST_GUILESS_MAIN(TestDocumentDefinitions)
#include "tst_documentdefinitions.moc"
