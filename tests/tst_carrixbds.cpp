/*
 * Runs the built carrix-bds binary as a child process on fixture sources, dictionaries and a
 * frequency table, then checks the list files it writes under each destination's Bds folder, its
 * summary on the standard output and its error messages. initTestCase makes four runs once, into
 * the dest, pile, dictionnaire and notes folders of m_sortie. The data-driven slots only read
 * those files back, so initTestCase must run first and its results are shared by every later slot.
 * The remaining slots each make their own temporary folder and run the tool again for one case:
 * old lists to replace, a refused source, a huge line or a folder it cannot write.
 */
#include "Processus.h"
#include "dictionary/NoteMot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the built list builder as a process, as a user would, and reads back the files it writes.
class TestCarrixBds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listes_data();
    void listes();
    void bilan();
    void sourcesEmpilees_data();
    void sourcesEmpilees();
    void dictionnaire_data();
    void dictionnaire();
    void notes_data();
    void notes();
    void listeDuMot_data();
    void listeDuMot();
    void notesSuiventLesListes();
    void remplaceLesAnciennesListes();
    void erreurs_data();
    void erreurs();
    void sourcesRefusees_data();
    void sourcesRefusees();
    void ligneSansFinEnMemoireBornee();
    void dossierProtegeGardeLesAnciennesListes();

private:
    using Resultat = ResultatProcessus;
    static Resultat lancer(const QStringList &arguments, const QString &dossierTravail = QString(),
                           const QStringList &prefixe = QStringList());
    static QByteArray lire(const QString &chemin);
    static bool ecrire(const QString &chemin, const QByteArray &octets);

    // Holds the four output folders of initTestCase for the whole run; QTemporaryDir removes them
    // with the test object.
    QTemporaryDir m_sortie;
    // The run into dest, kept because bilan reads its standard output.
    Resultat m_resultat {};
    // The run with both sources stacked into pile; only its status is checked, in initTestCase,
    // while sourcesEmpilees reads the files it wrote.
    Resultat m_pile {};
};

