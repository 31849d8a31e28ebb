// The newspaper page in PDF, SVG and PNG, and carrix-exporter from the command line.
#include "Dessins.h"
#include "PdfTools.h"
#include "Processus.h"
#include "ReglesIpuz.h"
#include "core/CasesGrille.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "output/ExportPublication.h"
#include "output/ModeleDefinitions.h"

#include <QDir>
#include <QtMath>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Path of the command-line tool, fixed at compile time from the CARRIX_BINARY_DIR macro;
// exporterTool runs it as a separate process.
const QString Exporteur = QStringLiteral(CARRIX_BINARY_DIR "/carrix-exporter");

const QString Sel = QStringLiteral("SEL/O#U/LAC");
// Clue text for Sel: one heading per direction, labels A., C., 1. and 3., and a space before ";"
// and "?" that pdfKeepsEveryClueAsText checks after export.
const QString DefinitionsSel = QStringLiteral(
    "HORIZONTALEMENT:\nA. Condiment ; blanc\nC. Étendue d'eau douce\n\nVERTICALEMENT:\n1. Terre ferme ?\n3. Prénom romain\n");

// An open grid of `lignes` rows and 10 columns, each clue `mots` words long.
QPair<CasesGrille, QString> GrilleBavarde(int lignes, int mots)
{
    CasesGrille grille(10, lignes);
    // One LigneModele per clue line of the grid; each line's mots list sets how many clues that
    // line gets.
    const QList<LigneModele> modele = LignesModele(grille, false);
    QList<QStringList> definitions;
    // Each word slot gets `mots` copies of "définition" joined by spaces, so for mots = 2 every
    // clue reads "définition définition"; row count and clue length are the only knobs.
    for (const LigneModele &ligne : modele)
        definitions << QStringList(ligne.mots.size(), QStringList(mots, QStringLiteral("définition")).join(u' '));
    // ComposerDefinitions turns the model and the per-line lists back into clue text of the kind
    // PagePublication and ExporterPublication take.
    return {grille, ComposerDefinitions(modele, definitions)};
}

int NombreNoires(const CasesGrille &grille)
{
    int n = 0;
    // Rows and columns are counted from 1; each bool from EstNoire adds 0 or 1.
    for (int l = 1; l <= grille.Lignes(); ++l)
        for (int c = 1; c <= grille.Colonnes(); ++c)
            n += grille.EstNoire(c, l);
    return n;
}

QString Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    // A file that cannot be opened, or that takes fewer bytes than given, stops the whole test
    // program through qFatal, not just the current test.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("cannot write %s", qPrintable(chemin));
    // Returning the path lets a caller write and name the file in one expression.
    return chemin;
}

} // namespace

class TestPublication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pdfKeepsEveryClueAsText();
    void longCluesStayOnThePage_data();
    void longCluesStayOnThePage();
    void typeShrinksOnlyToKeepOnePage_data();
    void typeShrinksOnlyToKeepOnePage();
    void solutionAtFootOrOnItsOwnPage_data();
    void solutionAtFootOrOnItsOwnPage();
    void gridAloneCroppedToIt_data();
    void gridAloneCroppedToIt();
    void svgLoadsWithItsBlackCells_data();
    void svgLoadsWithItsBlackCells();
    void svgKeepsTextAsText_data();
    void svgKeepsTextAsText();
    void pngAtChosenResolution_data();
    void pngAtChosenResolution();
    void exportErrors_data();
    void exportErrors();
    void exporterTool_data();
    void exporterTool();

private:
    // Shared by every test function and data row, so files such as longue.pdf or bavarde.pdf are
    // overwritten from row to row; the folder goes when the test object does.
    QTemporaryDir m_dossier;
};

