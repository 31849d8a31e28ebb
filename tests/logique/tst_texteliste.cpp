// The text of a word-list box: search, selection, lines and their index, shared bytes.
#include "LignesNumerotees.h"
#include "core/TexteListe.h"

#include <QTest>

namespace {

// Builds a TexteListe holding the given bytes.
TexteListe Texte(const QByteArray &octets)
{
    TexteListe texte;
    texte.FixerOctets(octets);
    return texte;
}

} // namespace

class TestTexteListe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void search_data();
    void search();
    void selection_data();
    void selection();
    void addLine_data();
    void addLine();
    void lines_data();
    void lines();
    void editingLeavesTheGivenBytesAlone();
    void lineIndexNeverComesFromOtherBytes();
};

void TestTexteListe::search_data()
{
    QTest::addColumn<QByteArray>("motif");
    QTest::addColumn<qsizetype>("depuis");
    QTest::addColumn<qsizetype>("attendu");
    // Text: "ESSAI\r\nxESSAIy\r\nessai\r\n"
    QTest::newRow("first line") << QByteArray("ESSAI") << qsizetype(0) << qsizetype(0);
    // Offsets in the text: ESSAI at 0, CR LF at 5–6, x at 7, ESSAI at 8, y at 13, CR LF at 14–15,
    // essai at 16, CR LF at 21–22, size 23. So a search from 1 finds 8, one from 9 finds nothing,
    // and "I\r\nx" starts at 4.
    QTest::newRow("inside a longer line") << QByteArray("ESSAI") << qsizetype(1) << qsizetype(8);
    QTest::newRow("match starting at from") << QByteArray("ESSAI") << qsizetype(8) << qsizetype(8);
    QTest::newRow("no further match") << QByteArray("ESSAI") << qsizetype(9) << qsizetype(-1);
    QTest::newRow("case respected") << QByteArray("essai") << qsizetype(0) << qsizetype(16);
    QTest::newRow("mixed case absent") << QByteArray("Essai") << qsizetype(0) << qsizetype(-1);
    QTest::newRow("across a line break") << QByteArray("I\r\nx") << qsizetype(0) << qsizetype(4);
    QTest::newRow("from the end") << QByteArray("\n") << qsizetype(23) << qsizetype(-1);
    // A negative start is read as 0.
    QTest::newRow("negative from is the top") << QByteArray("ESSAI") << qsizetype(-5) << qsizetype(0);
    QTest::newRow("empty pattern") << QByteArray() << qsizetype(0) << qsizetype(-1);
}

void TestTexteListe::search()
{
    QFETCH(QByteArray, motif);
    QFETCH(qsizetype, depuis);
    QFETCH(qsizetype, attendu);
    QCOMPARE(Texte("ESSAI\r\nxESSAIy\r\nessai\r\n").Chercher(motif, depuis), attendu);
}

void TestTexteListe::selection_data()
{
    QTest::addColumn<qsizetype>("debut");
    QTest::addColumn<qsizetype>("longueur");
    QTest::addColumn<qsizetype>("debutLu");
    QTest::addColumn<qsizetype>("longueurLue");
    QTest::addColumn<QByteArray>("selectionne");
    // Text: "AB\r\nC\xC9" (C É)
    QTest::newRow("inside a line") << qsizetype(1) << qsizetype(1) << qsizetype(1) << qsizetype(1) << QByteArray("B");
    QTest::newRow("over the line break") << qsizetype(1) << qsizetype(4) << qsizetype(1) << qsizetype(4)
                                         << QByteArray("B\r\nC");
    // Offsets: A 0, B 1, CR 2, LF 3, C 4, the byte É 5; size 6.
    QTest::newRow("code page byte") << qsizetype(5) << qsizetype(1) << qsizetype(5) << qsizetype(1)
                                    << QByteArray("\xC9");
    // From 4, at most two bytes remain, so a length of 50 becomes 2.
    QTest::newRow("length cut at the end") << qsizetype(4) << qsizetype(50) << qsizetype(4) << qsizetype(2)
                                           << QByteArray("C\xC9");
    // A start past the end is pulled back to the size, 6, with nothing selected.
    QTest::newRow("start past the end") << qsizetype(9) << qsizetype(0) << qsizetype(6) << qsizetype(0)
                                        << QByteArray();
    QTest::newRow("negative length") << qsizetype(3) << qsizetype(-2) << qsizetype(3) << qsizetype(0) << QByteArray();
}

