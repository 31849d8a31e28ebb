// The spelling of clues: which pieces of a paragraph are words to ask about, what the French
// dictionary says of them, and the user's own words, which outlive the checker.
#include "core/Exception.h"
#include "dictionary/DecoupageMots.h"
#include "dictionary/Orthographe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The words cut from a paragraph, joined by "|".
QString Mots(const QString &paragraphe)
{
    // Each Mot is an offset and a length in UTF-16 units of the paragraph, cut out with mid. For
    // example, "Il court, vite" gives "Il|court|vite", and an empty paragraph gives an empty
    // string.
    QStringList mots;
    for (const DecoupageMots::Mot &mot : DecoupageMots::Decouper(paragraphe))
        mots << paragraphe.mid(mot.debut, mot.longueur);
    return mots.join(u'|');
}

bool DictionnairePresent()
{
    // Tests that need the system's French dictionary skip themselves when its file is absent, so
    // the suite still runs on machines without it.
    return QFile::exists(Orthographe::DictionnaireSysteme());
}

} // namespace

class TestOrthographe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void decoupage_data();
    void decoupage();
    void positionsDansLeParagraphe();
    void dictionnaire_data();
    void dictionnaire();
    void suggestions();
    void motsPersonnels();
    void unreadablePersonalListIsReported();
    void dictionnaireAbsent();

private:
    // The system's dictionary, opened once for the tables that only ask it.
    QTemporaryDir m_dossier;
    // Stays null when the dictionary is missing, and the tables that use it skip on null. Its
    // personal list sits in m_dossier, which lives as long as the test object.
    std::unique_ptr<Orthographe> m_systeme;
};

void TestOrthographe::initTestCase()
{
    if (DictionnairePresent())
        m_systeme = std::make_unique<Orthographe>(Orthographe::DictionnaireSysteme(),
                                                  m_dossier.filePath(QStringLiteral("perso.txt")));
}

void TestOrthographe::decoupage_data()
{
    QTest::addColumn<QString>("paragraphe");
    QTest::addColumn<QString>("mots");
    QTest::newRow("plain words and punctuation")
        << QStringLiteral("Il court, vite ; très vite !") << QStringLiteral("Il|court|vite|très|vite");
    // The straight apostrophe, U+2019 and U+02BC must all stay inside the word, so an elided
    // article is never cut into a separate word.
    QTest::newRow("elisions, both apostrophes")
        << QStringLiteral("l'arbre d’eau qu\u02BCil") << QStringLiteral("l'arbre|d’eau|qu\u02BCil");
    // U+2011, the non-breaking hyphen, joins parts of a word just like the ordinary hyphen.
    QTest::newRow("compounds and inversions")
        << QStringLiteral("peut-être a-t-il l\u2011a") << QStringLiteral("peut-être|a-t-il|l\u2011a");
    // Quote marks and dashes are stripped from the edges of a word, while an apostrophe or hyphen
    // inside it is kept.
    QTest::newRow("quotes and dashes around a word")
        << QStringLiteral("'citation' -mot- « guillemets »") << QStringLiteral("citation|mot|guillemets");
    // Row labels such as "A.", the "…" placeholders and the dashes between clues yield no word, so
    // only the written clue Fleuve is asked about.
    QTest::newRow("template of rows, letters") << QStringLiteral("A. … – … – Fleuve") << QStringLiteral("Fleuve");
    QTest::newRow("template of rows, Roman numerals")
        << QStringLiteral("XIV. Durée – IV. …") << QStringLiteral("Durée");
    // Column labels such as "12." and start text such as "1-" or "A-" give nothing, so a template
    // without clues has no words to check.
    QTest::newRow("template of columns and start text") << QStringLiteral("12. … 1- A-") << QString();
    QTest::newRow("titles") << QStringLiteral("HORIZONTALEMENT:") << QStringLiteral("HORIZONTALEMENT");
    // Any piece holding a digit is left out, even one with letters like COVID-19.
    QTest::newRow("words with digits") << QStringLiteral("1er 2e A4 COVID-19 mot") << QStringLiteral("mot");
    // Only a piece made entirely of capitals is taken as a Roman numeral and dropped. So MIL goes,
    // while mil and XIXe, which has a lower-case letter, are checked.
    QTest::newRow("Roman numerals only in capitals")
        << QStringLiteral("MIL mil XIXe Ici") << QStringLiteral("mil|XIXe|Ici");
    // U+0301 combining accents stay inside the word, which here is five UTF-16 units long.
    QTest::newRow("combining accent") << QStringLiteral("e\u0301te\u0301") << QStringLiteral("e\u0301te\u0301");
    QTest::newRow("empty") << QString() << QString();
}

