// The word finder's logic: patterns, anagrams, written forms, the lists' folder, and a grid slot
// as a pattern and as the place of a found word.
#include "Dessins.h"
#include "core/CasesGrille.h"
#include "core/Exception.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/FormesMots.h"
#include "dictionary/IndexMots.h"
#include "dictionary/Motif.h"
#include "dictionary/PlacementMot.h"
#include "dictionary/RechercheMots.h"
#include "dictionary/Tirage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// Qt Test runs each private slot as a test; for each name with a matching _data slot, it runs the
// test once per data row. Several of these tests search the shared index, which initTestCase fills
// once before any of them.
class TestRechercheMots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pattern_data();
    void pattern();
    void badPattern_data();
    void badPattern();
    void patternAgreesWithWordByWordMatch_data();
    void patternAgreesWithWordByWordMatch();
    void anagram_data();
    void anagram();
    void writtenForms_data();
    void writtenForms();
    void buildsFromListFolder();
    void scoresAndSettersWords_data();
    void scoresAndSettersWords();
    void slotPattern_data();
    void slotPattern();
    void wordIntoSlot_data();
    void wordIntoSlot();
    void countText_data();
    void countText();

private:
    // Shared by pattern, badPattern and anagram, which read it only; the other tests build their
    // own index or dictionary.
    IndexMots m_index;
};

// A small list as the lists' files give it: each length sorted, then proper nouns and
// abbreviations.
void TestRechercheMots::initTestCase()
{
    // Each length is given in ascending order and alphabetically within it, so the expected
    // strings below follow this order.
    for (const char *mot : {"AS", "ET", "EU", "OR", "AIE", "ETE", "RUE", "ZOO", "AIRE", "CHAT", "CHOU", "ETRE",
                            "MAIS", "OURS", "AVION", "CHATS", "COEUR", "ECRAN", "CHATON", "ETEINT", "CHATEAUX",
                            "ETERNITE"})
        m_index.Ajouter(mot, IndexMots::Principale);
    // Proper nouns and abbreviations go in under their own sources, so searches find them only
    // when asked for.
    for (const char *mot : {"ETNA", "PARIS"})
        m_index.Ajouter(mot, IndexMots::NomsPropres);
    for (const char *mot : {"ONU", "SNCF"})
        m_index.Ajouter(mot, IndexMots::Abreviations);
    // Called after the last Ajouter and before any search reads the index.
    m_index.Terminer();
}

// Turns found words into their spellings joined by single spaces, so a whole result compares as
// one string; an empty result gives an empty string.
static QString Mots(const IndexMots &index, const QList<MotTrouve> &trouves)
{
    // The words in the index are bytes, read as Latin-1.
    QStringList mots;
    for (const MotTrouve &t : trouves)
        mots << QString::fromLatin1(index.Mot(t.longueur, t.numero));
    return mots.join(u' ');
}

