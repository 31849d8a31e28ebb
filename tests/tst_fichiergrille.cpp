// The grid file: writing the cells and counts, and reading them back with every fault refused.
#include "files/FichierGrille.h"
#include "platform/Exception.h"
#include "platform/TexteFichier.h"

#include <QTest>

namespace {

const QChar CaseNoire(0xDB);

// A grid of playable cells given row by row; each cell one entry.
struct Grille
{
    int colCount;
    int rowCount;
    QStringList cellules;

    QString Cellule(int col, int row) const { return cellules.value((row - 1) * (colCount - 1) + col - 1); }
};

QString Ecrire(const Grille &g)
{
    return FichierGrille::Ecrire(g.colCount, g.rowCount, [&](int col, int row) { return g.Cellule(col, row); });
}

QStringList Cellules(const QString &uneParCase)
{
    QStringList cellules;
    for (QChar c : uneParCase)
        cellules << QString(c);
    return cellules;
}

} // namespace

class TestFichierGrille : public QObject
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
};

void TestFichierGrille::workedExamples()
{
    const QString sel = QStringLiteral("SELO") + CaseNoire + QStringLiteral("ULAC");
    const QByteArray petit = EncoderTexte(Ecrire({4, 4, Cellules(sel)}), Encodage::Ansi);
    QCOMPARE(petit.toHex(' '), QByteArray("53 45 4c 4f db 55 4c 41 43 0d 0a 34 0d 0a 34"));

    const QString lettres = QString(1170, u'A');
    const QByteArray plein = EncoderTexte(Ecrire({46, 27, Cellules(lettres)}), Encodage::Ansi);
    QCOMPARE(plein.size(), 1178);
    QCOMPARE(plein.left(1170), QByteArray(1170, 'A'));
    QCOMPARE(plein.mid(1170), QByteArray("\r\n46\r\n27"));

    // No playable cell: each count is added after an empty last line, so a line break follows it.
    QCOMPARE(Ecrire({1, 27, {}}), QStringLiteral("1\n27\n"));
}

void TestFichierGrille::writesOneCharacterPerCell_data()
{
    QTest::addColumn<QString>("cellule");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("letter") << "E" << "E";
    QTest::newRow("space") << " " << " ";
    QTest::newRow("black cell") << QString(CaseNoire) << QString(CaseNoire);
    QTest::newRow("empty, as from start-up") << "" << " ";
    QTest::newRow("two characters: the first") << "12" << "1";
    QTest::newRow("line feed would end line 1") << "\n" << " ";
    QTest::newRow("carriage return") << "\rA" << " ";
    QTest::newRow("paragraph separator") << "\u2029" << " ";
    QTest::newRow("beyond 16 bits") << QString::fromUtf16(u"\U0001D11E") << "?";
}

void TestFichierGrille::writesOneCharacterPerCell()
{
    QFETCH(QString, cellule);
    QFETCH(QString, ecrit);
    const Grille g{3, 2, {QStringLiteral("A"), cellule}};
    QCOMPARE(Ecrire(g), QStringLiteral("A") + ecrit + QStringLiteral("\n3\n2"));
}

void TestFichierGrille::reads_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("cases");
    QTest::newRow("well formed") << "ABCD\n3\n3" << 3 << 3 << "ABCD";
    QTest::newRow("final line break") << "ABCD\n3\n3\n" << 3 << 3 << "ABCD";
    QTest::newRow("short first line: spaces") << "AB\n3\n3" << 3 << 3 << "AB  ";
    QTest::newRow("empty first line") << "\n3\n3" << 3 << 3 << "    ";
    QTest::newRow("long first line: rest ignored") << "ABCDEFG\n3\n3" << 3 << 3 << "ABCD";
    QTest::newRow("counts only") << "3\n3" << 3 << 3 << "    ";
    QTest::newRow("lines between: first line only") << "AB\nCD\n3\n3" << 3 << 3 << "AB  ";
    QTest::newRow("sign and zeros") << "AB\n+02\n003" << 2 << 3 << "AB";
    QTest::newRow("60 columns, past the size controls") << QString(59, u'X') + "\n60\n2" << 60 << 2 << QString(59, u'X');
    QTest::newRow("largest accepted") << "\n101\n101" << 101 << 101 << QString(10000, u' ');
    QTest::newRow("line separator in line 1") << "A\u2028B\n3\n2" << 3 << 2 << "A ";
    QTest::newRow("half of a pair") << QString::fromUtf16(u"\U0001D11E\n3\n2") << 3 << 2 << "??";
}