void TestOrthographe::decoupage()
{
    QFETCH(QString, paragraphe);
    QFETCH(QString, mots);
    QCOMPARE(Mots(paragraphe), mots);
}

void TestOrthographe::positionsDansLeParagraphe()
{
    // Offsets count UTF-16 units from the start. B, ".", a space, « and a space take units 0 to 4,
    // so Oiseau starts at 5 with length 6. l’île starts at 16 and runs 5 units, the apostrophe
    // included.
    const QList<DecoupageMots::Mot> mots = DecoupageMots::Decouper(u"B. « Oiseau » – l’île");
    const QList<DecoupageMots::Mot> attendus = {{5, 6}, {16, 5}};
    QCOMPARE(mots, attendus);
}

void TestOrthographe::dictionnaire_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("correct");
    QTest::newRow("word") << QStringLiteral("rivière") << true;
    QTest::newRow("misspelt") << QStringLiteral("rivierre") << false;
    QTest::newRow("elision with typographic apostrophe") << QStringLiteral("l’arbre") << true;
    QTest::newRow("elision with straight apostrophe") << QStringLiteral("qu'elle") << true;
    QTest::newRow("inversion") << QStringLiteral("a-t-il") << true;
    QTest::newRow("non-breaking hyphen") << QStringLiteral("peut\u2011être") << true;
    QTest::newRow("capitals") << QStringLiteral("HORIZONTALEMENT") << true;
    QTest::newRow("capitalised at a sentence start") << QStringLiteral("Fleuve") << true;
    QTest::newRow("too long to be a word") << QString(300, u'a') << false;
}

void TestOrthographe::dictionnaire()
{
    if (!m_systeme)
        QSKIP("no French Hunspell dictionary installed");
    QFETCH(QString, mot);
    QFETCH(bool, correct);
    // An empty Absence means the dictionary loaded, so a false from Correct below is the
    // dictionary's own answer.
    QCOMPARE(m_systeme->Absence(), QString());
    QCOMPARE(m_systeme->Correct(mot), correct);
}

void TestOrthographe::suggestions()
{
    if (!m_systeme)
        QSKIP("no French Hunspell dictionary installed");
    QVERIFY(m_systeme->Suggestions(QStringLiteral("fromagge")).contains(QStringLiteral("fromage")));
    QVERIFY(m_systeme->Suggestions(QString(300, u'a')).isEmpty());
}

