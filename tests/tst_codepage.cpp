// The Windows-1252 code page, whole-number conversion and whole-file reads and writes.
#include "core/Ansi1252.h"
#include "core/Conversions.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Exercises the Windows-1252 conversion both ways, the strict whole-number parser and the
// whole-file read and write helpers. Each slot stands alone with its own data or temporary folder.
// QTest runs each data slot's rows one at a time through the slot of the same name without _data.
// Failures are checked through the Exception message, so the exact French wording is part of what
// is tested.
class TestCodePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesEveryByte_data();
    void decodesEveryByte();
    void everyByteRoundTrips();
    void unmappableBecomesQuestionMark();
    void strToInt_data();
    void strToInt();
    void strToIntRejects_data();
    void strToIntRejects();
    void readsWholeFileAndReportsErrors();
    void writeReplacesFileWhole();
    void failedWriteReportsReason();
};

// Each row pairs a byte with the code point it must decode to. The rows named undefined (81, 8D,
// 8F, 90 and 9D) are expected to pass through as the same code point, which keeps every byte
// reversible.
void TestCodePage::decodesEveryByte_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("unicode");
    QTest::newRow("ascii A") << 0x41 << 0x41;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("undefined 81") << 0x81 << 0x81;
    QTest::newRow("oe ligature") << 0x9C << 0x153;
    QTest::newRow("OE ligature") << 0x8C << 0x152;
    QTest::newRow("undefined 8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 90") << 0x90 << 0x90;
    QTest::newRow("undefined 9D") << 0x9D << 0x9D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("nbsp") << 0xA0 << 0xA0;
    QTest::newRow("black cell") << 0xDB << 0xDB;
    QTest::newRow("e acute") << 0xE9 << 0xE9;
}

void TestCodePage::decodesEveryByte()
{
    QFETCH(int, octet);
    QFETCH(int, unicode);
    // A one-byte array is decoded, so the result must be exactly one character with the expected
    // code point. Encoding that character must give the same byte back.
    const QString texte = DepuisAnsi(QByteArray(1, char(octet)));
    QCOMPARE(texte.size(), 1);
    QCOMPARE(int(texte[0].unicode()), unicode);
    QCOMPARE(VersAnsi(texte), QByteArray(1, char(octet)));
}

void TestCodePage::everyByteRoundTrips()
{
    // All 256 byte values in order. Decoding and re-encoding must reproduce the array exactly, so
    // no two bytes share a character and none turns into '?'.
    QByteArray tous;
    for (int i = 0; i < 256; ++i)
        tous += char(i);
    const QString texte = DepuisAnsi(tous);
    QVERIFY(EstRepresentableEnAnsi(texte));
    QCOMPARE(VersAnsi(texte), tous);
}

void TestCodePage::unmappableBecomesQuestionMark()
{
    const QString texte = QStringLiteral("a\u4E2Db\u0100");
    QVERIFY(!EstRepresentableEnAnsi(texte));
    QCOMPARE(VersAnsi(texte), QByteArray("a?b?"));
}

void TestCodePage::strToInt_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("valeur");
    QTest::newRow("plain") << "45" << 45;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-3" << -3;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("max") << "2147483647" << 2147483647;
    // The literal 2147483648 does not fit in int before negation, so the value is written as a
    // long long and then cast.
    QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
}

void TestCodePage::strToInt()
{
    QFETCH(QString, texte);
    QFETCH(int, valeur);
    QCOMPARE(StrToInt(texte), valeur);
}

void TestCodePage::strToIntRejects_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << "";
    QTest::newRow("sign only") << "-";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing space") << "12 ";
    QTest::newRow("leading space") << " 12";
    QTest::newRow("decimal") << "1.5";
    // One past the int maximum and one below the minimum must be refused rather than wrap. So must
    // a 23-digit number, which is wider than 64 bits.
    QTest::newRow("overflow") << "2147483648";
    QTest::newRow("underflow") << "-2147483649";
    QTest::newRow("huge") << "99999999999999999999999";
    // Arabic-Indic digits are refused like letters.
    QTest::newRow("arabic digits") << "\u0661\u0662";
}

void TestCodePage::strToIntRejects()
{
    QFETCH(QString, texte);
    try {
        StrToInt(texte);
        // QFAIL is reached only if StrToInt returns. The message must quote the rejected text as
        // given, including the empty text.
        QFAIL("accepted");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte));
    }
}

void TestCodePage::readsWholeFileAndReportsErrors()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.bd"));
    // i * 7 truncated to char runs through all 256 values, zero included, because 7 is odd. The
    // read must therefore go past NUL bytes and across 300000 bytes.
    QByteArray octets;
    for (int i = 0; i < 300000; ++i)
        octets += char(i * 7);
    EcrireFichier(chemin, octets);
    QCOMPARE(LireFichier(chemin), octets);

    const QString absent = dossier.filePath(QStringLiteral("absent.bd"));
    try {
        LireFichier(absent);
        QFAIL("read a missing file");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable").arg(absent));
    }
    try {
        // A folder must also fail to open. Only the prefix is checked, so the reason given for a
        // folder is left open here.
        LireFichier(dossier.path());
        QFAIL("read a folder");
    } catch (const Exception &e) {
        QVERIFY(e.Message().startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(dossier.path())));
    }
}

void TestCodePage::writeReplacesFileWhole()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.txt"));
    EcrireFichier(chemin, QByteArray(5000, 'a'));
    // A 5000-byte file overwritten by a short text must shrink to exactly the new bytes. The
    // folder must then list only f.txt, so the write leaves no other file beside it.
    EcrireFichier(chemin, "court");
    QCOMPARE(LireFichier(chemin), QByteArray("court"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

void TestCodePage::failedWriteReportsReason()
{
    QTemporaryDir dossier;
    // Two missing folder levels make creation fail. The message uses the creation wording with the
    // same reason as a missing file.
    const QString cible = dossier.filePath(QStringLiteral("sous/absent/f.txt"));
    try {
        EcrireFichier(cible, "x");
        QFAIL("wrote into a missing folder");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Impossible de créer le fichier \"%1\". Le fichier spécifié est introuvable").arg(cible));
    }
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
