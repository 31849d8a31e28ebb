#include "ExportPublication.h"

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

FormatPublication FormatDuChemin(const QString &chemin)
{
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

QByteArray PublicationPdf(const PagePublication &page, const QString &titre)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("Carrix"));
    // One device unit a point: the layout's own unit.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(page.TaillePoints(), QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter peintre(&pdf);
    for (int p = 0; p < page.NombrePages(); ++p) {
        if (p > 0)
            pdf.newPage();
        page.Dessiner(peintre, p);
    }
    peintre.end();
    return octets;
}

QByteArray PublicationSvg(const PagePublication &page, const QString &titre)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    const QSizeF taille = page.TaillePoints();
    const QSize total(qCeil(taille.width()), qCeil(taille.height() * page.NombrePages()));
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    // The generator writes the title as given, and the drawn texts with their control characters.
    svg.setTitle(EchapperPourXml(titre));
    svg.setResolution(72);
    svg.setSize(total);
    svg.setViewBox(QRect(QPoint(0, 0), total));
    QPainter peintre(&svg);
    peintre.fillRect(QRect(QPoint(0, 0), total), Qt::white);
    for (int p = 0; p < page.NombrePages(); ++p) {
        peintre.save();
        peintre.translate(0, p * taille.height());
        page.Dessiner(peintre, p);
        peintre.restore();
    }
    peintre.end();
    return XmlSansCaracteresInterdits(octets);
}

QByteArray PublicationPng(const PagePublication &page, int resolution)
{
    if (resolution < ResolutionPngMinimum || resolution > ResolutionPngMaximum) {
        throw Exception(QStringLiteral("Résolution de %1 points par pouce refusée : elle va de %2 à %3.")
                            .arg(resolution).arg(ResolutionPngMinimum).arg(ResolutionPngMaximum));
    }
    const double echelle = resolution / 72.0;
    const QSizeF taille = page.TaillePoints();
    QImage image(qCeil(taille.width() * echelle), qCeil(taille.height() * page.NombrePages() * echelle),
                 QImage::Format_RGB32);
    if (image.isNull())
        throw EOutOfMemory();
    // Type sizes in points count as units while drawing; the picture says its real resolution after.
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.scale(echelle, echelle);
        for (int p = 0; p < page.NombrePages(); ++p) {
            peintre.save();
            peintre.translate(0, p * taille.height());
            page.Dessiner(peintre, p);
            peintre.restore();
        }
    }
    image.setDotsPerMeterX(qRound(resolution / 0.0254));
    image.setDotsPerMeterY(qRound(resolution / 0.0254));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

void ExporterPublication(const QString &chemin, const CasesGrille &grille, const QString &definitions,
                         const OptionsPublication &options, int resolutionPng)
{
    const FormatPublication format = FormatDuChemin(chemin);
    if (format == FormatPublication::Ipuz) {
        EcrireFichier(chemin, EcrireIpuz(grille, definitions, options.titre));
        return;
    }
    const PagePublication page(grille, definitions, options);
    switch (format) {
    case FormatPublication::Pdf: EcrireFichier(chemin, PublicationPdf(page, options.titre)); break;
    case FormatPublication::Svg: EcrireFichier(chemin, PublicationSvg(page, options.titre)); break;
    case FormatPublication::Png: EcrireFichier(chemin, PublicationPng(page, resolutionPng)); break;
    case FormatPublication::Ipuz: break;
    }
}