void TestPublication::pdfKeepsEveryClueAsText()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("sel.pdf"));
    OptionsPublication options;
    options.titre = QStringLiteral("Grille du jour");
    options.contenu = ContenuPublication::Solution;
    ExporterPublication(chemin, GrilleDessinee(Sel), DefinitionsSel, options);
    QCOMPARE(PdfPageCount(chemin), 1);
    // simplified() collapses line breaks and runs of spaces, so a clue wrapped over two lines
    // still matches as one phrase.
    const QString texte = PdfPageTexts(chemin).join(u'\n').simplified();
    // The expected "d’eau" has a typographic apostrophe where DefinitionsSel has a straight one,
    // so the export must turn the one into the other.
    for (const char *attendu : {"Grille du jour", "HORIZONTALEMENT", "VERTICALEMENT", "A. Condiment", "blanc",
                                   "C. Étendue d’eau douce", "1. Terre ferme", "3. Prénom romain"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
    // The thin non-breaking space stands before ";" and "?", the plain space is gone.
    QVERIFY(texte.contains(QStringLiteral("Condiment\u202F;")) || texte.contains(QStringLiteral("Condiment ;")));
    // Some space must still stand before "?": a bare "ferme?" would mean it was dropped.
    QVERIFY(!texte.contains(QStringLiteral("ferme?")));
}

void TestPublication::longCluesStayOnThePage_data()
{
    QTest::addColumn<QString>("ligne");
    // 20000 letters with no break fit no column, so the layout has to split the word itself.
    QTest::newRow("one word wider than a column") << QString(20000, u'x');
    // 4000 four-letter words wrap to more lines than one page holds.
    QTest::newRow("one line taller than a page") << QStringList(4000, QStringLiteral("xxxx")).join(u' ');
}

// Every letter of a clue line reaches a page, within the page.
void TestPublication::longCluesStayOnThePage()
{
    QFETCH(QString, ligne);
    const QString chemin = m_dossier.filePath(QStringLiteral("longue.pdf"));
    ExporterPublication(chemin, GrilleDessinee(Sel), QStringLiteral("HORIZONTALEMENT:\n") + ligne + QStringLiteral("\nFin."),
                        OptionsPublication());
    const QList<QList<PdfWord>> pages = PdfWords(chemin);
    // Both rows overflow, so at least a second page must exist.
    QVERIFY(pages.size() > 1);
    // A4 in points, about 595 by 842 with the origin at the top-left corner: the frame every word
    // box must sit inside.
    const QRectF feuille(QPointF(0, 0), QPageSize(QPageSize::A4).size(QPageSize::Point));
    qsizetype lettres = 0;
    for (const QList<PdfWord> &mots : pages) {
        for (const PdfWord &mot : mots) {
            QVERIFY2(feuille.contains(mot.box), qPrintable(mot.text.left(20)));
            // Counting letters rather than words still adds up when the long word is cut across
            // lines or pages.
            lettres += mot.text.count(u'x');
        }
    }
    // Equal counts mean no letter was clipped or dropped.
    QCOMPARE(lettres, ligne.count(u'x'));
    // The line after the long one must be the very last word, so the overflow pushed it on rather
    // than losing it.
    QCOMPARE(pages.last().last().text, QStringLiteral("Fin."));
}

void TestPublication::typeShrinksOnlyToKeepOnePage_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("mots");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("corpsMin");
    QTest::addColumn<double>("corpsMax");
    // Columns: clue lines, words per clue, pages expected, then the range allowed for the clue
    // type size in points.
    QTest::newRow("short clues: full size") << 20 << 2 << 1 << 10.0 << 10.0;
    // Eleven words a clue overflow one page at 10 points but fit it somewhere between 7.5 and 9.5.
    QTest::newRow("longer clues: smaller type, one page") << 20 << 11 << 1 << 7.5 << 9.5;
    // Shrinking would not keep them on one page: no point in smaller type.
    QTest::newRow("too many: full size, further pages") << 20 << 40 << 2 << 10.0 << 10.0;
}

void TestPublication::typeShrinksOnlyToKeepOnePage()
{
    QFETCH(int, lignes);
    QFETCH(int, mots);
    QFETCH(int, pages);
    QFETCH(double, corpsMin);
    QFETCH(double, corpsMax);
    const auto [grille, definitions] = GrilleBavarde(lignes, mots);
    const PagePublication page(grille, definitions, OptionsPublication());
    QVERIFY2(page.CorpsDefinitions() >= corpsMin && page.CorpsDefinitions() <= corpsMax,
             qPrintable(QString::number(page.CorpsDefinitions())));
    // The third row only promises at least two pages; the first two rows must give exactly one.
    QVERIFY(page.NombrePages() >= pages);
    if (pages == 1)
        QCOMPARE(page.NombrePages(), 1);

    // Every clue line reaches the PDF, whatever the page it lands on.
    const QString chemin = m_dossier.filePath(QStringLiteral("bavarde.pdf"));
    EcrireFichier(chemin, PublicationPdf(page, QString()));
    // The PDF must hold as many pages as the layout computed.
    QCOMPARE(PdfPageCount(chemin), page.NombrePages());
    const QString texte = PdfPageTexts(chemin).join(u'\n').simplified();
    // Line labels run from A: l = 1 looks for "A. définition", l = 20 for "T. définition".
    for (int l = 1; l <= lignes; ++l)
        QVERIFY2(texte.contains(QStringLiteral("%1. définition").arg(QChar(u'A' + l - 1))), qPrintable(texte.left(300)));
}

