// The word index: words by length in order of arrival, once each, and the sets of words by
// position and letter.
#include "dictionary/IndexMots.h"

#include <QTest>

using Mots = QList<QPair<QByteArray, int>>;   // word, source
// Registers the list of word and source pairs for use as a QTest data column.
Q_DECLARE_METATYPE(Mots)

class TestIndexMots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keepsWordsOnceInOrder_data();
    void keepsWordsOnceInOrder();
    void setsMatchEveryWord_data();
    void setsMatchEveryWord();
    void outsideTheIndexIsNull();
    void scoresFollowTheirWords();
};

// Every query in these tests comes after Terminer, and Construire always ends with it.
static IndexMots Construire(const Mots &mots)
{
    IndexMots index;
    for (const auto &[mot, source] : mots)
        index.Ajouter(mot, IndexMots::Source(source));
    index.Terminer();
    return index;
}

static Mots Contenu(const IndexMots &index)
{
    Mots contenu;
    // Walks the lengths in ascending order and, within a length, by index, so the result lists
    // shorter words first and keeps the index's own order inside each length.
    for (int longueur = IndexMots::LongueurMinimum; longueur <= IndexMots::LongueurMaximum; ++longueur)
        for (int i = 0; i < index.Nombre(longueur); ++i)
            contenu << qMakePair(index.Mot(longueur, i).toByteArray(), int(index.SourceDe(longueur, i)));
    return contenu;
}

void TestIndexMots::keepsWordsOnceInOrder_data()
{
    QTest::addColumn<Mots>("entree");
    QTest::addColumn<Mots>("attendu");
    const int P = IndexMots::Principale, N = IndexMots::NomsPropres, A = IndexMots::Abreviations;
    QTest::newRow("arrival order kept, shorter first")
        << Mots{{"ZEBU", P}, {"ABRI", P}, {"OR", P}, {"AS", P}}
        << Mots{{"OR", P}, {"AS", P}, {"ZEBU", P}, {"ABRI", P}};
    // Duplicates are removed even across sources: the first arrival decides both the source kept
    // and the place, whatever source the later copies name.
    QTest::newRow("duplicate keeps its first source and place")
        << Mots{{"PARIS", N}, {"ALPES", P}, {"PARIS", P}, {"ONU", A}, {"ONU", P}, {"ALPES", N}}
        << Mots{{"ONU", A}, {"PARIS", N}, {"ALPES", P}};
    // Accepted lengths run from 2 to 15 letters; shorter or longer words are dropped without
    // error.
    QTest::newRow("lengths 1 and 16 ignored, 2 and 15 kept")
        << Mots{{"A", P}, {"ANTICONSTITUTION", P}, {"AN", P}, {"ANTICONSTITUTIO", P}}
        << Mots{{"AN", P}, {"ANTICONSTITUTIO", P}};
    // Only the bytes 'A' to 'Z' count: lower case, accented bytes, the hyphen and the space are
    // refused, and '@' and '[' sit just before 'A' and just after 'Z' in ASCII.
    QTest::newRow("anything but capitals A-Z ignored")
        << Mots{{"chat", P}, {"ÉTÉ", P}, {"A-B", P}, {"CH T", P}, {"A@", P}, {"Z[", P}, {"CHAT", P}}
        << Mots{{"CHAT", P}};
    QTest::newRow("nothing") << Mots{} << Mots{};
}

void TestIndexMots::keepsWordsOnceInOrder()
{
    QFETCH(Mots, entree);
    QFETCH(Mots, attendu);
    const IndexMots index = Construire(entree);
    QCOMPARE(Contenu(index), attendu);
    // NombreTotal is the sum over all lengths, so it must equal the size of the whole expected
    // list.
    QCOMPARE(index.NombreTotal(), attendu.size());
}

void TestIndexMots::setsMatchEveryWord_data()
{
    QTest::addColumn<int>("nombre");
    QTest::newRow("one word") << 1;
    // Sets are blocks of 64 bits, one bit per word: 64 fills one block exactly, 65 needs a second,
    // and 200 gives 4 blocks with 8 bits used in the last.
    QTest::newRow("one full block") << 64;
    QTest::newRow("one bit into the second block") << 65;
    QTest::newRow("several blocks, last one partial") << 200;
}

