/*
 * Runs the built carrix-remplir binary as a child process, always in the temporary folder
 * m_dossier, on grid files that Grille writes there, and checks its standard output, error output
 * and exit code. initTestCase must run first: it writes the lists folders that slots name with
 * --listes (Bds, the default, plus dures, notes and carres) and two score files. Fichier builds
 * the grid format for inputs and for expected outputs alike, so a filled grid is compared byte for
 * byte with Fichier(letters, columns, rows). The slots expect code 0 for a fill, 2 for a bad
 * argument or file, and 4 when no fill is found.
 */
#include "Processus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// Runs the built fill tool as a process on grid files and a small lists folder, and reads what it
// writes and the code it ends with.
class TestCarrixRemplir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void remplit_data();
    void remplit();
    void versSortie();
    void notes_data();
    void notes();
    void propositions();
    void nonRempli_data();
    void nonRempli();
    void mauvaiseEntree_data();
    void mauvaiseEntree();
    void pasUneGrille_data();
    void pasUneGrille();
    void noircir_data();
    void noircir();
    void noircirPropositions();

private:
    // Unlike ResultatProcessus, erreurs is decoded from UTF-8 so accented messages compare as
    // QString; code is -1 when Executer gives a negative one, with its raison in erreurs.
    struct Resultat
    {
        int code = -1;
        QByteArray sortie;
        QString erreurs;
    };
    Resultat Lancer(const QStringList &arguments) const;
    QString Grille(const QByteArray &octets);
    static bool Ecrire(const QString &chemin, const QByteArray &octets);

    // Working folder of every run, holding the lists folders, the grids and the outputs; relative
    // paths such as notes or absente.txt resolve in it.
    QTemporaryDir m_dossier;
    // Number of grid files written so far; Grille numbers each new file from it.
    int m_grilles = 0;
};

namespace {

// initTestCase stops the test case when this is not an executable file.
const QString Programme = QStringLiteral(CARRIX_REMPLIR);

// A Carrix grid file: the cells of line 1 in Windows-1252 (0xDB the black cell), then the counts
// of the grid control, label column and row included.
QByteArray Fichier(const QByteArray &cases, int colonnes, int lignes)
{
    // E.g. Fichier("   ", 3, 1) gives three spaces, CR LF, 4, CR LF, 2, with no line end after the
    // last count; the cells are expected to be columns × rows long, 12 for a 4 × 3 grid.
    return cases + "\r\n" + QByteArray::number(colonnes + 1) + "\r\n" + QByteArray::number(lignes + 1);
}

} // namespace

TestCarrixRemplir::Resultat TestCarrixRemplir::Lancer(const QStringList &arguments) const
{
    // The braces fill Executer's options in declaration order, the arguments then the working
    // folder, the same fields the other test names with designated initializers.
    const ResultatProcessus r = Executer({QStringList{Programme} + arguments, m_dossier.path()});
    // A negative code gives -1, no output and the raison text as the error output.
    if (r.code < 0)
        return {-1, {}, r.raison};
    return {r.code, r.sortie, QString::fromUtf8(r.erreurs)};
}

bool TestCarrixRemplir::Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    // True only when the open succeeds and every byte is written.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

QString TestCarrixRemplir::Grille(const QByteArray &octets)
{
    // Prefix increment numbers the files grille1.txt, grille2.txt…, so each grid gets a new file
    // and no run reads a grid another row wrote.
    const QString chemin = m_dossier.filePath(QStringLiteral("grille%1.txt").arg(++m_grilles));
    // qFatal aborts the whole run; QVERIFY cannot be used here since it returns from the function,
    // and this one returns a QString.
    if (!Ecrire(chemin, octets))
        qFatal("cannot write %s", qPrintable(chemin));
    return chemin;
}