void TestTexteListe::selection()
{
    QFETCH(qsizetype, debut);
    QFETCH(qsizetype, longueur);
    QFETCH(qsizetype, debutLu);
    QFETCH(qsizetype, longueurLue);
    QFETCH(QByteArray, selectionne);
    TexteListe texte = Texte("AB\r\nC\xC9");
    texte.FixerDebutSelection(debut);
    texte.FixerLongueurSelection(longueur);
    QCOMPARE(texte.DebutSelection(), debutLu);
    QCOMPARE(texte.LongueurSelection(), longueurLue);
    QCOMPARE(texte.Selection(), selectionne);

    // Setting the start alone empties the selection; a new text has none.
    texte.FixerDebutSelection(debut);
    // Setting the start alone drops the earlier length to 0.
    QCOMPARE(texte.LongueurSelection(), 0);
    texte.FixerLongueurSelection(longueur);
    // Setting new bytes resets both start and length.
    texte.FixerOctets("AB\r\nC\xC9");
    QCOMPARE(texte.DebutSelection(), 0);
    QCOMPARE(texte.LongueurSelection(), 0);
}

void TestTexteListe::addLine_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("empty box") << QByteArray() << QByteArray("ESSAI\r\n");
    QTest::newRow("after a line break") << QByteArray("A\r\n") << QByteArray("A\r\nESSAI\r\n");
    QTest::newRow("after an open line") << QByteArray("A") << QByteArray("A\r\nESSAI\r\n");
    QTest::newRow("after a lone CR") << QByteArray("A\r") << QByteArray("A\rESSAI\r\n");
}

void TestTexteListe::addLine()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    TexteListe texte = Texte(avant);
    const qsizetype lignes = texte.NombreLignes();
    texte.AjouterLigne("ESSAI");
    QCOMPARE(texte.Octets(), apres);
    // An empty text already counts one line, and a text ending in CR or LF counts an empty last
    // line, so ESSAI fills that line and adds one more. After an open line such as "A", a break
    // goes in first, so two lines are added.
    QCOMPARE(texte.NombreLignes(), lignes + (avant.isEmpty() || avant.endsWith('\n') || avant.endsWith('\r') ? 1 : 2));
}

void TestTexteListe::lines_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("numero");
    QTest::addColumn<qsizetype>("debut");
    QTest::addColumn<qsizetype>("fin");
    QTest::addColumn<qsizetype>("lignes");
    // A CR, LF, or CR LF each ends a line. Lines start at 0, 2, 4 and 7 (4 lines), and a line's
    // end is the offset of its break.
    const QByteArray melange("A\rB\nC\r\nD");
    QTest::newRow("lone CR") << melange << qsizetype(1) << qsizetype(0) << qsizetype(0) << qsizetype(1) << qsizetype(4);
    QTest::newRow("after a lone CR") << melange << qsizetype(2) << qsizetype(1) << qsizetype(2) << qsizetype(3)
                                     << qsizetype(4);
    QTest::newRow("inside CR LF") << melange << qsizetype(6) << qsizetype(2) << qsizetype(4) << qsizetype(5)
                                  << qsizetype(4);
    QTest::newRow("last line, no break") << melange << qsizetype(8) << qsizetype(3) << qsizetype(7) << qsizetype(8)
                                         << qsizetype(4);
    QTest::newRow("empty text") << QByteArray() << qsizetype(0) << qsizetype(0) << qsizetype(0) << qsizetype(0)
                                << qsizetype(1);
    // Text ending in a break has a further, empty line that starts and ends at the end of the
    // text; two lines give three.
    QTest::newRow("empty line after the last break") << Lignes(2) << 2 * LongueurLigne << qsizetype(2)
                                                     << 2 * LongueurLigne << 2 * LongueurLigne << qsizetype(3);
    // The index marks every 64th line: the lines on either side of a mark.
    QTest::newRow("line before a mark") << Lignes(200) << 63 * LongueurLigne + 3 << qsizetype(63)
                                        << 63 * LongueurLigne << 63 * LongueurLigne + 6 << qsizetype(201);
    QTest::newRow("line at a mark") << Lignes(200) << 64 * LongueurLigne << qsizetype(64) << 64 * LongueurLigne
                                    << 64 * LongueurLigne + 6 << qsizetype(201);
    QTest::newRow("line past two marks") << Lignes(200) << 130 * LongueurLigne + 7 << qsizetype(130)
                                         << 130 * LongueurLigne << 130 * LongueurLigne + 6 << qsizetype(201);
}

