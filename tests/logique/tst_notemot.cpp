// The score of a word: bands of words chosen by hand, with what the sources say of them.
#include "dictionary/NoteMot.h"

#include "assistant/Remplissage.h"

#include <QTest>

#include <limits>

// Registering Bande as a metatype is what lets addColumn<NoteMot::Bande> and QFETCH carry it as a
// column of the data tables below.
Q_DECLARE_METATYPE(NoteMot::Bande)

class TestNoteMot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bands_data();
    void bands();
    void frequencyOnlyRaisesTheScore_data();
    void frequencyOnlyRaisesTheScore();
    void metWordsAloneReachTheFloor_data();
    void metWordsAloneReachTheFloor();
};

namespace {

// The three positional flags are liste, entree and flexion, in that order. dictionnaire defaults
// to true, and formeRare and abreviation to false. So Indices(0, false, true, false) describes a
// dictionary entry that is not on the list and never met, and passing false as the last argument
// describes a word scored with no dictionary at all.
NoteMot::Indices Indices(qint64 occurrences, bool liste, bool entree, bool flexion, bool rare = false,
                         bool abreviation = false, bool dictionnaire = true)
{
    NoteMot::Indices indices;
    indices.dictionnaire = dictionnaire;
    indices.occurrences = occurrences;
    indices.liste = liste;
    indices.entree = entree;
    indices.flexion = flexion;
    indices.formeRare = rare;
    indices.abreviation = abreviation;
    return indices;
}

} // namespace

// Each row gives the word itself as well as its clues, because some bands depend on the letters
// alone. For example, CF is on the list and is an entry met 300 times, yet it falls to TresFaible
// for having no vowel, while LYS stays Correcte.
void TestNoteMot::bands_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<NoteMot::Indices>("indices");
    QTest::addColumn<NoteMot::Bande>("bande");

    // Occurrences as the frequency table gives them, summed over the forms.
    QTest::newRow("MAISON, common noun") << QByteArray("MAISON") << Indices(185035, true, true, true) << NoteMot::Haute;
    QTest::newRow("ETRE, verb and noun") << QByteArray("ETRE") << Indices(743252, true, true, true) << NoteMot::Haute;
    QTest::newRow("ANE, âne and ane") << QByteArray("ANE") << Indices(2736, true, true, false) << NoteMot::Haute;
    // ISBA and ORLE are never met, but both sources know them as entries, so they reach Correcte.
    // Row 186 gives ISBA the same zero count with no dictionary, and it drops to Faible.
    QTest::newRow("ISBA, rare but fair") << QByteArray("ISBA") << Indices(0, true, true, false) << NoteMot::Correcte;
    QTest::newRow("ORLE, rare but fair") << QByteArray("ORLE") << Indices(0, true, true, false) << NoteMot::Correcte;
    QTest::newRow("entry of the dictionary alone") << QByteArray("ABACA") << Indices(0, false, true, false)
                                                   << NoteMot::Correcte;
    QTest::newRow("inflection met in speech") << QByteArray("MANGEAIT") << Indices(1520, true, false, true)
                                              << NoteMot::Correcte;
    // FUMES is met 4000 times, more than MANGEAIT's 1520, yet it lands a band lower: the formeRare
    // flag weighs against it whatever the frequency.
    QTest::newRow("rare form met in speech") << QByteArray("FUMES") << Indices(4000, true, false, true, true)
                                             << NoteMot::Faible;
    QTest::newRow("inflection never met") << QByteArray("CHIMAIS") << Indices(0, true, false, true)
                                          << NoteMot::Faible;
    QTest::newRow("inflection of one source") << QByteArray("BALANSTIQUAIS") << Indices(0, false, false, true)
                                              << NoteMot::Faible;
    QTest::newRow("imperfect subjunctive") << QByteArray("MENSUALISASSE") << Indices(0, true, false, true, true)
                                           << NoteMot::TresFaible;
    QTest::newRow("passé simple, first plural") << QByteArray("AUTOTOMISAMES") << Indices(0, false, false, true, true)
                                                << NoteMot::TresFaible;
    // With a dictionary loaded, a word that is neither entry nor inflection stays TresFaible even
    // when met in speech, as BABIES with 1800 occurrences shows on the next row.
    QTest::newRow("unknown to the dictionary, English") << QByteArray("LISTS") << Indices(0, true, false, false)
                                                        << NoteMot::TresFaible;
    QTest::newRow("unknown to the dictionary, met in speech") << QByteArray("BABIES")
                                                              << Indices(1800, true, false, false)
                                                              << NoteMot::TresFaible;
    // Without a dictionary, entree and flexion are both false for every word, so MAISON must still
    // reach Haute from its frequency alone.
    QTest::newRow("no dictionary, met in speech") << QByteArray("MAISON")
                                                  << Indices(185035, true, false, false, false, false, false)
                                                  << NoteMot::Haute;
    QTest::newRow("no dictionary, never met") << QByteArray("ISBA")
                                              << Indices(0, true, false, false, false, false, false)
                                              << NoteMot::Faible;
    // The abreviation flag keeps KG at TresFaible despite 4009 occurrences. XVE on the next row is
    // TresFaible with it even though it is also an inflection.
    QTest::newRow("unit, however frequent") << QByteArray("KG") << Indices(4009, true, false, false, false, true)
                                            << NoteMot::TresFaible;
    QTest::newRow("Roman ordinal") << QByteArray("XVE") << Indices(0, false, false, true, false, true)
                                   << NoteMot::TresFaible;
    QTest::newRow("no vowel, told as a word") << QByteArray("CF") << Indices(300, true, true, false)
                                              << NoteMot::TresFaible;
    QTest::newRow("Y is a vowel") << QByteArray("LYS") << Indices(0, true, true, true) << NoteMot::Correcte;
}

