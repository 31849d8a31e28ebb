#include "Dessins.h"
#include "assistant/ProgresRemplissage.h"
#include "assistant/Propagation.h"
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
    return DessinParCase(grille, [&](int c, int l) {
        const int k = p.CaseEn(c, l);
        if (k >= 0)
            return LettresDuMasque(p.Masque(k));
        return grille.EstNoire(c, l) ? QStringLiteral("#") : QStringLiteral("-");
    });
}

// What a fill must be, checked without the engine: black cells and typed text where they were, every
// word of the zone complete and in the list, none twice when asked, nothing written outside the zone.
void VerifierRemplissage(const CasesGrille &avant, const CasesGrille &apres, const QString &mots,
                         bool unMotUneFois, const QList<bool> &zone)
{
    QCOMPARE(apres.Colonnes(), avant.Colonnes());
    QCOMPARE(apres.Lignes(), avant.Lignes());
    const auto dansZone = [&](int c, int l) {
        return zone.isEmpty() || zone[(l - 1) * avant.Colonnes() + c - 1];
    };
    for (int l = 1; l <= avant.Lignes(); ++l)
        for (int c = 1; c <= avant.Colonnes(); ++c)
            if (!avant.Case(c, l).trimmed().isEmpty() || !dansZone(c, l))
                QCOMPARE(apres.Case(c, l), avant.Case(c, l));
    const QStringList listeMots = mots.split(u' ', Qt::SkipEmptyParts);
    const QSet<QString> liste(listeMots.begin(), listeMots.end());
    QSet<QString> vus;
    for (const Emplacement &e : apres.Emplacements()) {
        QString mot;
        for (int i = 0; i < e.longueur; ++i) {
            const QString texte = apres.Case(e.Colonne(i), e.Ligne(i)).trimmed();
            QVERIFY2(!texte.isEmpty() || !dansZone(e.Colonne(i), e.Ligne(i)),
                     qPrintable(QStringLiteral("case vide dans ") + DessinDe(apres)));
            mot += texte.normalized(QString::NormalizationForm_D).left(1).toUpper();
        }
        if (mot.size() < e.longueur)
            continue;
        QVERIFY2(liste.contains(mot), qPrintable(mot + QStringLiteral(" n'est pas dans la liste")));
        if (unMotUneFois)
            QVERIFY2(!vus.contains(mot), qPrintable(mot + QStringLiteral(" deux fois")));
        vus.insert(mot);
    }
}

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
};

void TestRemplissage::propagation_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<bool>("unMotUneFois");
    QTest::addColumn<QString>("lettres");   // empty: no word fits somewhere

    QTest::newRow("lettres forcées par les croisements")
        << "A../..." << "ART ARC OSE USE AO AU RS TE CE" << false << "A R CT/OU S E";
    // A fixes the first row, the first row the columns, the columns a second row that is no word.
    QTest::newRow("impasse à deux emplacements") << "A../..." << "ART AB RC TD" << false << "";
    QTest::newRow("lettre tapée gardée, accent ôté") << "é./.." << "EN NE ET" << false << "E N/N E";
    QTest::newRow("caractère qui n'est pas une lettre") << "7./.." << "AB BA" << false << "";
    QTest::newRow("case seule hors de tout mot") << "..#./..##" << "OS SA" << false << "O S # -/S A # #";
    QTest::newRow("même mot deux fois permis") << "A./.." << "AB BA" << false << "A B/B A";
    QTest::newRow("même mot deux fois interdit") << "A./.." << "AB BA" << true << "";
    QTest::newRow("mot plus long que les listes") << "................" << "AB" << false << "";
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
    QCOMPARE(coherent, !lettres.isEmpty());
    if (coherent)
        QCOMPARE(Lettres(p, cases), lettres);
}

void TestRemplissage::remplir_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("mots");
    QTest::addColumn<bool>("unMotUneFois");
    QTest::addColumn<QString>("zone");       // 'x' the cells that may be written; empty: all
    QTest::addColumn<int>("issue");
    QTest::addColumn<QString>("attendu");    // the one fill, when there is one only
    QTest::addColumn<QString>("echec");      // the place that failed most often: "H 1 1" or "V 2 1"

    const int rempli = ResultatRemplissage::Rempli;
    const int impossible = ResultatRemplissage::Impossible;
    QTest::newRow("une seule solution") << "..../..../...." << Unique << true << "" << rempli << "ABRI/CAPE/ORNE" << "";
    QTest::newRow("lettre tapée en minuscule gardée")
        << "..../.a../...." << Unique << true << "" << rempli << "ABRI/CaPE/ORNE" << "";
    QTest::newRow("aucune solution") << "A../..." << "ART AB RC TD" << true << "" << impossible << "" << "";
    QTest::newRow("mot tapé hors des listes désigné") << "XQ" << "AB XA" << true << "" << impossible << "" << "H 1 1";
    QTest::newRow("un mot deux fois, permis") << "../.." << "AA" << false << "" << rempli << "AA/AA" << "";
    QTest::newRow("un mot deux fois, interdit") << "../.." << "AA" << true << "" << impossible << "" << "";
    QTest::newRow("case seule laissée vide") << "..#./..##" << "OS SA" << false << "" << rempli << "OS#./SA##" << "";
    QTest::newRow("zone d'un seul mot")
        << "..../..../...." << Unique << true << "xxxx/..../...." << rempli << "ABRI/..../...." << "";
    QTest::newRow("zone dont les croisements n'ont pas de mot")
        << "..../..../..QQ" << Unique << true << "xxxx/..../...." << impossible << "" << "";
    QTest::newRow("plusieurs solutions, cases noires")
        << ".../.#./..." << "AME ERE OSE ARE ELU MER AIE IRE AI" << false << "" << rempli << "" << "";
    QTest::newRow("deux régions indépendantes")
        << "...#.../...#.../...#..." << "EPI AIL UNE EAU PIN ILE ODE BAN INC OBI DAN ENC" << true << ""
        << rempli << "" << "";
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
        QCOMPARE(resultat.grille, CasesGrille());
    }
    if (!echec.isEmpty()) {
        QVERIFY(resultat.echec);
        const QString place = QStringLiteral("%1 %2 %3")
            .arg(resultat.echec->sens == Sens::Horizontal ? QStringLiteral("H") : QStringLiteral("V")).arg(resultat.echec->colonne).arg(resultat.echec->ligne);
        QCOMPARE(place, echec);
    }
}

// Every seed gives a fill that holds, and the seeds do not all give the same one.
void TestRemplissage::graines()
{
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
    QTest::addColumn<QString>("permis");   // the words of those lists; empty: no fill
    QTest::newRow("toutes les listes") << quint32(0xFF) << "EE EN NE";
    QTest::newRow("liste principale seule") << (1u << IndexMots::Principale) << "EE";
    QTest::newRow("noms propres seuls") << (1u << IndexMots::NomsPropres) << "EN NE";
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
    if (arreteur.joinable())
        arreteur.join();
    QCOMPARE(int(resultat.issue), int(parArret ? ResultatRemplissage::Arrete : ResultatRemplissage::TempsEcoule));
    QCOMPARE(resultat.grille, CasesGrille());
    QVERIFY(progres.retours.load() > 0);
}

QTEST_GUILESS_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
