// The setter's clue base: clues matched to their words from a grid's clue text, kept in SQLite
// with a full-text index, a bad base refused in French, and a folder of past grids indexed.
#include "Dessins.h"
#include "atelier/BaseDefinitions.h"
#include "atelier/DefinitionsGrille.h"
#include "atelier/IndexationDossier.h"
#include "atelier/PlaceDefinition.h"
#include "core/Ansi1252.h"
#include "core/Exception.h"
#include "files/FormatGrille.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Rows RUE and EAU, columns RIE and ENU.
const QString Grille = QStringLiteral("RUE/I#N/EAU");
// Row B and column 2 are cut by the black cell, so the template has lines for A, C, 1 and 3 only.
const QString Texte = QStringLiteral(
    "HORIZONTALEMENT:\nA. Voie de ville\nC. Liquide\nVERTICALEMENT:\n1. …\n3. Pas net\n");

// Renders each definition as "WORD H|V clue" for comparison with the expected lists.
QStringList Lignes(const QList<BaseDefinitions::Definition> &definitions)
{
    QStringList lignes;
    for (const BaseDefinitions::Definition &d : definitions)
        lignes << QStringLiteral("%1 %2 %3")
                      .arg(QString::fromLatin1(d.mot), d.sens == Sens::Horizontal ? "H" : "V", d.definition);
    return lignes;
}

void Ecrire(const QString &chemin, const QByteArray &octets)
{
    // Creates any missing folder first, as the 2024 subfolder needs.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// A fixed time, so dates compare exactly. addDays stands for later saves.
const QDateTime Date(QDate(2025, 3, 14), QTime(10, 0));
} // namespace

class TestAtelierDefinitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cluesAreMatchedToWordsOnlyWhenTextFollowsTemplate_data();
    void cluesAreMatchedToWordsOnlyWhenTextFollowsTemplate();
    void chosenClueGoesToItsWordsPlaceInTheTemplate_data();
    void chosenClueGoesToItsWordsPlaceInTheTemplate();
    void savingAGridAgainReplacesItsClues();
    void fullTextSearchFindsWordsOfClues_data();
    void fullTextSearchFindsWordsOfClues();
    void badBaseIsRefusedInFrench();
    void lockedBaseIsReportedWithoutWaitingForever();
    void folderIndexPairsGridsWithTheirClueFiles();
};

void TestAtelierDefinitions::cluesAreMatchedToWordsOnlyWhenTextFollowsTemplate_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendues");

    // Column 1's "…" is a placeholder, so RIE gets no clue. RUE, EAU and ENU do.
    QTest::newRow("template shape, placeholder and empty clue left out")
        << Grille << Texte << QStringList{"RUE H Voie de ville", "EAU H Liquide", "ENU V Pas net"};
    QTest::newRow("accented letters of the grid, Roman row labels")
        << QStringLiteral("ÉTÉ/##A") << QStringLiteral("HORIZONTALEMENT:\nI. Saison\nVERTICALEMENT:\n3. Tea\n")
        << QStringList{"ETE H Saison", "EA V Tea"};
    // Row A has an empty cell and is skipped. Column 1 is skipped for its placeholder.
    QTest::newRow("word with an empty cell left out")
        << QStringLiteral("R.E/I#N/EAU") << Texte << QStringList{"EAU H Liquide", "ENU V Pas net"};
    // Row C has no line, so the text is not the template and no clue is kept, not even the ones
    // that would fit.
    QTest::newRow("a line missing: not the template")
        << Grille << QStringLiteral("HORIZONTALEMENT:\nA. Voie de ville\nVERTICALEMENT:\n1. Rit\n3. Pas net\n")
        << QStringList{};
    // The dash on row A's line counts as a clue too many, and then nothing is kept.
    QTest::newRow("a clue too many: not the template")
        << Grille << QStringLiteral("HORIZONTALEMENT:\nA. Voie – Rue\nC. Liquide\nVERTICALEMENT:\n1. Rit\n3. Pas net\n")
        << QStringList{};
    QTest::newRow("free text") << Grille << QStringLiteral("Mes idées pour la grille : rue, eau.") << QStringList{};
}

void TestAtelierDefinitions::cluesAreMatchedToWordsOnlyWhenTextFollowsTemplate()
{
    QFETCH(QString, dessin);
    QFETCH(QString, texte);
    QFETCH(QStringList, attendues);
    const QList<BaseDefinitions::Definition> definitions = DefinitionsGrille(GrilleDessinee(dessin), texte,
                                                                             QStringLiteral("/g/grille.txt"), Date);
    QCOMPARE(Lignes(definitions), attendues);
    for (const BaseDefinitions::Definition &d : definitions) {
        QCOMPARE(d.fichier, QStringLiteral("/g/grille.txt"));
        QCOMPARE(d.date, Date);
    }
}

