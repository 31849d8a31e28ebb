// The grid file's format: the cells and counts written as text, read back with every fault refused,
// and whole files as bytes with the encoding the next save keeps.
#include "core/CaseNoire.h"
#include "core/Exception.h"
#include "core/TexteFichier.h"
#include "files/FormatGrille.h"

#include <QTest>

// Registers Encodage with the meta-type system, so it can be a QTest data column and be fetched
// with QFETCH in roundTrips.
Q_DECLARE_METATYPE(Encodage)

namespace {

// A grid of playable cells given row by row; each cell one entry.
struct Grille
{
    // colCount and rowCount are the counts written at the end of the file; the playable area is
    // one less each way, so {4, 4} holds 3 × 3 = 9 cells.
    int colCount;
    int rowCount;
    QStringList cellules;

    // Cells are 1-based and stored row after row, (colCount - 1) to a row: with colCount 4, cell
    // (2, 3) is entry 2 × 3 + 1 = 7. A missing entry gives an empty string through QList::value,
    // which the writer turns into a space.
    QString Cellule(int col, int row) const { return cellules.value((row - 1) * (colCount - 1) + col - 1); }
};

QString Ecrire(const Grille &g)
{
    // Adapts the test grid to FormatGrille::Ecrire, which asks the callback for each cell by
    // column and row.
    return FormatGrille::Ecrire(g.colCount, g.rowCount, [&](int col, int row) { return g.Cellule(col, row); });
}

QStringList Cellules(const QString &uneParCase)
{
    QStringList cellules;
    // Iteration goes by UTF-16 code units, so a character beyond 16 bits would become two entries.
    for (QChar c : uneParCase)
        cellules << QString(c);
    return cellules;
}

} // namespace

class TestFormatGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExamples();
    void writesOneCharacterPerCell_data();
    void writesOneCharacterPerCell();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void roundTrips_data();
    void roundTrips();
    void wholeFiles_data();
    void wholeFiles();
};

void TestFormatGrille::workedExamples()
{
    // Nine cells for counts 4 and 4: the cells fill one line and each count sits on its own line,
    // with the ANSI encoding writing CR LF between lines and no break after the last count.
    const QString sel = QStringLiteral("SELO") + CaseNoire + QStringLiteral("ULAC");
    const QByteArray petit = EncoderTexte(Ecrire({4, 4, Cellules(sel)}), Encodage::Ansi);
    QCOMPARE(petit.toHex(' '), QByteArray("53 45 4c 4f db 55 4c 41 43 0d 0a 34 0d 0a 34"));

    const QString lettres = QString(1170, u'A');
    const QByteArray plein = EncoderTexte(Ecrire({46, 27, Cellules(lettres)}), Encodage::Ansi);
    // 45 × 26 = 1170 cell bytes, then CR LF, "46", CR LF, "27": 1170 + 8 = 1178.
    QCOMPARE(plein.size(), 1178);
    QCOMPARE(plein.left(1170), QByteArray(1170, 'A'));
    QCOMPARE(plein.mid(1170), QByteArray("\r\n46\r\n27"));

    // No playable cell: each count is added after an empty last line, so a line break follows it.
    QCOMPARE(Ecrire({1, 27, {}}), QStringLiteral("1\n27\n"));
}


void TestFormatGrille::writesOneCharacterPerCell_data()
{
    QTest::addColumn<QString>("cellule");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("letter") << "E" << "E";
    QTest::newRow("space") << " " << " ";
    QTest::newRow("black cell") << QString(CaseNoire) << QString(CaseNoire);
    // Every cell must take exactly one character so the first line keeps its length: an empty cell
    // becomes a space, extra characters are dropped, and any line break (LF, CR, U+2029) becomes a
    // space so it cannot split the line.
    QTest::newRow("empty, as from start-up") << "" << " ";
    QTest::newRow("two characters: the first") << "12" << "1";
    QTest::newRow("line feed would end line 1") << "\n" << " ";
    QTest::newRow("carriage return") << "\rA" << " ";
    QTest::newRow("paragraph separator") << "\u2029" << " ";
    // A character that needs a surrogate pair cannot fit one cell and is written as "?".
    QTest::newRow("beyond 16 bits") << QString::fromUtf16(u"\U0001D11E") << "?";
}


void TestFormatGrille::writesOneCharacterPerCell()
{
    QFETCH(QString, cellule);
    QFETCH(QString, ecrit);
    // Counts 3 and 2 give 2 × 1 cells; the first is fixed to "A", so the cell under test is the
    // second character of the output.
    const Grille g{3, 2, {QStringLiteral("A"), cellule}};
    QCOMPARE(Ecrire(g), QStringLiteral("A") + ecrit + QStringLiteral("\n3\n2"));
}