void TestPublication::solutionAtFootOrOnItsOwnPage_data()
{
    QTest::addColumn<int>("mots");
    QTest::addColumn<int>("pageSolution");
    // pageSolution is the zero-based page of the solution grid, 0 when it fits at the foot of the
    // first page.
    QTest::newRow("room at the foot") << 2 << 0;
    QTest::newRow("no room: page of its own") << 8 << 1;
}

void TestPublication::solutionAtFootOrOnItsOwnPage()
{
    QFETCH(int, mots);
    QFETCH(int, pageSolution);
    const auto [grille, definitions] = GrilleBavarde(20, mots);
    OptionsPublication options;
    options.contenu = ContenuPublication::LesDeux;
    const PagePublication page(grille, definitions, options);
    // LesDeux lays out two grids, the reader's first and the solution second.
    QCOMPARE(page.Grilles().size(), 2);
    QCOMPARE(page.Grilles()[0].solution, false);
    QCOMPARE(page.Grilles()[1].solution, true);
    QCOMPARE(page.Grilles()[1].page, pageSolution);
    // A solution on its own page adds exactly one page, hence pageSolution + 1.
    QCOMPARE(page.NombrePages(), pageSolution + 1);
    // At the foot, the solution grid must be drawn narrower than the main one.
    if (pageSolution == 0)
        QVERIFY(page.Grilles()[1].cases.width() < page.Grilles()[0].cases.width());
    // Headed, on the solution's page only.
    const QString chemin = m_dossier.filePath(QStringLiteral("les-deux.pdf"));
    EcrireFichier(chemin, PublicationPdf(page, QString()));
    const QStringList textes = PdfPageTexts(chemin);
    // The word "Solution" must appear on the solution's page and on no other.
    for (int p = 0; p < textes.size(); ++p)
        QCOMPARE(textes[p].contains(QStringLiteral("Solution")), p == pageSolution);
}

void TestPublication::gridAloneCroppedToIt_data()
{
    QTest::addColumn<int>("contenu");
    QTest::addColumn<int>("pages");
    // The enum travels as an int and is cast back with ContenuPublication(contenu).
    QTest::newRow("reader's grid") << int(ContenuPublication::Vide) << 1;
    QTest::newRow("both: the solution on a second page") << int(ContenuPublication::LesDeux) << 2;
}

// No title, no clue, no heading; every page the grid with its labels and a thin margin.
void TestPublication::gridAloneCroppedToIt()
{
    QFETCH(int, contenu);
    QFETCH(int, pages);
    OptionsPublication options;
    options.contenu = ContenuPublication(contenu);
    // A title is set on purpose: the grid-alone page must leave it out.
    options.titre = QStringLiteral("Titre");
    options.grilleSeule = true;
    const PagePublication page(GrilleDessinee(Sel), DefinitionsSel, options);
    QCOMPARE(page.NombrePages(), pages);
    // The page size in points, the same frame the PNG size is checked against below.
    const QRectF feuille(QPointF(0, 0), page.TaillePoints());
    for (const PagePublication::GrilleDessinee &g : page.Grilles()) {
        QVERIFY(feuille.contains(g.cases));
        // Each margin is smaller than the grid: page width minus grid width stays below grid
        // width, and likewise for height, so the page is cropped close to the grid.
        QVERIFY2(feuille.width() - g.cases.width() < g.cases.width() && feuille.height() - g.cases.height() < g.cases.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(feuille.width()).arg(feuille.height())));
    }
    const QString chemin = m_dossier.filePath(QStringLiteral("seule.pdf"));
    EcrireFichier(chemin, PublicationPdf(page, QString()));
    QCOMPARE(PdfPageCount(chemin), pages);
    const QStringList textes = PdfPageTexts(chemin);
    for (const QString &texte : textes) {
        for (const char *absent : {"Titre", "HORIZONTALEMENT", "Condiment", "Solution"})
            QVERIFY2(!texte.contains(QLatin1String(absent)), absent);
        // A and 3 label clues in DefinitionsSel; as grid labels they must stay on every page even
        // with the grid alone.
        QVERIFY(texte.contains(u'A') && texte.contains(u'3'));   // the labels
    }
    // The letters on the solution's page only.
    QCOMPARE(textes.last().contains(QStringLiteral("L")), pages == 2);
    QImage image;
    // At 72 dpi one pixel is one point, so pixel sizes can be compared with the page in points.
    QVERIFY(image.loadFromData(PublicationPng(page, 72), "PNG"));
    // Pages are stacked top to bottom in one picture with each side rounded up, so two pages give
    // twice the page height.
    QCOMPARE(image.size(), QSize(qCeil(feuille.width()), qCeil(feuille.height() * pages)));
}