void TestOrthographe::motsPersonnels()
{
    if (!DictionnairePresent())
        QSKIP("no French Hunspell dictionary installed");
    QTemporaryDir dossier;
    // The folder is made at the first word.
    const QString liste = dossier.filePath(QStringLiteral("carrix/dictionnaire-personnel.txt"));
    {
        // The list's folder does not exist yet. Adding Zorglub twice must leave it in the file
        // only once, and once added, the same word in capitals is accepted too.
        Orthographe orthographe(Orthographe::DictionnaireSysteme(), liste);
        QVERIFY(!orthographe.Correct(QStringLiteral("Zorglub")));
        orthographe.Ajouter(QStringLiteral("Zorglub"));
        orthographe.Ajouter(QStringLiteral("Zorglub"));
        orthographe.Ajouter(QStringLiteral("aréopagiste"));
        QVERIFY(orthographe.Correct(QStringLiteral("Zorglub")));
        QVERIFY(orthographe.Correct(QStringLiteral("ZORGLUB")));
    }
    QFile fichier(liste);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // The file holds one word per line, in UTF-8 and in order of addition, with the duplicate
    // written once.
    QCOMPARE(fichier.readAll(), QByteArray("Zorglub\nar\xC3\xA9opagiste\n"));
    // A new checker, as after a restart, reads the list.
    Orthographe apres(Orthographe::DictionnaireSysteme(), liste);
    QVERIFY(apres.Correct(QStringLiteral("Zorglub")));
    QVERIFY(apres.Correct(QStringLiteral("aréopagiste")));
    // Only the added word itself is accepted: Zorglubb, one letter longer, is still a fault.
    QVERIFY(!apres.Correct(QStringLiteral("Zorglubb")));
    QCOMPARE(apres.ListeIllisible(), QString());
}

void TestOrthographe::unreadablePersonalListIsReported()
{
    if (!DictionnairePresent())
        QSKIP("no French Hunspell dictionary installed");
    // A folder where the list should be: unreadable even for root.
    QTemporaryDir dossier;
    const QString liste = dossier.filePath(QStringLiteral("dictionnaire-personnel.txt"));
    // Creating a folder at the list's path makes the list exist but impossible to read as a file.
    QVERIFY(QDir().mkdir(liste));
    Orthographe orthographe(Orthographe::DictionnaireSysteme(), liste);
    const QString avis = orthographe.ListeIllisible();
    // The report starts with a fixed text and names the file, so the user can tell which list
    // failed.
    QVERIFY2(avis.startsWith(QStringLiteral("Dictionnaire personnel illisible")), qPrintable(avis));
    QVERIFY2(avis.contains(QStringLiteral("dictionnaire-personnel.txt")), qPrintable(avis));
    // The check goes on with the dictionary alone.
    QCOMPARE(orthographe.Absence(), QString());
    QVERIFY(orthographe.Correct(QStringLiteral("rivière")));
    QVERIFY(!orthographe.Correct(QStringLiteral("rivierre")));
}

void TestOrthographe::dictionnaireAbsent()
{
    QTemporaryDir dossier;
    // Both paths point into an empty temporary folder, so the dictionary file cannot be found.
    Orthographe orthographe(dossier.filePath(QStringLiteral("fr_FR.dic")),
                            dossier.filePath(QStringLiteral("perso.txt")));
    QVERIFY(orthographe.Absence().startsWith(QStringLiteral("Dictionnaire français introuvable")));
    // The notice names the hunspell-fr package, so the user knows what to install.
    QVERIFY(orthographe.Absence().contains(QStringLiteral("hunspell-fr")));
    // Nothing can be called a fault, and nothing is suggested.
    QVERIFY(orthographe.Correct(QStringLiteral("rivierre")));
    QVERIFY(orthographe.Suggestions(QStringLiteral("rivierre")).isEmpty());
    // A list that cannot be written is reported and adds nothing.
    QFile bouchon(dossier.filePath(QStringLiteral("bouchon")));
    // An ordinary file named bouchon stands where the list's folder would have to be created, so
    // the list can never be written.
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    Orthographe bloque(Orthographe::DictionnaireSysteme(), dossier.filePath(QStringLiteral("bouchon/perso.txt")));
    // When writing fails, Ajouter throws rather than keeping the word silently. The check that the
    // word was not kept needs the real dictionary, because without one Correct accepts everything.
    QVERIFY_THROWS_EXCEPTION(Exception, bloque.Ajouter(QStringLiteral("Zorglub")));
    if (DictionnairePresent())
        QVERIFY(!bloque.Correct(QStringLiteral("Zorglub")));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(TestOrthographe)
#include "tst_orthographe.moc"