void TestCarrixRemplir::initTestCase()
{
    QVERIFY2(QFileInfo(Programme).isExecutable(), qPrintable(Programme + " n'est pas construit"));
    QVERIFY(m_dossier.isValid());
    // "Bds" in the working folder is the default lists folder; "dures" holds only random words of
    // nine letters, on which a 9 × 9 grid keeps a search busy far beyond its time limit.
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("Bds")));
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("dures")));
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("notes")));
    // The across and down words of the remplit_data grids: ABRI, CAPE, ORNE across with ACO, BAR,
    // RPN, IEE down for 4 × 3, and AS, NU across with AN, SU down for 4 × 2; the rest are more
    // words of the same lengths.
    const QList<QByteArray> mots = QByteArray("ABRI CAPE ORNE ACO BAR RPN IEE ABUS CARE ORAL OCRE ACE BAL RPE IEN "
                                              "AS NU AN SU").split(' ');
    // Seed 7 gives the same random words on every run, so the dures search is the same each time.
    std::mt19937 hasard(7);
    for (int longueur = 2; longueur <= 15; ++longueur) {
        QByteArray liste, dure;
        for (const QByteArray &mot : mots)
            if (mot.size() == longueur)
                liste += mot + "\r\n";
        // Only the nine-letter file of dures gets words: 4000 of them, each letter A to Z drawn
        // from hasard() % 26.
        for (int n = 0; longueur == 9 && n < 4000; ++n) {
            for (int i = 0; i < 9; ++i)
                dure += char('A' + hasard() % 26);
            dure += "\r\n";
        }
        // Every length 2 to 15 gets a file in each folder, empty where no word has that length.
        QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("Bds/%1.bd").arg(longueur)), liste));
        QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("dures/%1.bd").arg(longueur)), dure));
        // notes holds only these three words, all of length 3.
        QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("notes/%1.bd").arg(longueur)),
                       longueur == 3 ? "RAT\r\nZUT\r\nBON\r\n" : ""));
    }
    // Three words of three letters, scored well over the default floor, at it and under it.
    QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("notes/notes.txt")), "RAT;60\nZUT;20\nBON;80\n"));
    QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("mes-mots-faux.txt")), "BON;10\nRAT;cent\n"));
    // Two 3 × 3 word squares, each also read down, and no shorter word: four grids with no black cell.
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("carres")));
    // carres/3.bd holds the rows and columns of two squares: ABC, DEF, GHI read down as ADG, BEH,
    // CFI, and JKL, MNO, PQR read down as JMP, KNQ, LOR.
    for (int longueur = 2; longueur <= 15; ++longueur)
        QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("carres/%1.bd").arg(longueur)),
                       longueur == 3
                           ? "ABC\r\nDEF\r\nGHI\r\nADG\r\nBEH\r\nCFI\r\nJKL\r\nMNO\r\nPQR\r\nJMP\r\nKNQ\r\nLOR\r\n"
                           : ""));
    // The six words of the first square score 80 and those of the second 60, which ranks the
    // proposals in noircirPropositions.
    QVERIFY(Ecrire(m_dossier.filePath(QStringLiteral("carres/notes.txt")),
                   "ABC;80\nDEF;80\nGHI;80\nADG;80\nBEH;80\nCFI;80\nJKL;60\nMNO;60\nPQR;60\nJMP;60\nKNQ;60\nLOR;60\n"));
}

void TestCarrixRemplir::remplit_data()
{
    QTest::addColumn<QByteArray>("grille");
    QTest::addColumn<QByteArray>("attendu");

    // Rows ABRI, CAPE, ORNE; the columns read ACO, BAR, RPN, IEE, all in Bds/3.bd.
    QTest::newRow("grille vide, une seule solution")
        << Fichier("            ", 4, 3) << Fichier("ABRICAPEORNE", 4, 3);
    // The lower-case a typed at row 2, column 2 comes back lower-case, while every cell the tool
    // fills is in capitals.
    QTest::newRow("lettres tapées gardées telles quelles")
        << Fichier("     a      ", 4, 3) << Fichier("ABRICaPEORNE", 4, 3);
    // The lone cell beside the black ones is in no word and stays a space.
    QTest::newRow("cases noires, case seule")
        << Fichier(" S\xDB   \xDB\xDB", 4, 2) << Fichier("AS\xDB NU\xDB\xDB", 4, 2);
}

