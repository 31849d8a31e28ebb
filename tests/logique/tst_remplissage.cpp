/*
 * Tests the crossword fill engine through its public entry points. Propagation narrows each cell
 * to the letters the crossing words allow. Remplir searches for one complete fill under
 * OptionsRemplissage, Proposer returns several ranked fills, and RapportRemplissage::Evaluer turns
 * a grid into a quality text. Each test draws a grid with GrilleDessinee and builds an index with
 * IndexDe or the local IndexNote, then runs the engine. Fills are then checked by
 * VerifierRemplissage against the raw word list, so a fault in the engine's own bookkeeping cannot
 * hide a wrong grid.
 */
#include "Dessins.h"
#include "assistant/ProgresRemplissage.h"
#include "assistant/Propagation.h"
#include "assistant/RapportRemplissage.h"
#include "assistant/Remplissage.h"
#include "core/CaseNoire.h"
#include "core/CasesGrille.h"
#include "dictionary/IndexMots.h"

#include <QSet>
#include <QTest>

#include <atomic>
#include <random>
#include <thread>

namespace {

// The letters each cell may still hold, as "A R CT/OU S E": one group per cell in a row, '#' for a
// black cell, '-' for a cell in no word.
QString Lettres(const Propagation &p, const CasesGrille &grille)
{
    // DessinParCase calls this with 1-based column and row. CaseEn is negative for a cell that
    // belongs to no word, so such a cell shows '#' when black and '-' when free; that lets a test
    // tell a lone free cell from a black one.
    return DessinParCase(grille, [&](int c, int l) {
        const int k = p.CaseEn(c, l);
        if (k >= 0)
            return LettresDuMasque(p.Masque(k));
        return grille.EstNoire(c, l) ? QStringLiteral("#") : QStringLiteral("-");
    });
}

// What a fill must be, checked without the engine: black cells and typed text where they were, every
// word of the zone complete and in the list, none twice when asked, nothing written outside the zone.
void VerifierRemplissage(const CasesGrille &avant, const CasesGrille &apres, const QString &mots, bool unMotUneFois,
                         const QList<bool> &zone)
{
    QCOMPARE(apres.Colonnes(), avant.Colonnes());
    QCOMPARE(apres.Lignes(), avant.Lignes());
    // An empty zone means every cell may be written. Otherwise the list is row-major with one flag
    // per cell, so 1-based cell (c, l) sits at (l - 1) × columns + c - 1; in a 4-column grid, cell
    // (2, 3) is at index 9.
    const auto dansZone = [&](int c, int l) { return zone.isEmpty() || zone[(l - 1) * avant.Colonnes() + c - 1]; };
    // Cells that held text before, and cells outside the zone, must come out unchanged as strings,
    // so a typed lowercase letter or accent stays exactly as typed.
    for (int l = 1; l <= avant.Lignes(); ++l)
        for (int c = 1; c <= avant.Colonnes(); ++c)
            if (!avant.Case(c, l).trimmed().isEmpty() || !dansZone(c, l))
                QCOMPARE(apres.Case(c, l), avant.Case(c, l));
    // Duplicates in the list collapse in the set; only membership matters here.
    const QStringList listeMots = mots.split(u' ', Qt::SkipEmptyParts);
    const QSet<QString> liste(listeMots.begin(), listeMots.end());
    QSet<QString> vus;
    for (const Emplacement &e : apres.Emplacements()) {
        QString mot;
        for (int i = 0; i < e.longueur; ++i) {
            const QString texte = apres.Case(e.Colonne(i), e.Ligne(i)).trimmed();
            QVERIFY2(!texte.isEmpty() || !dansZone(e.Colonne(i), e.Ligne(i)),
                     qPrintable(QStringLiteral("case vide dans ") + DessinDe(apres)));
            // Each cell gives the first character of its text after canonical decomposition, in
            // upper case. An accented letter splits into its base letter and a combining mark that
            // left(1) drops, so "é" counts as E and "a" as A.
            mot += texte.normalized(QString::NormalizationForm_D).left(1).toUpper();
        }
        // Only a word with a blank cell outside the zone gets here, since a blank inside the zone
        // already failed the QVERIFY2 above. Such a word is unfinished and is not looked up.
        if (mot.size() < e.longueur)
            continue;
        QVERIFY2(liste.contains(mot), qPrintable(mot + QStringLiteral(" n'est pas dans la liste")));
        // The repeat check applies only when one use per word is asked, but every word is recorded
        // either way.
        if (unMotUneFois)
            QVERIFY2(!vus.contains(mot), qPrintable(mot + QStringLiteral(" deux fois")));
        vus.insert(mot);
    }
}

// Turns a drawing such as "xxxx/..../...." into the row-major flag list: slashes are dropped, 'x'
// gives true and any other character false. An empty drawing gives an empty list, which stands for
// the whole grid.
QList<bool> Zone(const QString &texte)
{
    QList<bool> zone;
    const QString cases = QString(texte).remove(u'/');
    for (QChar c : cases)
        zone << (c == u'x');
    return zone;
}

// A list on which a 9 × 9 grid without black cells has no fill that a search can find quickly.
QString ListeDifficile()
{
    // A fixed seed makes the list, and so the test's run, the same every time; repeated words are
    // kept.
    std::mt19937 hasard(7);
    QStringList mots;
    for (int n = 0; n < 4000; ++n) {
        QString mot;
        for (int i = 0; i < 9; ++i)
            mot += QChar(u'A' + int(hasard() % 26));
        mots << mot;
    }
    return mots.join(u' ');
}

// "MOT:note MOT:note …" as an index of the main list.
IndexMots IndexNote(const QString &mots)
{
    IndexMots index;
    for (const QString &mot : mots.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parties = mot.split(u':');
        // An entry without ":note" gets 30, and every word goes to the main list. The index is
        // finished only after all words are added.
        index.Ajouter(parties[0].toLatin1(), IndexMots::Principale, parties.value(1, QStringLiteral("30")).toInt());
    }
    index.Terminer();
    return index;
}

// Report entries hold Latin-1 bytes; they become strings in report order, for comparison with an
// expected list.
QStringList MotsDe(const QList<RapportRemplissage::Entree> &entrees)
{
    QStringList mots;
    for (const RapportRemplissage::Entree &e : entrees)
        mots << QString::fromLatin1(e.mot);
    return mots;
}

// The tests expect ABRI/CAPE/ORNE as the only fill of a blank 4 × 3 grid with these words. Its
// rows are ABRI, CAPE and ORNE, and its columns ACO, BAR, RPN and IEE; the other words only add
// choices that lead nowhere.
const QString Unique = QStringLiteral("ABRI CAPE ORNE ACO BAR RPN IEE ABUS CARE ORAL OCRE ACE BAL RPE IEN ARBRE");

} // namespace