void TestFichierGrille::reads()
{
    QFETCH(QString, texte);
    QFETCH(int, colCount);
    QFETCH(int, rowCount);
    QFETCH(QString, cases);
    const FichierGrille grille = FichierGrille::Lire(texte);
    QCOMPARE(grille.ColCount, colCount);
    QCOMPARE(grille.RowCount, rowCount);
    QCOMPARE(grille.Cases, cases);
}

void TestFichierGrille::refuses_data()
{
    const QString pasDeGrille = QStringLiteral("Ce fichier ne contient pas de grille : ses deux dernières lignes "
                                               "doivent donner le nombre de colonnes et le nombre de lignes");
    const QString entier = QStringLiteral("'%1' n'est pas une valeur entière correcte");
    const QString colonnes = QStringLiteral("Le nombre de colonnes du fichier, %1, n'est pas compris entre 2 et 101");
    const QString lignes = QStringLiteral("Le nombre de lignes du fichier, %1, n'est pas compris entre 2 et 101");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << pasDeGrille;
    QTest::newRow("one line") << "SELOXULAC" << pasDeGrille;
    QTest::newRow("one line and its break") << "46\n" << pasDeGrille;
    QTest::newRow("extra empty line at the end") << "ABCD\n3\n3\n\n" << entier.arg("");
    QTest::newRow("column count not a number") << "ABCD\n3a\n3" << entier.arg("3a");
    QTest::newRow("row count not a number") << "ABCD\n3\n 3" << entier.arg(" 3");
    QTest::newRow("column count past 32 bits") << "A\n99999999999\n3" << entier.arg("99999999999");
    QTest::newRow("column count 1") << "\n1\n3" << colonnes.arg(1);
    QTest::newRow("row count 0") << "\n3\n0" << lignes.arg(0);
    QTest::newRow("negative") << "\n-5\n3" << colonnes.arg(-5);
    QTest::newRow("just past the bound") << "\n3\n102" << lignes.arg(102);
    QTest::newRow("huge") << "\n2147483647\n2147483647" << colonnes.arg(2147483647);
}

void TestFichierGrille::refuses()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    try {
        FichierGrille::Lire(texte);
        QFAIL("accepted");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), message);
    }
}

void TestFichierGrille::roundTrips_data()
{
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<Encodage>("encodage");
    QTest::newRow("one cell") << 2 << 2 << Encodage::Ansi;
    QTest::newRow("3 x 3") << 4 << 4 << Encodage::Ansi;
    QTest::newRow("10 x 5") << 11 << 6 << Encodage::Ansi;
    QTest::newRow("45 x 26") << 46 << 27 << Encodage::Ansi;
    QTest::newRow("largest, utf-16") << 101 << 101 << Encodage::Utf16BE;
    QTest::newRow("45 x 26, utf-8") << 46 << 27 << Encodage::Utf8;
}

void TestFichierGrille::roundTrips()
{
    QFETCH(int, colCount);
    QFETCH(int, rowCount);
    QFETCH(Encodage, encodage);
    const QString sorte = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") + CaseNoire;
    Grille g{colCount, rowCount, {}};
    for (int k = 0; k < (colCount - 1) * (rowCount - 1); ++k)
        g.cellules << QString(sorte[(k * 7 + k / 3) % sorte.size()]);
    const FichierGrille lu = FichierGrille::Lire(DecoderTexte(EncoderTexte(Ecrire(g), encodage)).texte);
    QCOMPARE(lu.ColCount, colCount);
    QCOMPARE(lu.RowCount, rowCount);
    for (int row = 1; row < rowCount; ++row)
        for (int col = 1; col < colCount; ++col)
            QCOMPARE(lu.Case(col, row), g.Cellule(col, row));
}

QTEST_GUILESS_MAIN(TestFichierGrille)
#include "tst_fichiergrille.moc"