// The score must lie in 0..Max before it is mapped to a band. QVERIFY2 prints the score when it
// falls outside that range.
void TestNoteMot::bands()
{
    QFETCH(QByteArray, mot);
    QFETCH(NoteMot::Indices, indices);
    QFETCH(NoteMot::Bande, bande);
    const int note = NoteMot::Calculer(mot, indices);
    QVERIFY2(note >= 0 && note <= NoteMot::Max, qPrintable(QString::number(note)));
    QCOMPARE(NoteMot::BandeDe(note), bande);
}

void TestNoteMot::frequencyOnlyRaisesTheScore_data()
{
    QTest::addColumn<NoteMot::Indices>("indices");
    QTest::newRow("entry") << Indices(0, true, true, false);
    QTest::newRow("inflection") << Indices(0, false, false, true);
    QTest::newRow("rare form") << Indices(0, true, false, true, true);
    QTest::newRow("no dictionary") << Indices(0, true, false, false, false, false, false);
}

// Starting from zero occurrences, each larger count in the series must give a score no lower than
// the one before and never above Max. The series ends at the largest qint64, so even that input
// has to stay within the range.
void TestNoteMot::frequencyOnlyRaisesTheScore()
{
    QFETCH(NoteMot::Indices, indices);
    int precedente = NoteMot::Calculer("MOT", indices);
    // 100 and 101 sit side by side so that any step between them shows up as a drop. The other
    // values jump by orders of magnitude.
    const qint64 suite[] = {1, 100, 101, 1000, 100000, 10000000, std::numeric_limits<qint64>::max()};
    for (const qint64 occurrences : suite) {
        indices.occurrences = occurrences;
        const int note = NoteMot::Calculer("MOT", indices);
        // On failure the message names the occurrence count that broke the order, not the score.
        QVERIFY2(note >= precedente && note <= NoteMot::Max, qPrintable(QString::number(occurrences)));
        precedente = note;
    }
}

void TestNoteMot::metWordsAloneReachTheFloor_data()
{
    QTest::addColumn<NoteMot::Indices>("indices");
    QTest::newRow("entry of both sources") << Indices(0, true, true, false);
    QTest::newRow("entry of the dictionary alone") << Indices(0, false, true, false);
    QTest::newRow("entry that is also an inflection") << Indices(0, true, true, true);
    QTest::newRow("inflection of both sources") << Indices(0, true, false, true);
    QTest::newRow("inflection of the dictionary alone") << Indices(0, false, false, true);
    QTest::newRow("no dictionary") << Indices(0, true, false, false, false, false, false);
}

// At the fill's default floor, a word met in everyday French, however seldom, is in and a word
// never met, whatever the dictionary says of it, is out.
void TestNoteMot::metWordsAloneReachTheFloor()
{
    QFETCH(NoteMot::Indices, indices);
    // The floor is the fill's own default, taken from OptionsRemplissage, so these rows move with
    // it if that default changes.
    constexpr int plancher = OptionsRemplissage::NoteMinimaleParDefaut;
    // With zero occurrences every row scores below the floor, even an entry known to both sources.
    // With 100 occurrences every row, including the one with no dictionary, must reach it.
    QCOMPARE_LT(NoteMot::Calculer("MOT", indices), plancher);
    indices.occurrences = 100;
    QCOMPARE_GE(NoteMot::Calculer("MOT", indices), plancher);
}

// QTEST_APPLESS_MAIN builds a main with no application object; scoring needs none.
QTEST_APPLESS_MAIN(TestNoteMot)
#include "tst_notemot.moc"