class TestRemplissage : public QObject
{
    Q_OBJECT

private slots:
    void propagation_data();
    void propagation();
    void remplir_data();
    void remplir();
    void graines();
    void sources_data();
    void sources();
    void arretSansChangement_data();
    void arretSansChangement();
    void plancher_data();
    void plancher();
    void reparation_data();
    void reparation();
    void propositions();
    void rapport_data();
    void rapport();
};

void TestRemplissage::propagation_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<bool>("unMotUneFois");
    QTest::addColumn<QString>("lettres"); // empty: no word fits somewhere

    // Worked case in a 3 × 2 grid. Row 1 starts with A, so it is ART or ARC, and column 1 is AO or
    // AU, so row 2 starts with O or U (OSE or USE). Column 2 can only be RS, so S is the middle of
    // row 2, and column 3 is TE or CE, so row 2 ends with E.
    QTest::newRow("lettres forcées par les croisements")
        << "A../..."
        << "ART ARC OSE USE AO AU RS TE CE" << false << "A R CT/OU S E";
    // A fixes the first row, the first row the columns, the columns a second row that is no word.
    QTest::newRow("impasse à deux emplacements") << "A../..."
                                                 << "ART AB RC TD" << false << "";
    // The typed é narrows to E. Row 1 cannot be ET, because no listed word starts with T for
    // column 2.
    QTest::newRow("lettre tapée gardée, accent ôté") << "é./.."
                                                     << "EN NE ET" << false << "E N/N E";
    // A digit matches no letter, so the slot through it has no candidate.
    QTest::newRow("caractère qui n'est pas une lettre") << "7./.."
                                                        << "AB BA" << false << "";
    // The cell after the black one is a slot of one letter, which is no word; it stays free and
    // shows '-'.
    QTest::newRow("case seule hors de tout mot") << "..#./..##"
                                                 << "OS SA" << false << "O S # -/S A # #";
    QTest::newRow("même mot deux fois permis") << "A./.."
                                               << "AB BA" << false << "A B/B A";
    // Here each of AB and BA would serve both as a row and as a column, so forbidding repeats
    // leaves no fill.
    QTest::newRow("même mot deux fois interdit") << "A./.."
                                                 << "AB BA" << true << "";
    // Sixteen free cells make one 16-letter slot, and a 2-letter list has nothing for it.
    QTest::newRow("mot plus long que les listes") << "................"
                                                  << "AB" << false << "";
}