void TestPublication::svgLoadsWithItsBlackCells_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<int>("contenu");
    QTest::newRow("reader's grid") << "SEL#/O#UN/LAC#/#ABC" << int(ContenuPublication::Vide);
    QTest::newRow("solution, all black row") << "AB/##/CD" << int(ContenuPublication::Solution);
}

void TestPublication::svgLoadsWithItsBlackCells()
{
    QFETCH(QString, dessin);
    QFETCH(int, contenu);
    const CasesGrille grille = GrilleDessinee(dessin);
    OptionsPublication options;
    options.contenu = ContenuPublication(contenu);
    // No clue text: only the grid drawing is under test.
    const PagePublication page(grille, QString(), options);
    QSvgRenderer lecteur(PublicationSvg(page, QStringLiteral("titre")));
    QVERIFY(lecteur.isValid());
    // The view box equals the page in points, which lets page coordinates be reused on the
    // rendered image.
    QCOMPARE(lecteur.viewBoxF().size(), page.TaillePoints());

    // Drawn back at 2 pixels a point: a cell is black where a point near its top-left corner is,
    // away from its letter.
    QImage image((page.TaillePoints() * 2).toSize(), QImage::Format_RGB32);
    // The white fill comes first, so any area the SVG leaves unpainted cannot read as black.
    image.fill(Qt::white);
    QPainter peintre(&image);
    lecteur.render(&peintre);
    // Ending the painter finishes the drawing before pixels are read.
    peintre.end();
    const QRectF cases = page.Grilles().first().cases;
    // Cells are square, so one side length serves both directions.
    const double cote = cases.width() / grille.Colonnes();
    int noires = 0;
    for (int l = 0; l < grille.Lignes(); ++l) {
        for (int c = 0; c < grille.Colonnes(); ++c) {
            // A fifth of a cell in from each cell's top-left corner: for c = 1, l = 0 the point
            // lies 1.2 sides right and 0.2 sides down from the grid's corner.
            const QPointF point = cases.topLeft() + QPointF((c + 0.2) * cote, (l + 0.2) * cote);
            // The point is doubled to match 2 pixels a point; a gray level under 64 out of 255
            // counts as black.
            noires += qGray(image.pixel((point * 2).toPoint())) < 64;
        }
    }
    // Exactly one black reading per black cell, no more and no fewer.
    QCOMPARE(noires, NombreNoires(grille));
}

void TestPublication::svgKeepsTextAsText_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("lu");   // the title an XML reader reads
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom & Jerry";
    QTest::newRow("script element") << "<script>alert(1)</script>" << "<script>alert(1)</script>";
    QTest::newRow("quotes") << "\"dit-il\" l'a" << "\"dit-il\" l'a";
    // The split literals stop the hex escapes from swallowing the following b. XML 1.0 allows
    // U+007F but forbids U+0001, U+001B and U+FFFF, so only those three vanish and "[2J" stays as
    // plain text.
    QTest::newRow("control characters") << "a\x01\x1B[2J\x7F\uFFFF" "b" << "a[2J\x7F" "b";
}

// Title and clues, whatever they hold, are the text of a well-formed document, never markup.
void TestPublication::svgKeepsTextAsText()
{
    QFETCH(QString, titre);
    QFETCH(QString, lu);
    // The clues mix an ampersand, an element-like tag, raw control bytes and terminal escape
    // sequences, all of which must end up as text or be dropped.
    const QString definitions = QStringLiteral(
        "HORIZONTALEMENT:\nA. Sel & <poivre>\x01\nC. \x1B]0;pris\x07Lac\n\nVERTICALEMENT:\n1. \"Sol\"\n3. \x1B[2JLu\n");
    OptionsPublication options;
    options.titre = titre;
    const QByteArray svg = PublicationSvg(PagePublication(GrilleDessinee(Sel), definitions, options), titre);

    QXmlStreamReader lecteur(svg);
    QString titreLu;
    QStringList elements;
    // Walks every token and keeps only element starts: each name goes to the list, and a title's
    // text is read out.
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements << lecteur.name().toString();
        if (lecteur.name() == u"title")
            titreLu = lecteur.readElementText();
    }
    // Ill-formed markup, such as an unescaped & or <, leaves the reader in error.
    QVERIFY2(!lecteur.hasError(), qPrintable(lecteur.errorString()));
    QCOMPARE(titreLu, lu);
    // An element named script or poivre would mean title or clue text had been taken as markup.
    QVERIFY2(!elements.contains(QStringLiteral("script")) && !elements.contains(QStringLiteral("poivre")),
             qPrintable(elements.join(u' ')));
    // Beyond being well-formed XML, the output must load in the SVG renderer.
    QVERIFY(QSvgRenderer(svg).isValid());
}