// Every bit of every set against the words themselves, with the words spread over block ends.
void TestIndexMots::setsMatchEveryWord()
{
    QFETCH(int, nombre);
    IndexMots index;
    quint32 graine = 12345;
    QList<QByteArray> mots;
    while (mots.size() < nombre) {
        QByteArray mot;
        for (int i = 0; i < 4; ++i) {
            // A fixed seed in a linear congruential generator makes every run build the same
            // words; each letter is taken from bits 16 and up of the state.
            graine = graine * 1103515245u + 12345u;
            mot += char('A' + (graine >> 16) % 26);
        }
        // Duplicates are skipped here so that word i of this list is also word i of the index.
        if (!mots.contains(mot))
            mots << mot;
    }
    for (const QByteArray &mot : mots) {
        index.Ajouter(mot, IndexMots::Principale);
        // The three-letter prefixes belong to length 3 only; if they leaked into length 4, the
        // counts and bits checked below would not match.
        index.Ajouter(mot.left(3), IndexMots::Principale);   // other lengths must not leak in
    }
    index.Terminer();
    QCOMPARE(index.Nombre(4), nombre);
    // Blocks are rounded up: 65 words give (65 + 63) / 64 = 2.
    QCOMPARE(index.Blocs(4), (nombre + 63) / 64);
    for (int position = 0; position < 4; ++position)
        for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
            const quint64 *ensemble = index.Ensemble(4, position, lettre);
            QVERIFY(ensemble);
            for (int i = 0; i < index.Blocs(4) * 64; ++i) {
                // Shift binds tighter than &, so this reads bit i % 64 of block i / 64: word 65 is
                // bit 1 of block 1.
                const bool present = ensemble[i / 64] >> (i % 64) & 1;
                // Bits past the last word must stay clear, which is why the whole of the last
                // block is checked.
                const bool attendu = i < nombre && mots[i][position] == lettre;
                if (present != attendu)
                    QFAIL(qPrintable(QStringLiteral("mot %1, position %2, lettre %3").arg(i).arg(position).arg(lettre)));
            }
        }
}

void TestIndexMots::outsideTheIndexIsNull()
{
    const IndexMots index = Construire({{"CHAT", IndexMots::Principale}});
    QVERIFY(index.Ensemble(4, 0, 'C'));
    // The position must lie within the word length, the letter within 'A' to 'Z' and the length
    // within the index; otherwise Ensemble returns null rather than a set.
    QVERIFY(!index.Ensemble(4, 4, 'A'));
    QVERIFY(!index.Ensemble(4, -1, 'A'));
    QVERIFY(!index.Ensemble(4, 0, 'a'));
    QVERIFY(!index.Ensemble(4, 0, '['));
    QVERIFY(!index.Ensemble(16, 0, 'A'));
    QVERIFY(!index.Ensemble(5, 0, 'A'));   // a length without words
    QCOMPARE(index.Nombre(16), 0);
    QCOMPARE(index.Blocs(5), 0);
}

// One byte a word that stays with it when duplicates go, clamped to 0–100.
void TestIndexMots::scoresFollowTheirWords()
{
    IndexMots index;
    index.Ajouter("ZEBU", IndexMots::Principale, 80);
    // The duplicate keeps the note given first, 80, not 10.
    index.Ajouter("ZEBU", IndexMots::Principale, 10);
    index.Ajouter("ABRI", IndexMots::Principale);
    index.Ajouter("OR", IndexMots::Principale, 150);
    index.Ajouter("AS", IndexMots::Principale, -5);
    index.Terminer();
    QCOMPARE(index.Mot(4, 0), "ZEBU");
    QCOMPARE(index.Note(4, 0), 80);
    // ABRI was added without a note, so it gets NoteParDefaut.
    QCOMPARE(index.Note(4, 1), int(IndexMots::NoteParDefaut));
    QCOMPARE(index.Note(2, 0), 100);
    QCOMPARE(index.Note(2, 1), 0);
}

QTEST_GUILESS_MAIN(TestIndexMots)
#include "tst_indexmots.moc"