void TestRemplissage::propagation()
{
    QFETCH(QString, grille);
    QFETCH(QString, mots);
    QFETCH(bool, unMotUneFois);
    QFETCH(QString, lettres);

    const IndexMots index = IndexDe(mots);
    const CasesGrille cases = GrilleDessinee(grille);
    Propagation p(cases, index, Propagation::Mode::Remplissage, unMotUneFois);
    const bool coherent = p.Propager();
    // Propager reports false as soon as some slot is left without a candidate; only a coherent
    // state has letters to compare.
    QCOMPARE(coherent, !lettres.isEmpty());
    if (coherent)
        QCOMPARE(Lettres(p, cases), lettres);
}

void TestRemplissage::remplir_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<bool>("unMotUneFois");
    QTest::addColumn<QString>("zone"); // 'x' the cells that may be written; empty: all
    QTest::addColumn<int>("issue");
    QTest::addColumn<QString>("attendu"); // the one fill, when there is one only
    QTest::addColumn<QString>("echec");   // the place that failed most often: "H 1 1" or "V 2 1"

    // Stored as int because the data column is int; the result is cast the same way before
    // comparing.
    const int rempli = ResultatRemplissage::Rempli;
    const int impossible = ResultatRemplissage::Impossible;
    QTest::newRow("une seule solution") << "..../..../...." << Unique << true << "" << rempli << "ABRI/CAPE/ORNE"
                                        << "";
    QTest::newRow("lettre tapée en minuscule gardée")
        << "..../.a../...." << Unique << true << "" << rempli << "ABRI/CaPE/ORNE"
        << "";
    QTest::newRow("aucune solution") << "A../..."
                                     << "ART AB RC TD" << true << "" << impossible << ""
                                     << "";
    // The typed XQ is not in the list, so the fill fails, and the failure place is the across word
    // at column 1, row 1.
    QTest::newRow("mot tapé hors des listes désigné") << "XQ"
                                                      << "AB XA" << true << "" << impossible << ""
                                                      << "H 1 1";
    QTest::newRow("un mot deux fois, permis") << "../.."
                                              << "AA" << false << "" << rempli << "AA/AA"
                                              << "";
    QTest::newRow("un mot deux fois, interdit") << "../.."
                                                << "AA" << true << "" << impossible << ""
                                                << "";
    // The lone cell after the black one is in no word and is left empty.
    QTest::newRow("case seule laissée vide") << "..#./..##"
                                             << "OS SA" << false << "" << rempli << "OS#./SA##"
                                             << "";
    // Only row 1 is written. VerifierRemplissage skips the columns, since their blank cells lie
    // outside the zone.
    QTest::newRow("zone d'un seul mot") << "..../..../...." << Unique << true << "xxxx/..../...." << rempli
                                        << "ABRI/..../...."
                                        << "";
    // Even with only row 1 writable, the fill fails: the fixed Q at the foot of columns 3 and 4
    // ends no 3-letter word of the list.
    QTest::newRow("zone dont les croisements n'ont pas de mot")
        << "..../..../..QQ" << Unique << true << "xxxx/..../...." << impossible << ""
        << "";
    // Several fills exist, so no single grid is expected; VerifierRemplissage alone judges the
    // result.
    QTest::newRow("plusieurs solutions, cases noires")
        << ".../.#./..."
        << "AME ERE OSE ARE ELU MER AIE IRE AI" << false << "" << rempli << ""
        << "";
    QTest::newRow("deux régions indépendantes")
        << "...#.../...#.../...#..."
        << "EPI AIL UNE EAU PIN ILE ODE BAN INC OBI DAN ENC" << true << "" << rempli << ""
        << "";
}

