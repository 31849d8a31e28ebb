// The assistant's logic beside the analysis: where a tool window opens, and the candidate lists.
#include "app/PlaceFenetreOutil.h"
#include "assistant/ModeleCandidats.h"
#include "dictionary/DictionnaireRecherche.h"

#include <QTest>

#include <numeric>

// Registered so QTest columns and QFETCH can carry an optional remembered position.
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// Every three-letter word, AAA to ZZZ, numbered in that order.
std::shared_ptr<const DictionnaireRecherche> TroisLettres()
{
    // Only slot 1 of the lists is filled, with one word per line: 26³ = 17576 words. Word n is
    // spelled by base 26, so 100 = 3·26 + 22 gives ADW.
    std::array<QByteArray, 14> listes;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c) {
                const char mot[] = {a, b, c, '\n'};
                listes[1].append(mot, 4);
            }
    return DictionnaireRecherche::Construire(listes, QStringLiteral("/dossier-absent"));
}

QList<int> Numeros(int debut, int fin)
{
    // Numbers from debut up to fin, excluded: Numeros(100, 110) gives ten numbers, 100 to 109.
    QList<int> numeros(fin - debut);
    std::iota(numeros.begin(), numeros.end(), debut);
    return numeros;
}

// ARC ART ARE OSE in that list order, the setter's notes over them: ART and OSE 90, ARE 20;
// ARC without a note has the index's default, 30.
std::shared_ptr<const DictionnaireRecherche> Notes()
{
    std::array<QByteArray, 14> listes;
    listes[1] = "ARC\nART\nARE\nOSE\n";
    const QHash<QByteArray, int> mesMots{{"ART", 90}, {"OSE", 90}, {"ARE", 20}};
    return DictionnaireRecherche::Construire(listes, QStringLiteral("/dossier-absent"), nullptr, &mesMots);
}

QByteArray Mot(const ModeleCandidats &modele, int rang)
{
    // The word of one row of the model, read through RoleMot.
    return modele.index(rang, 0).data(ModeleResultats::RoleMot).toByteArray();
}

} // namespace

class TestAssistantLogique : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void place_data();
    void place();
    void placeClearOfAnotherToolWindow_data();
    void placeClearOfAnotherToolWindow();
    void candidatesComeInBatches();
    void filter_data();
    void filter();
    void order_data();
    void order();
};

void TestAssistantLogique::place_data()
{
    QTest::addColumn<QList<QRect>>("ecrans");
    QTest::addColumn<QRect>("principale");
    QTest::addColumn<std::optional<QPoint>>("memorisee");
    QTest::addColumn<QPoint>("attendue");
    const QRect large(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1280, 1024);
    const QRect fenetre(0, 0, 1256, 800);
    // The toolbar is the band 30 to 69 below the main window's top.
    QTest::newRow("right of the window") << QList<QRect>{large} << fenetre << std::optional<QPoint>() << QPoint(1264, 0);
    // The window's right edge at 1916 leaves no room for 8 + 400, so the tool goes left instead:
    // 660 − 8 − 400 = 252.
    QTest::newRow("left where the right has no room")
        << QList<QRect>{large} << QRect(660, 50, 1256, 800) << std::optional<QPoint>() << QPoint(252, 50);
    // Neither side fits on 1366 pixels. The tool takes the screen's right edge, 1366 − 400 = 966,
    // and sits 8 pixels below the toolbar's bottom, 70 + 8 = 78.
    QTest::newRow("narrow screen: over the window, below its toolbar")
        << QList<QRect>{QRect(0, 0, 1366, 728)} << QRect(0, 0, 1256, 700) << std::optional<QPoint>() << QPoint(966, 78);
    // Top 500 plus 660 would pass 1040, so the top is raised to 1040 − 660 = 380.
    QTest::newRow("bottom kept on the screen") << QList<QRect>{large} << QRect(0, 500, 1256, 500)
                                               << std::optional<QPoint>() << QPoint(1264, 380);
    QTest::newRow("remembered") << QList<QRect>{large} << fenetre << std::optional<QPoint>(QPoint(1400, 300))
                                << QPoint(1400, 300);
    // A remembered spot is kept even though 900 + 660 runs past the screen's 1040.
    QTest::newRow("remembered, lower part off the screen")
        << QList<QRect>{large} << fenetre << std::optional<QPoint>(QPoint(1400, 900)) << QPoint(1400, 900);
    QTest::newRow("remembered on the second screen") << QList<QRect>{large, second} << fenetre
                                                     << std::optional<QPoint>(QPoint(2000, 100)) << QPoint(2000, 100);
    // The point lies on no listed screen, so the default right-hand place is used.
    QTest::newRow("remembered on a screen now gone")
        << QList<QRect>{large} << fenetre << std::optional<QPoint>(QPoint(2000, 100)) << QPoint(1264, 0);
    // At (100, 20), 400 × 660 would cover the toolbar band, so the default place is used.
    QTest::newRow("remembered over the toolbar")
        << QList<QRect>{large} << fenetre << std::optional<QPoint>(QPoint(100, 20)) << QPoint(1264, 0);
}