namespace {

// The main fixture, run alone into dest; its expected lists are spelt out in listes_data and
// counted in bilan.
const QString Source = QStringLiteral(CARRIX_FIXTURES "/mots-source.txt");
// Accents, ligatures, several spellings of one word, proper nouns and abbreviations.
const QString SourceFormes = QStringLiteral(CARRIX_FIXTURES "/formes-source.txt");
// A Hunspell dictionary (dico.aff beside it): suffixes with conditions, a stem that needs a
// suffix, a forbidden form that its rules would make, an elided prefix, a kept-case symbol.
const QString Dictionnaire = QStringLiteral(CARRIX_FIXTURES "/dico.dic");
// Every slot runs this binary, so initTestCase stops the test case when this path is not an
// executable file.
const QString Programme = QStringLiteral(CARRIX_BINARY_DIR "/carrix-bds");
// For the scores: a dictionary with morphology (an entry, an infinitive, inflections, rare
// verb forms, a form made to be followed by -je, a tense line shared with a rare tense, a
// symbol, a symbol spelt like a word (mA, ma), an ordinal with a superscript, a Roman
// numeral), a word list beside it and a frequency table with lines to skip.
const QString DictionnaireNotes = QStringLiteral(CARRIX_FIXTURES "/notes.dic");
// Used only by the notes run, with Frequences passed through --frequences=.
const QString SourceNotes = QStringLiteral(CARRIX_FIXTURES "/notes-source.txt");
const QString Frequences = QStringLiteral(CARRIX_FIXTURES "/frequences.txt");

// Root ignores permission bits: a write-protection test then runs the tool as nobody.
QStringList sansPrivilege()
{
    // Only under root does the run need another user; for any other effective uid the prefix is
    // empty and the tool runs as the current user.
    if (geteuid() != 0)
        return {};
    // setpriv sets both the real and effective user and group ids and drops the supplementary
    // groups, so no group membership can give write access back.
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

} // namespace

TestCarrixBds::Resultat TestCarrixBds::lancer(const QStringList &arguments, const QString &dossierTravail,
                                              const QStringList &prefixe)
{
    // With a prefix, the wrapper comes first and Programme becomes one of its arguments, as in
    // setpriv --reuid=65534 --regid=65534 --clear-groups …/carrix-bds SOURCE DOSSIER; the
    // designated initializers set only the arguments and the working folder.
    return Executer({.arguments = prefixe + QStringList {Programme} + arguments, .dossier = dossierTravail});
}

QByteArray TestCarrixBds::lire(const QString &chemin)
{
    QFile fichier(chemin);
    // A file that cannot be opened reads as the text <absent>, which no expected value equals, so
    // a missing list fails instead of passing as an empty one; lengths 8 to 14 expect files that
    // exist but are empty.
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<absent>");
    return fichier.readAll();
}

bool TestCarrixBds::ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    // True only when the open succeeds and every byte is written; callers wrap it in QVERIFY so a
    // failed setup stops the slot.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

void TestCarrixBds::initTestCase()
{
    QVERIFY2(QFileInfo(Programme).isExecutable(), qPrintable(Programme + " n'est pas construit"));
    QVERIFY(m_sortie.isValid());
    // The destination does not exist yet: the tool creates it with its Bds folder.
    m_resultat = lancer({Source, m_sortie.filePath(QStringLiteral("dest"))});
    // Each run must end with code 0 and nothing on the error output; the later slots would
    // otherwise read lists left by a failed run.
    QCOMPARE(m_resultat.erreurs, QByteArray());
    QCOMPARE(m_resultat.code, 0);
    // Both sources in one run: the pile rows check that words and spellings from the two files are
    // merged into one set of lists.
    m_pile = lancer({Source, SourceFormes, m_sortie.filePath(QStringLiteral("pile"))});
    QCOMPARE(m_pile.erreurs, QByteArray());
    QCOMPARE(m_pile.code, 0);
    // The dictionary is passed as one more source, after the word list.
    const Resultat dictionnaire = lancer({Source, Dictionnaire, m_sortie.filePath(QStringLiteral("dictionnaire"))});
    QCOMPARE(dictionnaire.erreurs, QByteArray());
    QCOMPARE(dictionnaire.code, 0);
    // The option carries its file in the same argument; this run feeds notes, listeDuMot and
    // notesSuiventLesListes.
    const Resultat notes = lancer({QStringLiteral("--frequences=") + Frequences, SourceNotes, DictionnaireNotes,
                                   m_sortie.filePath(QStringLiteral("notes"))});
    QCOMPARE(notes.erreurs, QByteArray());
    QCOMPARE(notes.code, 0);
}

void TestCarrixBds::listes_data()
{
    // Each row names a length and the exact bytes of its list: capitals without accents, in
    // alphabetical order, each word ended by CR LF and nothing after the last one.
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QByteArray>("attendu");

    // The fixture mixes accents, ligatures, duplicates before and after accent
    // removal, decomposed accents, a BOM, a CR LF line, rejected words
    // (apostrophe, hyphen, space, digit), proper nouns and lengths 1 and 16.
    QTest::newRow("2 : à et ÿ trop courts, où = ou") << 2 << QByteArray("CA\r\nOU\r\n");
    QTest::newRow("3 : été, ETE, Été et décomposé ne font qu'un, Haÿ nom propre")
        << 3 << QByteArray("ETE\r\nZOO\r\n");
    QTest::newRow("4 : accent décomposé") << 4 << QByteArray("CAFE\r\nNOEL\r\n");
    QTest::newRow("5 : marque d'ordre en tête, ligature fi") << 5 << QByteArray("FILET\r\nNAIVE\r\nZEBRE\r\n");
    QTest::newRow("6 : œ et æ") << 6 << QByteArray("CAECUM\r\nOEUVRE\r\n");
    QTest::newRow("7 : ligne CR LF, Straße nom propre") << 7 << QByteArray("ABRICOT\r\n");
    // The source has no word of 8 to 14 letters, yet each length still gets a file, empty; a
    // skipped file would read as <absent> and fail.
    for (int longueur = 8; longueur <= 14; ++longueur)
        QTest::addRow("%d : vide", longueur) << longueur << QByteArray();
    // 15 is the largest length with a list: the 16-letter word of the fixture is dropped, while
    // INCOMPATIBILITE is kept.
    QTest::newRow("15 : seize lettres rejetées") << 15 << QByteArray("INCOMPATIBILITE\r\n");
}

void TestCarrixBds::listes()
{
    QFETCH(int, longueur);
    QFETCH(QByteArray, attendu);
    // The list of a length is that number followed by .bd, e.g. dest/Bds/5.bd for five letters.
    QCOMPARE(lire(m_sortie.filePath(QStringLiteral("dest/Bds/%1.bd").arg(longueur))), attendu);
}

void TestCarrixBds::bilan()
{
    // Lines are compared whole, so every count must match exactly; the singular mot is used for 0
    // and 1 and mots from 2 on.
    const QList<QByteArray> lignes = m_resultat.sortie.split('\n');
    QVERIFY(lignes.contains("Bds/2.bd : 2 mots"));
    QVERIFY(lignes.contains("Bds/8.bd : 0 mot"));
    QVERIFY(lignes.contains("Bds/15.bd : 1 mot"));
    // 13 is the sum of the listes rows: 2 + 2 + 2 + 3 + 2 + 1 for lengths 2 to 7, none for 8 to 14
    // and 1 for length 15.
    QVERIFY(lignes.contains("Total : 13 mots"));
    // Proper nouns are counted apart from the total; listes_data marks Haÿ and Straße as such, and
    // neither is in a length list.
    QVERIFY(lignes.contains("Noms propres : 2 mots"));
    QVERIFY(lignes.contains("Abréviations : 0 mot"));
    // 18 files: the fourteen lists 2.bd to 15.bd that listes reads, plus four others such as
    // notes.txt, which notesSuiventLesListes reads in dest.
    QCOMPARE(QDir(m_sortie.filePath(QStringLiteral("dest/Bds"))).entryList(QDir::Files).size(), 18);
}

void TestCarrixBds::sourcesEmpilees_data()
{
    // Each row names a file under pile/Bds and its whole content; the .txt files end lines with LF
    // alone, the .bd lists with CR LF, and each formes.txt line is the list spelling, a tab, then
    // the distinct written forms separated by spaces.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("attendu");

    // Forms in the order met across both sources; a word written only in its own lower
    // case (abricot) has no line; a typographic ligature (ﬁlet) is no spelling of its own.
    QTest::newRow("formes") << "formes.txt"
                            << QByteArray("CA\tça\n"
                                          "CAECUM\tcæcum\n"
                                          "CAESAR\tCæsar\n"
                                          "CAFE\tcafé\n"
                                          "COEUR\tcœur\n"
                                          "ETE\tété ETE Été\n"
                                          "ETRE\têtre\n"
                                          "EVENEMENT\tévénement évènement\n"
                                          "HAY\tHaÿ\n"
                                          "INCOMPATIBILITE\tincompatibilité\n"
                                          "KWH\tkWh\n"
                                          "MAIS\tmaïs mais\n"
                                          "NAIVE\tnaïve\n"
                                          "NOEL\tnoël\n"
                                          "OEDIPE\tŒdipe\n"
                                          "OEUVRE\tœuvre Œuvre\n"
                                          "ONU\tONU\n"
                                          "OU\toù ou\n"
                                          "PARIS\tParis paris\n"
                                          "SNCF\tS.N.C.F.\n"
                                          "STRASSE\tStraße\n"
                                          "ZEBRE\tzèbre\n"
                                          "ZOO\tzoo Zoo\n");
    // By length, then alphabetically; Paris and Zoo are also common words, so they stay there.
    QTest::newRow("noms propres") << "noms-propres.txt" << QByteArray("HAY\nCAESAR\nOEDIPE\nSTRASSE\n");
    // A dotted abbreviation is listed without its dots: S.N.C.F. becomes SNCF, and kWh becomes
    // KWH.
    QTest::newRow("abréviations : capitales, points, casse mêlée")
        << "abreviations.txt" << QByteArray("KWH\nONU\nSNCF\n");
    // Words met in both sources appear once: zoo and Zoo give a single ZOO.
    QTest::newRow("3 : zoo une fois pour deux sources") << "3.bd" << QByteArray("ETE\r\nZOO\r\n");
    QTest::newRow("4 : les deux sources") << "4.bd" << QByteArray("CAFE\r\nETRE\r\nMAIS\r\nNOEL\r\n");
    // PARIS is not in noms-propres.txt in the row above because its lower-case spelling makes it a
    // common word too.
    QTest::newRow("5 : paris commun, Paris nom propre")
        << "5.bd" << QByteArray("COEUR\r\nFILET\r\nNAIVE\r\nPARIS\r\nZEBRE\r\n");
}

void TestCarrixBds::sourcesEmpilees()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, attendu);
    QCOMPARE(lire(m_sortie.filePath(QStringLiteral("pile/Bds/") + fichier)), attendu);
}