void TestRechercheMots::pattern_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<bool>("nomsPropres");
    QTest::addColumn<bool>("abreviations");
    QTest::addColumn<QString>("attendu");
    // Each row gives a pattern, whether to add proper nouns and abbreviations, and the words
    // expected in result order.
    QTest::newRow("? any letter") << "CH?T" << false << false << "CHAT";
    QTest::newRow(". any letter") << "CH.." << false << false << "CHAT CHOU";
    QTest::newRow("@ vowel, # consonant") << "#@@#" << false << false << "MAIS";
    QTest::newRow("Y is a vowel") << "@@" << false << false << "EU";
    QTest::newRow("set") << "[CM]???" << false << false << "CHAT CHOU MAIS";
    QTest::newRow("all but") << "[^C]???" << false << false << "AIRE ETRE MAIS OURS";
    QTest::newRow("range") << "[A-D]???" << false << false << "AIRE CHAT CHOU";
    // The set holds the one-letter range Z-Z and the range A-B: AIE starts with A and ZOO with Z.
    QTest::newRow("set mixing range and letters") << "[Z-ZA-B]??" << false << false << "AIE ZOO";
    QTest::newRow("star at the end, every length") << "CHAT*" << false << false << "CHAT CHATS CHATON CHATEAUX";
    // The star matches zero letters here: CHAT fits, but CHATS does not end in T.
    QTest::newRow("star may be empty") << "CHA*T" << false << false << "CHAT";
    QTest::newRow("stars both sides") << "*TE*" << false << false << "ETE ETEINT CHATEAUX ETERNITE";
    QTest::newRow("star inside") << "E*E" << false << false << "ETE ETRE ETERNITE";
    QTest::newRow("two runs between stars, in order") << "*A*E*" << false << false << "AIE AIRE CHATEAUX";
    QTest::newRow("run between stars needs room after it") << "*E*??T" << false << false << "ETEINT";
    QTest::newRow("stars repeated") << "**CHAT**S**" << false << false << "CHATS";
    // With both extra lists off, the whole main list comes back, shortest words first.
    QTest::newRow("star alone: the whole main list") << "*" << false << false
        << "AS ET EU OR AIE ETE RUE ZOO AIRE CHAT CHOU ETRE MAIS OURS AVION CHATS COEUR ECRAN CHATON ETEINT "
           "CHATEAUX ETERNITE";
    QTest::newRow("lower case folded") << "ch?t" << false << false << "CHAT";
    QTest::newRow("accents folded") << "éTÉ" << false << false << "ETE";
    // Œ is read as the two letters O and E, so the pattern has five letters and matches COEUR.
    QTest::newRow("ligature is two letters") << "cœur" << false << false << "COEUR";
    QTest::newRow("accent inside brackets") << "[é]t[ée]" << false << false << "ETE";
    QTest::newRow("nothing fits") << "ZZ" << false << false << "";
    // A single ? looks for one-letter words; the index holds none, so nothing comes back.
    QTest::newRow("one letter: no list") << "?" << false << false << "";
    QTest::newRow("empty pattern") << "" << false << false << "";
    // Within one length, proper nouns follow the main words.
    QTest::newRow("proper nouns on demand, after the main words") << "????" << true << false
        << "AIRE CHAT CHOU ETRE MAIS OURS ETNA";
    QTest::newRow("abbreviations on demand") << "????" << false << true << "AIRE CHAT CHOU ETRE MAIS OURS SNCF";
    // Results are ordered by length before source: ONU (3 letters) comes before ETNA (4), and ETNA
    // before SNCF within length 4.
    QTest::newRow("both, star: by length first") << "*N*" << true << true
        << "ONU ETNA SNCF AVION ECRAN CHATON ETEINT ETERNITE";
}

void TestRechercheMots::pattern()
{
    QFETCH(QString, motif);
    QFETCH(bool, nomsPropres);
    QFETCH(bool, abreviations);
    QFETCH(QString, attendu);
    // A valid pattern must read with an empty error before the search runs.
    const Motif lu = Motif::Lire(motif);
    QCOMPARE(lu.Erreur(), QString());
    QCOMPARE(Mots(m_index, RechercheMots::ParMotif(m_index, lu, {nomsPropres, abreviations})), attendu);
}