void TestAssistantLogique::place()
{
    QFETCH(QList<QRect>, ecrans);
    QFETCH(QRect, principale);
    QFETCH(std::optional<QPoint>, memorisee);
    QFETCH(QPoint, attendue);
    // The toolbar band: inset 4 pixels on each side, 30 below the window's top, 40 high. For the
    // window at the origin it is (4, 30, 1248, 40).
    const QRect barre(principale.left() + 4, principale.top() + 30, principale.width() - 8, 40);
    QCOMPARE(PlaceFenetreOutil(ecrans, principale, barre, QSize(400, 660), memorisee), attendue);
}

// The workbench (460 × 720) opening while the assistant (400 × 780) is open or due to open in
// `autres`; the main window at the top left as the program starts, its 13 × 13 grid at its left.
void TestAssistantLogique::placeClearOfAnotherToolWindow_data()
{
    QTest::addColumn<QRect>("ecran");
    QTest::addColumn<QList<QRect>>("autres");
    QTest::addColumn<QRect>("grille");
    QTest::addColumn<std::optional<QPoint>>("memorisee");
    QTest::addColumn<QPoint>("attendue");
    const QRect petite(5, 90, 364, 364);
    const QRect pleine(5, 90, 1246, 723);
    // The page tabs as a band under the toolbar. Passed in autres, they are kept clear like the
    // assistant.
    const QRect onglets(5, 71, 1248, 19);
    const std::optional<QPoint> aucune;
    // 1920 × 1080 and 1400 × 900: no room beside the window for both, so over its clue side.
    QTest::newRow("1920 x 1080, assistant at the right: left of it, below the toolbar")
        << QRect(0, 0, 1920, 1080) << QList<QRect>{QRect(1265, 1, 400, 780)} << petite << aucune << QPoint(797, 79);
    QTest::newRow("1400 x 900, assistant over the window: left of it, below the toolbar")
        << QRect(0, 0, 1400, 900) << QList<QRect>{QRect(1000, 79, 400, 780)} << petite << aucune << QPoint(532, 79);
    QTest::newRow("1400 x 900, page tabs kept clear too: below them")
        << QRect(0, 0, 1400, 900) << QList<QRect>{QRect(1000, 79, 400, 780), onglets} << petite << aucune
        << QPoint(532, 98);
    QTest::newRow("wide screen: next to the assistant")
        << QRect(0, 0, 2560, 1600) << QList<QRect>{QRect(1265, 1, 400, 780)} << petite << aucune << QPoint(1673, 1);
    // Below the assistant: its top 1 plus its height 780 plus the gap 8 gives 789.
    QTest::newRow("tall screen: below the assistant")
        << QRect(0, 0, 1800, 1600) << QList<QRect>{QRect(1265, 1, 400, 780)} << petite << aucune << QPoint(1265, 789);
    QTest::newRow("assistant left of the window: right of the window")
        << QRect(0, 0, 2200, 1080) << QList<QRect>{QRect(10, 300, 400, 780)} << petite << aucune << QPoint(1265, 1);
    QTest::newRow("grid over the whole window: over its far side, still clear of the assistant")
        << QRect(0, 0, 1400, 900) << QList<QRect>{QRect(1000, 79, 400, 780)} << pleine << aucune << QPoint(532, 79);
    // An assistant as wide as the screen leaves no clear place. The workbench is then placed as if
    // alone, at 1400 − 460 = 940.
    QTest::newRow("no room clear of the assistant: as alone, against the screen's edge")
        << QRect(0, 0, 1400, 900) << QList<QRect>{QRect(0, 79, 1400, 780)} << petite << aucune << QPoint(940, 79);
    QTest::newRow("remembered, even over the assistant")
        << QRect(0, 0, 1920, 1080) << QList<QRect>{QRect(1265, 1, 400, 780)} << petite
        << std::optional<QPoint>(QPoint(1300, 100)) << QPoint(1300, 100);
}