void TestRemplissage::remplir()
{
    QFETCH(QString, grille);
    QFETCH(QString, mots);
    QFETCH(bool, unMotUneFois);
    QFETCH(QString, zone);
    QFETCH(int, issue);
    QFETCH(QString, attendu);
    QFETCH(QString, echec);

    const IndexMots index = IndexDe(mots);
    const CasesGrille cases = GrilleDessinee(grille);
    OptionsRemplissage options;
    options.unMotUneFois = unMotUneFois;
    options.zone = Zone(zone);
    const ResultatRemplissage resultat = Remplir(cases, index, options);
    QCOMPARE(int(resultat.issue), issue);
    if (resultat.issue == ResultatRemplissage::Rempli) {
        VerifierRemplissage(cases, resultat.grille, mots, unMotUneFois, options.zone);
        if (!attendu.isEmpty())
            QCOMPARE(DessinDe(resultat.grille), attendu);
    } else {
        // A fill that fails returns a default, empty CasesGrille rather than a partial grid.
        QCOMPARE(resultat.grille, CasesGrille());
    }
    // The failure place is checked only where a row names one; other failing rows leave echec
    // unchecked.
    if (!echec.isEmpty()) {
        QVERIFY(resultat.echec);
        const QString place = QStringLiteral("%1 %2 %3")
                                  .arg(resultat.echec->sens == Sens::Horizontal ? QStringLiteral("H")
                                                                                : QStringLiteral("V"))
                                  .arg(resultat.echec->colonne)
                                  .arg(resultat.echec->ligne);
        QCOMPARE(place, echec);
    }
}

// Every seed gives a fill that holds, and the seeds do not all give the same one.
void TestRemplissage::graines()
{
    // Twenty seeds must each give a valid fill, and together at least two different drawings.
    const QString mots = QStringLiteral("AME ERE OSE ARE ELU MER AIE IRE AI");
    const CasesGrille cases = GrilleDessinee(QStringLiteral(".../.#./..."));
    const IndexMots index = IndexDe(mots);
    QSet<QString> remplissages;
    for (quint64 graine = 0; graine < 20; ++graine) {
        OptionsRemplissage options;
        options.unMotUneFois = false;
        options.graine = graine;
        const ResultatRemplissage resultat = Remplir(cases, index, options);
        QCOMPARE(int(resultat.issue), int(ResultatRemplissage::Rempli));
        VerifierRemplissage(cases, resultat.grille, mots, false, {});
        remplissages.insert(DessinDe(resultat.grille));
    }
    QVERIFY(remplissages.size() > 1);
}

void TestRemplissage::sources_data()
{
    QTest::addColumn<quint32>("sources");
    QTest::addColumn<QString>("permis"); // the words of those lists; empty: no fill
    // The sources field is a mask with bit n for list n of IndexMots. 0xFF sets the bit of each
    // list used here.
    QTest::newRow("toutes les listes") << quint32(0xFF) << "EE EN NE";
    // With only EE allowed, the 2 × 2 grid under the typed E is EE both ways.
    QTest::newRow("liste principale seule") << (1u << IndexMots::Principale) << "EE";
    // EN across and NE below also read EN and NE down.
    QTest::newRow("noms propres seuls") << (1u << IndexMots::NomsPropres) << "EN NE";
    // The index holds no abbreviation, so no word fits at all.
    QTest::newRow("abréviations seules") << (1u << IndexMots::Abreviations) << "";
}

// Only the words of the lists asked for are used.
void TestRemplissage::sources()
{
    QFETCH(quint32, sources);
    QFETCH(QString, permis);
    IndexMots index;
    index.Ajouter("EE", IndexMots::Principale);
    index.Ajouter("EN", IndexMots::NomsPropres);
    index.Ajouter("NE", IndexMots::NomsPropres);
    index.Terminer();
    OptionsRemplissage options;
    options.unMotUneFois = false;
    options.sources = sources;
    const CasesGrille cases = GrilleDessinee(QStringLiteral("E./.."));
    const ResultatRemplissage resultat = Remplir(cases, index, options);
    QCOMPARE(resultat.issue, permis.isEmpty() ? ResultatRemplissage::Impossible : ResultatRemplissage::Rempli);
    if (resultat.issue == ResultatRemplissage::Rempli)
        VerifierRemplissage(cases, resultat.grille, permis, false, {});
}