void TestTexteListe::lines()
{
    QFETCH(QByteArray, octets);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, numero);
    QFETCH(qsizetype, debut);
    QFETCH(qsizetype, fin);
    QFETCH(qsizetype, lignes);
    const TexteListe texte = Texte(octets);
    QCOMPARE(texte.NombreLignes(), lignes);
    // LigneDe gives both the line number and that line's start offset for a byte position.
    QCOMPARE(texte.LigneDe(position), (TexteListe::Ligne{numero, debut}));
    QCOMPARE(texte.DebutLigne(numero), debut);
    QCOMPARE(texte.FinLigne(debut), fin);
    // DebutDeLigne gives at most the asked number of bytes from the line start, stopping before
    // the break.
    QCOMPARE(texte.DebutDeLigne(debut, 100), QByteArrayView(octets).sliced(debut, fin - debut));
    QCOMPARE(texte.DebutDeLigne(debut, 1), QByteArrayView(octets).sliced(debut, std::min<qsizetype>(fin - debut, 1)));
}

void TestTexteListe::editingLeavesTheGivenBytesAlone()
{
    const QByteArray liste = Lignes(20000);
    // A copy from the raw data, so it has its own buffer and keeps the original bytes.
    const QByteArray copie(liste.constData(), liste.size());
    TexteListe texte = Texte(liste);
    // The text holds the same buffer it was given; setting the bytes made no copy.
    QCOMPARE(texte.Octets().constData(), liste.constData());

    // A new text has an empty selection at 0, so the replacement inserts X at the front and the
    // cursor ends after it, at 1.
    texte.RemplacerSelection("X");
    QCOMPARE(texte.Octets(), "X" + copie);
    QCOMPARE(texte.Curseur(), 1);
    // The edit went to the text's own buffer; the bytes given to it are unchanged.
    QCOMPARE(liste, copie);

    // A text given the same bytes afterwards holds them, and their lines, not the edited ones.
    const TexteListe autre = Texte(liste);
    QCOMPARE(autre.Octets(), copie);
    QCOMPARE(autre.DebutLigne(1), LongueurLigne);
}

void TestTexteListe::lineIndexNeverComesFromOtherBytes()
{
    // Other bytes of the same size, while the first ones are still held elsewhere.
    const QByteArray liste = Lignes(20000);
    const TexteListe premier = Texte(liste);
    // Same size as the held list but all 'A', so there is no break and only one line.
    TexteListe texte = Texte(QByteArray(liste.size(), 'A'));
    QCOMPARE(texte.NombreLignes(), 1);

    // The same bytes, let go by every text, then changed by their owner.
    QByteArray autre = Lignes(20000);
    texte.FixerOctets(autre);
    texte.FixerOctets({});
    // Once every text has let go, autre is the sole owner, so fill changes the same buffer in
    // place, with the same size as before.
    autre.fill('A');
    texte.FixerOctets(autre);
    // The count must come from the bytes as they are now, one line of 'A', not the 20001 lines
    // they held before.
    QCOMPARE(texte.NombreLignes(), 1);
    QCOMPARE(premier.NombreLignes(), 20001);
}

QTEST_GUILESS_MAIN(TestTexteListe)
#include "tst_texteliste.moc"
