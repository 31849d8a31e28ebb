// The clue text as a document: the clue file's bytes to text and back with the size rule, the rule
// applied to a text that comes in (lines broken, the end past the whole left out), and the
// encoding that only a read changes.
#include "core/Exception.h"
#include "core/CoupureLignes.h"
#include "core/Fichier.h"
#include "files/DocumentDefinitions.h"
#include "files/TexteDefinitions.h"

#include <QDir>
#include <QElapsedTimer>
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
    void breakLines_data();
    void breakLines();
    void adjust_data();
    void adjust();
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
    QTest::addColumn<QString>("avis");    // what the read says it did; empty: nothing

    QTest::newRow("code page, CR LF") << QByteArray("A- \xE9t\xE9\r\n1-\r\n") << QString::fromUtf8("A- été\n1-\n")
                                      << Encodage::Ansi << QString() << QString();
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "A- \xC5\x82\r\n") << QString::fromUtf8("A- ł\n")
                                << Encodage::Utf8 << QString() << QString();
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE" "A\0\r\0", 6) << QStringLiteral("A\n") << Encodage::Utf16LE
                                    << QString() << QString();
    QTest::newRow("empty file") << QByteArray() << QString() << Encodage::Ansi << QString() << QString();
    QTest::newRow("longest line") << (QByteArray("A-\r\n") + QByteArray(LigneMaximaleDefinitions, 'x'))
                                  << (QStringLiteral("A-\n") + LigneDe(LigneMaximaleDefinitions)) << Encodage::Ansi
                                  << QString() << QString();
    // Read with the line broken, never refused: the rest of the text is the user's too.
    QTest::newRow("line one past the bound")
        << (QByteArray("A-\r\n") + QByteArray(LigneMaximaleDefinitions + 1, 'x'))
        << (QStringLiteral("A-\n") + LigneDe(LigneMaximaleDefinitions) + QStringLiteral("\nx")) << Encodage::Ansi
        << QString()
        << QStringLiteral("La ligne 2 dépassait 10\u202F000 caractères : elle est coupée en lignes plus courtes, entre "
                          "deux mots sauf là où aucune espace ne le permettait.");
    QTest::newRow("long line of words, in UTF-16")
        << EncoderTexte(QStringLiteral("A- ") + QStringLiteral("mot ").repeated(3000), Encodage::Utf16LE)
        << QStringLiteral("A- ") + QStringLiteral("mot ").repeated(2498) + QStringLiteral("mot\n")
               + QStringLiteral("mot ").repeated(501)
        << Encodage::Utf16LE << QString()
        << QStringLiteral("La ligne 1 dépassait 10\u202F000 caractères : elle est coupée en lignes plus courtes, entre deux mots.");
    // Short lines, too many of them: a lone CR is a line break too.
    QTest::newRow("text past the bound") << QByteArray(CaracteresMaximumDefinitions + 1, '\r') << QString()
                                         << Encodage::Ansi << QString::fromUtf16(u"Le texte dépasse 1\u202F048\u202F576 caractères")
                                         << QString();
    // Within the bound until its lines are broken inside words, which adds line breaks.
    QTest::newRow("past the bound once broken")
        << QByteArray(CaracteresMaximumDefinitions, 'x') << QString() << Encodage::Ansi
        << QString::fromUtf16(u"Le texte dépasse 1\u202F048\u202F576 caractères") << QString();
}

void TestDocumentDefinitions::decode()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QFETCH(Encodage, encodage);
    QFETCH(QString, erreur);
    QFETCH(QString, avis);

    TexteLu lu;
    QString dit;
    const QString raison = Erreur([&] { lu = DocumentDefinitions::Decoder(octets, Fichier, &dit); });
    if (!erreur.isEmpty()) {
        QCOMPARE(raison, QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(Complet(), erreur));
        return;
    }
    QCOMPARE(raison, QString());
    QCOMPARE(lu.texte, texte);
    QCOMPARE(lu.encodage, encodage);
    QCOMPARE(dit, avis);
}