void TestCarrixRemplir::remplit()
{
    QFETCH(QByteArray, grille);
    QFETCH(QByteArray, attendu);
    // --graine 3 fixes the seed so the fill is repeatable; with no --listes the tool reads Bds in
    // the working folder.
    const Resultat r = Lancer({QStringLiteral("--graine"), QStringLiteral("3"), Grille(grille)});
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.code, 0);
    // The whole grid file, counts included, goes to the standard output.
    QCOMPARE(r.sortie, attendu);
}

// With SORTIE the grid goes to that file, and nothing to the standard output.
void TestCarrixRemplir::versSortie()
{
    const QString sortie = m_dossier.filePath(QStringLiteral("remplie.txt"));
    // --listes takes an absolute path here, to the same Bds as the default.
    const Resultat r = Lancer({QStringLiteral("--listes"), m_dossier.filePath(QStringLiteral("Bds")),
                               Grille(Fichier("            ", 4, 3)), sortie});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QByteArray());
    QFile fichier(sortie);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.readAll(), Fichier("ABRICAPEORNE", 4, 3));
}

void TestCarrixRemplir::notes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("mesMots"); // the file given to --mes-mots; empty: none
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<QString>("rapport"); // the report on the error output; empty: none asked

    // In a 3 × 1 grid the only word is the row; each column is one cell and no word, so the choice
    // among RAT 60, ZUT 20 and BON 80 is by score alone.
    QTest::newRow("meilleure note d'abord") << QStringList() << QByteArray() << QByteArray("BON") << QString();
    // A score of 0 in the setter's file bans BON, leaving RAT, the next best.
    QTest::newRow("mot banni par mes mots") << QStringList() << QByteArray("BON;0\n") << QByteArray("RAT") << QString();
    QTest::newRow("mot ajouté par mes mots, replié en capitales")
        << QStringList() << QByteArray("aïl;95\r\n") << QByteArray("AIL") << QString();
    // 90 overrides the list's 20 for ZUT and beats BON's 80.
    QTest::newRow("note de mes mots au-dessus de la liste")
        << QStringList() << QByteArray("ZUT;90\n") << QByteArray("ZUT") << QString();
    QTest::newRow("rapport") << QStringList{QStringLiteral("--rapport")} << QByteArray() << QByteArray("BON")
                             << QStringLiteral("Qualité : 1 mot, note moyenne 80, médiane 80, la plus basse 80\n"
                                               "Sous la note minimale (50) : aucun\n"
                                               "Noms propres : 0 ; abréviations : 0\n"
                                               "Les plus faibles : BON 80 (A 1-3)\n"
                                               "Grille : 3 × 1, 0 case noire (0,0 %), 1 mot\n"
                                               "Mots par longueur : 1 de 3\n"
                                               "Lettres : 3 placées, 0 à placer\n"
                                               "Cases seules : 3 ; régions blanches : 1\n"
                                               "Mots répétés : aucun\n"
                                               "Notes : 1 mot noté, moyenne 80,0, la plus basse 80, 0 sous la note "
                                               "minimale (50)\n");
    // With the floor at 90 no word reaches it; the fill still uses BON, and the report names it
    // under the floor.
    QTest::newRow("aucun mot au plancher : le mot placé est nommé")
        << QStringList{QStringLiteral("--note-min"), QStringLiteral("90"), QStringLiteral("--rapport")} << QByteArray()
        << QByteArray("BON")
        << QStringLiteral("Qualité : 1 mot, note moyenne 80, médiane 80, la plus basse 80\n"
                          "Sous la note minimale (90) : 1 — BON 80 (A 1-3)\n"
                          "Noms propres : 0 ; abréviations : 0\n"
                          "Les plus faibles : BON 80 (A 1-3)\n"
                          "Grille : 3 × 1, 0 case noire (0,0 %), 1 mot\n"
                          "Mots par longueur : 1 de 3\n"
                          "Lettres : 3 placées, 0 à placer\n"
                          "Cases seules : 3 ; régions blanches : 1\n"
                          "Mots répétés : aucun\n"
                          "Notes : 1 mot noté, moyenne 80,0, la plus basse 80, 1 sous la note minimale (90)\n");
}

