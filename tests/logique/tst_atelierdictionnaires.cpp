// The clue workbench's sources: a StarDict dictionary read through its dictzip chunks, the Littré's
// markup rendered, Hunspell's lemmas, the thesaurus, and the lookup that ties them together.
#include "atelier/ConsultationAtelier.h"
#include "atelier/DictionnaireStarDict.h"
#include "atelier/LemmesHunspell.h"
#include "atelier/RenduLittre.h"
#include "atelier/ThesaurusMythes.h"
#include "core/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <map>

#include <zlib.h>

namespace {
using Articles = std::map<QByteArray, QByteArray>; // headword → article

// Writes the bytes to the path. If the file can't be opened for writing, the running test is
// marked failed and this helper returns without writing.
void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// A dictzip file: each chunk of `tailleBloc` bytes deflated alone (a full flush after each), their
// compressed sizes in the header's "RA" field.
QByteArray Dictzip(const QByteArray &donnees, int tailleBloc)
{
    QList<QByteArray> blocs;
    // Zero-initialised, so zlib's allocator and opaque fields are null, which makes zlib use its
    // defaults.
    z_stream flux{};
    // Negative window bits give raw deflate with no zlib wrapper, because the gzip wrapper is
    // built by hand below. The one stream is kept across all chunks and ended once, after the
    // loop.
    deflateInit2(&flux, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Cuts the data into chunks of tailleBloc bytes, the last possibly shorter: 100 bytes at 16
    // give 7 chunks, the last holding 4.
    for (qsizetype debut = 0; debut < donnees.size(); debut += tailleBloc) {
        QByteArray entree = donnees.mid(debut, tailleBloc);
        // Twice the chunk plus 64 bytes leaves room for data that does not shrink, so one deflate
        // call can empty each chunk.
        QByteArray sortie(tailleBloc * 2 + 64, '\0');
        flux.next_in = reinterpret_cast<Bytef *>(entree.data());
        flux.avail_in = uInt(entree.size());
        flux.next_out = reinterpret_cast<Bytef *>(sortie.data());
        flux.avail_out = uInt(sortie.size());
        // A full flush resets the compressor's history, so each chunk can be inflated alone from
        // its own offset. Only the last chunk finishes the stream. With 100 bytes at 16, debut 80
        // gives 96 < 100 (flush) and debut 96 gives 112 ≥ 100 (finish).
        deflate(&flux, debut + tailleBloc >= donnees.size() ? Z_FINISH : Z_FULL_FLUSH);
        // Keeps only the bytes deflate produced; avail_out counts what it left unused.
        sortie.truncate(sortie.size() - flux.avail_out);
        blocs << sortie;
    }
    deflateEnd(&flux);
    // The RA field: its data length (6 bytes of version, chunk length and count, plus 2 per chunk
    // size), then those values. Seven chunks give 6 + 14 = 20.
    QByteArray ra("RA");
    // Appends a 16-bit value low byte first. Every value is cut to 16 bits, so chunk sizes and
    // counts must stay below 65536.
    const auto mot16 = [](QByteArray &a, quint16 v) { a.append(char(v & 0xff)).append(char(v >> 8)); };
    mot16(ra, quint16(6 + 2 * blocs.size()));
    mot16(ra, 1);
    mot16(ra, quint16(tailleBloc));
    mot16(ra, quint16(blocs.size()));
    for (const QByteArray &b : blocs)
        mot16(ra, quint16(b.size()));
    QByteArray fichier("\x1f\x8b\x08\x04\0\0\0\0\x02\x03", 10);
    // The extra field's length covers the "RA" id and its own length word too: 2 + 2 + 20 = 24 for
    // seven chunks.
    mot16(fichier, quint16(ra.size()));
    fichier += ra;
    for (const QByteArray &b : blocs)
        fichier += b;
    fichier += QByteArray(8, '\0'); // CRC and size: never read
    return fichier;
}

// A dictionary of those articles in `dossier`: its .ifo, its .idx in the given order, and either a
// plain .dict or a .dict.dz of small chunks, so that articles straddle them.
QString FaireDictionnaire(const QString &dossier, const QList<std::pair<QByteArray, QByteArray>> &articles,
                          bool compresse, int tailleBloc = 16)
{
    // Identical texts are stored once in donnees and share one offset, so two headwords can point
    // at the same bytes. The two RIVIERE entries of ArticlesEssai do.
    QByteArray donnees, index;
    QMap<QByteArray, quint32> positions;
    for (const auto &[titre, texte] : articles) {
        // The first headword with a given text appends it; later ones reuse the recorded offset.
        if (!positions.contains(texte)) {
            positions[texte] = quint32(donnees.size());
            donnees += texte;
        }
        // Each .idx entry is the NUL-terminated headword, then its offset and size as big-endian
        // 32-bit words. "ET" takes 3 + 8 = 11 bytes.
        index += titre + '\0';
        char nombres[8];
        qToBigEndian<quint32>(positions[texte], nombres);
        qToBigEndian<quint32>(quint32(texte.size()), nombres + 4);
        index.append(nombres, 8);
    }
    const QString base = dossier + QStringLiteral("/essai");
    // wordcount counts index entries, shared texts included. bookname is what Nom() must return,
    // and sametypesequence=g marks the articles as markup text.
    Ecrire(base + QStringLiteral(".ifo"),
           "StarDict's dict ifo file\nversion=2.4.2\nbookname=Essai\nwordcount=" + QByteArray::number(articles.size())
               + "\nsametypesequence=g\n");
    Ecrire(base + QStringLiteral(".idx"), index);
    // The default chunk of 16 bytes is shorter than most test articles, so reading them through
    // dictzip must join chunks.
    if (compresse)
        Ecrire(base + QStringLiteral(".dict.dz"), Dictzip(donnees, tailleBloc));
    else
        Ecrire(base + QStringLiteral(".dict"), donnees);
    // The .ifo path is what DictionnaireStarDict opens. The .idx and .dict or .dict.dz beside it
    // share its base name.
    return base + QStringLiteral(".ifo");
}

// In .idx order: a homonym marked ".2", the same text under an unaccented and an accented
// headword, a headword with a feminine ending after a comma, one with a bracketed pronoun, and a
// suffix next to the word it spells.
const QList<std::pair<QByteArray, QByteArray>> ArticlesEssai = {
    {"ALLER", "<i>(a-l\xc3\xa9) v. n.</i>\n<b>1\xc2\xb0</b> Marcher."},
    {"ALLER.2", "<i>s. m.</i> Le fait d'aller, un aller et retour."},
    {"RIVIERE", "<b>1\xc2\xb0</b> Cours d'eau qui se jette dans un autre."},
    {"RIVI\xc3\x88RE", "<b>1\xc2\xb0</b> Cours d'eau qui se jette dans un autre."},
    {"ACI\xc3\x89REUX, EUSE", "Qui a la nature de l'acier."},
    {"ABSTENIR (S')", "Se retenir de faire."},
    {"-ET", "Suffixe diminutif."},
    {"ET", "Conjonction."},
};

QString Installe(const QString &chemin)
{
    // Yields an empty path when the file is absent, which the tests turn into a skip rather than a
    // failure.
    return QFile::exists(chemin) ? chemin : QString();
}
} // namespace

class TestAtelierDictionnaires : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stardictFindsArticlesByGridWord_data();
    void stardictFindsArticlesByGridWord();
    void stardictRefusesBadFiles_data();
    void stardictRefusesBadFiles();
    void damagedIndexReadsNoFurtherThanTheData_data();
    void damagedIndexReadsNoFurtherThanTheData();
    void installedLittreHasKnownHeadwords();
    void littreMarkupRendersReadably_data();
    void littreMarkupRendersReadably();
    void longArticleFoldsAfterFirstSenses();
    void hunspellGivesLemmaOfInflectedForm_data();
    void hunspellGivesLemmaOfInflectedForm();
    void thesaurusGroupsSynonymsByPartOfSpeech();
    void lookupJoinsFormsLemmasAndSourcesAndNamesMissingPackages();
};