void TestFormatGrille::reads_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("cases");
    // The last two lines are read as the column and row counts; only the first line holds cells,
    // padded with spaces or cut to (colCount - 1) × (rowCount - 1) characters.
    QTest::newRow("well formed") << "ABCD\n3\n3" << 3 << 3 << "ABCD";
    // One trailing line break is accepted, but two are refused below, because the empty last line
    // is then taken as the row count.
    QTest::newRow("final line break") << "ABCD\n3\n3\n" << 3 << 3 << "ABCD";
    QTest::newRow("short first line: spaces") << "AB\n3\n3" << 3 << 3 << "AB  ";
    QTest::newRow("empty first line") << "\n3\n3" << 3 << 3 << "    ";
    QTest::newRow("long first line: rest ignored") << "ABCDEFG\n3\n3" << 3 << 3 << "ABCD";
    // With only the two count lines there is no cell line, and every cell is a space.
    QTest::newRow("counts only") << "3\n3" << 3 << 3 << "    ";
    QTest::newRow("lines between: first line only") << "AB\nCD\n3\n3" << 3 << 3 << "AB  ";
    // A leading plus and leading zeros pass, while a leading space (refused below) does not.
    QTest::newRow("sign and zeros") << "AB\n+02\n003" << 2 << 3 << "AB";
    QTest::newRow("60 columns, past the size controls") << QString(59, u'X') + "\n60\n2" << 60 << 2 << QString(59, u'X');
    // Counts of 201 × 201, the upper bound, give 200 × 200 = 40000 blank cells.
    QTest::newRow("largest accepted") << "\n201\n201" << 201 << 201 << QString(40000, u' ');
    QTest::newRow("line separator in line 1") << "A\u2028B\n3\n2" << 3 << 2 << "A ";
    // Each half of the surrogate pair is read as "?", one per cell.
    QTest::newRow("half of a pair") << QString::fromUtf16(u"\U0001D11E\n3\n2") << 3 << 2 << "??";
}


void TestFormatGrille::reads()
{
    QFETCH(QString, texte);
    QFETCH(int, colCount);
    QFETCH(int, rowCount);
    QFETCH(QString, cases);
    const FormatGrille grille = FormatGrille::Lire(texte);
    QCOMPARE(grille.ColCount, colCount);
    QCOMPARE(grille.RowCount, rowCount);
    QCOMPARE(grille.Cases, cases);
}


void TestFormatGrille::refuses_data()
{
    const QString pasDeGrille = QStringLiteral("Ce fichier ne contient pas de grille : ses deux dernières lignes "
                                               "doivent donner le nombre de colonnes et le nombre de lignes");
    const QString entier = QStringLiteral("'%1' n'est pas une valeur entière correcte");
    const QString colonnes = QStringLiteral("Nombre de colonnes impossible : %1. La grille peut avoir de 1 à 200 colonnes");
    const QString lignes = QStringLiteral("Nombre de lignes impossible : %1. La grille peut avoir de 1 à 200 lignes");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << pasDeGrille;
    QTest::newRow("one line") << "SELOXULAC" << pasDeGrille;
    // A single line is not enough, even with its break: the counts need two lines of their own.
    QTest::newRow("one line and its break") << "46\n" << pasDeGrille;
    QTest::newRow("extra empty line at the end") << "ABCD\n3\n3\n\n" << entier.arg("");
    QTest::newRow("column count not a number") << "ABCD\n3a\n3" << entier.arg("3a");
    QTest::newRow("row count not a number") << "ABCD\n3\n 3" << entier.arg(" 3");
    // A value beyond 32 bits is refused as not an integer rather than as out of range.
    QTest::newRow("column count past 32 bits") << "A\n99999999999\n3" << entier.arg("99999999999");
    // The range messages report the count minus one, the number of playable columns or rows: a
    // count of 1 gives 0, 0 gives -1, -5 gives -6 and 202 gives 201, so accepted counts run from 2
    // to 201.
    QTest::newRow("column count 1") << "\n1\n3" << colonnes.arg(0);
    QTest::newRow("row count 0") << "\n3\n0" << lignes.arg(-1);
    QTest::newRow("negative") << "\n-5\n3" << colonnes.arg(-6);
    // For the smallest int the message still shows the smallest int, so the minus one must not
    // wrap around.
    QTest::newRow("smallest int") << "\n-2147483648\n3" << colonnes.arg(-2147483647 - 1);
    QTest::newRow("just past the bound") << "\n3\n202" << lignes.arg(201);
    // With both counts out of range the column message is the one given, so columns are checked
    // before rows.
    QTest::newRow("huge") << "\n2147483647\n2147483647" << colonnes.arg(2147483646);
}