void TestRechercheMots::badPattern_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("message");
    // Positions count characters from 1: in CH[AE the unclosed bracket is the third character.
    QTest::newRow("bracket not closed") << "CH[AE" << "Crochet non fermé à la position 3";
    QTest::newRow("range not closed") << "[A-F" << "Crochet non fermé à la position 1";
    QTest::newRow("closing bracket alone") << "A]" << "Crochet fermant sans crochet ouvrant à la position 2";
    QTest::newRow("empty brackets") << "?[]" << "Crochets vides à la position 2";
    QTest::newRow("empty negation") << "[^]" << "Crochets vides à la position 1";
    QTest::newRow("reversed range") << "A[F-A]" << "Intervalle à l'envers « F-A » à la position 3";
    // The position given is that of the dash: [ is 1, A is 2 and the dash is 3.
    QTest::newRow("dash without range") << "[A-]" << "Tiret sans intervalle à la position 3 : écrivez par exemple [A-F]";
    // The set excludes every letter from A to Z, so no letter is left for that position.
    QTest::newRow("nothing left") << "?[^A-Z]" << "Aucune lettre ne convient aux crochets de la position 2";
    QTest::newRow("digit") << "CH1T" << "Caractère « 1 » non permis à la position 3";
    QTest::newRow("joker inside brackets") << "[A?]" << "Caractère « ? » non permis entre crochets à la position 3";
    QTest::newRow("ligature inside brackets") << "[Œ]" << "Caractère « Œ » non permis entre crochets à la position 2";
    QTest::newRow("space") << "CH AT" << "Espace à la position 3 : mettez ? pour une lettre inconnue";
    QTest::newRow("sixteen letters") << "????????????????" << "Motif trop long à la position 16 : 15 lettres au plus";
    // The star takes a position but is not a letter: CHAT and twelve ? make sixteen letters, and
    // the sixteenth letter is the seventeenth character.
    QTest::newRow("sixteen letters around a star") << "CHAT*????????????" << "Motif trop long à la position 17 : 15 lettres au plus";
}

void TestRechercheMots::badPattern()
{
    QFETCH(QString, motif);
    QFETCH(QString, message);
    const Motif lu = Motif::Lire(motif);
    QCOMPARE(lu.Erreur(), message);
    // A pattern with an error keeps no elements, so searching with it finds nothing, even with
    // both extra lists on.
    QVERIFY(lu.Elements().isEmpty());
    QVERIFY(RechercheMots::ParMotif(m_index, lu, {true, true}).isEmpty());
}

void TestRechercheMots::patternAgreesWithWordByWordMatch_data()
{
    QTest::addColumn<QString>("motif");
    // The patterns mix stars, sets, vowel and consonant marks, and runs that need room after them.
    for (const char *motif : {"*E*", "?????", "A*", "*S", "[^AEIOU]*[AE]", "*A*E*I*", "#@#*@#@", "*??E??*",
                              "[A-C]*[X-Z]*", "*AB*", "?*?*?", "E?*??"})
        QTest::newRow(motif) << QString::fromLatin1(motif);
}

// The sets' search against the pattern tried on every word, over a list of a few thousand words
// drawn from a few letters so that every pattern finds many.
void TestRechercheMots::patternAgreesWithWordByWordMatch()
{
    QFETCH(QString, motif);
    // A fixed seed gives the same word list on every run, so a failing pattern can be reproduced.
    std::mt19937 hasard(7);
    IndexMots index;
    QList<QByteArray> mots;
    for (int i = 0; i < 6000; ++i) {
        QByteArray mot;
        // The lengths run from 2 to 15, since hasard() % 14 gives 0 to 13.
        const int longueur = 2 + int(hasard() % 14);
        for (int k = 0; k < longueur; ++k)
            mot += "ABCEISXZ"[hasard() % 8];
        index.Ajouter(mot, IndexMots::Principale);
    }
    index.Terminer();
    const Motif lu = Motif::Lire(motif);
    QList<MotTrouve> attendu;
    // The expected list runs over every length in ascending order and over every word number in
    // index order; ParMotif must return this same order.
    for (int longueur = 2; longueur <= 15; ++longueur)
        for (int i = 0; i < index.Nombre(longueur); ++i)
            if (lu.Correspond(index.Mot(longueur, i)))
                attendu.append({quint8(longueur), i});
    // An empty reference would make the comparison below prove nothing.
    QVERIFY(!attendu.isEmpty());
    // The default options add no extra lists; every word here is in the main list anyway.
    QCOMPARE(RechercheMots::ParMotif(index, lu, {}), attendu);
}