void TestCarrixBds::dictionnaire_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("attendu");

    // CHAT comes from the dictionary; CHATS, a form its rules would make but which it forbids, is
    // in no list, as the next row's 5.bd shows.
    QTest::newRow("4 : chats interdit par le dictionnaire") << "4.bd" << QByteArray("CAFE\r\nCHAT\r\nNOEL\r\n");
    QTest::newRow("5 : cœur seulement avec son suffixe vide, l'arbre sans apostrophe")
        << "5.bd" << QByteArray("ARBRE\r\nCOEUR\r\nFILET\r\nNAIVE\r\nZEBRE\r\n");
    QTest::newRow("6 : suffixes selon leur condition, mots de la liste empilée")
        << "6.bd" << QByteArray("ARBRES\r\nCAECUM\r\nCHEVAL\r\nCOEURS\r\nOEUVRE\r\nVENDRE\r\n");
    // CHEVAL is in 6.bd and CHEVAUX here, while CHEVALS, the plain plural in s, is in none.
    QTest::newRow("7 : cheval au pluriel, pas chevals") << "7.bd" << QByteArray("ABRICOT\r\nCHEVAUX\r\n");
    QTest::newRow("8 : préfixe") << "8.bd" << QByteArray("REVENDRE\r\n");
    // This run stacks the dictionary on Source only, so its proper nouns differ from those of the
    // pile rows, which also read SourceFormes.
    QTest::newRow("noms propres") << "noms-propres.txt" << QByteArray("HAY\nPARIS\nSTRASSE\n");
    // KG, a symbol whose case the dictionary keeps, goes to the abbreviations.
    QTest::newRow("symbole à casse gardée") << "abreviations.txt" << QByteArray("KG\n");
    // COEURS gets a line of its own because its spelling cœurs is not just the list word in lower
    // case.
    QTest::newRow("formes")
        << "formes.txt"
        << QByteArray("CA\tça\nCAECUM\tcæcum\nCAFE\tcafé\nCOEUR\tcœur\nCOEURS\tcœurs\nETE\tété ETE Été\n"
                      "HAY\tHaÿ\nINCOMPATIBILITE\tincompatibilité\nNAIVE\tnaïve\nNOEL\tnoël\n"
                      "OEUVRE\tœuvre Œuvre\nOU\toù ou\nPARIS\tParis\nSTRASSE\tStraße\nZEBRE\tzèbre\n");
}