void TestFormatGrille::refuses()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    try {
        FormatGrille::Lire(texte);
        // QFAIL ends the row if Lire returns, so only a thrown Exception carrying this exact
        // message passes.
        QFAIL("accepted");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), message);
    }
}


void TestFormatGrille::roundTrips_data()
{
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<Encodage>("encodage");
    QTest::newRow("one cell") << 2 << 2 << Encodage::Ansi;
    QTest::newRow("3 x 3") << 4 << 4 << Encodage::Ansi;
    QTest::newRow("10 x 5") << 11 << 6 << Encodage::Ansi;
    QTest::newRow("45 x 26") << 46 << 27 << Encodage::Ansi;
    QTest::newRow("largest, utf-16") << 201 << 201 << Encodage::Utf16BE;
    QTest::newRow("45 x 26, utf-8") << 46 << 27 << Encodage::Utf8;
}


void TestFormatGrille::roundTrips()
{
    QFETCH(int, colCount);
    QFETCH(int, rowCount);
    QFETCH(Encodage, encodage);
    const QString sorte = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") + CaseNoire;
    Grille g{colCount, rowCount, {}};
    for (int k = 0; k < (colCount - 1) * (rowCount - 1); ++k)
        g.cellules << QString(sorte[(k * 7 + k / 3) % sorte.size()]);
    // This is the full path of a save and a load: text writer, encoder, a decoder that detects the
    // encoding, then the reader.
    const FormatGrille lu = FormatGrille::Lire(DecoderTexte(EncoderTexte(Ecrire(g), encodage)).texte);
    QCOMPARE(lu.ColCount, colCount);
    QCOMPARE(lu.RowCount, rowCount);
    for (int row = 1; row < rowCount; ++row)
        for (int col = 1; col < colCount; ++col)
            QCOMPARE(lu.Case(col, row), g.Cellule(col, row));
}


void TestFormatGrille::wholeFiles_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("encodageLu");
    QTest::addColumn<QString>("cellule");       // written into cell (1, 1) before the save
    QTest::addColumn<QByteArray>("sauve");
    QTest::addColumn<int>("encodageSauve");

    // The literal is split after "\xDB" because a hex escape is greedy and would otherwise swallow
    // the following D; the same split appears after "\xC4\x80" and "\xFF\xFE".
    QTest::newRow("ansi stays ansi") << QByteArray("AB\xDB" "D\r\n3\r\n3") << int(Encodage::Ansi) << "Z"
                                     << QByteArray("ZB\xDB" "D\r\n3\r\n3") << int(Encodage::Ansi);
    // U+0100 has no ANSI byte, so the save switches to UTF-8 and writes its byte order mark.
    QTest::newRow("ansi cannot hold it: utf-8") << QByteArray("ABCD\r\n3\r\n3") << int(Encodage::Ansi) << "\u0100"
                                                << QByteArray("\xEF\xBB\xBF\xC4\x80" "BCD\r\n3\r\n3") << int(Encodage::Utf8);
    // The explicit sizes keep the zero bytes of UTF-16; the save writes CR LF even though the file
    // read used LF alone.
    QTest::newRow("utf-16 kept") << QByteArray("\xFF\xFE" "A\0\n\0" "2\0\n\0" "2\0", 12) << int(Encodage::Utf16LE) << "B"
                                 << QByteArray("\xFF\xFE" "B\0\r\0\n\0" "2\0\r\0\n\0" "2\0", 16) << int(Encodage::Utf16LE);
}

void TestFormatGrille::wholeFiles()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, encodageLu);
    QFETCH(QString, cellule);
    QFETCH(QByteArray, sauve);
    QFETCH(int, encodageSauve);
    const GrilleLue lu = LireOctetsGrille(fichier);
    QCOMPARE(int(lu.encodage), encodageLu);
    // The text kept with the grid is the plain decoding of the file's bytes.
    QCOMPARE(lu.texte, DecoderTexte(fichier).texte);
    CasesGrille cases = lu.grille.Cellules();
    // Cellules() hands over only the playable area, one column fewer than the count in the file.
    QCOMPARE(cases.Colonnes(), lu.grille.ColCount - 1);
    cases.FixerCase(1, 1, cellule);
    const GrilleEcrite ecrit = OctetsGrille(cases, lu.encodage);
    // Compared as hex so that a mismatch prints readable bytes.
    QCOMPARE(ecrit.octets.toHex(' '), sauve.toHex(' '));
    QCOMPARE(int(ecrit.encodage), encodageSauve);
    QCOMPARE(ecrit.texte, DecoderTexte(sauve).texte);
}

QTEST_GUILESS_MAIN(TestFormatGrille)
#include "tst_formatgrille.moc"
