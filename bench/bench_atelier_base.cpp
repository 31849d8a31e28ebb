// The setter's clue base: a folder of 1,000 grid files and their clue files indexed, and the
// full-text search of 100,000 clues ("Chercher dans mes définitions", goal: under 50 ms), beside
// the same words looked up by a plain scan of the clues (LIKE '%mot%') on the same table.
//
// bench_atelier_base [GRILLE REMPLIE…]   (default: a 13 × 13 grid drawn here)
#include "Mesures.h"

#include "atelier/BaseDefinitions.h"
#include "atelier/IndexationDossier.h"
#include "core/Exception.h"
#include "files/FormatGrille.h"
#include "output/ModeleDefinitions.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {
// The pool contains duplicates such as "roi", which are drawn twice as often. It also holds the
// words searched at the end of main, so those searches find matches.
const QStringList Vocabulaire
    = QStringLiteral(
          "rivière fleuve affluent cours eau ville capitale pays roi reine saison chaude froide arbre fruit fleur "
          "oiseau "
          "poisson mer océan montagne col sommet note musique chant poète roman auteur pièce théâtre acte scène jeu "
          "carte "
          "dé pion tour fou cavalier roi dame mot lettre voyelle consonne article pronom verbe adverbe adjectif nom "
          "grec latin romain dieu déesse héros mythe légende conte fable ruse renard loup agneau mouton berger chien "
          "chat "
          "souris rat lapin lièvre cheval âne mulet bœuf vache taureau veau porc cochon coq poule œuf nid plume aile "
          "bec "
          "petit grand vieux jeune beau laid fort faible riche pauvre vif lent doux amer sucré salé rouge bleu vert "
          "jaune "
          "noir blanc gris rose brun sans avec pour dans sur sous entre vers chez au fil de la le les un une des du")
          .split(u' ');

// Draws 2 to 5 words with replacement, since bounded(4) gives 0 to 3.
QString Definition(QRandomGenerator &hasard)
{
    QStringList mots;
    const int n = 2 + int(hasard.bounded(4));
    for (int i = 0; i < n; ++i)
        mots << Vocabulaire[int(hasard.bounded(Vocabulaire.size()))];
    // Only the first character of the first word is upper-cased, as a clue is written.
    mots[0][0] = mots[0][0].toUpper();
    return mots.join(u' ');
}