void TestCarrixBds::dictionnaire()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, attendu);
    QCOMPARE(lire(m_sortie.filePath(QStringLiteral("dictionnaire/Bds/") + fichier)), attendu);
}

void TestCarrixBds::notes_data()
{
    // Each row names a word of the notes run and the band its score must fall in; bands, not raw
    // scores, are compared, so a score may move within its band.
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("bande");

    QTest::newRow("entry in both sources, frequent") << QByteArray("MAISON") << int(NoteMot::Haute);
    QTest::newRow("inflection counted with its own frequency") << QByteArray("MAISONS") << int(NoteMot::Correcte);
    QTest::newRow("entry never met") << QByteArray("ISBA") << int(NoteMot::Correcte);
    QTest::newRow("infinitive is an entry") << QByteArray("CHANTER") << int(NoteMot::Correcte);
    QTest::newRow("one rule for several tenses, one of them rare") << QByteArray("FINISSENT")
                                                                   << int(NoteMot::Correcte);
    QTest::newRow("passé simple, first plural") << QByteArray("CHANTAMES") << int(NoteMot::TresFaible);
    QTest::newRow("imperfect subjunctive, also in the list") << QByteArray("CHANTASSE") << int(NoteMot::TresFaible);
    // KG gets the lowest band however frequent it is, while MA, spelt like the word ma, keeps a
    // middle band in the next row.
    QTest::newRow("symbol, however frequent") << QByteArray("KG") << int(NoteMot::TresFaible);
    QTest::newRow("symbol that is also a word") << QByteArray("MA") << int(NoteMot::Correcte);
    QTest::newRow("unknown to the dictionary") << QByteArray("LISTS") << int(NoteMot::TresFaible);
}