void TestAssistantLogique::placeClearOfAnotherToolWindow()
{
    QFETCH(QRect, ecran);
    QFETCH(QList<QRect>, autres);
    QFETCH(QRect, grille);
    QFETCH(std::optional<QPoint>, memorisee);
    QFETCH(QPoint, attendue);
    const QRect principale(1, 1, 1256, 833);
    const QRect barre(principale.left() + 4, principale.top() + 30, principale.width() - 8, 40);
    QCOMPARE(PlaceFenetreOutil({ecran}, principale, barre, QSize(460, 720), memorisee, autres, grille), attendue);
}

void TestAssistantLogique::candidatesComeInBatches()
{
    ModeleCandidats modele;
    modele.MontrerCandidats(TroisLettres(), 3, Numeros(0, 17576));
    QCOMPARE(modele.Total(), 17576);
    // Only the first batch of Lot rows is shown at first. fetchMore adds batches until every
    // candidate is a row.
    QCOMPARE(modele.rowCount(), ModeleCandidats::Lot);
    while (modele.canFetchMore({}))
        modele.fetchMore({});
    QCOMPARE(modele.rowCount(), 17576);
    QCOMPARE(Mot(modele, 17575), QByteArray("ZZZ"));
    // A new place starts again from its first batch.
    modele.MontrerCandidats(TroisLettres(), 3, Numeros(100, 110));
    QCOMPARE(modele.rowCount(), 10);
    QVERIFY(!modele.canFetchMore({}));
    QCOMPARE(Mot(modele, 0), QByteArray("ADW"));
}

void TestAssistantLogique::filter_data()
{
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("premier");
    QTest::addColumn<int>("parmiLesA");   // kept among AAA to AZZ, the next place
    QTest::newRow("none") << "" << 17576 << QByteArray("AAA") << 676;
    // The letters must appear together: ?ZZ and ZZ? give 26 + 26 words, and ZZZ counted once gives
    // 51. Of the A words, only AZZ is kept.
    QTest::newRow("two letters, anywhere") << "zz" << 51 << QByteArray("AZZ") << 1;
    // Accents and case are dropped, so only ETE matches, and no A word does.
    QTest::newRow("accents and case aside") << "Été" << 1 << QByteArray("ETE") << 0;
    QTest::newRow("what is no letter ignored") << "z-z " << 51 << QByteArray("AZZ") << 1;
    QTest::newRow("nothing but signs") << "?*" << 17576 << QByteArray("AAA") << 676;
    // No three-letter word holds four letters, so nothing is kept.
    QTest::newRow("no word") << "zzzz" << 0 << QByteArray() << 0;
}