void TestRemplissage::arretSansChangement_data()
{
    QTest::addColumn<bool>("parArret");
    QTest::newRow("Arrêter") << true;
    QTest::newRow("temps maximum") << false;
}

// A fill stopped from outside or by its time limit gives no grid.
void TestRemplissage::arretSansChangement()
{
    QFETCH(bool, parArret);
    const IndexMots index = IndexDe(ListeDifficile());
    const CasesGrille cases(9, 9);
    // The stop flag is written by the stopper thread while the engine reads it, hence atomic.
    std::atomic<bool> arret{false};
    ProgresRemplissage progres;
    OptionsRemplissage options;
    options.arret = &arret;
    options.progres = &progres;
    if (!parArret)
        options.tempsMaxMs = 50;
    std::thread arreteur;
    if (parArret)
        arreteur = std::thread([&] {
            while (progres.retours.load() < 100)
                std::this_thread::yield();
            arret = true;
        });
    const ResultatRemplissage resultat = Remplir(cases, index, options);
    // The thread is joined before any check, so it never outlives the arret and progres it refers
    // to.
    if (arreteur.joinable())
        arreteur.join();
    // A stop by the flag must report Arrete and a stop by the 50 ms limit TempsEcoule; either way
    // no grid is returned.
    QCOMPARE(int(resultat.issue), int(parArret ? ResultatRemplissage::Arrete : ResultatRemplissage::TempsEcoule));
    QCOMPARE(resultat.grille, CasesGrille());
    QVERIFY(progres.retours.load() > 0);
}

void TestRemplissage::plancher_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots"); // MOT:note
    QTest::addColumn<int>("noteMin");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QStringList>("sous"); // the words under the floor the report names

    // 3 × 2: rows over columns; only CAR/ETE (with CE, AT, RE) or COR/OUI (CO, OU, RI) fit.
    const QString deux = QStringLiteral("CE:90 AT:90 RE:90 CO:90 OU:90 RI:90 CAR:90 ETE:10 COR:90 OUI:90");
    // The floor 50 puts ETE under it, and COR/OUI exists, so the fill avoids ETE.
    QTest::newRow("floor keeps the weak fill out") << "C../..." << deux << 50 << "COR/OUI" << QStringList();
    QTest::newRow("only a word under the floor fits: used and named")
        << "C../E.." << deux << 50 << "CAR/ETE" << QStringList{"ETE"};
    QTest::newRow("no floor, nothing named") << "C../E.." << deux << 0 << "CAR/ETE" << QStringList();
}

// With a floor, a word under it only where no fill avoids it, and then named.
void TestRemplissage::plancher()
{
    QFETCH(QString, grille);
    QFETCH(QString, mots);
    QFETCH(int, noteMin);
    QFETCH(QString, attendu);
    QFETCH(QStringList, sous);
    const IndexMots index = IndexNote(mots);
    const CasesGrille cases = GrilleDessinee(grille);
    // Ten seeds must all give the same fill and the same list of words under the floor. The
    // drawing is compared in upper case, so the case in which letters are written does not matter.
    for (quint64 graine = 0; graine < 10; ++graine) {
        OptionsRemplissage options;
        options.graine = graine;
        options.noteMin = noteMin;
        const ResultatRemplissage resultat = Remplir(cases, index, options);
        QCOMPARE(int(resultat.issue), int(ResultatRemplissage::Rempli));
        QCOMPARE(DessinDe(resultat.grille).toUpper(), attendu);
        QCOMPARE(MotsDe(resultat.rapport.sousPlancher), sous);
    }
}

void TestRemplissage::reparation_data()
{
    QTest::addColumn<QString>("zone");
    QTest::newRow("whole grid") << QString();
    QTest::newRow("zone: the upper rows") << QStringLiteral("xxxxx/xxxxx/xxxxx/...../.....");
}