// The words' scores from the lists folder, the setter's own file over them, and the report.
void TestCarrixRemplir::notes()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, mesMots);
    QFETCH(QByteArray, attendu);
    QFETCH(QString, rapport);
    // The setter's file is rewritten at the same path only for rows that give one, and passed only
    // then.
    if (!mesMots.isEmpty()) {
        const QString chemin = m_dossier.filePath(QStringLiteral("mes-mots.txt"));
        QVERIFY(Ecrire(chemin, mesMots));
        options << QStringLiteral("--mes-mots") << chemin;
    }
    // Three seeds must give the same word and the same report: the choice may not depend on the
    // seed.
    for (quint64 graine : {1, 2, 3}) {
        const Resultat r = Lancer(options
                                  + QStringList{QStringLiteral("--graine"), QString::number(graine),
                                                QStringLiteral("--listes"), QStringLiteral("notes"),
                                                Grille(Fichier("   ", 3, 1))});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.sortie, Fichier(attendu, 3, 1));
        // rapport is empty for rows without --rapport, so the error output must then be empty as
        // well.
        QCOMPARE(r.erreurs, rapport);
    }
}

// Distinct fills, best first, to SORTIE-1, SORTIE-2…; fewer than asked when the grid has no more
// over the floor, said on the error output.
void TestCarrixRemplir::propositions()
{
    const QString sortie = m_dossier.filePath(QStringLiteral("propositions.txt"));
    // Three proposals are asked, but only BON and RAT score over the default floor of 50, so two
    // files are written.
    const Resultat r = Lancer({QStringLiteral("--listes"), QStringLiteral("notes"), QStringLiteral("--propositions"),
                               QStringLiteral("3"), Grille(Fichier("   ", 3, 1)), sortie});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QByteArray());
    QCOMPARE(r.erreurs, QStringLiteral("2 remplissages assez différents trouvés sur les 3 demandés\n"));
    const auto lire = [&](const char *nom) {
        QFile fichier(m_dossier.filePath(QString::fromLatin1(nom)));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("absent");
    };
    // Files are named from SORTIE with -1, -2… before the extension, best first: BON 80, then RAT
    // 60.
    QCOMPARE(lire("propositions-1.txt"), Fichier("BON", 3, 1));
    QCOMPARE(lire("propositions-2.txt"), Fichier("RAT", 3, 1));
    QCOMPARE(lire("propositions-3.txt"), QByteArray("absent"));
    // SORTIE itself is not written when proposals are asked.
    QVERIFY(!QFile::exists(sortie));
}

void TestCarrixRemplir::nonRempli_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("grille");
    QTest::addColumn<QString>("message");

    // XQ is not in the lists, so the one slot, A 1-2, never gets a word.
    QTest::newRow("mot tapé hors des listes") << QStringList() << Fichier("XQ", 2, 1)
        << QStringLiteral("Aucun remplissage possible avec ces listes ; l'emplacement le plus souvent sans mot : A 1-2\n");
    // A 9 × 9 empty grid on the dures lists with 0.2 s allowed must stop at the limit.
    QTest::newRow("temps maximum écoulé")
        << QStringList {QStringLiteral("--listes"), QStringLiteral("dures"), QStringLiteral("--temps-max"), QStringLiteral("0.2")}
        << Fichier(QByteArray(81, ' '), 9, 9) << QStringLiteral("Temps maximum écoulé avant de trouver un remplissage");
}

void TestCarrixRemplir::nonRempli()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, grille);
    QFETCH(QString, message);
    const QString sortie = m_dossier.filePath(QStringLiteral("jamais.txt"));
    const Resultat r = Lancer(options + QStringList {Grille(grille), sortie});
    // Code 4 means no fill; SORTIE must not be created, so no partial grid is left.
    QCOMPARE(r.code, 4);
    // Only the start is compared, so text after the message is free.
    QVERIFY2(r.erreurs.startsWith(message), qPrintable(r.erreurs));
    QCOMPARE(r.sortie, QByteArray());
    QVERIFY(!QFile::exists(sortie));
}