// Each '#' of these rows is stored as the character 0xDB, and every other character as its letter.
CasesGrille GrilleParDefaut()
{
    const QStringList lignes = {"MADRE#RHODITE", "EMMARGE#REDOX", "NI#SERFS#COIT", "SERA#ULTRA#LE", "U#AIREE#ELUER",
                                "AVISE#CLAC#RI", "LES#PETA#AGIO", "IN#SOUI#CREER", "STRAS#VAGIR#I", "AI#LAPIN#SAIS",
                                "SLAM#OTITE#NE", "SERIE#ESERINE", "ERASTES#TALES"};
    CasesGrille grille(13, 13);
    for (int l = 0; l < 13; ++l)
        for (int c = 0; c < 13; ++c)
            grille.FixerCase(c + 1, l + 1, lignes[l][c] == u'#' ? QString(QChar(0xDB)) : QString(lignes[l][c]));
    return grille;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QList<CasesGrille> grilles;
    // Each argument is opened once to test it and again inside the lambda to read it; a path that
    // cannot be opened passes an empty byte array to LireOctetsGrille.
    for (const QString &chemin : application.arguments().mid(1))
        grilles << LireOctetsGrille(QFile(chemin).open(QIODevice::ReadOnly) ? [&] {
                       QFile f(chemin);
                       f.open(QIODevice::ReadOnly);
                       return f.readAll();
                   }()
                                                                              : QByteArray())
                       .grille.Cellules();
    // Without arguments, the built-in grid is used for all 1,000 files.
    if (grilles.isEmpty())
        grilles << GrilleParDefaut();

    QTemporaryDir dossier;
    // The fixed seed makes the drawn clues, and so the indexed text, the same from one run to the
    // next.
    QRandomGenerator hasard(42);

    // 1,000 grids with their clue files, in ten subfolders.
    int definitionsEcrites = 0;
    // The grids are used in turn, i % grilles.size(), and the files are spread over ten subfolders
    // by i % 10; with one grid, all 1,000 files hold the same cells.
    for (int i = 0; i < 1000; ++i) {
        const CasesGrille &grille = grilles[i % grilles.size()];
        const QList<LigneModele> lignes = LignesModele(grille, false);
        QList<QStringList> definitions;
        for (const LigneModele &l : lignes) {
            QStringList d;
            for (qsizetype m = 0; m < l.mots.size(); ++m)
                d << (hasard.bounded(5) == 0 ? QString() : Definition(hasard));
            // The empty clues are left out of the count, so definitionsEcrites can be compared
            // with what the index keeps.
            definitionsEcrites += int(d.size() - d.count(QString()));
            definitions << d;
        }
        const QString sous = dossier.filePath(QStringLiteral("annee%1").arg(i % 10));
        QDir().mkpath(sous);
        QFile g(QStringLiteral("%1/grille%2.txt").arg(sous).arg(i));
        g.open(QIODevice::WriteOnly);
        // The grid is written in the Ansi encoding, while the clue file that follows is UTF-8 with
        // the EF BB BF byte-order mark prepended.
        g.write(OctetsGrille(grille, Encodage::Ansi).octets);
        QFile d(QStringLiteral("%1/grille%2-defs.txt").arg(sous).arg(i));
        d.open(QIODevice::WriteOnly);
        d.write(ComposerDefinitions(lignes, definitions).toUtf8().prepend("\xEF\xBB\xBF"));
    }

    QTemporaryDir bases;
    // The stop flag is left false here, so nothing in this code asks the indexing to stop early.
    std::atomic<bool> arret = false;
    IndexationDossier::Bilan bilan;
    qint64 tempsIndex = 0;
    double processeurIndex = 0;
    {
        BaseDefinitions base(bases.filePath(QStringLiteral("index.sqlite")));
        // std::clock measures processor time, while Chrono measures wall time, so both numbers are
        // printed.
        const std::clock_t debut = std::clock();
        tempsIndex = bench::Chrono([&] { bilan = IndexationDossier::Indexer(dossier.path(), base, arret); });
        processeurIndex = double(std::clock() - debut) * 1000.0 / CLOCKS_PER_SEC;
    }
    std::printf("Index d'un dossier de 1000 grilles (%d fichiers) : %.0f ms (processeur %.0f ms), %d grilles, %d "
                "définitions retenues sur %d "
                "écrites\n",
                bilan.fichiers, bench::Ms(tempsIndex), processeurIndex, bilan.grilles, bilan.definitions,
                definitionsEcrites);

    // 100,000 clues, then the search.
    const QString chemin = bases.filePath(QStringLiteral("cent-mille.sqlite"));
    BaseDefinitions base(chemin);
    QList<std::pair<QString, QList<BaseDefinitions::Definition>>> fichiers;
    const QDateTime date = QDateTime::currentDateTime();
    // 2,000 files of 50 clues each make the 100,000; the words are MOT0 to MOT49 in every file.
    for (int f = 0; f < 2000; ++f) {
        const QString fichier = QStringLiteral("/grilles/grille%1.txt").arg(f);
        QList<BaseDefinitions::Definition> d;
        for (int k = 0; k < 50; ++k)
            d.append({QByteArray("MOT") + QByteArray::number(k), Definition(hasard), Sens::Horizontal, fichier, date});
        fichiers.append({fichier, d});
    }
    const std::clock_t debut = std::clock();
    const qint64 tempsRemplir = bench::Chrono([&] { base.RetenirPlusieurs(fichiers); });
    std::printf("100000 définitions écrites en une transaction : %.0f ms (processeur %.0f ms)\n",
                bench::Ms(tempsRemplir), double(std::clock() - debut) * 1000.0 / CLOCKS_PER_SEC);

    // A second, separately named connection reads the same file with plain SQL, so the scan runs
    // on the table the index search uses.
    QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
    reference.setDatabaseName(chemin);
    reference.open();
    std::printf("%-12s %10s %10s %14s %8s\n", "mot", "trouvées", "index ms", "LIKE '%…%' ms", "ratio");
    std::vector<qint64> tousIndex, tousReference;
    // The queries test an accented word and its unaccented spelling, a two-word phrase, the œ
    // ligature and the prefix "cheva".
    for (const QString &mot : {QStringLiteral("rivière"), QStringLiteral("riviere"), QStringLiteral("saison chaude"),
                               QStringLiteral("roi"), QStringLiteral("bœuf"), QStringLiteral("cheva")}) {
        qsizetype trouvees = 0;
        // The index search is timed over 15 runs and the slower scan over 5; trouvees keeps the
        // count from the last search run.
        const std::vector<qint64> index = bench::Repeter(15, [&] { trouvees = base.Chercher(mot).size(); });
        const std::vector<qint64> scan = bench::Repeter(5, [&] {
            QSqlQuery q(reference);
            q.prepare(
                QStringLiteral("SELECT mot, definition, sens, fichier, date FROM definitions WHERE definition LIKE ? "
                               "LIMIT 200"));
            // Only the first word of the query goes into the pattern: "saison chaude" becomes
            // "%saison%".
            q.addBindValue(u'%' + mot.split(u' ').first() + u'%');
            q.exec();
            // Every row is stepped through, so fetching the results is included in the scan's
            // time.
            while (q.next()) {
            }
        });
        tousIndex.insert(tousIndex.end(), index.begin(), index.end());
        tousReference.insert(tousReference.end(), scan.begin(), scan.end());
        // A ratio below 1 means the index search was faster than the scan.
        std::printf("%-12s %10lld %10.2f %14.2f %8.2f\n", qPrintable(mot), qlonglong(trouvees),
                    bench::Ms(bench::Mediane(index)), bench::Ms(bench::Mediane(scan)),
                    double(bench::Mediane(index)) / double(bench::Mediane(scan)));
    }
    // The index medians and worst cases are taken over all 90 search runs together, six words of
    // 15 runs each.
    std::printf("Recherche plein texte sur %lld définitions : médiane %.2f ms, pire %.2f ms (objectif 50 ms) ; "
                "parcours LIKE : médiane %.2f ms\n",
                qlonglong(base.Nombre()), bench::Ms(bench::Mediane(tousIndex)), bench::Ms(bench::Max(tousIndex)),
                bench::Ms(bench::Mediane(tousReference)));
    return 0;
}