void TestCarrixBds::notes()
{
    QFETCH(QByteArray, mot);
    QFETCH(int, bande);
    const QList<QByteArray> lignes = lire(m_sortie.filePath(QStringLiteral("notes/Bds/notes.txt"))).split('\n');
    // The ';' is part of the prefix, so MA matches only the line MA;… and never MAISON;… or
    // MAISONS;….
    const auto ligne = std::find_if(lignes.begin(), lignes.end(),
                                    [&](const QByteArray &texte) { return texte.startsWith(mot + ';'); });
    QVERIFY2(ligne != lignes.end(), mot.constData());
    bool nombre = false;
    // The score is what follows the word and its ';': for MAISON it starts at index 7.
    const int note = ligne->mid(mot.size() + 1).toInt(&nombre);
    // toInt gives 0 on a blank or non-numeric score; without this check that text would read as
    // the lowest band.
    QVERIFY2(nombre, ligne->constData());
    QCOMPARE(int(NoteMot::BandeDe(note)), bande);
}

void TestCarrixBds::listeDuMot_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("liste");

    QTest::newRow("ordinal with a superscript") << QByteArray("IIE") << QStringLiteral("abreviations.txt");
    QTest::newRow("Roman numeral") << QByteArray("XV") << QStringLiteral("abreviations.txt");
    QTest::newRow("English plural, even when a word list gives it") << QByteArray("BABIES") << QString();
    QTest::newRow("French plural of the same loanword") << QByteArray("BABYS") << QStringLiteral("5.bd");
    QTest::newRow("English plural that is also a French one") << QByteArray("BOXES") << QStringLiteral("5.bd");
    QTest::newRow("unknown to the dictionary, kept") << QByteArray("LISTS") << QStringLiteral("5.bd");
}

// Which of the lists holds a word: Roman numerals and ordinals are abbreviations, a word the
// dictionary knows only as an English plural is in none.
void TestCarrixBds::listeDuMot()
{
    QFETCH(QByteArray, mot);
    QFETCH(QString, liste);
    const QDir bds(m_sortie.filePath(QStringLiteral("notes/Bds")));
    QStringList listes;
    // Every list is scanned except notes.txt and formes.txt, whose lines carry a score or
    // spellings after the word and so never equal it whole.
    for (const QString &fichier : bds.entryList({QStringLiteral("*.bd"), QStringLiteral("*.txt")}, QDir::Files)) {
        if (fichier == QLatin1String("notes.txt") || fichier == QLatin1String("formes.txt"))
            continue;
        // CR LF becomes LF so the .bd lists and the LF lists split alike; lines are compared
        // whole, so BABIES cannot match part of a longer word.
        const QByteArray texte = lire(bds.filePath(fichier)).replace("\r\n", "\n");
        if (texte.split('\n').contains(mot))
            listes << fichier;
    }
    // An empty liste in the data means the word must be in no list; otherwise it must be in that
    // one alone, so a word found in two lists fails too.
    QCOMPARE(listes, liste.isEmpty() ? QStringList() : QStringList{liste});
}