void TestCarrixRemplir::mauvaiseEntree_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // mauvaiseEntree replaces each @GRILLE@ argument with the path of a new valid 4 × 3 grid, so
    // each row fails only on the argument it is about.
    const QString grille = QStringLiteral("@GRILLE@");
    const QString usage = QStringLiteral(
        "Usage : carrix-remplir [--listes DOSSIER] [--graine N] [--temps-max S] [--note-min N] "
        "[--propositions N] [--rapport] [--mes-mots FICHIER] GRILLE [SORTIE]\n");
    QTest::newRow("sans argument") << QStringList() << usage;
    // Two file arguments are allowed, GRILLE and SORTIE; a third brings the usage line.
    QTest::newRow("trois fichiers") << QStringList {grille, QStringLiteral("a"), QStringLiteral("b")} << usage;
    QTest::newRow("option inconnue") << QStringList {QStringLiteral("--vite"), grille}
                                     << QStringLiteral("Option inconnue : --vite\n");
    // --graine comes last, with nothing after it for a value.
    QTest::newRow("option sans valeur") << QStringList {grille, QStringLiteral("--graine")}
                                        << QStringLiteral("L'option --graine demande une valeur\n");
    QTest::newRow("graine pas un nombre") << QStringList {QStringLiteral("--graine"), QStringLiteral("x1"), grille}
        << QStringLiteral("'x1' n'est pas une graine correcte : un entier positif est attendu\n");
    QTest::newRow("temps négatif") << QStringList {QStringLiteral("--temps-max"), QStringLiteral("-1"), grille}
        << QStringLiteral("'-1' n'est pas un temps maximum correct : un nombre de secondes positif est attendu\n");
    // Relative paths are reported joined to the working folder's path as given.
    QTest::newRow("grille absente") << QStringList {QStringLiteral("absente.txt")}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable\n")
               .arg(QDir(m_dossier.path()).filePath(QStringLiteral("absente.txt")));
    QTest::newRow("listes absentes") << QStringList {QStringLiteral("--listes"), QStringLiteral("nulle-part"), grille}
        << QStringLiteral("Dossier des listes de mots introuvable : \"%1\". Indiquez-le avec --listes DOSSIER, "
                          "par exemple --listes ~/.local/share/carrix/Bds\n")
               .arg(QDir(m_dossier.path()).filePath(QStringLiteral("nulle-part")));
    QTest::newRow("note minimale hors de 0-100")
        << QStringList{QStringLiteral("--note-min"), QStringLiteral("101"), grille}
        << QStringLiteral("'101' n'est pas une note minimale correcte : un entier de 0 à 100 est attendu\n");
    QTest::newRow("aucune proposition")
        << QStringList{QStringLiteral("--propositions"), QStringLiteral("0"), grille}
        << QStringLiteral("'0' n'est pas un nombre de propositions correct : un entier de 1 à 100 est attendu\n");
    QTest::newRow("propositions sans SORTIE")
        << QStringList{QStringLiteral("--propositions"), QStringLiteral("2"), grille}
        << QStringLiteral(
               "Avec --propositions 2, indiquez le fichier SORTIE : les grilles vont dans SORTIE-1, SORTIE-2…\n");
    QTest::newRow("mes mots absent")
        << QStringList{QStringLiteral("--mes-mots"), QStringLiteral("absent.txt"), grille}
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable\n")
               .arg(QDir(m_dossier.path()).filePath(QStringLiteral("absent.txt")));
    QTest::newRow("mes mots, ligne mal formée nommée")
        << QStringList{QStringLiteral("--mes-mots"), QStringLiteral("mes-mots-faux.txt"), grille}
        << QStringLiteral("\"mes-mots-faux.txt\", ligne 2 : ");
    // pas/de does not exist in the working folder, so the output file cannot be created.
    QTest::newRow("sortie impossible") << QStringList {grille, QStringLiteral("pas/de/dossier.txt")}
        << QStringLiteral("Impossible de créer le fichier \"%1\".")
               .arg(QDir(m_dossier.path()).filePath(QStringLiteral("pas/de/dossier.txt")));
}

void TestCarrixRemplir::mauvaiseEntree()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.replaceInStrings(QStringLiteral("@GRILLE@"), Grille(Fichier("            ", 4, 3)));
    const Resultat r = Lancer(arguments);
    // Code 2 for every row, and nothing on the standard output.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.erreurs.startsWith(message), qPrintable(r.erreurs));
    QCOMPARE(r.sortie, QByteArray());
}

