// Untrusted text made harmless: for a terminal (tool messages) and for XML (the SVG page).
#include "core/Echappement.h"

#include <QTest>
#include <QXmlStreamReader>

// Each of the three checks pairs a data function with a test that QTest runs once per row:
// EchapperPourTerminal on text, EchapperPourXml on text, and XmlSansCaracteresInterdits on the
// bytes of a whole document.
class TestEchappement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void terminal_data();
    void terminal();
    void xml_data();
    void xml();
    void documentXml_data();
    void documentXml();
};

void TestEchappement::terminal_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Printable text must come back unchanged, including both kinds of quote, a backslash and a
    // character stored as a surrogate pair; only the rows below change anything.
    QTest::newRow("French text, quotes and a character beyond 16 bits kept")
        << QStringLiteral("« Été » 'cœur' \"x\" \\ 😀") << QStringLiteral("« Été » 'cœur' \"x\" \\ 😀");
    QTest::newRow("window title sequence") << QStringLiteral("a\x1B]0;pris\x07z") << QStringLiteral("a\\x1B]0;pris\\x07z");
    QTest::newRow("clear screen") << QStringLiteral("\x1B[2J\x1B[H") << QStringLiteral("\\x1B[2J\\x1B[H");
    // fromUtf16 with an explicit length of 10 keeps the embedded NUL, which would otherwise end
    // the literal early; "\000" is the octal NUL, followed by the digit 5.
    QTest::newRow("line breaks, tab, NUL, DEL")
        << QString::fromUtf16(u"1\n2\r3\t4\0005\u007F", 10) << QStringLiteral("1\\n2\\r3\\t4\\x005\\x7F");
    QTest::newRow("C1 control sequence introducer") << QStringLiteral("\u009B2J") << QStringLiteral("\\u009B2J");
    QTest::newRow("right-to-left override and isolate")
        << QStringLiteral("fichier\u202Etxt.exe\u2066") << QStringLiteral("fichier\\u202Etxt.exe\\u2066");
    QTest::newRow("byte of a name that is not UTF-8") << QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".txt")
                                                       << QStringLiteral("caf\\xE9.txt");
    QTest::newRow("half of a pair") << QString(QChar(0xD83D)) + u'x' << QStringLiteral("\\uD83Dx");
}

void TestEchappement::terminal()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(EchapperPourTerminal(texte), attendu);
}

void TestEchappement::xml_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("lu");   // what an XML reader reads back
    QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry.txt") << QStringLiteral("Tom &amp; Jerry.txt")
                               << QStringLiteral("Tom & Jerry.txt");
    QTest::newRow("element") << QStringLiteral("<script>x</script>")
                             << QStringLiteral("&lt;script&gt;x&lt;/script&gt;") << QStringLiteral("<script>x</script>");
    QTest::newRow("quotes") << QStringLiteral("\"a\" 'b'") << QStringLiteral("&quot;a&quot; &apos;b&apos;")
                            << QStringLiteral("\"a\" 'b'");
    // Controls other than tab and line feed are dropped rather than escaped, because XML 1.0
    // cannot hold them even as character references; DEL is allowed in XML and stays.
    QTest::newRow("controls left out, tab and line feed kept")
        << QStringLiteral("a\x01\x1B[2J\tb\nc\x7F") << QStringLiteral("a[2J\tb\nc\x7F") << QStringLiteral("a[2J\tb\nc\x7F");
    // U+FFFE, U+FFFF and an unpaired surrogate are outside the XML character range and are
    // removed, while a complete pair stays.
    QTest::newRow("non-characters and half pairs left out, pairs kept")
        << QStringLiteral("a\uFFFE\uFFFFb") + QChar(0xDC00) + QStringLiteral("😀") << QStringLiteral("ab😀")
        << QStringLiteral("ab😀");
}

void TestEchappement::xml()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QFETCH(QString, lu);
    const QString echappe = EchapperPourXml(texte);
    QCOMPARE(echappe, attendu);
    // The escaped text goes into both an attribute and the element content, so the reader fails on
    // an unescaped quote or markup in either place; only the element text is compared with lu.
    QXmlStreamReader lecteur(QStringLiteral("<t a=\"%1\">%1</t>").arg(echappe));
    QVERIFY(lecteur.readNextStartElement());
    QCOMPARE(lecteur.readElementText(), lu);
    QVERIFY2(!lecteur.hasError(), qPrintable(lecteur.errorString()));
}

void TestEchappement::documentXml_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("attendu");
    // This works on the encoded bytes of a whole document: forbidden control bytes inside text are
    // cut out, and the markup around them is left as it is.
    QTest::newRow("controls in a text") << QByteArray("<t>a\x01\x1B[2J\x08z</t>\n") << QByteArray("<t>a[2Jz</t>\n");
    QTest::newRow("tab, line breaks and accents kept")
        << QByteArray("<t>\t\r\n\xC3\xA9\xE2\x82\xAC</t>") << QByteArray("<t>\t\r\n\xC3\xA9\xE2\x82\xAC</t>");
    // Each of the three characters is a three-byte UTF-8 sequence; the two that XML forbids are
    // removed whole, and the replacement character stays.
    QTest::newRow("U+FFFE and U+FFFF left out, U+FFFD kept")
        << QByteArray("<t>\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD</t>") << QByteArray("<t>\xEF\xBF\xBD</t>");
}

void TestEchappement::documentXml()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, attendu);
    const QByteArray propre = XmlSansCaracteresInterdits(document);
    QCOMPARE(propre, attendu);
    QXmlStreamReader lecteur(propre);
    // Reading to the end is what proves the cleaned bytes form a document the parser accepts.
    while (!lecteur.atEnd())
        lecteur.readNext();
    QVERIFY2(!lecteur.hasError(), qPrintable(lecteur.errorString()));
}

QTEST_GUILESS_MAIN(TestEchappement)
#include "tst_echappement.moc"