void TestAtelierDefinitions::chosenClueGoesToItsWordsPlaceInTheTemplate_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("sens");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("attendu"); // empty: at the editor's cursor

    // Words of "RUE/I#N/EAU": A 1-3, C 1-3, 1 1-3, 3 1-3.
    const QString modele = QStringLiteral("HORIZONTALEMENT:\nA. …\nC. …\nVERTICALEMENT:\n1. …\n3. …\n");
    QTest::newRow("placeholder replaced")
        << modele << 0 << 1 << 3 << QStringLiteral("HORIZONTALEMENT:\nA. …\nC. Liquide\nVERTICALEMENT:\n1. …\n3. …\n");
    QTest::newRow("column's placeholder")
        << modele << 1 << 3 << 1 << QStringLiteral("HORIZONTALEMENT:\nA. …\nC. …\nVERTICALEMENT:\n1. …\n3. Liquide\n");
    // A clue already written is kept, and the new one follows after a space.
    QTest::newRow("written clue kept, the new one after it")
        << Texte << 0 << 1 << 1
        << QStringLiteral("HORIZONTALEMENT:\nA. Voie de ville Liquide\nC. Liquide\nVERTICALEMENT:\n1. …\n3. Pas net\n");
    // Line endings "\r\n" survive, since the split on '\n' leaves each '\r' in place. The trailing
    // spaces of other lines are untouched.
    QTest::newRow("line without its clue: added after a dash")
        << QStringLiteral("HORIZONTALEMENT:\r\nA.\r\nC. Eau   \r\nVERTICALEMENT:\r\n1. Rit\r\n3. Net") << 0 << 1 << 1
        << QStringLiteral("HORIZONTALEMENT:\r\nA. Liquide\r\nC. Eau   \r\nVERTICALEMENT:\r\n1. Rit\r\n3. Net");
    QTest::newRow("Roman labels") << QStringLiteral("HORIZONTALEMENT:\nI. Rue\nIII. …\nVERTICALEMENT:\n1. …\n3. …") << 0
                                  << 2 << 3
                                  << QStringLiteral(
                                         "HORIZONTALEMENT:\nI. Rue\nIII. Liquide\nVERTICALEMENT:\n1. …\n3. …");
    // With no line for the word, Trouver gives nothing and the editor inserts at its cursor.
    QTest::newRow("no line for the row") << QStringLiteral("HORIZONTALEMENT:\nA. …\nVERTICALEMENT:\n1. …\n3. …\n") << 0
                                         << 1 << 3 << QString();
    QTest::newRow("free text") << QStringLiteral("Idées : eau, rue") << 0 << 1 << 3 << QString();
}

void TestAtelierDefinitions::chosenClueGoesToItsWordsPlaceInTheTemplate()
{
    QFETCH(QString, texte);
    QFETCH(int, sens);
    QFETCH(int, colonne);
    QFETCH(int, ligne);
    QFETCH(QString, attendu);
    const CasesGrille grille = GrilleDessinee(Grille);
    const std::optional<Emplacement> place = grille.EmplacementPar(colonne, ligne,
                                                                   sens == 0 ? Sens::Horizontal : Sens::Vertical);
    QVERIFY(place);
    const std::optional<PlaceDefinition> trouvee = PlaceDefinition::Trouver(grille, texte, *place,
                                                                            QStringLiteral("Liquide"));
    QCOMPARE(trouvee.has_value(), !attendu.isEmpty());
    if (!trouvee)
        return;
    // Applied as the editor applies it: line by line.
    QStringList lignes = texte.split(u'\n');
    QString &l = lignes[trouvee->ligne];
    // The result is a splice: remplaces characters from colonne on one line give way to texte.
    l.replace(trouvee->colonne, trouvee->remplaces, trouvee->texte);
    QCOMPARE(lignes.join(u'\n'), attendu);
}