void TestCarrixRemplir::pasUneGrille_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("autreGenre");   // said to be no grid file, rather than a grid of a wrong size
    QTest::newRow("clue text") << QByteArray("HORIZONTALEMENT:\r\nA. Sel\r\n\r\nVERTICALEMENT:\r\n1. Os\r\n") << true;
    // 23 bytes, counted because of the NULs: 8 for the PNG signature, 2 NULs, 9 for ESC ] 0 ; pris
    // BEL and 4 for ESC [ 2 J.
    QTest::newRow("picture with an escape sequence")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\x1B]0;pris\x07\x1B[2J", 23) << true;
    QTest::newRow("empty") << QByteArray() << true;
    // Only one count line follows the cells, where two are needed.
    QTest::newRow("one count") << QByteArray("  \r\n3") << true;
    // Fichier writes 1000 for 999 columns, one more for the label column; the message gives 999,
    // so the tool takes that column off again.
    QTest::newRow("grid too wide") << Fichier("  ", 999, 1) << false;
}

// A file of another kind is named as such, and none of its lines is echoed.
void TestCarrixRemplir::pasUneGrille()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, autreGenre);
    const QString grille = Grille(octets);
    const Resultat r = Lancer({grille});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.sortie, QByteArray());
    const QString pasGrille = QStringLiteral("\"%1\" : ce n'est pas un fichier de grille (ses deux dernières lignes "
                                             "doivent donner le nombre de colonnes et le nombre de lignes)\n").arg(grille);
    // The other kinds must give exactly this one message, so no byte of the file reaches the error
    // output; the too-wide grid is checked on its start only.
    if (autreGenre)
        QCOMPARE(r.erreurs, pasGrille);
    else
        QVERIFY2(r.erreurs.startsWith(QStringLiteral("Nombre de colonnes impossible : 999.")), qPrintable(r.erreurs));
}

void TestCarrixRemplir::noircir_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("grille");
    QTest::addColumn<QByteArray>("themes"); // the --themes file, when not empty
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    QTest::addColumn<QString>("erreurs"); // the start of the error output

    // Each row runs with --noircir and a one-second time limit.
    const QStringList noircir{QStringLiteral("--noircir"), QStringLiteral("--temps-max"), QStringLiteral("1")};
    const QByteArray vide = Fichier("            ", 4, 3);
    // The lists' one fill of an empty 4 × 3 grid has no black cell: nothing to add.
    QTest::newRow("aucune noire à ajouter")
        << noircir << vide << QByteArray() << 0 << Fichier("ABRICAPEORNE", 4, 3) << QString();
    // cape, in lower case, matches CAPE in row 2 of the fill; QUATRE has six letters, more than
    // the 4 columns and 3 rows, so it cannot be placed.
    QTest::newRow("thème placé, l'autre nommé")
        << noircir + QStringList{QStringLiteral("--symetrie"), QStringLiteral("centrale")} << vide
        << QByteArray("QUATRE\r\ncape\r\n") << 0 << Fichier("ABRICAPEORNE", 4, 3)
        << QStringLiteral("Mots non placés : QUATRE\n");
    // X fits no word: only black cells around it would do, and none is allowed.
    QTest::newRow("rien dans les limites")
        << noircir + QStringList{QStringLiteral("--noires-max"), QStringLiteral("0")} << Fichier("X           ", 4, 3)
        << QByteArray() << 4 << QByteArray()
        << QStringLiteral("Aucune grille remplie dans les limites (au plus 0 cases noires)");
    QTest::newRow("symétrie inconnue")
        << noircir + QStringList{QStringLiteral("--symetrie"), QStringLiteral("diagonale")} << vide << QByteArray() << 2
        << QByteArray()
        << QStringLiteral("'diagonale' n'est pas une symétrie : aucune, centrale, horizontale ou verticale\n");
    QTest::newRow("plafond négatif") << noircir + QStringList{QStringLiteral("--noires-max"), QStringLiteral("-3")}
                                     << vide << QByteArray() << 2 << QByteArray()
                                     << QStringLiteral("'-3' n'est pas un nombre de cases noires correct");
    // Without --noircir, --symetrie is refused with code 2.
    QTest::newRow("option sans --noircir")
        << QStringList{QStringLiteral("--symetrie"), QStringLiteral("centrale")} << vide << QByteArray() << 2
        << QByteArray() << QStringLiteral("--noires-max, --symetrie et --themes vont avec --noircir\n");
    QTest::newRow("fichier de thèmes absent")
        << noircir + QStringList{QStringLiteral("--themes"), QStringLiteral("absent.txt")} << vide << QByteArray() << 2
        << QByteArray()
        << QStringLiteral("Impossible d'ouvrir le fichier \"%1\".")
               .arg(QDir(m_dossier.path()).filePath(QStringLiteral("absent.txt")));
}