void TestPublication::pngAtChosenResolution_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("largeur");
    // The default page is about 595.28 points wide, 595 pixels at 72 dpi; at 150 dpi, 595.28 × 150
    // / 72 ≈ 1240.2 gives 1240.
    QTest::newRow("72 dpi: one pixel a point") << 72 << 595;
    QTest::newRow("150 dpi") << 150 << 1240;
}

void TestPublication::pngAtChosenResolution()
{
    QFETCH(int, resolution);
    QFETCH(int, largeur);
    const PagePublication page(GrilleDessinee(Sel), DefinitionsSel, OptionsPublication());
    QImage image;
    QVERIFY(image.loadFromData(PublicationPng(page, resolution), "PNG"));
    QCOMPARE(image.width(), largeur);
    // The PNG records its resolution in dots per metre; multiplying by 0.0254 metre per inch gives
    // dpi again, for example about 5906 × 0.0254 ≈ 150.01, which rounds to 150.
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), resolution);
}

void TestPublication::exportErrors_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("resolution");
    // Each message is matched as a prefix, so the last row checks only the start of its message.
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown extension") << "grille.doc" << 150
        << "« grille.doc » : format inconnu, le nom doit finir par .pdf, .svg, .png ou .ipuz";
    QTest::newRow("no folder") << "absent/grille.pdf" << 150 << "Impossible de créer le fichier";
    QTest::newRow("resolution too low") << "grille.png" << 10
        << "Résolution de 10 points par pouce refusée : elle va de 50 à 600.";
    // Several pages at 600 dpi: over 100 million pixels.
    QTest::newRow("picture too large") << "bavarde.png" << 600 << "Image PNG refusée : ";
}

void TestPublication::exportErrors()
{
    QFETCH(QString, nom);
    QFETCH(int, resolution);
    QFETCH(QString, message);
    const QString chemin = m_dossier.filePath(nom);
    // Built for every row but used only by the bavarde row.
    const auto [bavarde, definitionsBavardes] = GrilleBavarde(20, 80);
    // The file name picks the data: bavarde.png gets 20 lines of 80-word clues, any other name the
    // small Sel grid.
    const bool grande = nom.startsWith(QStringLiteral("bavarde"));
    try {
        ExporterPublication(chemin, grande ? bavarde : GrilleDessinee(Sel), grande ? definitionsBavardes : DefinitionsSel,
                            OptionsPublication(), resolution);
        // Reaching this line means the export succeeded, which every row forbids.
        QFAIL("exported");
    } catch (const Exception &e) {
        QVERIFY2(e.Message().startsWith(message), qPrintable(e.Message()));
    }
    // A refused export must leave no file behind, not even an empty or partial one.
    QVERIFY(!QFile::exists(chemin));
}

