// Text files: byte-order marks, line breaks, encodings, and the text box that reads and writes them.
#include "DisquePlein.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "files/DocumentDefinitions.h"
#include "platform/Memo.h"
#include "core/TexteFichier.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Registers Encodage with Qt's meta-type system so that QTest::addColumn<Encodage> and QFETCH can
// carry it as a column in data-driven rows.
Q_DECLARE_METATYPE(Encodage)

namespace {

// Builds expected bytes from hex text. QByteArray::fromHex skips characters that are not hex
// digits, so the spaces in strings like "FFFE 4100" only group the bytes for reading.
QByteArray Octets(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

// Each slot that has a _data twin runs once per row that its twin adds with QTest::newRow. QFETCH
// then pulls that row's columns by name and type.
class TestTexteFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodes_data();
    void decodes();
    void encodes_data();
    void encodes();
    void everyEncodingRoundTrips_data();
    void everyEncodingRoundTrips();
    void saveEncodingFallsBackToUtf8_data();
    void saveEncodingFallsBackToUtf8();
    void memoKeepsEveryCharacter();
    void memoLinesAndAdd_data();
    void memoLinesAndAdd();
    void clueSaveEncodingFollowsLastRead_data();
    void clueSaveEncodingFollowsLastRead();
    void boundedReadRefusesLargerFile();
    void saveOnFullDiskKeepsPreviousFile();
};

// Without a mark the bytes are taken as Ansi. CR LF, a lone CR and a lone LF each become one "\n".
// Invalid sequences become U+FFFD, and only the first mark is consumed.
void TestTexteFichier::decodes_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Encodage>("encodage");
    // Empty input has no mark, so the reported encoding is Ansi.
    QTest::newRow("empty") << QByteArray() << "" << Encodage::Ansi;
    QTest::newRow("ansi, CR LF") << QByteArray("A-\r\nB-\r\n") << "A-\nB-\n" << Encodage::Ansi;
    QTest::newRow("ansi, lone CR") << QByteArray("A-\rB-") << "A-\nB-" << Encodage::Ansi;
    QTest::newRow("ansi, lone LF") << QByteArray("A-\nB-\n") << "A-\nB-\n" << Encodage::Ansi;
    // The first CR is not followed by LF, so it is a break on its own; the CR LF after it is a
    // second break, giving "a\n\nb".
    QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << "a\n\nb" << Encodage::Ansi;
    // LF is a break. The CR after it is not followed by LF, so it counts as another break.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << "a\n\nb" << Encodage::Ansi;
    QTest::newRow("ansi accents and euro") << QByteArray("\xE9t\xE9 \x80\xDB") << "été €\u00DB" << Encodage::Ansi;
    QTest::newRow("utf-8 mark") << Octets("EFBBBF c3a9 0d0a 41") << "é\nA" << Encodage::Utf8;
    QTest::newRow("utf-8 mark only") << Octets("EFBBBF") << "" << Encodage::Utf8;
    // FF can never start a UTF-8 sequence, and the trailing C3 has no continuation byte. Each
    // gives one U+FFFD.
    QTest::newRow("utf-8 invalid bytes") << Octets("EFBBBF 41 ff 42 c3") << "A\uFFFDB\uFFFD" << Encodage::Utf8;
    // UTF-8 must not encode a surrogate. The expected text shows each of its three bytes replaced
    // separately, so three U+FFFD come before the A.
    QTest::newRow("utf-8 encoded surrogate") << Octets("EFBBBF eda080 41") << "\uFFFD\uFFFD\uFFFDA" << Encodage::Utf8;
    QTest::newRow("utf-16 LE, CR LF") << Octets("FFFE 4100 0d00 0a00 e900") << "A\né" << Encodage::Utf16LE;
    QTest::newRow("utf-16 BE, lone CR") << Octets("FEFF 0041 000d 00e9") << "A\né" << Encodage::Utf16BE;
    QTest::newRow("utf-16 LE, lone LF") << Octets("FFFE 4100 0a00 4200") << "A\nB" << Encodage::Utf16LE;
    // A lone final byte cannot form a 16-bit unit, so it becomes one U+FFFD.
    QTest::newRow("utf-16 odd last byte") << Octets("FFFE 4100 42") << "A\uFFFD" << Encodage::Utf16LE;
    QTest::newRow("utf-16 unpaired high surrogate") << Octets("FFFE 00d8 4100") << "\uFFFDA" << Encodage::Utf16LE;
    QTest::newRow("utf-16 unpaired low surrogate at end") << Octets("FEFF 0041 dc00") << "A\uFFFD" << Encodage::Utf16BE;
    // A valid high and low surrogate pair survives as a single character beyond U+FFFF.
    QTest::newRow("utf-16 pair kept") << Octets("FFFE 34d8 1edd") << QString::fromUtf16(u"\U0001D11E") << Encodage::Utf16LE;
    // Only the leading mark is dropped. The second one stays in the text as U+FEFF.
    QTest::newRow("utf-8, a second mark is text") << Octets("EFBBBF EFBBBF 41") << QString(QChar(0xFEFF)) + u'A' << Encodage::Utf8;
    QTest::newRow("utf-16 LE, a second mark is text") << Octets("FFFE FFFE 4100") << QString(QChar(0xFEFF)) + u'A' << Encodage::Utf16LE;
    // FF FE decides the encoding first. The bytes that follow are then paired as little-endian
    // units (EF BB as U+BBEF, BF 00 as U+00BF), so a UTF-8 mark after it is plain text.
    QTest::newRow("FF FE wins over the rest") << Octets("FFFE EFBB BF00") << "\uBBEF\u00BF" << Encodage::Utf16LE;
    // Two of the three UTF-8 mark bytes are not a mark, so the file is Ansi and each byte becomes
    // a character of its own.
    QTest::newRow("half a mark is text") << Octets("EFBB 41") << "ï»A" << Encodage::Ansi;
}