void TestCarrixRemplir::noircir()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, grille);
    QFETCH(QByteArray, themes);
    QFETCH(int, code);
    // The themes file is written and passed only for rows that give one.
    if (!themes.isEmpty()) {
        const QString chemin = m_dossier.filePath(QStringLiteral("themes.txt"));
        QVERIFY(Ecrire(chemin, themes));
        options << QStringLiteral("--themes") << chemin;
    }
    const Resultat r = Lancer(options + QStringList{Grille(grille)});
    // QTEST compares r.sortie with the row's sortie column directly.
    QTEST(r.sortie, "sortie");
    QFETCH(QString, erreurs);
    // startsWith an empty text is always true, so an empty expected start instead demands an empty
    // error output.
    QVERIFY2(r.erreurs.startsWith(erreurs) && (!erreurs.isEmpty() || r.erreurs.isEmpty()), qPrintable(r.erreurs));
    QCOMPARE(r.code, code);
}

// "Remplir et noircir" with proposals: distinct grids ranked by black cells then mean score, to
// SORTIE-1, SORTIE-2…, each with its report and statistics.
void TestCarrixRemplir::noircirPropositions()
{
    const QString sortie = m_dossier.filePath(QStringLiteral("noircies.txt"));
    // Three proposals out of the full fills the carres lists allow, with a report for each on the
    // error output.
    const Resultat r = Lancer({QStringLiteral("--noircir"), QStringLiteral("--listes"), QStringLiteral("carres"),
                               QStringLiteral("--temps-max"), QStringLiteral("1"), QStringLiteral("--propositions"),
                               QStringLiteral("3"), QStringLiteral("--rapport"), Grille(Fichier("         ", 3, 3)),
                               sortie});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QByteArray());
    const auto lire = [&](int numero) {
        QFile fichier(m_dossier.filePath(QStringLiteral("noircies-%1.txt").arg(numero)));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("absent");
    };
    const QList<QByteArray> carre80{Fichier("ABCDEFGHI", 3, 3), Fichier("ADGBEHCFI", 3, 3)};
    // The two 80 fills, one square read either way, come first in either order and must differ.
    QVERIFY(carre80.contains(lire(1)));
    QVERIFY(carre80.contains(lire(2)));
    QVERIFY(lire(1) != lire(2));
    // The third is a 60 fill, in either of its two orientations.
    QVERIFY(QList<QByteArray>({Fichier("JKLMNOPQR", 3, 3), Fichier("JMPKNQLOR", 3, 3)}).contains(lire(3)));
    // A fourth proposal was not asked, so noircies-4.txt does not exist.
    QCOMPARE(lire(4), QByteArray("absent"));
    // Each of the three reports has this grid line, so it appears exactly three times.
    QCOMPARE(r.erreurs.count(QStringLiteral("Grille : 3 × 3, 0 case noire (0,0 %), 6 mots\n")), 3);
    // Each report is headed with its number and the file written; only the integer part of the
    // third's mean, 60, is checked.
    QVERIFY2(r.erreurs.contains(QStringLiteral("Proposition 3 (%1) :\nQualité : 6 mots, note moyenne 60,")
                                    .arg(m_dossier.filePath(QStringLiteral("noircies-3.txt")))),
             qPrintable(r.erreurs));
}

QTEST_GUILESS_MAIN(TestCarrixRemplir)
#include "tst_carrixremplir.moc"
