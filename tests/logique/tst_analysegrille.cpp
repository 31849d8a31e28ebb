/*
 * Checks the grid analysis on small grids drawn as text: the letters each cell can still take, the
 * places flagged as forming no word, a place's candidates, and how many words each candidate
 * leaves to its crossings. It also checks which word lists count, and that a stop flag already
 * raised makes Analyser return nothing. Each test builds an index from a space-separated word
 * list, draws the grid and runs Analyser. The main list alone is used unless a case chooses more
 * lists, and a text rendering of the result is compared.
 */
#include "Dessins.h"
#include "assistant/AnalyseGrille.h"
#include "assistant/NomEmplacement.h"
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "dictionary/IndexMots.h"

#include <QTest>

#include <atomic>

namespace {

// A mask of the chosen lists, one bit per IndexMots list. With this bit alone, only main-list
// words are candidates.
constexpr quint32 Principale = 1u << IndexMots::Principale;

// Per cell, one group in a row: its letters, '!' for none, '*' for every letter (a black cell, a
// cell in no word), with '?' after it when it is a typed letter flagged as forming no word.
QString Lettres(const AnalyseGrille &a, const CasesGrille &grille)
{
    return DessinParCase(grille, [&a](int c, int l) {
        const quint32 masque = a.Lettres(c, l);
        // All 26 low bits set means any letter fits. Zero means none fits. Anything in between
        // lists the letters the mask allows, as "AB" in the data.
        QString groupe = masque == (1u << 26) - 1 ? QStringLiteral("*")
                       : masque == 0              ? QStringLiteral("!")
                                                  : LettresDuMasque(masque);
        if (a.LettreSansMot(c, l))
            groupe += u'?';
        return groupe;
    });
}

} // namespace

class TestAnalyseGrille : public QObject
{
    Q_OBJECT

private slots:
    void analyse_data();
    void analyse();
    void candidats();
    void restes_data();
    void restes();
    void listesChoisies_data();
    void listesChoisies();
    void arret();
};

void TestAnalyseGrille::analyse_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("sansMot");   // the places named, in reading order

    // Row A must be ART or ARC, so its cells are A, R, then C or T. The columns then take AO or
    // AU, RS, and TE or CE, which gives O or U, then S, then E on row B.
    QTest::newRow("lettres forcées par les croisements")
        << "A../..." << "ART ARC OSE USE AO AU RS TE CE" << "A R CT/OU S E" << "";
    // The typed row is no word: its cells show none and are flagged, the rest goes on narrowing.
    QTest::newRow("mot tapé hors des listes, impasse qui ne s'étend pas")
        << "XQ/.." << "AB XA QB" << "!? !?/A B" << "A 1-2";
    // '7' is no letter, so row A and column 1 both find no word. Both places are named, and only
    // the typed cell carries the flag.
    QTest::newRow("lettre qui n'est pas dans l'alphabet") << "7./.." << "AB BA" << "!? !/! AB" << "A 1-2, 1 A-B";
    // Cells in a black cell's place, or alone between black cells, belong to no word and show '*'.
    // OS and SA fill both rows and both two-cell columns.
    QTest::newRow("cases noires et case seule") << "..#./..##" << "OS SA" << "O S * */S A * *" << "";
    // A 16-cell row with only two-letter words has no candidate. Every cell shows none, but no
    // cell is flagged because none was typed.
    QTest::newRow("mot plus long que les listes") << "................" << "AB" << "! ! ! ! ! ! ! ! ! ! ! ! ! ! ! !"
                                                  << "A 1-16";
}

void TestAnalyseGrille::analyse()
{
    QFETCH(QString, grille);
    QFETCH(QString, mots);
    QFETCH(QString, lettres);
    QFETCH(QString, sansMot);

    const IndexMots index = IndexDe(mots);
    const CasesGrille cases = GrilleDessinee(grille);
    const std::optional<AnalyseGrille> a = AnalyseGrille::Analyser(cases, index, Principale);
    QVERIFY(a);
    QCOMPARE(Lettres(*a, cases), lettres);
    QStringList noms;
    // SansMot gives place numbers, which Place and NomEmplacement turn into names such as "A 1-2".
    for (int e : a->SansMot())
        noms << NomEmplacement(a->Place(e));
    QCOMPARE(noms.join(QStringLiteral(", ")), sansMot);
}

// A place's candidates given its crossings, in list order, with their count.
void TestAnalyseGrille::candidats()
{
    const IndexMots index = IndexDe(QStringLiteral("ART ARC ARE OSE USE AO AU RS TE CE"));
    const std::optional<AnalyseGrille> a = AnalyseGrille::Analyser(GrilleDessinee(QStringLiteral("A../...")), index, Principale);
    QVERIFY(a);
    const int ligne = a->EmplacementPar(3, 1, Sens::Horizontal);
    // Column 3 spans rows 1 and 2, so both cells map to the same vertical place.
    QCOMPARE(a->EmplacementPar(3, 1, Sens::Vertical), a->EmplacementPar(3, 2, Sens::Vertical));
    // The column 3 crossing allows only TE or CE, so the row keeps ART and ARC but drops ARE.
    QCOMPARE(a->Nombre(ligne), 2);
    const auto mots = [&](int maximum) {
        QList<QByteArrayView> liste;
        for (int numero : a->Candidats(ligne, maximum))
            liste << index.Mot(3, numero);
        return liste;
    };
    QCOMPARE(mots(10), (QList<QByteArrayView> {"ART", "ARC"}));
    // The maximum keeps only the first candidates in list order.
    QCOMPARE(mots(1), QList<QByteArrayView> {"ART"});
}

