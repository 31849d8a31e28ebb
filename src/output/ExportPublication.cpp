/*
 * Turns a laid-out page into PDF, SVG or PNG bytes, or writes an ipuz file. `ExporterPublication`
 * is the entry point: it picks the format from the file name's extension, builds the
 * `PagePublication` layout once, then calls one of the three `Publication*` functions and writes
 * the bytes. An optional `AvancementExport` is shared by all steps. `Compter` reports progress on
 * it and `Arret` polls it between pages, so a stop request leaves no file behind. The ipuz path
 * skips the layout and the progress reporting.
 */
#include "ExportPublication.h"

#include "AvancementExport.h"
#include "AvertissementsExport.h"
#include "Ipuz.h"
#include "core/Echappement.h"
#include "core/Exception.h"
#include "core/Fichier.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Steps of an export: the layout, each page, the file.
void Compter(AvancementExport *avancement, int fait, const PagePublication &page)
{
    // Progress runs over pages + 2 steps. Example with 3 pages: the layout is step 1, the pages
    // are steps 2 to 4, and the written file is step 5.
    if (avancement)
        avancement->Fixer(fait, page.NombrePages() + 2);
}

bool Arret(const AvancementExport *avancement)
{
    // A null `avancement` never asks to stop.
    return avancement && avancement->ArretDemande();
}

} // namespace

FormatPublication FormatDuChemin(const QString &chemin)
{
    // The extension is the text after the last dot, lowercased, so "Grille.PNG" gives Png. A name
    // with no extension raises the error below.
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == QStringLiteral("pdf"))
        return FormatPublication::Pdf;
    if (suffixe == QStringLiteral("svg"))
        return FormatPublication::Svg;
    if (suffixe == QStringLiteral("png"))
        return FormatPublication::Png;
    if (suffixe == QStringLiteral("ipuz"))
        return FormatPublication::Ipuz;
    throw Exception(QStringLiteral("« %1 » : format inconnu, le nom doit finir par .pdf, .svg, .png ou .ipuz")
                        .arg(QFileInfo(chemin).fileName()));
}

QByteArray PublicationPdf(const PagePublication &page, const QString &titre, AvancementExport *avancement)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("Carrix"));
    // One device unit a point: the layout's own unit.
    pdf.setResolution(72);
    // The sheet is exactly the layout's size in points, with no margins, so the layout's
    // coordinates land directly on the page.
    pdf.setPageSize(QPageSize(page.TaillePoints(), QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter peintre(&pdf);
    // The stop flag is checked before each page. An interrupted PDF is still closed by `end()` but
    // lacks its later pages, and `ExporterPublication` discards it.
    for (int p = 0; p < page.NombrePages() && !Arret(avancement); ++p) {
        if (p > 0)
            pdf.newPage();
        page.Dessiner(peintre, p);
        Compter(avancement, p + 2, page);
    }
    peintre.end();
    return octets;
}

QByteArray PublicationSvg(const PagePublication &page, const QString &titre, AvancementExport *avancement)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    const QSizeF taille = page.TaillePoints();
    // All pages are stacked in one tall picture. Example: two pages of 595.3 × 841.9 points give
    // 596 × 1684.
    const QSize total(qCeil(taille.width()), qCeil(taille.height() * page.NombrePages()));
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    // The generator writes the title as given, and the drawn texts with their control characters.
    svg.setTitle(EchapperPourXml(titre));
    svg.setResolution(72);
    svg.setSize(total);
    svg.setViewBox(QRect(QPoint(0, 0), total));
    QPainter peintre(&svg);
    // The whole picture gets a white ground before any page is drawn on it.
    peintre.fillRect(QRect(QPoint(0, 0), total), Qt::white);
    for (int p = 0; p < page.NombrePages() && !Arret(avancement); ++p) {
        peintre.save();
        // Page p is shifted down by p page heights. The save/restore pair keeps each shift from
        // adding to the previous one.
        peintre.translate(0, p * taille.height());
        page.Dessiner(peintre, p);
        peintre.restore();
        Compter(avancement, p + 2, page);
    }
    peintre.end();
    return XmlSansCaracteresInterdits(octets);
}