void TestTexteFichier::decodes()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    QFETCH(Encodage, encodage);
    // DecoderTexte reports the text and the encoding it settled on. Both are compared, so the
    // right text with the wrong encoding still fails.
    const TexteLu lu = DecoderTexte(octets);
    QCOMPARE(lu.texte, texte);
    QCOMPARE(lu.encodage, encodage);
}

// These rows check the reverse direction. Each "\n" becomes CR LF and no break is added after the
// last line. UTF-8 and UTF-16 always get their mark, even for empty text.
void TestTexteFichier::encodes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Encodage>("encodage");
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("ansi, no break after the last line") << "A-\n\nB-" << Encodage::Ansi << QByteArray("A-\r\n\r\nB-");
    QTest::newRow("ansi, final break kept") << "A-\n" << Encodage::Ansi << QByteArray("A-\r\n");
    // A CR LF already in the text stays one CR LF, and a lone CR is written as CR LF too.
    QTest::newRow("CR LF in the text not doubled") << "a\r\nb\rc" << Encodage::Ansi << QByteArray("a\r\nb\r\nc");
    QTest::newRow("ansi black cell and euro") << "\u00DB€é" << Encodage::Ansi << QByteArray("\xDB\x80\xE9");
    // U+0142 has no place in the code page, so Ansi writes "?" for it.
    QTest::newRow("ansi lacks the character") << "a\u0142b" << Encodage::Ansi << QByteArray("a?b");
    QTest::newRow("utf-8 with mark") << "é\n" << Encodage::Utf8 << Octets("EFBBBF c3a9 0d0a");
    QTest::newRow("utf-8 empty text keeps its mark") << "" << Encodage::Utf8 << Octets("EFBBBF");
    // A lone surrogate cannot be written as UTF-8, so the bytes of U+FFFD are written in its
    // place.
    QTest::newRow("utf-8 unpaired surrogate") << QString(QChar(0xD800)) + u'a' << Encodage::Utf8 << Octets("EFBBBF efbfbd 61");
    QTest::newRow("utf-16 LE with mark") << "A\n" << Encodage::Utf16LE << Octets("FFFE 4100 0d00 0a00");
    QTest::newRow("utf-16 BE with mark") << "é" << Encodage::Utf16BE << Octets("FEFF 00e9");
    // In UTF-16 LE the same replacement is written low byte first, after the mark.
    QTest::newRow("utf-16 unpaired surrogate") << QString(QChar(0xDC00)) << Encodage::Utf16LE << Octets("FFFE fdff");
}

void TestTexteFichier::encodes()
{
    QFETCH(QString, texte);
    QFETCH(Encodage, encodage);
    QFETCH(QByteArray, octets);
    // The comparison is made on spaced hex so that a failure prints readable byte lists.
    QCOMPARE(EncoderTexte(texte, encodage).toHex(' '), octets.toHex(' '));
}

// Ansi has no row here: as the "ansi lacks the character" row shows, U+0142 would come back as
// "?".
void TestTexteFichier::everyEncodingRoundTrips_data()
{
    QTest::addColumn<Encodage>("encodage");
    QTest::newRow("utf-8") << Encodage::Utf8;
    QTest::newRow("utf-16 LE") << Encodage::Utf16LE;
    QTest::newRow("utf-16 BE") << Encodage::Utf16BE;
}