// Each case runs four ways: a plain .dict, and dictzip chunks of 16, of 7 (an article spans
// several chunks) and of 4096 (all the data in one chunk). The plain rows carry a chunk size of 0,
// which FaireDictionnaire never uses.
void TestAtelierDictionnaires::stardictFindsArticlesByGridWord_data()
{
    QTest::addColumn<bool>("compresse");
    QTest::addColumn<int>("tailleBloc");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QString>("debutPremier");

    for (const auto &[nom, compresse, bloc] :
         {std::tuple{"plain", false, 0}, std::tuple{"dictzip 16", true, 16}, std::tuple{"dictzip 7", true, 7},
          std::tuple{"dictzip 4096", true, 4096}}) {
        const QByteArray n(nom);
        // Both ALLER entries come back, in index order, for the one grid word.
        QTest::newRow(n + ": homonyms under one word")
            << compresse << bloc << "ALLER" << QStringList{"ALLER", "ALLER.2"} << "<i>(a-lé) v. n.</i>";
        // Two index entries point at the same text, yet it comes back once, under the first
        // headword.
        QTest::newRow(n + ": accented and plain headwords share one article")
            << compresse << bloc << "RIVIERE" << QStringList{"RIVIERE"} << "<b>1°</b> Cours d'eau";
        // A lower-case accented word matches the part of the headword before the comma.
        QTest::newRow(n + ": feminine ending after the comma")
            << compresse << bloc << "aciéreux" << QStringList{"ACIÉREUX, EUSE"} << "Qui a la nature";
        QTest::newRow(n + ": pronominal verb, its pronoun in brackets")
            << compresse << bloc << "ABSTENIR" << QStringList{"ABSTENIR (S')"} << "Se retenir";
        // The "-ET" entry is not returned for "ET".
        QTest::newRow(n + ": a suffix is no word") << compresse << bloc << "ET" << QStringList{"ET"} << "Conjonction.";
        // An unknown word gives no article, so debutPremier is never checked.
        QTest::newRow(n + ": unknown") << compresse << bloc << "RUISSEAU" << QStringList{} << "";
    }
}