void TestRechercheMots::anagram_data()
{
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<bool>("abreviations");
    QTest::addColumn<QString>("attendu");
    // An anagram uses exactly the letters given, with each ? standing for any one letter.
    QTest::newRow("letters in any order") << "TACH" << false << "CHAT";
    QTest::newRow("several words") << "SIAM" << false << "MAIS";
    QTest::newRow("one joker") << "?HAT" << false << "CHAT";
    QTest::newRow("joker adds a letter") << "CHAT?" << false << "CHATS";
    // Two jokers match every two-letter word.
    QTest::newRow("jokers only: the whole length") << "??" << false << "AS ET EU OR";
    // Each letter counts as many times as it is given: ETRR has only one E, so ETRE does not fit.
    QTest::newRow("a letter counts as often as given") << "ETRR" << false << "";
    QTest::newRow("repeated letter") << "REET" << false << "ETRE";
    QTest::newRow("joker for the second E") << "TRE?" << false << "ETRE";
    // Accents, case and spaces are folded before matching, so é t é reads as ETE.
    QTest::newRow("accents, case and spaces") << "é t é" << false << "ETE";
    QTest::newRow("ligature is two letters") << "RUŒC" << false << "COEUR";
    QTest::newRow("nothing") << "XYZ" << false << "";
    QTest::newRow("one letter") << "A" << false << "";
    // Abbreviations are left out unless asked for; ONU is found only when the flag is set.
    QTest::newRow("abbreviation left out") << "UNO" << false << "";
    QTest::newRow("abbreviation on demand") << "UNO" << true << "ONU";
}

void TestRechercheMots::anagram()
{
    QFETCH(QString, lettres);
    QFETCH(bool, abreviations);
    QFETCH(QString, attendu);
    const Tirage tirage = Tirage::Lire(lettres);
    QCOMPARE(tirage.erreur, QString());
    // Proper nouns stay off in every row; only the abbreviations flag varies.
    QCOMPARE(Mots(m_index, RechercheMots::ParAnagramme(m_index, tirage, {false, abreviations})), attendu);
    // The draw rejects a digit with its 1-based position, in every row.
    QCOMPARE(Tirage::Lire(QStringLiteral("CH1T")).erreur,
             QStringLiteral("Caractère « 1 » non permis à la position 3 : des lettres et des ? seulement"));
}

void TestRechercheMots::writtenForms_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("formes");
    // Each line holds the search key, a tab, and the written forms separated by spaces.
    const QByteArray trie = "COEUR\tcœur\nCAECUM\tcæcum\nETRE\têtre\nMAIS\tmaïs mais\n";
    QTest::newRow("accent") << trie << QByteArray("ETRE") << "être";
    QTest::newRow("ligature oe") << trie << QByteArray("COEUR") << "cœur";
    QTest::newRow("ligature ae") << trie << QByteArray("CAECUM") << "cæcum";
    QTest::newRow("several spellings, in order") << trie << QByteArray("MAIS") << "maïs mais";
    QTest::newRow("word without a line") << trie << QByteArray("CHAT") << "";
    // A key found only as the start of a longer key gives no forms.
    QTest::newRow("prefix of a word is not it") << trie << QByteArray("ETR") << "";
    // The lookup does not rely on the lines being sorted.
    QTest::newRow("unsorted file") << QByteArray("ZOO\tzoo\nABRI\tabri\nETE\tété\n") << QByteArray("ETE") << "été";
    QTest::newRow("first of two lines counts") << QByteArray("ETE\tété\nETE\tete\n") << QByteArray("ETE") << "été";
    QTest::newRow("CR LF and no final break") << QByteArray("ABRI\tabri\r\nETE\tété") << QByteArray("ETE") << "été";
    // The line without a tab and the line starting with a tab are skipped; the later ETE line
    // still gives été.
    QTest::newRow("lines without tab skipped") << QByteArray("ETE été\n\tx\nETE\tété\n") << QByteArray("ETE") << "été";
}

void TestRechercheMots::writtenForms()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QByteArray, mot);
    QFETCH(QString, formes);
    FormesMots lues;
    // The forms are read from the raw bytes of the file's text.
    lues.Lire(fichier);
    QCOMPARE(lues.Formes(mot), formes);
}