QByteArray PublicationPng(const PagePublication &page, int resolution, AvancementExport *avancement)
{
    // The range is checked before any size is computed or memory allocated.
    if (resolution < ResolutionPngMinimum || resolution > ResolutionPngMaximum) {
        throw Exception(QStringLiteral("Résolution de %1 points par pouce refusée : elle va de %2 à %3.")
                            .arg(resolution).arg(ResolutionPngMinimum).arg(ResolutionPngMaximum));
    }
    const double echelle = resolution / 72.0;
    const QSizeF taille = page.TaillePoints();
    // The product below is computed in 64 bits. Example at 600 dpi (scale 8.333) with 595.3 ×
    // 841.9-point pages: one page is 4961 × 7016. Two pages give 4961 × 14032, about 69.6 million,
    // which is allowed. Three pages would be about 104 million and are refused.
    const qint64 largeur = qCeil(taille.width() * echelle);
    const qint64 hauteur = qCeil(taille.height() * page.NombrePages() * echelle);
    if (largeur * hauteur > PointsPngMaximum) {
        throw Exception(QStringLiteral("Image PNG refusée : %1 pages à %2 points par pouce feraient %3 × %4 points, "
                                       "plus que les %5 millions permis. Choisissez une résolution plus basse, "
                                       "moins de définitions ou le format PDF.")
                            .arg(page.NombrePages()).arg(resolution).arg(largeur).arg(hauteur)
                            .arg(PointsPngMaximum / 1'000'000));
    }
    QImage image(int(largeur), int(hauteur), QImage::Format_RGB32);
    // `QImage` is null when its pixel buffer could not be allocated.
    if (image.isNull())
        throw EOutOfMemory();
    // Type sizes in points count as units while drawing; the picture says its real resolution after.
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.scale(echelle, echelle);
        for (int p = 0; p < page.NombrePages() && !Arret(avancement); ++p) {
            peintre.save();
            peintre.translate(0, p * taille.height());
            page.Dessiner(peintre, p);
            peintre.restore();
            Compter(avancement, p + 2, page);
        }
    }
    // A stop during drawing gives empty bytes instead of an incomplete picture.
    if (Arret(avancement))
        return {};
    // Example: 150 dpi gives 5906 dots per metre, where the drawing-time 72 dpi gave 2835.
    image.setDotsPerMeterX(qRound(resolution / 0.0254));
    image.setDotsPerMeterY(qRound(resolution / 0.0254));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

QStringList AvertissementsPublication(FormatPublication format, const CasesGrille &grille, const QString &definitions,
                                      const OptionsPublication &options)
{
    // An ipuz file always carries both the clues and the solution, whatever the page options say.
    if (format == FormatPublication::Ipuz)
        return AvertissementsExport(grille, definitions, true, true);
    // A page shows clues only when they are asked for and the grid is not alone. It shows the
    // solution for any content other than the empty grid.
    return AvertissementsExport(grille, definitions, options.definitions && !options.grilleSeule,
                                options.contenu != ContenuPublication::Vide);
}

bool ExporterPublication(const QString &chemin, const CasesGrille &grille, const QString &definitions,
                         const OptionsPublication &options, int resolutionPng, AvancementExport *avancement)
{
    // An unknown extension raises its error here, before any layout or writing.
    const FormatPublication format = FormatDuChemin(chemin);
    if (format == FormatPublication::Ipuz) {
        EcrireFichier(chemin, EcrireIpuz(grille, definitions, options.titre));
        return true;
    }
    const PagePublication page(grille, definitions, options);
    Compter(avancement, 1, page);
    QByteArray octets;
    switch (format) {
    case FormatPublication::Pdf: octets = PublicationPdf(page, options.titre, avancement); break;
    case FormatPublication::Svg: octets = PublicationSvg(page, options.titre, avancement); break;
    case FormatPublication::Png: octets = PublicationPng(page, resolutionPng, avancement); break;
    case FormatPublication::Ipuz: break;
    }
    // Checked after drawing, so a stop leaves the target file untouched.
    if (Arret(avancement))
        return false;
    EcrireFichier(chemin, octets);
    // Marks the last step, the file written.
    Compter(avancement, page.NombrePages() + 2, page);
    return true;
}