void TestAnalyseGrille::restes_data()
{
    QTest::addColumn<QString>("mots");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("attendu");

    // No word has I second: BIS is no candidate.
    const QString une = QStringLiteral("BAS BOS BIS AN AU AT ON");
    // Two words down from B, one from T, three from S.
    const QString deux = QStringLiteral("BAS TOS BA BU TA SA SO SU");
    QTest::newRow("one crossing: the words its letter leaves")
        << une << QStringLiteral(".../#.#") << 1 << 1 << false << QStringLiteral("BAS=3 BOS=1");
    QTest::newRow("the crossing's side") << une << QStringLiteral(".../#.#") << 2 << 2 << true
                                         << QStringLiteral("AN=1 AU=1 AT=1 ON=1");
    // Here the row's first and second letters each start a column. The smaller of the two counts
    // is the one reported.
    QTest::newRow("two crossings: the tighter counts")
        << deux << QStringLiteral(".../.#.") << 1 << 1 << false << QStringLiteral("BAS=2 TOS=1");
    QTest::newRow("a typed letter tells no candidate apart")
        << deux << QStringLiteral("B../.#.") << 1 << 1 << false << QStringLiteral("BAS=3");
    // A place with no crossing reports -1 for each candidate.
    QTest::newRow("no crossing") << une << QStringLiteral("...") << 1 << 1 << false
                                 << QStringLiteral("BAS=-1 BOS=-1 BIS=-1");
}

void TestAnalyseGrille::restes()
{
    QFETCH(QString, mots);
    QFETCH(QString, grille);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(bool, vertical);
    QFETCH(QString, attendu);
    const IndexMots index = IndexDe(mots);
    const std::optional<AnalyseGrille> a = AnalyseGrille::Analyser(GrilleDessinee(grille), index, Principale);
    QVERIFY(a);
    const int e = a->EmplacementPar(colonne, ligne, vertical ? Sens::Vertical : Sens::Horizontal);
    QVERIFY(e >= 0);
    // Passing Nombre(e) as the maximum fetches every candidate.
    const QList<int> candidats = a->Candidats(e, a->Nombre(e));
    const QList<int> restes = a->Restes(e, index, candidats);
    // Restes returns one count per candidate, in the candidates' order.
    QCOMPARE(restes.size(), candidats.size());
    QStringList vus;
    for (qsizetype i = 0; i < candidats.size(); ++i)
        vus << QString::fromLatin1(index.Mot(a->Place(e).longueur, candidats[i])) + u'=' + QString::number(restes[i]);
    QCOMPARE(vus.join(u' '), attendu);
}

// Proper nouns and abbreviations count only when chosen, as for the fill.
void TestAnalyseGrille::listesChoisies_data()
{
    QTest::addColumn<quint32>("sources");
    QTest::addColumn<QByteArrayList>("mots");
    QTest::newRow("liste principale") << Principale << QByteArrayList{"ART"};
    QTest::newRow("noms propres") << (Principale | 1u << IndexMots::NomsPropres) << QByteArrayList{"ART", "ARC"};
    QTest::newRow("abréviations") << (Principale | 1u << IndexMots::Abreviations) << QByteArrayList{"ART", "ARE"};
}

void TestAnalyseGrille::listesChoisies()
{
    QFETCH(quint32, sources);
    QFETCH(QByteArrayList, mots);
    IndexMots index;
    index.Ajouter("ART", IndexMots::Principale);
    index.Ajouter("ARC", IndexMots::NomsPropres);
    index.Ajouter("ARE", IndexMots::Abreviations);
    index.Terminer();
    // A one-row grid is place 0. Whether ARC or ARE can fill it depends only on the sources mask.
    const std::optional<AnalyseGrille> a = AnalyseGrille::Analyser(GrilleDessinee(QStringLiteral("A..")), index, sources);
    QVERIFY(a);
    QByteArrayList trouves;
    for (int numero : a->Candidats(0, 10))
        trouves << index.Mot(3, numero).toByteArray();
    QCOMPARE(trouves, mots);
}

void TestAnalyseGrille::arret()
{
    const IndexMots index = IndexDe(QStringLiteral("AB BA"));
    const std::atomic<bool> arret {true};
    // With the flag already true, Analyser gives no result rather than a partial one.
    QVERIFY(!AnalyseGrille::Analyser(GrilleDessinee(QStringLiteral("../..")), index, Principale, &arret));
}

QTEST_GUILESS_MAIN(TestAnalyseGrille)
#include "tst_analysegrille.moc"