void TestAtelierDictionnaires::stardictFindsArticlesByGridWord()
{
    QFETCH(bool, compresse);
    QFETCH(int, tailleBloc);
    QFETCH(QString, mot);
    QFETCH(QStringList, titres);
    QFETCH(QString, debutPremier);
    QTemporaryDir dossier;
    // The temporary directory lives until the end of the test, so the files stay readable during
    // every lookup.
    const DictionnaireStarDict dictionnaire(FaireDictionnaire(dossier.path(), ArticlesEssai, compresse, tailleBloc));
    QCOMPARE(dictionnaire.Nom(), QStringLiteral("Essai"));
    const QList<DictionnaireStarDict::Article> articles = dictionnaire.Articles(mot);
    QStringList lus;
    for (const auto &a : articles)
        lus << a.titre;
    QCOMPARE(lus, titres);
    // The first article's beginning is checked against debutPremier. Then every text must equal
    // one source text byte for byte.
    if (!articles.isEmpty()) {
        QVERIFY2(QString::fromUtf8(articles.first().texte).startsWith(debutPremier), articles.first().texte);
        // Read whole, whatever chunks it straddles.
        for (const auto &a : articles)
            QVERIFY(std::any_of(ArticlesEssai.begin(), ArticlesEssai.end(),
                                [&](const auto &e) { return e.second == a.texte; }));
    }
}

