// Two rules of the assistant and the fill as plain values: the tint of a cell from its possible
// letters, and the cells a fill of a word or of a selection may write.
#include "core/Exception.h"
#include "core/TeinteCase.h"
#include "core/ZoneRemplissage.h"

#include "Dessins.h"

#include <QRect>
#include <QTest>

// Registered so that QTest data columns can hold a Teinte.
Q_DECLARE_METATYPE(Teinte)

namespace {

// One-bit masks, combined with | into the letter set given to TeinteCase; A | B is a two-letter
// set.
constexpr quint32 A = 1u << 0, B = 1u << 1, C = 1u << 2;

// The zone drawn as the grid: 'x' a cell the fill may write, '.' one it may not.
QString DessinZone(const CasesGrille &cases, const QList<bool> &zone)
{
    return DessinParCase(cases,
                         [&](int c, int l) {
                             // The row-major index with 1-based coordinates, as in the zone lists.
                             // Spaces are then stripped, so a row reads "xxx." with no separators.
                             return zone[(l - 1) * cases.Colonnes() + c - 1] ? QStringLiteral("x")
                                                                             : QStringLiteral(".");
                         })
        .remove(u' ');
}

} // namespace

class TestTeinteZone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellTint_data();
    void cellTint();
    void fillZone_data();
    void fillZone();
};

void TestTeinteZone::cellTint_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<quint32>("lettres");
    QTest::addColumn<Teinte>("teinte");
    // The rows cover each case. A free or typed cell with no possible letter gets SansLettre. A
    // free cell with one or two letters gets PeuDeLettres, and with three, Aucune.
    QTest::newRow("free cell, no letter") << ".." << 1 << 1 << 0u << Teinte::SansLettre;
    QTest::newRow("typed cell, no letter") << "A." << 1 << 1 << 0u << Teinte::SansLettre;
    QTest::newRow("free cell, one letter") << ".." << 2 << 1 << A << Teinte::PeuDeLettres;
    QTest::newRow("free cell, two letters") << ".." << 2 << 1 << (A | B) << Teinte::PeuDeLettres;
    QTest::newRow("free cell, three letters") << ".." << 2 << 1 << (A | B | C) << Teinte::Aucune;
    // A space counts as a free cell, not as a typed letter.
    QTest::newRow("a space is a free cell") << " ." << 1 << 1 << A << Teinte::PeuDeLettres;
    // A typed cell whose set holds just its own letter gets no tint.
    QTest::newRow("typed cell, its one letter") << "A." << 1 << 1 << A << Teinte::Aucune;
    QTest::newRow("black cell") << "#." << 1 << 1 << 0u << Teinte::Aucune;
    // Coordinates outside the grid give Aucune; a column of 0 counts as outside.
    QTest::newRow("column 0") << ".." << 0 << 1 << 0u << Teinte::Aucune;
    QTest::newRow("past the last row") << ".." << 1 << 2 << 0u << Teinte::Aucune;
}

void TestTeinteZone::cellTint()
{
    QFETCH(QString, grille);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(quint32, lettres);
    QFETCH(Teinte, teinte);
    QCOMPARE(TeinteCase(GrilleDessinee(grille), colonne, ligne, lettres), teinte);
}

void TestTeinteZone::fillZone_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<bool>("mot"); // a word through (colonne, ligne) in `sens`, or the rectangle `selection`
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("sens");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QString>("zone"); // empty: the French error
    // The across word through (2, 1) covers cells 1–3 of row 1; the black cell ends it.
    QTest::newRow("word across") << "...#/...." << true << 2 << 1 << int(Sens::Horizontal) << QRect() << "xxx./....";
    // Column 4 is a black cell over a free one, so (4, 2) down is one cell alone and no word.
    QTest::newRow("a cell alone down") << "...#/...." << true << 4 << 2 << int(Sens::Vertical) << QRect() << "";
    QTest::newRow("word down, two cells")
        << "...#/...." << true << 2 << 2 << int(Sens::Vertical) << QRect() << ".x../.x..";
    QTest::newRow("word on a black cell") << "...#/...." << true << 4 << 1 << int(Sens::Horizontal) << QRect() << "";
    // The rectangle's corners are column and row, both included: columns 2–3 of rows 1–2.
    QTest::newRow("selection") << "..../...." << false << 0 << 0 << 0 << QRect(QPoint(2, 1), QPoint(3, 2))
                               << ".xx./.xx.";
    // The selection is cut to the grid, leaving only row 2.
    QTest::newRow("selection past the grid")
        << "..../...." << false << 0 << 0 << 0 << QRect(QPoint(0, 2), QPoint(9, 9)) << "..../xxxx";
    QTest::newRow("no selection") << "..../...." << false << 0 << 0 << 0 << QRect() << "";
}

void TestTeinteZone::fillZone()
{
    QFETCH(QString, grille);
    QFETCH(bool, mot);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(int, sens);
    QFETCH(QRect, selection);
    QFETCH(QString, zone);
    const CasesGrille cases = GrilleDessinee(grille);
    // ZoneMot and ZoneSelection throw an Exception when there is nothing to fill. The catch checks
    // that the row expected that, and that the message starts with "Aucun ".
    try {
        const QList<bool> cellules = mot ? ZoneMot(cases, colonne, ligne, Sens(sens)) : ZoneSelection(cases, selection);
        QCOMPARE(DessinZone(cases, cellules), zone);
    } catch (const Exception &e) {
        QVERIFY2(zone.isEmpty(), qPrintable(e.Message()));
        QVERIFY(e.Message().startsWith(QStringLiteral("Aucun ")));
    }
}

QTEST_APPLESS_MAIN(TestTeinteZone)
#include "tst_teintezone.moc"