void TestPublication::exporterTool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<QString>("sortie");   // a file that must then exist
    // Exit codes: 0 when written, 2 for a bad command line, 1 for a file that cannot be read or
    // created.
    QTest::newRow("grid and clues to PDF") << QStringList{"sel.txt", "defs.txt", "o.pdf", "--les-deux"} << 0 << "" << "o.pdf";
    QTest::newRow("grid alone to SVG") << QStringList{"sel.txt", "o.svg", "--solution"} << 0 << "" << "o.svg";
    QTest::newRow("PNG at 100 dpi") << QStringList{"sel.txt", "defs.txt", "o.png", "--resolution", "100"} << 0 << "" << "o.png";
    QTest::newRow("ipuz") << QStringList{"sel.txt", "defs.txt", "o.ipuz"} << 0 << "" << "o.ipuz";
    QTest::newRow("grid alone, cropped") << QStringList{"sel.txt", "o.png", "--grille-seule", "--les-deux"} << 0 << ""
                                         << "o.png";
    // Warned on standard error, written all the same.
    QTest::newRow("clue still to write") << QStringList{"sel.txt", "modele.txt", "o.pdf"} << 0
        << "carrix-exporter : attention : Une définition est encore à écrire (« … »)." << "o.pdf";
    QTest::newRow("solution of a half-filled grid") << QStringList{"trous.txt", "o.svg", "--solution"} << 0
        << "carrix-exporter : attention : 2 cases de la grille sont vides : la solution sera incomplète." << "o.svg";
    // Rows with an empty output name expect nothing new to be written.
    QTest::newRow("no arguments") << QStringList{} << 2 << "Usage : carrix-exporter" << "";
    QTest::newRow("unknown format") << QStringList{"sel.txt", "o.doc"} << 2 << "format inconnu" << "";
    QTest::newRow("unknown option") << QStringList{"sel.txt", "o.pdf", "--couleur"} << 2 << "option inconnue : --couleur" << "";
    QTest::newRow("two contents") << QStringList{"sel.txt", "o.pdf", "--vide", "--solution"} << 2 << "s'excluent" << "";
    QTest::newRow("resolution not a number") << QStringList{"sel.txt", "o.png", "--resolution", "haute"} << 2
        << "'haute' n'est pas une valeur entière correcte" << "";
    QTest::newRow("resolution out of range") << QStringList{"sel.txt", "o.png", "--resolution", "5000"} << 2
        << "la résolution va de 50 à 600" << "";
    QTest::newRow("missing grid") << QStringList{"absente.txt", "o.pdf"} << 1 << "Impossible d'ouvrir le fichier" << "";
    QTest::newRow("not a grid") << QStringList{"defs.txt", "o.pdf"} << 1
        << "/defs.txt\" : ce n'est pas un fichier de grille" << "";
    QTest::newRow("missing clue file") << QStringList{"sel.txt", "absent.txt", "o.pdf"} << 1
        << "Impossible d'ouvrir le fichier" << "";
    QTest::newRow("output folder missing") << QStringList{"sel.txt", "nulle/part.pdf"} << 1
        << "Impossible de créer le fichier" << "";
}

void TestPublication::exporterTool()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, erreur);
    QFETCH(QString, sortie);
    // A fresh folder per row keeps the outputs of earlier rows from satisfying later checks.
    QTemporaryDir dossier;
    // CRLF line endings in the grid file.
    Ecrire(dossier.filePath("sel.txt"), "SELO\xDBULAC\r\n4\r\n4\r\n");
    // The clue file opens with the UTF-8 byte order mark and must still be read.
    Ecrire(dossier.filePath("defs.txt"), "\xEF\xBB\xBF" + DefinitionsSel.toUtf8());
    Ecrire(dossier.filePath("trous.txt"), "S L O\xDBULAC\r\n4\r\n4\r\n");
    // modele is a copy, so replace() changes it and not DefinitionsSel; the ellipsis marks a clue
    // still to be written, which triggers the warning row.
    QString modele = DefinitionsSel;
    Ecrire(dossier.filePath("modele.txt"),
           "\xEF\xBB\xBF" + modele.replace(QStringLiteral("Prénom romain"), QStringLiteral("…")).toUtf8());
    // The tool runs with the temporary folder as its working directory, so the bare file names in
    // the arguments resolve inside it.
    const ResultatProcessus r = Executer({QStringList{Exporteur} + arguments, dossier.path()});
    // A negative code fails the row, with r.raison as the message.
    QVERIFY2(r.code >= 0, qPrintable(r.raison));
    const QString messages = QString::fromUtf8(r.erreurs);
    // An empty expected message always passes, since every string contains the empty string.
    QVERIFY2(messages.contains(erreur), qPrintable(messages));
    QCOMPARE(r.code, code);
    if (sortie.isEmpty())
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files).size(), 4);
    else
        QVERIFY(QFileInfo(dossier.filePath(sortie)).size() > 0);
    if (sortie.endsWith(QStringLiteral(".ipuz"))) {
        QFile ipuz(dossier.filePath(sortie));
        QVERIFY(ipuz.open(QIODevice::ReadOnly));
        // ReglesIpuz must return an empty list for the written ipuz file.
        QCOMPARE(ReglesIpuz(ipuz.readAll()), QStringList());
    }
}

QTEST_MAIN(TestPublication)
#include "tst_publication.moc"