// One line "MOT;note" for each word of the main lists, in their order, and nothing else; the
// forms made to be followed by -je (chantè) are no spelling of their own.
void TestCarrixBds::notesSuiventLesListes()
{
    // The same checks for three runs: no dictionary, a Hunspell dictionary, and a dictionary with
    // morphology and frequencies.
    for (const QString &dossier : {QStringLiteral("dest"), QStringLiteral("dictionnaire"), QStringLiteral("notes")}) {
        QByteArray mots;
        for (int longueur = 2; longueur <= 15; ++longueur)
            mots += lire(m_sortie.filePath(dossier + QStringLiteral("/Bds/%1.bd").arg(longueur))).replace("\r\n", "\n");
        QByteArray motsNotes;
        const QByteArray notes = lire(m_sortie.filePath(dossier + QStringLiteral("/Bds/notes.txt")));
        for (const QByteArray &ligne : notes.split('\n')) {
            // The final '\n' leaves an empty last piece after split, which is skipped here.
            if (ligne.isEmpty())
                continue;
            const QList<QByteArray> champs = ligne.split(';');
            QCOMPARE(champs.size(), 2);
            bool nombre = false;
            const int note = champs[1].toInt(&nombre);
            // Scores run from 0 to NoteMot::Max, both included.
            QVERIFY2(nombre && note >= 0 && note <= NoteMot::Max, ligne.constData());
            motsNotes += champs[0] + '\n';
        }
        // Comparing the word column with the joined lists checks at once that each listed word has
        // a score, in list order, and that no other word has one.
        QCOMPARE(motsNotes, mots);
        QVERIFY(notes.endsWith('\n'));
    }
    QCOMPARE(lire(m_sortie.filePath(QStringLiteral("notes/Bds/formes.txt"))),
             QByteArray("CHANTAMES\tchantâmes\nMA\tmA ma\n"));
}

void TestCarrixBds::remplaceLesAnciennesListes()
{
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Bds")));
    // Old lists holding words the source lacks: after the run 2.bd holds only the new words and
    // 9.bd, a length the source has none of, is emptied, so nothing old is merged in.
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/2.bd")), "ANCIEN\r\nXX\r\n"));
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/9.bd")), "ANCIENNES\r\n"));

    const Resultat resultat = lancer({Source, dossier.path()});
    QCOMPARE(resultat.code, 0);
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/2.bd"))), QByteArray("CA\r\nOU\r\n"));
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/9.bd"))), QByteArray());
}

void TestCarrixBds::erreurs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // With fewer than two arguments the tool prints only this line: one source and no destination
    // is not enough.
    const QString usage = QStringLiteral("Usage : carrix-bds SOURCE… DOSSIER");
    QTest::newRow("sans argument") << QStringList() << usage;
    QTest::newRow("un argument") << QStringList {Source} << usage;

    // Relative names, which the message completes with the working directory (%1).
    QTest::newRow("source absente")
        << QStringList {QStringLiteral("absent.txt"), QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/absent.txt\". Le fichier spécifié est introuvable");
    QTest::newRow("seconde source absente")
        << QStringList {Source, QStringLiteral("absent.txt"), QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/absent.txt\". Le fichier spécifié est introuvable");
    // A missing frequency table fails like a source, before dest is created.
    QTest::newRow("table des fréquences absente")
        << QStringList {QStringLiteral("--frequences=absent.txt"), Source, QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/absent.txt\". Le fichier spécifié est introuvable");
    // dossier and fichier are made by erreurs in its working folder before each run.
    QTest::newRow("source dossier")
        << QStringList {QStringLiteral("dossier"), QStringLiteral("dest")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1/dossier\". Le nom désigne un dossier et non un fichier");
    // A regular file as destination fails when the tool tries to create its first list, 2.bd under
    // fichier/Bds.
    QTest::newRow("destination fichier")
        << QStringList {Source, QStringLiteral("fichier")}
        << QStringLiteral("Impossible de créer le fichier \"%1/fichier/Bds/2.bd\". "
                          "Le chemin d'accès spécifié est introuvable");
}