void TestAssistantLogique::filter()
{
    QFETCH(QString, filtre);
    QFETCH(int, nombre);
    QFETCH(QByteArray, premier);
    QFETCH(int, parmiLesA);
    ModeleCandidats modele;
    modele.MontrerCandidats(TroisLettres(), 3, Numeros(0, 17576));
    modele.Filtrer(filtre);
    QCOMPARE(modele.Nombre(), nombre);
    // The rows shown are the first batch of the kept words, at most Lot.
    QCOMPARE(modele.rowCount(), std::min(nombre, ModeleCandidats::Lot));
    QCOMPARE(modele.Total(), 17576);
    if (nombre > 0)
        QCOMPARE(Mot(modele, 0), premier);
    // Kept for the next place.
    modele.MontrerCandidats(TroisLettres(), 3, Numeros(0, 676));
    // The filter stays set when the next list is shown, so only the matching A words count.
    QCOMPARE(modele.Nombre(), parmiLesA);
}

void TestAssistantLogique::order_data()
{
    QTest::addColumn<bool>("candidats");
    QTest::addColumn<int>("ordre"); // 0 by score, 1 alphabetical, 2 best for the grid
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("attendu");
    // Candidates only: ARC leaves 5 words to its tightest crossing, ART crosses no free cell,
    // ARE leaves 5, OSE none.
    QTest::newRow("results by score, ties in list order") << false << 0 << ""
                                                          << "ART OSE ARC ARE";
    QTest::newRow("results alphabetical") << false << 1 << ""
                                          << "ARC ART ARE OSE";
    QTest::newRow("candidates by score") << true << 0 << ""
                                         << "ART OSE ARC ARE";
    QTest::newRow("candidates alphabetical") << true << 1 << ""
                                             << "ARC ART ARE OSE";
    // What each candidate leaves is given as 5, -1, 5, 0. ART's -1 comes first, then ARC and ARE,
    // both at 5, by score, and OSE's 0 last.
    QTest::newRow("candidates for the grid, then by score") << true << 2 << ""
                                                            << "ART ARC ARE OSE";
    // "r" drops OSE, and the remaining words stay in score order.
    QTest::newRow("filter keeps the order") << true << 0 << "r"
                                            << "ART ARC ARE";
}

void TestAssistantLogique::order()
{
    QFETCH(bool, candidats);
    QFETCH(int, ordre);
    QFETCH(QString, filtre);
    QFETCH(QString, attendu);
    ModeleCandidats listeAssistant;
    ModeleResultats resultats;
    ModeleResultats &modele = candidats ? listeAssistant : resultats;
    // Order 2 also sorts by note. The grid ordering is switched on separately by
    // FixerPourLaGrille.
    modele.FixerOrdre(ordre == 1 ? ModeleResultats::Ordre::Alphabetique : ModeleResultats::Ordre::Note);
    if (candidats) {
        listeAssistant.FixerPourLaGrille(ordre == 2);
        listeAssistant.MontrerCandidats(Notes(), 3, Numeros(0, 4), {5, -1, 5, 0});
        listeAssistant.Filtrer(filtre);
    } else {
        // Results are given as pairs of word length and number in the index.
        resultats.Remplacer(Notes(), {{3, 0}, {3, 1}, {3, 2}, {3, 3}});
    }
    QStringList mots;
    for (int rang = 0; rang < modele.rowCount(); ++rang)
        mots << modele.index(rang, 0).data(ModeleResultats::RoleMot).toString();
    QCOMPARE(mots.join(u' '), attendu);
    if (candidats) {
        // Each line's score and what it leaves go with it whatever the order.
        const int art = int(mots.indexOf(QStringLiteral("ART")));
        // A line's note and remainder stay with its word after sorting: ART keeps 90 and -1
        // wherever it lands.
        QCOMPARE(modele.index(art, 0).data(ModeleResultats::RoleNote).toInt(), 90);
        QCOMPARE(modele.index(art, 0).data(ModeleResultats::RoleReste).toInt(), -1);
        if (const int arc = int(mots.indexOf(QStringLiteral("ARC"))); arc >= 0)
            QCOMPARE(modele.index(arc, 0).data(ModeleResultats::RoleReste).toInt(), 5);
    }
}

QTEST_GUILESS_MAIN(TestAssistantLogique)
#include "tst_assistant_logique.moc"