void TestAtelierDefinitions::savingAGridAgainReplacesItsClues()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("sous/dossier/definitions.sqlite"));
    {
        // The path's folders do not exist yet. The base is still opened and written.
        BaseDefinitions base(chemin);
        base.Retenir("/g/a.txt", DefinitionsGrille(GrilleDessinee(Grille), Texte, "/g/a.txt", Date));
        base.Retenir("/g/b.txt", {{"RUE", "Artère", Sens::Horizontal, "/g/b.txt", Date.addDays(1)}});
        // a.txt saved again with another clue for RUE.
        base.Retenir("/g/a.txt", {{"RUE", "Passage", Sens::Horizontal, "/g/a.txt", Date.addDays(2)}});
        QCOMPARE(base.Nombre(), 2);
    }
    // Kept on disk, the latest first.
    const BaseDefinitions base(chemin);
    const QList<BaseDefinitions::Definition> rue = base.DefinitionsDe("RUE");
    QCOMPARE(Lignes(rue), (QStringList{"RUE H Passage", "RUE H Artère"}));
    QCOMPARE(rue[0].fichier, QStringLiteral("/g/a.txt"));
    QCOMPARE(rue[0].date, Date.addDays(2));
    QVERIFY(base.DefinitionsDe("EAU").isEmpty());
    // The full-text index follows the replaced clues.
    QVERIFY(base.Chercher(QStringLiteral("ville")).isEmpty());
}

void TestAtelierDefinitions::fullTextSearchFindsWordsOfClues_data()
{
    QTest::addColumn<QString>("recherche");
    QTest::addColumn<QStringList>("mots");

    // Against "Rivière suisse" (AAR), "Rivière de Caen" (ORNE) and "Saison chaude" (ETE).
    QTest::newRow("one word") << "rivière" << QStringList{"AAR", "ORNE"};
    QTest::newRow("accents and case aside") << "RIVIERE" << QStringList{"AAR", "ORNE"};
    // Every word must match, so only AAR's clue has both.
    QTest::newRow("every word") << "rivière suisse" << QStringList{"AAR"};
    QTest::newRow("start of the last word") << "riv" << QStringList{"AAR", "ORNE"};
    QTest::newRow("a word's inside is no match") << "ivière" << QStringList{};
    // Quotes, OR, NEAR and the parenthesis are read as plain words that no clue contains. The
    // query returns nothing instead of failing.
    QTest::newRow("index syntax is plain text") << "\"rivière\" OR (NEAR" << QStringList{};
    QTest::newRow("punctuation only") << "« – »" << QStringList{};
}

void TestAtelierDefinitions::fullTextSearchFindsWordsOfClues()
{
    QFETCH(QString, recherche);
    QFETCH(QStringList, mots);
    QTemporaryDir dossier;
    BaseDefinitions base(dossier.filePath(QStringLiteral("d.sqlite")));
    base.Retenir("/g/a.txt",
                 {{"AAR", "Rivière suisse", Sens::Vertical, "/g/a.txt", Date},
                  {"ORNE", "Rivière de Caen", Sens::Horizontal, "/g/a.txt", Date},
                  {"ETE", "Saison chaude", Sens::Horizontal, "/g/a.txt", Date}});
    QStringList trouves;
    for (const BaseDefinitions::Definition &d : base.Chercher(recherche))
        trouves << QString::fromLatin1(d.mot);
    // The result order is not checked here, so the list is sorted first.
    trouves.sort();
    QCOMPARE(trouves, mots);
}

void TestAtelierDefinitions::badBaseIsRefusedInFrench()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("definitions.sqlite"));
    // 8192 bytes of a repeating pattern, so a file exists at the path but holds no base the
    // constructor accepts.
    QByteArray dechets(8192, '\0');
    for (int i = 0; i < dechets.size(); ++i)
        dechets[i] = char((i * 7919) % 251);
    Ecrire(chemin, dechets);
    try {
        BaseDefinitions base(chemin);
        QFAIL("accepted");
    } catch (const Exception &e) {
        // The message names the refused file and says it is "endommagée".
        QVERIFY2(e.Message().contains(chemin), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(QStringLiteral("endommagée")), qPrintable(e.Message()));
    }
    // Left as it was: the setter may want it back.
    QFile f(chemin);
    // The refusal leaves the file's bytes as they were.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), dechets);
}

void TestAtelierDefinitions::lockedBaseIsReportedWithoutWaitingForever()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("definitions.sqlite"));
    // Built with a second argument of 200. A write blocked by another connection's lock must end
    // in an exception.
    BaseDefinitions base(chemin, 200);
    {
        QSqlDatabase autre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("autre"));
        autre.setDatabaseName(chemin);
        QVERIFY(autre.open());
        QSqlQuery verrou(autre);
        // A second connection takes an exclusive lock on the same file.
        QVERIFY(verrou.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        try {
            base.Retenir("/g/a.txt", {{"RUE", "Voie", Sens::Horizontal, "/g/a.txt", Date}});
            QFAIL("written through a lock");
        } catch (const Exception &e) {
            QVERIFY2(e.Message().contains(QStringLiteral("verrouillée")), qPrintable(e.Message()));
        }
        // The lock is released and the connection closed inside the braces. The connection objects
        // go out of scope before removeDatabase.
        QVERIFY(verrou.exec(QStringLiteral("ROLLBACK")));
        autre.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("autre"));
    // Free again: the same connection writes.
    base.Retenir("/g/a.txt", {{"RUE", "Voie", Sens::Horizontal, "/g/a.txt", Date}});
    QCOMPARE(base.Nombre(), 1);
}