void TestTexteFichier::everyEncodingRoundTrips()
{
    QFETCH(Encodage, encodage);
    // The sample mixes a non-breaking space, Polish letters, a character beyond U+FFFF, an empty
    // line and a final break.
    const QString texte = QString::fromUtf16(u"HORIZONTALEMENT\u00A0:\nA- \u0142\u00F3d\u017A \U0001D11E\n\n\u00DB\u20AC\n");
    // The encoding can come back only because every Unicode encoding writes a mark that
    // DecoderTexte recognises.
    const TexteLu lu = DecoderTexte(EncoderTexte(texte, encodage));
    QCOMPARE(lu.texte, texte);
    QCOMPARE(lu.encodage, encodage);
}

// The remembered encoding is kept unless Ansi cannot hold the text, or unless the Ansi bytes would
// begin like a mark. In those cases UTF-8 is chosen.
void TestTexteFichier::saveEncodingFallsBackToUtf8_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Encodage>("memorise");
    QTest::addColumn<Encodage>("sauve");
    QTest::newRow("ansi text stays ansi") << "été €\u00DB\u0178" << Encodage::Ansi << Encodage::Ansi;
    QTest::newRow("polish letter") << "\u0142" << Encodage::Ansi << Encodage::Utf8;
    // U+FFFD, which decoding leaves for bad bytes, is not in the code page, so it forces UTF-8.
    QTest::newRow("replacement character") << "\uFFFD" << Encodage::Ansi << Encodage::Utf8;
    QTest::newRow("utf-16 kept") << "\u0142" << Encodage::Utf16BE << Encodage::Utf16BE;
    QTest::newRow("utf-8 kept for plain text") << "abc" << Encodage::Utf8 << Encodage::Utf8;
    // Saved as Ansi, these letters would begin with the bytes of a mark, and the next read would
    // take them for one.
    QTest::newRow("ansi beginning like a utf-16 LE mark") << "\u00FF\u00FEMOTS" << Encodage::Ansi << Encodage::Utf8;
    QTest::newRow("ansi beginning like a utf-16 BE mark") << "\u00FE\u00FF" << Encodage::Ansi << Encodage::Utf8;
    QTest::newRow("ansi beginning like a utf-8 mark") << "\u00EF\u00BB\u00BF\n" << Encodage::Ansi << Encodage::Utf8;
    // Only the start of the file matters: the same letters after an A do not look like a mark.
    QTest::newRow("those letters further on") << "A\u00FF\u00FE\u00EF\u00BB\u00BF" << Encodage::Ansi << Encodage::Ansi;
    // Per the "half a mark is text" row, these two bytes read back as Ansi, so Ansi can stay.
    QTest::newRow("half a mark") << "\u00EF\u00BB" << Encodage::Ansi << Encodage::Ansi;
}

void TestTexteFichier::saveEncodingFallsBackToUtf8()
{
    QFETCH(QString, texte);
    QFETCH(Encodage, memorise);
    QFETCH(Encodage, sauve);
    QCOMPARE(EncodageDeSauvegarde(texte, memorise), sauve);
}

void TestTexteFichier::memoKeepsEveryCharacter()
{
    // Non-breaking spaces are common in French text; a line separator (Shift+Entrée) is a line break.
    TMemo memo;
    // A tab, a soft hyphen and a non-breaking space must come back from SetText and Text
    // unchanged.
    const QString texte = QString::fromUtf16(u"HORIZONTALEMENT\u00A0:\nA-\t\u00DB\u00AD\n");
    memo.SetText(texte);
    QCOMPARE(memo.Text(), texte);
    // U+2028 is not kept as is: Text returns it as "\n".
    memo.SetText(QString::fromUtf16(u"a\u2028b"));
    QCOMPARE(memo.Text(), QStringLiteral("a\nb"));
}

// LineCount does not count the empty piece after a final break. Add puts a break before the new
// line when the text lacks a final one. It adds a break after the new line only when the text was
// empty or ended with a break.
void TestTexteFichier::memoLinesAndAdd_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QString>("apres");
    QTest::newRow("empty") << "" << 0 << "4\n";
    QTest::newRow("one line") << "SEL" << 1 << "SEL\n4";
    QTest::newRow("ends with a break") << "SEL\n" << 1 << "SEL\n4\n";
    QTest::newRow("only a break") << "\n" << 1 << "\n4\n";
    // "a\n\n" splits into "a", "" and a final empty piece. Only the final one is dropped, giving
    // 2.
    QTest::newRow("empty last line counted once") << "a\n\n" << 2 << "a\n\n4\n";
}

