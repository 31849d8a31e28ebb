/*
 * Tests the crossword assistant: the cells each symmetry mirrors, the statistics of a drawn grid
 * and their word scores, the fill-and-blacken search, and the placement of theme words. Grids are
 * drawn as strings through GrilleDessinee, and small word lists become an IndexMots, mostly on 3 ×
 * 3 boards with 1500 ms allowed per search. VerifierNoircie checks every grid the search returns
 * against the rules by its own means, through StatistiquesGrille and CasesSymetriques, so a wrong
 * grid fails even when its black count happens to match. The stop test runs the search on the main
 * thread while a second thread raises the stop flag once progress reports a grid.
 */
#include "Dessins.h"
#include "assistant/Noircissement.h"
#include "assistant/PlacementThemes.h"
#include "assistant/StatistiquesGrille.h"
#include "grid/Symetrie.h"

#include <QSet>
#include <QTest>

#include <thread>

namespace {

// What a grid from "Remplir et noircir" must be, checked without the engine: the setter's cells kept,
// every cell filled, every word in the list and none twice, the caps and the mirrors of added black
// cells respected, one white region.
void VerifierNoircie(const CasesGrille &avant, const CasesGrille &apres, const QString &mots, int noiresMax,
                     int casesSeulesMax, Symetrie symetrie)
{
    // The search may change cells but never the size of the board.
    QCOMPARE(apres.Colonnes(), avant.Colonnes());
    QCOMPARE(apres.Lignes(), avant.Lignes());
    for (int l = 1; l <= avant.Lignes(); ++l)
        for (int c = 1; c <= avant.Colonnes(); ++c) {
            // Every non-empty cell of the starting grid, letter or black, must come back
            // unchanged.
            if (!avant.Case(c, l).isEmpty())
                QCOMPARE(apres.Case(c, l), avant.Case(c, l));
            // Only black cells the search added must have black mirrors; a black cell the setter
            // placed may stand alone.
            if (apres.EstNoire(c, l) && !avant.EstNoire(c, l))
                for (const QPoint &m : CasesSymetriques(c, l, avant.Colonnes(), avant.Lignes(), symetrie))
                    QVERIFY2(apres.EstNoire(m.x(), m.y()), qPrintable(DessinDe(apres)));
        }
    const StatistiquesGrille s = StatistiquesGrille::Calculer(apres);
    // Complete fails on any empty cell, and a region count of 1 means every white cell connects to
    // every other.
    QVERIFY2(s.Complete(), qPrintable(DessinDe(apres)));
    QVERIFY(s.noires <= noiresMax);
    QVERIFY(s.casesSeules <= casesSeulesMax);
    QCOMPARE(s.regions, 1);
    QVERIFY(s.repetes.isEmpty());
    // Each slot's letters are read in order and must form a word of the list, so a run that spells
    // nothing fails with the grid printed.
    const QStringList liste = mots.split(u' ');
    for (const Emplacement &e : apres.Emplacements()) {
        QString mot;
        for (int i = 0; i < e.longueur; ++i)
            mot += apres.Case(e.Colonne(i), e.Ligne(i));
        QVERIFY2(liste.contains(mot),
                 qPrintable(mot + QStringLiteral(" n'est pas dans la liste : ") + DessinDe(apres)));
    }
}

// Two three-letter rows and the three columns they make: no fill of a 3 × 3 grid with fewer than
// three black cells (a full row and a full column would cross, and these words share no letter).
const QString DeuxRangees = QStringLiteral("ABC DEF AD BE CF");

} // namespace