void TestCarrixBds::erreurs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir travail;
    QVERIFY(QDir(travail.path()).mkdir(QStringLiteral("dossier")));
    QVERIFY(ecrire(travail.filePath(QStringLiteral("fichier")), "texte"));
    // Only rows whose message holds %1 get the folder; canonicalPath resolves any symbolic link in
    // the temporary path, to match the path the tool prints.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QDir(travail.path()).canonicalPath());

    // The run works in travail, so relative names of the data resolve there: absent.txt is
    // reported as <travail>/absent.txt.
    const Resultat resultat = lancer(arguments, travail.path());
    // A failing run ends with code 1, writes nothing to the standard output, exactly the message
    // and a newline to the error output, and never creates dest.
    QCOMPARE(resultat.code, 1);
    QCOMPARE(resultat.sortie, QByteArray());
    QCOMPARE(QString::fromUtf8(resultat.erreurs), message + QLatin1Char('\n'));
    QVERIFY(!QFileInfo::exists(travail.filePath(QStringLiteral("dest"))));
}

void TestCarrixBds::sourcesRefusees_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("tube");
    // Alone, or given after a good source.
    QTest::addColumn<bool>("seule");
    QTest::addColumn<QString>("message");

    // The %1 is filled in sourcesRefusees with the canonical path of source.txt.
    const QString pasUtf8 = QStringLiteral("Le fichier \"%1\" n'est pas en UTF-8 : ");
    // The length is given because the bytes hold NULs, which would end a C string early: 2 BOM
    // bytes plus c, h, a, t and the newline at two bytes each make 12; the literal is split after
    // \xFE so that c is not read as one more hex digit of that escape.
    QTest::newRow("UTF-16 avec marque") << QByteArray("\xFF\xFE""c\0h\0a\0t\0\n\0", 12) << false << false
                                        << pasUtf8 + QStringLiteral("il est en UTF-16.");
    QTest::newRow("UTF-16 sans marque") << QByteArray("\0c\0h\0a\0t\0\n", 10) << false << false
                                        << pasUtf8 + QStringLiteral("octet nul à la ligne 1 (UTF-16 ?).");
    QTest::newRow("Latin-1") << QByteArray("chat\nchien\ncaf\xE9\n") << false << false
                             << pasUtf8 + QStringLiteral("la ligne 3 ne l'est pas (Latin-1 ?) ; "
                                                         "convertissez-le, par exemple avec iconv.");
    const QString aucunMot = QStringLiteral("Aucun mot de 2 à 15 lettres dans les sources (noms propres et "
                                            "abréviations mis à part) : les listes existantes sont laissées "
                                            "telles quelles.");
    // seule is true for rows that give no word, so the file alone leaves the sources wordless; the
    // encoding rows come after Source, so a refusal must also drop the words Source gave.
    QTest::newRow("vide") << QByteArray() << false << true << aucunMot;
    QTest::newRow("rien que des lignes rejetées") << QByteArray("a\nl'an\n4x4\nanticonstitutionnellement\n")
                                                  << false << true << aucunMot;
    // Paris and ONU are a proper noun and an abbreviation, which the message sets apart from the
    // words of 2 to 15 letters.
    QTest::newRow("noms propres et abréviations seuls") << QByteArray("Paris\nONU\n") << false << true << aucunMot;
    // Opening a pipe nobody writes would block for ever.
    QTest::newRow("tube nommé") << QByteArray() << true << false
                                << QStringLiteral("Impossible d'ouvrir le fichier \"%1\". "
                                                  "Ce n'est pas un fichier ordinaire");
}