// The repair of a fill that needed words under the floor: still a fill of the zone from the list, no
// word twice, never more words under the floor than the fill it started from (the same seed without
// repair), and fewer on some seeds.
void TestRemplissage::reparation()
{
    QFETCH(QString, zone);
    // Words of random 5 × 5 squares, so the grid has many fills, scored at random around the floor.
    std::mt19937 hasard(11);
    QStringList mots;
    QString liste;
    for (int carre = 0; carre < 60; ++carre) {
        QString lettres;
        for (int k = 0; k < 25; ++k)
            lettres += QChar(u'A' + int(hasard() % 6));
        for (int i = 0; i < 5; ++i) {
            QString ligne, colonne;
            for (int j = 0; j < 5; ++j) {
                ligne += lettres[i * 5 + j];
                // Row i and column i of the square are taken together, so each square is itself a
                // fill of the 5 × 5 grid, its rows and columns being listed words.
                colonne += lettres[j * 5 + i];
            }
            for (const QString &mot : {ligne, colonne})
                if (!mots.contains(mot)) {
                    mots << mot;
                    // The score 20 + r mod 34 lies in 20–53. Against the floor 50, thirty of the
                    // 34 values fall under it and four are above.
                    liste += mot + u':' + QString::number(20 + int(hasard() % 34)) + u' ';
                }
        }
    }
    const IndexMots index = IndexNote(liste);
    const CasesGrille cases = GrilleDessinee(QStringLiteral("...../...../...../...../....."));
    int mieux = 0;
    for (quint64 graine = 0; graine < 8; ++graine) {
        OptionsRemplissage options;
        options.graine = graine;
        options.noteMin = 50;
        options.zone = Zone(zone);
        // A repair time of 0 gives the raw fill; the same seed and options with 100 ms then give
        // the repaired one, so the two can be compared.
        options.reparationMaxMs = 0;
        const ResultatRemplissage brut = Remplir(cases, index, options);
        options.reparationMaxMs = 100;
        const ResultatRemplissage repare = Remplir(cases, index, options);
        QCOMPARE(int(brut.issue), int(ResultatRemplissage::Rempli));
        QCOMPARE(int(repare.issue), int(ResultatRemplissage::Rempli));
        // Every word must come from the list, with none repeated and nothing written outside the
        // zone.
        VerifierRemplissage(cases, repare.grille, mots.join(u' '), true, options.zone);
        QVERIFY(repare.rapport.sousPlancher.size() <= brut.rapport.sousPlancher.size());
        // The bool counts as 0 or 1, so this counts the seeds on which repair strictly lowered the
        // number of words under the floor.
        mieux += repare.rapport.sousPlancher.size() < brut.rapport.sousPlancher.size();
    }
    QVERIFY(mieux > 0);
}

// Distinct fills, none twice nor too close to another, ranked by their report; fewer when the grid
// has no more.
void TestRemplissage::propositions()
{
    const QString mots = QStringLiteral("AME ERE OSE ARE ELU MER AIE IRE AI");
    // The scores differ, so the ranking has something to order.
    const IndexMots index = IndexNote(QStringLiteral("AME:90 ERE:80 OSE:70 ARE:60 ELU:50 MER:95 AIE:40 IRE:85 AI:75"));
    const CasesGrille cases = GrilleDessinee(QStringLiteral(".../.#./..."));
    OptionsRemplissage options;
    options.unMotUneFois = false;
    const QList<ResultatRemplissage> liste = Proposer(cases, index, options, 4);
    QVERIFY(liste.size() >= 2);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        QCOMPARE(int(liste[i].issue), int(ResultatRemplissage::Rempli));
        VerifierRemplissage(cases, liste[i].grille, mots, false, {});
        if (i > 0)
            QVERIFY(!liste[i].rapport.MeilleurQue(liste[i - 1].rapport));
        for (qsizetype j = 0; j < i; ++j) {
            int differents = 0;
            // Counts the slots where two fills put different words, pairing slot k of one report
            // with slot k of the other. The count must reach DifferenceMinimale times the number
            // of words.
            for (qsizetype k = 0; k < liste[i].rapport.mots.size(); ++k)
                differents += liste[i].rapport.mots[k].mot != liste[j].rapport.mots[k].mot;
            QVERIFY2(differents >= DifferenceMinimale * liste[i].rapport.mots.size(),
                     qPrintable(DessinDe(liste[i].grille) + u' ' + DessinDe(liste[j].grille)));
        }
    }
    // One fill only: asked for more, it comes alone.
    const QList<ResultatRemplissage> seule = Proposer(GrilleDessinee(QStringLiteral("..../..../....")), IndexDe(Unique),
                                                      OptionsRemplissage(), 3);
    // The grid has only the ABRI/CAPE/ORNE fill, so three are asked for and one comes back.
    QCOMPARE(seule.size(), 1);
    QCOMPARE(DessinDe(seule.first().grille), QStringLiteral("ABRI/CAPE/ORNE"));
    // None: the failure, as a single fill gives it.
    const QList<ResultatRemplissage> aucune = Proposer(GrilleDessinee(QStringLiteral("XQ")),
                                                       IndexDe(QStringLiteral("AB XA")), OptionsRemplissage(), 3);
    // With no fill, one result comes back carrying Impossible.
    QCOMPARE(aucune.size(), 1);
    QCOMPARE(int(aucune.first().issue), int(ResultatRemplissage::Impossible));
}