void TestAtelierDictionnaires::stardictRefusesBadFiles_data()
{
    // Each row gives the three files' bytes and a phrase the exception message must contain.
    QTest::addColumn<QByteArray>("ifo");
    QTest::addColumn<QByteArray>("idx");
    QTest::addColumn<QByteArray>("dz");
    QTest::addColumn<QString>("raison");

    const QByteArray ifo("StarDict's dict ifo file\nsametypesequence=g\n");
    // A valid one-entry index: "MOT" at offset 0, size 0.
    const QByteArray idx = QByteArray("MOT\0", 4) + QByteArray(8, '\0');
    // The .ifo's first line is not the StarDict description line.
    QTest::newRow("not a description") << QByteArray("bonjour\n") << idx << Dictzip("x", 16) << "pas la description";
    // sametypesequence W is not the text type g.
    QTest::newRow("binary articles") << QByteArray("StarDict's dict ifo file\nsametypesequence=W\n") << idx
                                     << Dictzip("x", 16) << "ne sont pas du texte";
    // The entry's 8 bytes of offset and size are cut after 2.
    QTest::newRow("index cut in a position") << ifo << QByteArray("MOT\0\0\0", 6) << Dictzip("x", 16) << "tronqué";
    // A gzip stream whose header carries no chunk table.
    QTest::newRow("gzip without chunk table")
        << ifo << idx << QByteArray("\x1f\x8b\x08\0\0\0\0\0\x02\x03xxxxxxxx", 18) << "dictzip";
    // Bytes that are no gzip file at all.
    QTest::newRow("not gzip") << ifo << idx << QByteArray("PK\x03\x04 zip file....") << "gzip";
    // 100 bytes at 16 make 7 chunks. Cutting 30 bytes off the end removes the 8-byte trailer and
    // part of the chunk data, so the file ends before the chunks its table lists.
    QByteArray court = Dictzip(QByteArray(100, 'a'), 16);
    court.truncate(court.size() - 30);
    QTest::newRow("shorter than its chunk table") << ifo << idx << court << "plus court";
}

void TestAtelierDictionnaires::stardictRefusesBadFiles()
{
    QFETCH(QByteArray, ifo);
    QFETCH(QByteArray, idx);
    QFETCH(QByteArray, dz);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("mauvais"));
    Ecrire(base + QStringLiteral(".ifo"), ifo);
    Ecrire(base + QStringLiteral(".idx"), idx);
    Ecrire(base + QStringLiteral(".dict.dz"), dz);
    try {
        DictionnaireStarDict dictionnaire(base + QStringLiteral(".ifo"));
        // Reached only when the constructor accepted the files instead of throwing.
        QFAIL("accepted");
    } catch (const Exception &e) {
        // The message must also name the file ("mauvais."), not only the reason.
        QVERIFY2(e.Message().contains(raison), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(QStringLiteral("mauvais.")), qPrintable(e.Message()));
    }
}

void TestAtelierDictionnaires::damagedIndexReadsNoFurtherThanTheData_data()
{
    QTest::addColumn<bool>("compresse");
    QTest::newRow("plain") << false;
    QTest::newRow("dictzip") << true;
}

void TestAtelierDictionnaires::damagedIndexReadsNoFurtherThanTheData()
{
    QFETCH(bool, compresse);
    QTemporaryDir dossier;
    // The data are "Un mot." at offset 0 and "Rien." at offset 7, 12 bytes in all. The index
    // written next replaces the valid one and keeps the .ifo's word count of 2.
    const QString ifo = FaireDictionnaire(dossier.path(), {{"MOT", "Un mot."}, {"NUL", "Rien."}}, compresse);
    // Sizes of 4 GB, and a start past the end.
    QByteArray index = QByteArray("MOT\0", 4) + QByteArray("\0\0\0\x02\xff\xff\xff\xff", 8) + QByteArray("NUL\0", 4)
        + QByteArray("\x7f\0\0\0\xff\xff\xff\xff", 8);
    Ecrire(dossier.filePath(QStringLiteral("essai.idx")), index);
    const DictionnaireStarDict dictionnaire(ifo);
    const QList<DictionnaireStarDict::Article> mot = dictionnaire.Articles(QStringLiteral("MOT"));
    QCOMPARE(mot.size(), 1);
    // MOT starts at offset 2 with a size near 4 GB. The read stops at the data's end, giving bytes
    // 2 to 11: " mot.Rien.".
    QCOMPARE(mot[0].texte, QByteArray(" mot.Rien."));
    const QList<DictionnaireStarDict::Article> nul = dictionnaire.Articles(QStringLiteral("NUL"));
    QCOMPARE(nul.size(), 1);
    // A start past the end yields an empty text, not an exception.
    QVERIFY(nul[0].texte.isEmpty());
}