// Lines broken to a bound, here 10, at the last space that fits; `avant` and `apres` are what a
// paste keeps on its first and last line.
void TestDocumentDefinitions::breakLines_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("apres");
    QTest::addColumn<QString>("coupe");
    QTest::addColumn<int>("premiereLigne");  // the first line broken, 0 when none
    QTest::addColumn<int>("dansUnMot");

    QTest::newRow("fits") << "un deux" << 0 << 0 << "un deux" << 0 << 0;
    QTest::newRow("exactly the bound") << "0123456789" << 0 << 0 << "0123456789" << 0 << 0;
    QTest::newRow("at the last space within") << "un deux trois quatre" << 0 << 0 << "un deux\ntrois\nquatre" << 1 << 0;
    QTest::newRow("space just past the bound") << "abcdefghij klm" << 0 << 0 << "abcdefghij\nklm" << 1 << 0;
    QTest::newRow("no space: inside the word") << "abcdefghijklmnopqrstuvwxy" << 0 << 0
                                               << "abcdefghij\nklmnopqrst\nuvwxy" << 1 << 2;
    QTest::newRow("a leading space is no place to break") << " abcdefghijk" << 0 << 0 << " abcdefghi\njk" << 1 << 1;
    QTest::newRow("second line counted") << "court\nun deux trois quatre\nx" << 0 << 0
                                         << "court\nun deux\ntrois\nquatre\nx" << 2 << 0;
    QTest::newRow("paste: what stays before and after counts") << "abcdef ghij" << 3 << 2 << "abcdef\nghij" << 1 << 0;
    QTest::newRow("paste into a full line starts a new one") << "ab" << 10 << 0 << "\nab" << 1 << 0;
    // The editor's own text may pass the bound (the program sets it unbounded): it is left as it is.
    QTest::newRow("what follows already too long") << "ab" << 0 << 15 << "ab\n" << 1 << 0;
    QTest::newRow("empty paste after a full line") << "" << 12 << 12 << "" << 0 << 0;
}

void TestDocumentDefinitions::breakLines()
{
    QFETCH(QString, texte);
    QFETCH(int, avant);
    QFETCH(int, apres);
    QFETCH(QString, coupe);
    QFETCH(int, premiereLigne);
    QFETCH(int, dansUnMot);
    const CoupureLignes coupure = CoupureLignes::Couper(texte, 10, avant, apres);
    QCOMPARE(coupure.texte, coupe);
    QCOMPARE(coupure.premiereLigne, qsizetype(premiereLigne));
    QCOMPARE(coupure.lignesCoupees > 0, premiereLigne > 0);
    QCOMPARE(coupure.dansUnMot, qsizetype(dansUnMot));
}

// The rule as every way in applies it: a text within it comes back as it is; lines past it are
// broken; past the whole, the end is left out, and the notice says each.
void TestDocumentDefinitions::adjust_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<qsizetype>("laisses");
    QTest::addColumn<QString>("avis");
    const qsizetype L = LigneMaximaleDefinitions;
    QTest::newRow("within the rule") << TexteInitialDefinitions() << qsizetype(0) << QString();
    QTest::newRow("two long lines")
        << QStringLiteral("A-\n") + QStringLiteral("mot ").repeated(L) + QStringLiteral("\n\n") + QStringLiteral("mot ").repeated(L)
        << qsizetype(0)
        << QStringLiteral("2 lignes dépassaient 10\u202F000 caractères (la première : ligne 2) : elles sont coupées en "
                          "lignes plus courtes, entre deux mots.");
    QTest::newRow("past the whole, short lines")
        << QStringLiteral("mot\n").repeated(CaracteresMaximumDefinitions / 4 + 10) << qsizetype(40)
        << QStringLiteral("Le texte dépassait 1\u202F048\u202F576 caractères : ses 40 derniers caractères sont laissés de côté.");
    QTest::newRow("the report's recovery: 30 MB on one line")
        << QStringLiteral("Île ").repeated(30 * 1024 * 1024 / 4) << qsizetype(30 * 1024 * 1024 - CaracteresMaximumDefinitions)
        << QStringLiteral("La ligne 1 dépassait 10\u202F000 caractères : elle est coupée en lignes plus courtes, entre deux "
                          "mots.\nLe texte dépassait 1\u202F048\u202F576 caractères : ses 30\u202F408\u202F704 derniers "
                          "caractères sont laissés de côté.");
}

void TestDocumentDefinitions::adjust()
{
    QFETCH(QString, texte);
    QFETCH(qsizetype, laisses);
    QFETCH(QString, avis);
    QElapsedTimer chrono;
    chrono.start();
    const DefinitionsAjustees ajuste = AjusterDefinitions(texte);
    QVERIFY2(chrono.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(chrono.elapsed())));
    QCOMPARE(ajuste.avis, avis);
    QCOMPARE(ajuste.laisses, laisses);
    QCOMPARE(DepassementDefinitions(ajuste.texte), QString());
    // Only line breaks in place of spaces, then the end cut off.
    QVERIFY(QString(ajuste.texte).replace(u'\n', u' ') == QString(texte).replace(u'\n', u' ').left(texte.size() - laisses));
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