class TestNoircissement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Symetrie travels through the table as an int and is cast back in the test.
    void mirrorCells_data()
    {
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("symetrie");
        QTest::addColumn<QPoint>("cellule");
        QTest::addColumn<QList<QPoint>>("attendu");
        QTest::newRow("aucune") << 10 << 10 << int(Symetrie::Aucune) << QPoint(2, 3) << QList<QPoint>{{2, 3}};
        // Central symmetry maps column c, row l to colonnes+1−c, lignes+1−l, so in 9 × 9 the cell
        // 2,3 goes to 8,7. The centre of an odd grid maps to itself and is listed once.
        QTest::newRow("centrale impaire")
            << 9 << 9 << int(Symetrie::Centrale) << QPoint(2, 3) << QList<QPoint>{{2, 3}, {8, 7}};
        QTest::newRow("centrale paire") << 10 << 8 << int(Symetrie::Centrale) << QPoint(1, 1)
                                        << QList<QPoint>{{1, 1}, {10, 8}};
        QTest::newRow("centre de la grille impaire")
            << 9 << 9 << int(Symetrie::Centrale) << QPoint(5, 5) << QList<QPoint>{{5, 5}};
        // An even grid has no centre cell, so 5,5 of a 10 × 10 grid pairs with 6,6.
        QTest::newRow("centre d'une grille paire")
            << 10 << 10 << int(Symetrie::Centrale) << QPoint(5, 5) << QList<QPoint>{{5, 5}, {6, 6}};
        // Horizontale mirrors the column and keeps the row, so column 3 of ten goes to 8;
        // Verticale keeps the column and mirrors the row, so row 2 of seven goes to 6.
        QTest::newRow("horizontale") << 10 << 7 << int(Symetrie::Horizontale) << QPoint(3, 2)
                                     << QList<QPoint>{{3, 2}, {8, 2}};
        QTest::newRow("horizontale, colonne du milieu")
            << 9 << 7 << int(Symetrie::Horizontale) << QPoint(5, 2) << QList<QPoint>{{5, 2}};
        QTest::newRow("verticale") << 10 << 7 << int(Symetrie::Verticale) << QPoint(3, 2)
                                   << QList<QPoint>{{3, 2}, {3, 6}};
        QTest::newRow("verticale, ligne du milieu")
            << 10 << 7 << int(Symetrie::Verticale) << QPoint(3, 4) << QList<QPoint>{{3, 4}};
    }
    void mirrorCells()
    {
        QFETCH(int, colonnes);
        QFETCH(int, lignes);
        QFETCH(int, symetrie);
        QFETCH(QPoint, cellule);
        QFETCH(QList<QPoint>, attendu);
        QCOMPARE(CasesSymetriques(cellule.x(), cellule.y(), colonnes, lignes, Symetrie(symetrie)), attendu);
        // The name of each symmetry must read back as the same symmetry.
        QCOMPARE(SymetrieNommee(NomSymetrie(Symetrie(symetrie))), Symetrie(symetrie));
    }

    void statistics_data()
    {
        QTest::addColumn<QString>("dessin");
        QTest::addColumn<int>("noires");
        QTest::addColumn<QString>("longueurs"); // words of 2, 3, … letters
        QTest::addColumn<int>("lettres");
        QTest::addColumn<int>("vides");
        QTest::addColumn<int>("seules");
        QTest::addColumn<int>("regions");
        QTest::addColumn<QStringList>("repetes");
        // Each number in longueurs counts the slots of one length, from 2 up to the side of these
        // square boards. An empty 4 × 4 has four rows and four columns of four, giving "0 0 8".
        QTest::newRow("vide") << "..../..../..../...." << 0 << "0 0 8" << 0 << 16 << 0 << 1 << QStringList();
        QTest::newRow("toute noire") << "##/##" << 4 << "0" << 0 << 0 << 0 << 0 << QStringList();
        // Black cells on the anti-diagonal leave four runs of two and four one-cell runs, since
        // seules counts each one-cell run in each direction. The whites form two regions that meet
        // only at corners.
        QTest::newRow("cases seules entre des noires")
            << "..#/.#./#.." << 3 << "4 0" << 0 << 6 << 4 << 2 << QStringList();
        // A and B are closed off by black cells below them and to their right, which makes two
        // regions. The five one-cell runs are 1,1, 1,3, 2,1 and 2,3 downward, and 3,2 across.
        QTest::newRow("région coupée") << "AB#/##./..." << 3 << "2 1" << 2 << 4 << 5 << 2 << QStringList();
        // ÉTÉ, ETE and both columns É T E fold to ETE, which is listed once as repeated.
        QTest::newRow("mot répété, accents pliés")
            << "ÉTÉ/T#T/ETE" << 1 << "0 4" << 8 << 0 << 4 << 1 << QStringList{"ETE"};
        // The bottom row and the right column hold an empty cell, so only the complete top row and
        // left column count, and they still repeat ETE.
        QTest::newRow("mots incomplets jamais répétés")
            << "ETE/T#T/ET." << 1 << "0 4" << 7 << 1 << 4 << 1 << QStringList{"ETE"};
    }
    void statistics()
    {
        QFETCH(QString, dessin);
        const StatistiquesGrille s = StatistiquesGrille::Calculer(GrilleDessinee(dessin));
        QFETCH(int, noires);
        QCOMPARE(s.noires, noires);
        QStringList longueurs;
        // motsParLongueur is indexed by length, so the entries from index 2 on are the lengths the
        // table lists.
        for (int n : s.motsParLongueur.mid(2))
            longueurs << QString::number(n);
        QTEST(longueurs.join(u' '), "longueurs");
        QTEST(s.lettres, "lettres");
        QTEST(s.vides, "vides");
        QTEST(s.casesSeules, "seules");
        QTEST(s.regions, "regions");
        QStringList repetes;
        for (const QByteArray &mot : s.repetes)
            repetes << QString::fromLatin1(mot);
        QTEST(repetes, "repetes");
        // PourcentNoires is the black share of all cells; for example, 3 black cells out of 9 give
        // 33.3.
        QCOMPARE(s.PourcentNoires(), 100.0 * noires / (s.colonnes * s.lignes));
    }

    // Scores of complete words only, words the index does not have left out, the floor counted.
    void statisticsScores()
    {
        IndexMots index;
        for (const auto &[mot, note] : {std::pair("ARC", 80), std::pair("RUE", 20), std::pair("AR", 50),
                                        std::pair("CE", 10), std::pair("ARE", 90)})
            index.Ajouter(mot, IndexMots::Principale, note);
        index.Terminer();
        // NotesDe turns the index into the scoring function passed to Calculer, with 30 as the
        // floor.
        const StatistiquesGrille::NoteDe note = StatistiquesGrille::NotesDe(index);
        const StatistiquesGrille complete = StatistiquesGrille::Calculer(GrilleDessinee("ARC/#UE/NU#"), note, 30);
        // ARC, UE, NU, AN, RUU, CE: scored ARC, CE.
        QCOMPARE(complete.notes, 2);
        // The scored words are ARC at 80 and CE at 10, which gives a mean of 45, a lowest score of
        // 10, and CE as the only word under the floor of 30.
        QCOMPARE(complete.moyenne, 45.0);
        QCOMPARE(complete.plusBasse, 10);
        QCOMPARE(complete.sousPlancher, 1);
        // Only the middle row, RUE, is complete. Runs through empty cells are skipped even when
        // they begin with a listed word such as AR, so the mean is RUE's 20.
        const StatistiquesGrille partielle = StatistiquesGrille::Calculer(GrilleDessinee("AR./RUE/..."), note, 30);
        QCOMPARE(partielle.notes, 1);
        QCOMPARE(partielle.moyenne, 20.0);
        QVERIFY(!partielle.Complete());
    }

    void fillAndBlacken_data()
    {
        QTest::addColumn<QString>("dessin");
        QTest::addColumn<QString>("mots");
        QTest::addColumn<int>("noiresMax");
        QTest::addColumn<int>("seulesMax");
        QTest::addColumn<int>("symetrie");
        QTest::addColumn<int>("attendu"); // black cells of the best grid, −1 for none found
        QTest::newRow("carré de mots, aucune noire")
            << ".../.../..."
            << "ABC DEF GHI ADG BEH CFI" << 9 << 0 << int(Symetrie::Aucune) << 0;
        QTest::newRow("une rangée noire au moins")
            << ".../.../..." << DeuxRangees << 9 << 0 << int(Symetrie::Aucune) << 3;
        QTest::newRow("plafond sous le minimum")
            << ".../.../..." << DeuxRangees << 2 << 0 << int(Symetrie::Aucune) << -1;
        QTest::newRow("symétrie horizontale")
            << ".../.../..." << DeuxRangees << 9 << 0 << int(Symetrie::Horizontale) << 3;
        QTest::newRow("symétrie verticale") << ".../.../..." << DeuxRangees << 9 << 0 << int(Symetrie::Verticale) << 3;
        QTest::newRow("lettre du thème gardée") << "A../.../..." << DeuxRangees << 9 << 0 << int(Symetrie::Aucune) << 3;
        // The setter's black cell at 1,3 must stay.
        QTest::newRow("noire du verbicruciste gardée")
            << ".../.../#.." << DeuxRangees << 9 << 0 << int(Symetrie::Aucune) << 3;
    }
    void fillAndBlacken()
    {
        QFETCH(QString, dessin);
        QFETCH(QString, mots);
        QFETCH(int, noiresMax);
        QFETCH(int, seulesMax);
        QFETCH(int, symetrie);
        QFETCH(int, attendu);
        const CasesGrille grille = GrilleDessinee(dessin);
        const IndexMots index = IndexDe(mots);
        OptionsNoircissement o;
        o.noiresMax = noiresMax;
        o.casesSeulesMax = seulesMax;
        o.symetrie = Symetrie(symetrie);
        // Long enough for every pattern of a 3 × 3 grid.
        o.tempsMaxMs = 1500;
        const ResultatNoircissement r = RemplirEtNoircir(grille, index, o);
        // A missing grid compares as −1, so each row checks both "found" and the black count in a
        // single comparison.
        QCOMPARE(r.trouve ? r.noires : -1, attendu);
        if (r.trouve)
            VerifierNoircie(grille, r.grille, mots, noiresMax, seulesMax, Symetrie(symetrie));
    }

    void floorLeavesLowWordsOut_data()
    {
        QTest::addColumn<int>("noteGhi");
        QTest::addColumn<int>("noteAutres");
        QTest::addColumn<int>("noires");
        QTest::addColumn<double>("moyenne");
        // GHI would save three black cells.
        QTest::newRow("a grid over the floor exists") << 5 << 50 << 3 << 50.0;
        // When every word is under the floor, the search falls back on all of them and fills the
        // square with no black cell, at a mean of 5.
        QTest::newRow("none over the floor: every word") << 5 << 5 << 0 << 5.0;
    }
    // Words under the floor stay out of the grid, whatever they would save, unless no grid is found
    // without them; the mean is of the index's scores.
    void floorLeavesLowWordsOut()
    {
        QFETCH(int, noteGhi);
        QFETCH(int, noteAutres);
        IndexMots index;
        for (const QString &mot : QStringLiteral("ABC DEF ADG BEH CFI AD BE CF").split(u' '))
            index.Ajouter(mot.toLatin1(), IndexMots::Principale, noteAutres);
        index.Ajouter("GHI", IndexMots::Principale, noteGhi);
        index.Terminer();
        OptionsNoircissement o;
        o.noiresMax = 9;
        o.casesSeulesMax = 0;
        o.tempsMaxMs = 1500;
        o.plancher = 10;
        const ResultatNoircissement r = RemplirEtNoircir(GrilleDessinee(".../.../..."), index, o);
        QVERIFY(r.trouve);
        QTEST(r.noires, "noires");
        QTEST(r.moyenne, "moyenne");
    }

    void proposals_data()
    {
        QTest::addColumn<int>("propositions");
        QTest::addColumn<QList<double>>("moyennes");
        // Two word squares and their transposes: four grids with no word in the same place.
        QTest::newRow("one") << 1 << QList<double>{80};
        QTest::newRow("three of four") << 3 << QList<double>{80, 80, 60};
        QTest::newRow("two") << 2 << QList<double>{80, 80};
    }
    // Distinct grids, best first, the first one the result's grid; two grids that share most of
    // their words are never both kept.
    void proposals()
    {
        QFETCH(int, propositions);
        QFETCH(QList<double>, moyennes);
        IndexMots index;
        for (const QString &mot : QStringLiteral("ABC DEF GHI ADG BEH CFI").split(u' '))
            index.Ajouter(mot.toLatin1(), IndexMots::Principale, 80);
        for (const QString &mot : QStringLiteral("JKL MNO PQR JMP KNQ LOR").split(u' '))
            index.Ajouter(mot.toLatin1(), IndexMots::Principale, 60);
        index.Terminer();
        const CasesGrille grille = GrilleDessinee(".../.../...");
        OptionsNoircissement o;
        o.noiresMax = 9;
        o.casesSeulesMax = 0;
        o.tempsMaxMs = 1500;
        o.propositions = propositions;
        const ResultatNoircissement r = RemplirEtNoircir(grille, index, o);
        QList<double> trouvees;
        QSet<QString> dessins;
        // Every proposal is a full square, drawn differently from the others, and valid against
        // the union of both word lists.
        for (const GrilleNoircie &g : r.grilles) {
            trouvees << g.moyenne;
            dessins << DessinDe(g.grille);
            QCOMPARE(g.noires, 0);
            VerifierNoircie(grille, g.grille, QStringLiteral("ABC DEF GHI ADG BEH CFI JKL MNO PQR JMP KNQ LOR"), 9, 0,
                            Symetrie::Aucune);
        }
        QCOMPARE(trouvees, moyennes);
        QCOMPARE(dessins.size(), r.grilles.size());
        QCOMPARE(r.grille, r.grilles.first().grille);
        QCOMPARE(r.moyenne, moyennes.first());
    }

    // "Arrêter" ends the search with the best grid found so far.
    void stopKeepsTheBest()
    {
        const CasesGrille grille = GrilleDessinee(".../.../...");
        ProgresNoircissement progres;
        std::atomic<bool> arret{false};
        OptionsNoircissement o;
        o.noiresMax = 9;
        o.casesSeulesMax = 0;
        o.tempsMaxMs = 0;
        o.arret = &arret;
        o.progres = &progres;
        // The thread spins until progres.noires turns zero or more, then raises the flag the
        // search was given as o.arret.
        std::thread arreter([&] {
            while (progres.noires.load() < 0)
                std::this_thread::yield();
            arret = true;
        });
        const ResultatNoircissement r = RemplirEtNoircir(grille, IndexDe(DeuxRangees), o);
        arreter.join();
        QCOMPARE(r.fin, ResultatNoircissement::Arrete);
        QVERIFY(r.trouve);
        // The result's black count matches the last count published in progres.
        QCOMPARE(r.noires, progres.noires.load());
        VerifierNoircie(grille, r.grille, DeuxRangees, 9, 0, Symetrie::Aucune);
    }

    void themeWords_data()
    {
        QTest::addColumn<QString>("dessin");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<int>("symetrie");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QStringList>("nonPlaces");
        // Accents are dropped and letters uppercased, and the word sits in the middle row of five
        // with a black cell closing each end.
        QTest::newRow("au centre, fermé par des noires")
            << "...../...../...../...../....." << QStringList{"Été"} << int(Symetrie::Aucune)
            << "...../...../#ETE#/...../....." << QStringList();
        // CAPE, the longest word, goes across row 2, and ARC runs down column 2 from its A with a
        // black cell above it; the empty word is skipped and is not reported.
        QTest::newRow("le plus long d'abord, puis en croix")
            << "..../..../..../...." << QStringList{"ARC", "", "CAPE"} << int(Symetrie::Aucune) << ".#../CAPE/.R../.C.."
            << QStringList();
        // In six rows, Verticale pairs row 3 with row 4, so the black cells at both ends of ETE
        // reappear just below.
        QTest::newRow("noires en miroir")
            << "....../....../....../....../....../......" << QStringList{"ÉTÉ"} << int(Symetrie::Verticale)
            << "....../....../#ETE#./#...#./....../......" << QStringList();
        // CINQUE is longer than four columns and A-B holds a non-letter. Once four four-letter
        // words fill every row, TATA has no room left, so these three are reported as not placed.
        QTest::newRow("trop long, pas une lettre, plus de place")
            << "..../..../..../...." << QStringList{"CINQUE", "A-B", "ROSE", "LILA", "PAPA", "MAMA", "TATA"}
            << int(Symetrie::Aucune) << "PAPA/ROSE/MAMA/LILA" << QStringList{"CINQUE", "A-B", "TATA"};
    }
    void themeWords()
    {
        QFETCH(QString, dessin);
        QFETCH(QStringList, mots);
        QFETCH(int, symetrie);
        const PlacementThemes p = PlacementThemes::Placer(GrilleDessinee(dessin), mots, Symetrie(symetrie));
        QTEST(DessinDe(p.grille), "attendu");
        QTEST(p.nonPlaces, "nonPlaces");
    }
};

QTEST_GUILESS_MAIN(TestNoircissement)
#include "tst_noircissement.moc"