void TestAtelierDictionnaires::installedLittreHasKnownHeadwords()
{
    // Uses the system's Littré path and skips when the package is absent.
    const QString ifo = Installe(ConsultationAtelier::Sources::Systeme().littre);
    if (ifo.isEmpty())
        QSKIP("stardict-xmlittre is not installed");
    const DictionnaireStarDict littre(ifo);
    QVERIFY(littre.Nombre() > 100000);
    // Grid spellings without accents (ETE, ZEBRE) must reach accented headwords. A word may have
    // several articles, so any one of them may hold the expected phrase.
    for (const auto &[mot, attendu] :
         {std::pair{"RIVIERE", "Cours d'eau"}, std::pair{"MAISON", "Bâtiment"},
          std::pair{"ETE", "La saison qui suit le printemps"}, std::pair{"ZEBRE", "robe dont le fond jaune"},
          std::pair{"ACCROUPIR", "S'asseoir sur les talons"}}) {
        const QList<DictionnaireStarDict::Article> articles = littre.Articles(QString::fromUtf8(mot));
        QVERIFY2(!articles.isEmpty(), mot);
        QVERIFY2(
            std::any_of(articles.begin(), articles.end(),
                        [&](const auto &a) { return QString::fromUtf8(a.texte).contains(QString::fromUtf8(attendu)); }),
            mot);
    }
    // The last headword of the index.
    QVERIFY(!littre.Articles(QStringLiteral("ÔTER")).isEmpty());
}

void TestAtelierDictionnaires::littreMarkupRendersReadably_data()
{
    QTest::addColumn<QByteArray>("article");
    QTest::addColumn<QStringList>("attendus");

    // The headword opens a paragraph in bold. Each newline becomes <br>, so a blank line gives
    // two.
    QTest::newRow("pronunciation, part of speech, numbered sense")
        << QByteArray("<i><small>(ri-vi\xc3\xa8-r') s. f.</small></i>\n\n<b>1\xc2\xb0</b> Cours d'eau.")
        << QStringList{"<p><b>RIVIÈRE</b><br>",
                       "<i><small>(ri-viè-r') s. f.</small></i><br><br><b>1°</b> Cours d'eau."};
    // Each of the three foreground colours maps to its own style: italics for the quotation, small
    // capitals for the author, grey text for the work.
    QTest::newRow("quotation in italics, author in small capitals")
        << QByteArray("<span foreground=\"#0000CD\">Les rivi\xc3\xa8res sont des chemins qui marchent</span>, "
                      "<span foreground=\"#B22222\">PASC.</span>, <span foreground=\"#556B2F\">Pens.</span>.")
        << QStringList{"<i>Les rivières sont des chemins qui marchent</i>", "font-variant:small-caps\">PASC.</span>",
                       "color:#555555\">Pens.</span>"};
    // Unknown tags are dropped with their text kept. An existing &amp; stays as it is, a lone & is
    // escaped, and <tt> passes through.
    QTest::newRow("unknown tags dropped, their text kept, stray ampersand escaped")
        << QByteArray("<blink>A &amp; B & C</blink> <tt>x</tt>") << QStringList{"A &amp; B &amp; C <tt>x</tt>"};
    // Tags still open at the end are closed in reverse order before the paragraph ends.
    QTest::newRow("unclosed tags closed") << QByteArray("<b><i>mot") << QStringList{"<b><i>mot</i></b></p>"};
}

void TestAtelierDictionnaires::littreMarkupRendersReadably()
{
    QFETCH(QByteArray, article);
    QFETCH(QStringList, attendus);
    // A limit of 0 folds nothing, so sensCaches must stay 0.
    const RenduLittre rendu = RenduLittre::Rendre(QStringLiteral("RIVIÈRE"), article, 0);
    for (const QString &attendu : attendus)
        QVERIFY2(rendu.html.contains(attendu), qPrintable(rendu.html));
    QCOMPARE(rendu.sensCaches, 0);
}