// A refused source, or one that gives no word, leaves the lists already there as they were.
void TestCarrixBds::sourcesRefusees()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, tube);
    QFETCH(bool, seule);
    QFETCH(QString, message);

    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("source.txt"));
    // mkfifo makes a named pipe at the source path; mode 0600 gives only the owner read and write.
    if (tube)
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    else
        QVERIFY(ecrire(source, octets));
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Bds")));
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/2.bd")), "ANCIEN\r\n"));
    // Old lists, formes.txt included, must come through the failed run unchanged.
    QVERIFY(ecrire(dossier.filePath(QStringLiteral("Bds/formes.txt")), "ANCIEN\tancien\n"));

    const QStringList sources = seule ? QStringList {source} : QStringList {Source, source};
    const Resultat resultat = lancer(sources + QStringList {dossier.path()});

    QCOMPARE(resultat.code, 1);
    // Every message holds %1, filled with the canonical folder path plus /source.txt.
    QCOMPARE(QString::fromUtf8(resultat.erreurs), message.arg(QDir(dossier.path()).canonicalPath() + "/source.txt") + u'\n');
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/2.bd"))), QByteArray("ANCIEN\r\n"));
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/formes.txt"))), QByteArray("ANCIEN\tancien\n"));
    // Bds holds only the two old files: no list is created, even for lengths Source alone would
    // fill.
    QCOMPARE(QDir(dossier.filePath(QStringLiteral("Bds"))).entryList(QDir::Files),
             (QStringList {QStringLiteral("2.bd"), QStringLiteral("formes.txt")}));
}

// A 64 MB source made of one line builds its lists with far less memory than its size: the
// source is never held whole, and the endless line is skipped. The peak is that of the
// largest child this test has run, and every other one reads a few lines.
void TestCarrixBds::ligneSansFinEnMemoireBornee()
{
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("source.txt"));
    QFile fichier(source);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(fichier.write("chat\n") == 5);
    // 1 << 20 is 1 048 576 bytes of 'a'; 64 of them make one line of 67 108 864 letters between
    // chat and chien.
    const QByteArray morceau(1 << 20, 'a');
    for (int i = 0; i < 64; ++i)
        QVERIFY(fichier.write(morceau) == morceau.size());
    QVERIFY(fichier.write("\nchien\n") == 7);
    fichier.close();

    const Resultat resultat = lancer({source, dossier.path()});
    QCOMPARE(resultat.erreurs, QByteArray());
    QCOMPARE(resultat.code, 0);
    // Both short words around the long line are kept, so reading goes on after it.
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/4.bd"))), QByteArray("CHAT\r\n"));
    QCOMPARE(lire(dossier.filePath(QStringLiteral("Bds/5.bd"))), QByteArray("CHIEN\r\n"));
    rusage usage {};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
    // In kilobytes; about 10 MB here, 28 MB with AddressSanitizer's own tables.
    QVERIFY2(usage.ru_maxrss < 48 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
}

void TestCarrixBds::dossierProtegeGardeLesAnciennesListes()
{
    QTemporaryDir dossier;
    const QString bds = dossier.filePath(QStringLiteral("Bds"));
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Bds")));
    QVERIFY(ecrire(bds + QStringLiteral("/2.bd"), "ANCIEN\r\n"));
    // Readable and searchable by everyone, writable by its owner only.
    QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(bds, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadOther | QFile::ExeOther));
    // The source beside it, which the unprivileged run can read wherever the checkout lies.
    const QString source = dossier.filePath(QStringLiteral("source.txt"));
    QVERIFY(QFile::copy(Source, source));
    // Read for its owner and for others, write for its owner only.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

    // Under root the sansPrivilege prefix runs the tool as another user, who falls under the
    // others bits and so has no write permission on Bds.
    const Resultat resultat = lancer({source, dossier.path()}, QString(), sansPrivilege());
    QCOMPARE(resultat.code, 1);
    // The failure names the list inside Bds, with Bds given by its canonical path.
    QCOMPARE(QString::fromUtf8(resultat.erreurs),
             QStringLiteral("Impossible de créer le fichier \"%1/2.bd\". Accès refusé\n").arg(QDir(bds).canonicalPath()));
    QCOMPARE(lire(bds + QStringLiteral("/2.bd")), QByteArray("ANCIEN\r\n"));
    // Nothing new in Bds: no other file is left beside 2.bd.
    QCOMPARE(QDir(bds).entryList(QDir::Files), QStringList {QStringLiteral("2.bd")});
}

QTEST_GUILESS_MAIN(TestCarrixBds)
#include "tst_carrixbds.moc"