// The main lists as their files hold them, the other two lists and the forms from the folder.
void TestRechercheMots::buildsFromListFolder()
{
    // The folder and the files written into it are removed when dossier goes out of scope.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // A QVERIFY failure here returns from the lambda only; the test goes on, and the checks below
    // then fail instead.
    const auto ecrire = [&](const char *nom, const QByteArray &texte) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texte);
    };
    ecrire("noms-propres.txt", "PARIS\nETNA\n");
    ecrire("formes.txt", "ETNA\tEtna\nETRE\têtre\nPARIS\tParis\n");
    // abreviations.txt missing: an empty list.
    std::array<QByteArray, 14> listes;
    // Entries left default stay empty lists.
    listes[0] = "ET\r\nOR\r\n";
    listes[2] = "ETRE\r\nMAIS\r\nmais\r\nÊTRE\r\nETRE\r\nAB\r\n\r\nCHAT";   // words of capitals A–Z only
    // Besides the lists in memory, Construire reads the other files from the folder.
    const auto dictionnaire = DictionnaireRecherche::Construire(listes, dossier.path());
    QVERIFY(dictionnaire);
    const IndexMots &index = dictionnaire->Index();
    // The expected string shows AB joining the two-letter words after OR, and the four-letter
    // words kept in file order; the lower-case line, ÊTRE, the repeated ETRE and the empty line
    // are left out.
    QCOMPARE(Mots(index, RechercheMots::ParMotif(index, Motif::Lire(u"*"), {true, true})),
             QStringLiteral("ET OR AB ETRE MAIS CHAT ETNA PARIS"));
    const QList<MotTrouve> quatre = RechercheMots::ParMotif(index, Motif::Lire(u"????"), {true, true});
    QCOMPARE(Mots(index, quatre), QStringLiteral("ETRE MAIS CHAT ETNA"));
    // A word with a line in formes.txt gets the forms from that line.
    QCOMPARE(dictionnaire->Formes(quatre[0]), QStringLiteral("être"));
    QCOMPARE(dictionnaire->Formes(quatre[1]), QStringLiteral("mais"));   // no line: lower case
    // ETNA comes from noms-propres.txt, so its source is the proper-noun list.
    QCOMPARE(dictionnaire->SourceDe(quatre[3]), IndexMots::NomsPropres);
    QCOMPARE(dictionnaire->Formes(quatre[3]), QStringLiteral("Etna"));

    // With the stop flag already set, building gives up and returns an empty result.
    std::atomic<bool> arret = true;
    QVERIFY(!DictionnaireRecherche::Construire(listes, dossier.path(), &arret));
}

void TestRechercheMots::scoresAndSettersWords_data()
{
    QTest::addColumn<QByteArray>("mot");
    // The source column holds an IndexMots list value as an int, for the QCOMPARE below.
    QTest::addColumn<int>("note"); // -1: not in the index
    QTest::addColumn<int>("source");
    const int P = IndexMots::Principale, N = IndexMots::NomsPropres, A = IndexMots::Abreviations;
    QTest::newRow("main word scored by notes.txt") << QByteArray("MAISON") << 92 << P;
    // A main word with no line in notes.txt gets IndexMots::NoteParDefaut.
    QTest::newRow("main word without a line: default") << QByteArray("ISBA") << int(IndexMots::NoteParDefaut) << P;
    // A score that is not a number counts as no line.
    QTest::newRow("malformed note line: default") << QByteArray("ORLE") << int(IndexMots::NoteParDefaut) << P;
    QTest::newRow("proper noun without a line: default") << QByteArray("ETNA") << int(IndexMots::NoteParDefaut) << N;
    // An abbreviation without a line gets DictionnaireRecherche::NoteAbreviation instead of the
    // default.
    QTest::newRow("abbreviation without a line: lowest band")
        << QByteArray("SNCF") << int(DictionnaireRecherche::NoteAbreviation) << A;
    QTest::newRow("setter's score wins over notes.txt") << QByteArray("CHAT") << 12 << P;
    QTest::newRow("setter's score on a proper noun") << QByteArray("PARIS") << 80 << N;
    // A setter's score of 0 keeps the word out of the index, whichever list holds it.
    QTest::newRow("banned main word") << QByteArray("MENSUALISASSE") << -1 << P;
    QTest::newRow("banned abbreviation") << QByteArray("ONU") << -1 << A;
    QTest::newRow("setter's new word joins the main list") << QByteArray("CARRIX") << 75 << P;
    QTest::newRow("banned word no list holds stays out") << QByteArray("ZZZ") << -1 << P;
}