void TestAtelierDefinitions::folderIndexPairsGridsWithTheirClueFiles()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    const auto grille = [](const QString &dessin) {
        // The grid in its file format, encoded as ANSI bytes.
        return OctetsGrille(GrilleDessinee(dessin), Encodage::Ansi).octets;
    };
    // Two grids of the same shape: each clue file goes with the grid whose name it shares.
    Ecrire(racine + "/juin.txt", grille(Grille));
    // Clue files in Windows-1252, as the program writes a new text.
    Ecrire(racine + "/juin-defs.txt", VersAnsi(Texte));
    Ecrire(racine + "/mai.txt", grille("RUE/I#N/ETE"));
    Ecrire(racine + "/mai-defs.txt", VersAnsi("HORIZONTALEMENT:\nA. Artère\nC. Saison\nVERTICALEMENT:\n1. Ri\n3. …\n"));
    // In a subfolder, Roman labels, UTF-16 with its mark.
    Ecrire(racine + "/2024/Mots1.txt", grille("ÉTÉ/##A"));
    // A UTF-16 little-endian byte order mark, followed by the QString's UTF-16 units as they lie
    // in memory.
    QByteArray utf16("\xff\xfe");
    const QString texteUtf16 = QStringLiteral("HORIZONTALEMENT:\r\nI. Saison\r\nVERTICALEMENT:\r\n3. Thé anglais\r\n");
    utf16.append(reinterpret_cast<const char *>(texteUtf16.utf16()), texteUtf16.size() * 2);
    Ecrire(racine + "/2024/Defs1.txt", utf16);
    // Neither, or without a partner.
    Ecrire(racine + "/notes.txt", "Idées : rivière, ruisseau.");
    Ecrire(racine + "/image.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    // A grid with no clue file sharing its name. It counts as a file but adds no definition.
    Ecrire(racine + "/seule.txt", grille("ABC/DEF"));

    QTemporaryDir ailleurs;
    BaseDefinitions base(ailleurs.filePath(QStringLiteral("definitions.sqlite")));
    std::atomic<bool> arret = false;
    QList<std::pair<int, int>> etapes;
    // The callback gets the files done and the total after each step, ending at (9, 9).
    const IndexationDossier::Bilan bilan = IndexationDossier::Indexer(racine, base, arret, [&](int fait, int total) {
        etapes.append({fait, total});
    });
    QCOMPARE(bilan.fichiers, 9);
    QCOMPARE(bilan.grilles, 3);
    // juin gives RUE, EAU and ENU. mai gives RUE, ETE and RIE, its column 3 being a placeholder.
    // Mots1 gives ETE and EA.
    QCOMPARE(bilan.definitions, 3 + 3 + 2);
    QVERIFY(!bilan.arrete);
    QCOMPARE(etapes.last(), std::pair(9, 9));
    const QList<BaseDefinitions::Definition> rue = base.DefinitionsDe("RUE");
    QCOMPARE(Lignes(rue).size(), 2);
    // Each RUE clue comes from the clue file paired with its own grid.
    for (const BaseDefinitions::Definition &d : rue)
        QCOMPARE(d.definition,
                 d.fichier.endsWith("juin.txt") ? QStringLiteral("Voie de ville") : QStringLiteral("Artère"));
    QCOMPARE(Lignes(base.DefinitionsDe("EA")), QStringList{"EA V Thé anglais"});
    // A definition records the grid's path, not its clue file's.
    QCOMPARE(base.DefinitionsDe("EA").first().fichier, QDir(racine).filePath("2024/Mots1.txt"));

    // Stopped before it starts: nothing read, nothing more written.
    arret = true;
    BaseDefinitions autre(ailleurs.filePath(QStringLiteral("autre.sqlite")));
    // The flag is already raised, so Indexer reports itself stopped and the new base stays empty.
    const IndexationDossier::Bilan arrete = IndexationDossier::Indexer(racine, autre, arret);
    QVERIFY(arrete.arrete);
    QCOMPARE(autre.Nombre(), 0);
}

QTEST_GUILESS_MAIN(TestAtelierDefinitions)
#include "tst_atelierdefinitions.moc"