void TestRemplissage::rapport_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<int>("noteMin");
    // Worked case for "every figure". ET/AS gives ET 80 and AS 10 across, and EA (in no list, 0)
    // and TS 20 down. The mean is 110 / 4 = 27.5, the median (10 + 20) / 2 = 15 and the lowest 0.
    // Three words are under 50, and AS is the one abbreviation. Rows are named by letter and
    // columns by number.
    QTest::addColumn<QString>("texte");

    // The index: ET 80, AS 10 (an abbreviation), NU 40 (a proper noun), OR 70, TS 20, NEO 60.
    QTest::newRow("every figure")
        << "ET/AS" << 50
        << "Qualité : 4 mots, note moyenne 27,5, médiane 15, la plus basse 0\n"
           "Sous la note minimale (50) : 3 — AS 10 (B 1-2), EA hors listes (1 A-B), TS 20 (2 A-B)\n"
           "Noms propres : 0 ; abréviations : 1\n"
           "Les plus faibles : EA hors listes (1 A-B), AS 10 (B 1-2), TS 20 (2 A-B), ET 80 (A 1-2)";
    // Only NU 40, OR 70 and NEO 60 (column 1, é read as E) are complete. That gives a mean of 170
    // / 3 = 56.7 and a median of 60; NU counts as a proper noun.
    QTest::newRow("median of an odd count, no floor, accents and case folded")
        << "Nu#/é.#/Or#" << 0
        << "Qualité : 3 mots, note moyenne 56,7, médiane 60, la plus basse 40\n"
           "Sous la note minimale (0) : aucun\n"
           "Noms propres : 1 ; abréviations : 0\n"
           "Les plus faibles : NU 40 (A 1-2), NEO 60 (1 A-C), OR 70 (C 1-2)";
    // Every slot has a blank cell, so no word is complete and no figure is given.
    QTest::newRow("incomplete words left out") << "E./.." << 50 << "Qualité : aucun mot complet dans la grille";
}

// The quality of a grid as the setter reads it.
void TestRemplissage::rapport()
{
    QFETCH(QString, grille);
    QFETCH(int, noteMin);
    QFETCH(QString, texte);
    IndexMots index;
    index.Ajouter("ET", IndexMots::Principale, 80);
    index.Ajouter("AS", IndexMots::Abreviations, 10);
    index.Ajouter("NU", IndexMots::NomsPropres, 40);
    index.Ajouter("OR", IndexMots::Principale, 70);
    index.Ajouter("TS", IndexMots::Principale, 20);
    index.Ajouter("NEO", IndexMots::Principale, 60);
    index.Terminer();
    // Evaluer reads the grid, the index and the floor; Texte gives the French report compared
    // verbatim.
    const RapportRemplissage r = RapportRemplissage::Evaluer(GrilleDessinee(grille), index, noteMin);
    QCOMPARE(r.Texte(), texte);
}

QTEST_GUILESS_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