// notes.txt beside the lists, and the setter's own scores over everything.
void TestRechercheMots::scoresAndSettersWords()
{
    QFETCH(QByteArray, mot);
    QFETCH(int, note);
    QFETCH(int, source);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const auto ecrire = [&](const char *nom, const QByteArray &texte) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texte);
    };
    ecrire("noms-propres.txt", "PARIS\nETNA\n");
    ecrire("abreviations.txt", "ONU\nSNCF\n");
    // notes.txt lines are a word, a semicolon and a score, with CR LF breaks accepted.
    ecrire("notes.txt", "CHAT;64\r\nMAISON;92\r\nORLE;abc\r\nMENSUALISASSE;3\r\n");
    std::array<QByteArray, 14> listes;
    listes[2] = "CHAT\nISBA\nORLE\n";
    listes[4] = "MAISON\n";
    listes[11] = "MENSUALISASSE\n";
    // The setter's scores override notes.txt: CHAT gets 12, not 64, and a score of 0 bans a word.
    const QHash<QByteArray, int> mesMots{{"CHAT", 12},   {"PARIS", 80}, {"MENSUALISASSE", 0}, {"ONU", 0},
                                         {"CARRIX", 75}, {"ZZZ", 0},    {"ETE2", 50}};
    const auto dictionnaire = DictionnaireRecherche::Construire(listes, dossier.path(), nullptr, &mesMots);
    QVERIFY(dictionnaire);
    const IndexMots &index = dictionnaire->Index();
    // Five main words, one banned, one added (ETE2 is no word); two proper nouns, one of two abbreviations.
    QCOMPARE(index.NombreTotal(), 8);
    // The word itself is used as a pattern with no jokers, so it can match only that word,
    // searched with both extra lists on.
    const QList<MotTrouve> trouves = RechercheMots::ParMotif(index, Motif::Lire(QString::fromLatin1(mot)),
                                                             {true, true});
    // A row with note -1 expects the word to be absent from the index.
    if (note < 0) {
        QVERIFY(trouves.isEmpty());
        return;
    }
    // The word must be found exactly once before its score and source are checked.
    QCOMPARE(trouves.size(), 1);
    QCOMPARE(dictionnaire->Note(trouves[0]), note);
    QCOMPARE(int(dictionnaire->SourceDe(trouves[0])), source);
}

void TestRechercheMots::slotPattern_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<int>("premiereColonne");
    QTest::addColumn<int>("premiereLigne");
    QTest::newRow("row, from the left edge to a black cell") << 2 << 1 << false << "C??" << 1 << 1;
    QTest::newRow("row, after a black cell to the right edge") << 4 << 4 << false << "???" << 3 << 4;
    QTest::newRow("whole row") << 3 << 2 << false << "A???E" << 1 << 2;
    QTest::newRow("column, from the top edge to a black cell") << 1 << 2 << true << "CA" << 1 << 1;
    QTest::newRow("column, after a black cell to the bottom edge") << 1 << 4 << true << "?S" << 1 << 4;
    QTest::newRow("accented letter as its capital, blank as unknown") << 2 << 3 << false << "?E??" << 2 << 3;
}

// 5 × 5:   C . . # .       (# black, . empty, _ a space, drawn as a space)
//          A . . . E
//          # _ é . .
//          . # . . .
//          S . . . .
static CasesGrille GrilleEssai()
{
    // Lines are separated by slashes; # is black, . is empty, and a space is a blank cell.
    return GrilleDessinee(QStringLiteral("C..#./A...E/# é../.#.../S...."));
}