void TestAtelierDictionnaires::longArticleFoldsAfterFirstSenses()
{
    // A summary of the senses in small print, then the senses themselves.
    const QByteArray article
        = "<i>v. n.</i>\n<small>\n<b>1\xc2\xb0</b> Marcher.\n<b>2\xc2\xb0</b> Se diriger.</small>\n\n"
          "<b>1\xc2\xb0</b> Aller <i>\xc3\xa0 pied</i>.\n<b>2\xc2\xb0</b> Aller vers.\n"
          "<b>3\xc2\xb0</b> <span foreground=\"#0000CD\">Aller loin</span>.\n<b>4\xc2\xb0</b> Durer.";
    // The numbered items inside the small-print summary are not counted as senses. Of the six
    // numbered marks only the four after it count, so a limit of 2 keeps 1° and 2°, hides 3° and
    // 4°, and closes the paragraph right after sense 2.
    const RenduLittre plie = RenduLittre::Rendre(QStringLiteral("ALLER"), article, 2);
    QCOMPARE(plie.sensCaches, 2);
    QVERIFY2(plie.html.contains(QStringLiteral("Se diriger")), qPrintable(plie.html));
    QVERIFY2(plie.html.contains(QStringLiteral("Aller vers")), qPrintable(plie.html));
    QVERIFY2(!plie.html.contains(QStringLiteral("Aller loin")), qPrintable(plie.html));
    QVERIFY2(plie.html.endsWith(QStringLiteral("Aller vers.</p>")), qPrintable(plie.html));
    const RenduLittre entier = RenduLittre::Rendre(QStringLiteral("ALLER"), article, 0);
    QCOMPARE(entier.sensCaches, 0);
    // Unfolded, the coloured quotation becomes italics and each newline a <br>, down to the last
    // sense.
    QVERIFY(entier.html.contains(QStringLiteral("<i>Aller loin</i>.<br><b>4°</b> Durer.")));
}

void TestAtelierDictionnaires::hunspellGivesLemmaOfInflectedForm_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("lemme");
    // Each row is an inflected form and a lemma it must yield. The unknown word must yield none.
    QTest::newRow("verb, imperfect") << "allait"
                                     << "aller";
    QTest::newRow("irregular plural") << "chevaux"
                                      << "cheval";
    QTest::newRow("feminine adjective") << "heureuse"
                                        << "heureux";
    QTest::newRow("unknown word") << "xqzw"
                                  << "";
}

void TestAtelierDictionnaires::hunspellGivesLemmaOfInflectedForm()
{
    QFETCH(QString, forme);
    QFETCH(QString, lemme);
    const QString dic = Installe(ConsultationAtelier::Sources::Systeme().hunspell);
    if (dic.isEmpty())
        QSKIP("the French Hunspell dictionary is not installed");
    const LemmesHunspell lemmes(dic);
    const QStringList trouves = lemmes.Lemmes(forme);
    // Hunspell may give several lemmas, so the expected one need only be among them.
    if (lemme.isEmpty())
        QVERIFY2(trouves.isEmpty(), qPrintable(trouves.join(u' ')));
    else
        QVERIFY2(trouves.contains(lemme), qPrintable(trouves.join(u' ')));
    // The form itself is never reported as its own lemma.
    QVERIFY(!trouves.contains(forme));
}

void TestAtelierDictionnaires::thesaurusGroupsSynonymsByPartOfSpeech()
{
    QTemporaryDir dossier;
    // Two meanings of one part of speech are merged; the word itself is no synonym of itself.
    const QByteArray dat
        = "UTF-8\nfleuve|1\n(Nom)|rivi\xc3\xa8re|cours d'eau\n"
          "rivi\xc3\xa8re|3\n(Nom)|affluent|ruisseau\n(Adjectif)|riverain\n(Nom)|ruisseau|rivi\xc3\xa8re|torrent\n";
    // The .idx gives each word's byte offset in the .dat, taken from the text itself so the
    // entries point at their "word|" lines.
    const qsizetype fleuve = dat.indexOf("fleuve|"), riviere = dat.indexOf("rivi\xc3\xa8re|3");
    Ecrire(dossier.filePath(QStringLiteral("th.dat")), dat);
    Ecrire(dossier.filePath(QStringLiteral("th.idx")),
           "UTF-8\n2\nfleuve|" + QByteArray::number(fleuve) + "\nrivi\xc3\xa8re|" + QByteArray::number(riviere) + "\n");
    const ThesaurusMythes thesaurus(dossier.filePath(QStringLiteral("th.idx")));
    const QList<ThesaurusMythes::Groupe> groupes = thesaurus.Synonymes(QStringLiteral("rivière"));
    QCOMPARE(groupes.size(), 2);
    QCOMPARE(groupes[0].nature, QStringLiteral("Nom"));
    // The two Nom meanings merge in order of first appearance. The repeated ruisseau and the word
    // itself are left out.
    QCOMPARE(groupes[0].synonymes, (QStringList{"affluent", "ruisseau", "torrent"}));
    QCOMPARE(groupes[1].nature, QStringLiteral("Adjectif"));
    QCOMPARE(groupes[1].synonymes, QStringList{"riverain"});
    // A word absent from the .idx gives no group.
    QVERIFY(thesaurus.Synonymes(QStringLiteral("océan")).isEmpty());
    // Found as the grid writes them.
    QCOMPARE(thesaurus.Entrees("RIVIERE"), QStringList{"rivière"});
    // An unknown grid word gives no entry.
    QCOMPARE(thesaurus.Entrees("OCEAN"), QStringList{});

    const QString idx = Installe(ConsultationAtelier::Sources::Systeme().thesaurus);
    if (idx.isEmpty())
        QSKIP("mythes-fr is not installed");
    const QList<ThesaurusMythes::Groupe> installe = ThesaurusMythes(idx).Synonymes(QStringLiteral("rivière"));
    QVERIFY(!installe.isEmpty());
    QCOMPARE(installe[0].nature, QStringLiteral("Nom"));
    QVERIFY(installe[0].synonymes.contains(QStringLiteral("fleuve")));
    // A grid word without spaces or accents must find a two-word entry.
    QVERIFY(ThesaurusMythes(idx).Entrees("DECOTE").contains(QStringLiteral("de côté")));
}