void TestTexteFichier::memoLinesAndAdd()
{
    QFETCH(QString, avant);
    QFETCH(int, lignes);
    QFETCH(QString, apres);
    TMemo memo;
    memo.SetText(avant);
    QCOMPARE(memo.LineCount(), lignes);
    memo.Add(QStringLiteral("4"));
    QCOMPARE(memo.Text(), apres);
}

void TestTexteFichier::clueSaveEncodingFollowsLastRead_data()
{
    QTest::addColumn<QByteArray>("lu");       // the file read first; none when null
    QTest::addColumn<QString>("premier");     // a text saved first
    QTest::addColumn<QString>("second");      // then this one
    QTest::addColumn<QByteArray>("octets");   // what the second save writes
    const QString polonais = QString::fromUtf16(u"A- \u0142\n");
    // With nothing read, plain text is saved as Ansi: no mark, and the lone "\n" is left out
    // because the text has none.
    QTest::newRow("nothing read") << QByteArray() << "A-\n" << "B-" << QByteArray("B-");
    QTest::newRow("nothing read, a character the code page lacks")
        << QByteArray() << "A-" << polonais << QByteArray("\xEF\xBB\xBF" "A- \xC5\x82\r\n");
    // That save's UTF-8 was for its text only.
    QTest::newRow("nothing read, after a save that needed UTF-8")
        << QByteArray() << polonais << "B- \u00E9" << QByteArray("B- \xE9");
    QTest::newRow("read with a UTF-8 mark") << Octets("EFBBBF 41") << polonais << "B-" << Octets("EFBBBF 422d");
    QTest::newRow("read with a UTF-16 mark") << Octets("FEFF 00e9 000d") << "A-" << "\u00E9\n"
                                             << Octets("FEFF 00e9 000d 000a");
    // The markless file makes Ansi the remembered encoding. The first save needs UTF-8, but the
    // second returns to Ansi.
    QTest::newRow("read without a mark, after a save that needed UTF-8")
        << QByteArray("\xE9") << polonais << "\u00E9" << QByteArray("\xE9");
}

void TestTexteFichier::clueSaveEncodingFollowsLastRead()
{
    QFETCH(QByteArray, lu);
    QFETCH(QString, premier);
    QFETCH(QString, second);
    QFETCH(QByteArray, octets);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Defs1.Txt"));
    DocumentDefinitions document;
    // A null array means nothing was read. It is kept apart from empty bytes, which DecoderTexte
    // would still report as Ansi.
    if (!lu.isNull())
        document.Lire(DecoderTexte(lu));
    // Taken before the saves, so the check after the first save proves that a save switching to
    // UTF-8 leaves EncodageLu unchanged.
    const Encodage encodage = document.EncodageLu();
    document.FixerTexte(premier);
    document.Enregistrer(chemin);
    QCOMPARE(document.EncodageLu(), encodage);
    document.FixerTexte(second);
    // The second save writes over the same path, so the file holds only the second text.
    document.Enregistrer(chemin);
    QCOMPARE(LireFichier(chemin), octets);
}

void TestTexteFichier::boundedReadRefusesLargerFile()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grand.txt"));
    EcrireFichier(chemin, QByteArray(100, 'x'));
    // A file exactly as large as the bound is read whole.
    QCOMPARE(LireFichier(chemin, 100).size(), 100);
    try {
        // One byte under the file size must throw. QFAIL runs only if LireFichier returns
        // normally.
        LireFichier(chemin, 99);
        QFAIL("read past the bound");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier est trop volumineux").arg(chemin));
    }
}

void TestTexteFichier::saveOnFullDiskKeepsPreviousFile()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Defs1.Txt"));
    EcrireFichier(chemin, "ancien");
    DocumentDefinitions document;
    // 200 characters of text, saved while a DisquePlein(100) object lives, must make Enregistrer
    // throw.
    document.FixerTexte(QString(200, u'a'));
    try {
        DisquePlein plein(100);
        document.Enregistrer(chemin);
        QFAIL("saved on a full disk");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Impossible de créer le fichier \"%1\". Le fichier est trop volumineux").arg(chemin));
    }
    // The old contents are still there. The folder lists only Defs1.Txt, so nothing the failed
    // save created remains beside it.
    QCOMPARE(LireFichier(chemin), QByteArray("ancien"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("Defs1.Txt")});
}

QTEST_MAIN(TestTexteFichier)
#include "tst_textefichier.moc"