void TestRechercheMots::slotPattern()
{
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(bool, vertical);
    QFETCH(QString, motif);
    QFETCH(int, premiereColonne);
    QFETCH(int, premiereLigne);
    const CasesGrille cases = GrilleEssai();
    // EmplacementPar gives the slot holding that cell in the given direction, with its first cell.
    const auto emplacement = cases.EmplacementPar(colonne, ligne, vertical ? Sens::Vertical : Sens::Horizontal);
    // Every row names a cell inside a slot, so a slot must be found.
    QVERIFY(emplacement);
    QCOMPARE(emplacement->colonne, premiereColonne);
    QCOMPARE(emplacement->ligne, premiereLigne);
    QCOMPARE(MotifEmplacement(cases, *emplacement), motif);
}

void TestRechercheMots::wordIntoSlot_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<QString>("erreur");
    // Each row gives the slot, the word and either the expected cell texts or the expected error.
    QTest::newRow("letters kept, empty cells filled") << 1 << 2 << false << QByteArray("ARBRE")
        << QStringList{"A", "R", "B", "R", "E"} << "";
    // é matches the E of TEST and is kept as written rather than replaced.
    QTest::newRow("accented letter kept as written") << 2 << 3 << false << QByteArray("TEST")
        << QStringList{"T", "é", "S", "T"} << "";
    QTest::newRow("column") << 1 << 4 << true << QByteArray("AS") << QStringList{"A", "S"} << "";
    QTest::newRow("too long") << 1 << 4 << true << QByteArray("ASE") << QStringList{}
        << "« ASE » a 3 lettres, l'emplacement en a 2 : rien n'est écrit";
    QTest::newRow("no longer a slot: grid changed since") << 1 << 2 << false << QByteArray("AB") << QStringList{}
        << "L'emplacement du mot a changé dans la grille : refaites la recherche depuis la grille, rien n'est écrit";
    QTest::newRow("crossing letter differs") << 1 << 2 << false << QByteArray("AXBRF") << QStringList{}
        << "« AXBRF » ne va pas : la case ligne B, colonne 5 porte déjà « E », rien n'est écrit";
}

void TestRechercheMots::wordIntoSlot()
{
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(bool, vertical);
    QFETCH(QByteArray, mot);
    QFETCH(QStringList, cases);
    QFETCH(QString, erreur);
    const CasesGrille grille = GrilleEssai();
    auto emplacement = grille.EmplacementPar(colonne, ligne, vertical ? Sens::Vertical : Sens::Horizontal);
    QVERIFY(emplacement);
    // Shortening the slot makes it differ from the slot the grid now holds at that place.
    if (QByteArrayView(QTest::currentDataTag()).startsWith("no longer"))
        emplacement->longueur = 2;   // found before a cell of it turned black
    // A row with an error message must throw an Exception carrying that exact message; a row that
    // does not throw must expect no error.
    try {
        QCOMPARE(CasesAvecMot(grille, *emplacement, mot), cases);
        QVERIFY(erreur.isEmpty());
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), erreur);
    }
}

void TestRechercheMots::countText_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("texte");
    // 0 and 1 take the singular mot; larger counts take mots.
    QTest::newRow("none") << 0 << "0 mot";
    QTest::newRow("one") << 1 << "1 mot";
    QTest::newRow("three digits") << 999 << "999 mots";
    // Digits are grouped by threes from the right.
    QTest::newRow("thousands") << 1234 << "1 234 mots";
    QTest::newRow("millions") << 1234567 << "1 234 567 mots";
}

void TestRechercheMots::countText()
{
    QFETCH(int, nombre);
    QFETCH(QString, texte);
    // TexteNombre is called without an instance.
    QCOMPARE(RechercheMots::TexteNombre(nombre), texte);
}

// Runs the tests without a GUI application, as none of them needs one.
QTEST_GUILESS_MAIN(TestRechercheMots)
#include "tst_recherchemots.moc"