void TestAtelierDictionnaires::lookupJoinsFormsLemmasAndSourcesAndNamesMissingPackages()
{
    QTemporaryDir dossier;
    ConsultationAtelier::Sources sources;
    // The Littré is built as dictzip, with the same text under an unaccented and an accented ETRE
    // headword.
    sources.littre = FaireDictionnaire(
        dossier.path(), {{"ALLER", "Marcher."}, {"\xc3\x8aTRE", "Exister."}, {"ETRE", "Exister."}}, true);
    sources.formes = dossier.filePath(QStringLiteral("formes.txt"));
    // Each formes.txt line maps a grid word, before the tab, to its written form.
    Ecrire(sources.formes, "ALLAIT\tallait\nETRE\t\xc3\xaatre\n");
    sources.hunspell = ConsultationAtelier::Sources::Systeme().hunspell;
    // The thesaurus path points at a file never written, so that source is missing.
    sources.thesaurus = dossier.filePath(QStringLiteral("absent.idx"));
    ConsultationAtelier consultation(sources);

    const ConsultationAtelier::Resultat etre = consultation.Consulter("ETRE");
    QCOMPARE(etre.formes, QStringList{"être"});
    // The two headwords sharing one text give one article. Its lemma is empty because it was found
    // through the written form, not through a lemma.
    QCOMPARE(etre.articles.size(), 1);
    QCOMPARE(etre.articles[0].texte, QByteArray("Exister."));
    QCOMPARE(etre.articles[0].lemme, QString());
    QVERIFY(etre.synonymes.isEmpty());
    // The missing thesaurus is named with its package; the Littré still answered.
    QVERIFY(std::any_of(etre.absents.begin(), etre.absents.end(), [](const QString &a) {
        return a.contains(QStringLiteral("mythes-fr")) && a.contains(QStringLiteral("absent"));
    }));

    // From here on the lookup needs Hunspell, so the test skips without it.
    if (!QFile::exists(sources.hunspell))
        QSKIP("the French Hunspell dictionary is not installed");
    // ALLAIT gives the form allait, Hunspell turns it into the lemma aller, and that lemma finds
    // the ALLER article, which records the lemma that led to it.
    const ConsultationAtelier::Resultat allait = consultation.Consulter("ALLAIT");
    QCOMPARE(allait.lemmes, QStringList{"aller"});
    QCOMPARE(allait.articles.size(), 1);
    QCOMPARE(allait.articles[0].titre, QStringLiteral("ALLER"));
    QCOMPARE(allait.articles[0].lemme, QStringLiteral("aller"));
    QVERIFY(consultation.Memoire() > 0);
}

QTEST_GUILESS_MAIN(TestAtelierDictionnaires)
#include "tst_atelierdictionnaires.moc"
