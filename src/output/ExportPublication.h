#pragma once

#include "PagePublication.h"

#include <QByteArray>
#include <QString>

class AvancementExport;
class CasesGrille;

// The files "Exporter" writes, chosen by the name's extension.
enum class FormatPublication { Pdf, Svg, Png, Ipuz };

// Raises a French error for any other extension than .pdf, .svg, .png or .ipuz (any case).
FormatPublication FormatDuChemin(const QString &chemin);

// PNG resolutions offered, in dots per inch: a whole page at 600 dpi is already 35 million pixels.
inline constexpr int ResolutionPngMinimum = 50;
inline constexpr int ResolutionPngMaximum = 600;
// The largest PNG picture, in pixels: two A4 or Letter pages at 600 dpi, about 280 MB while drawn.
// A larger one is refused before anything is drawn.
inline constexpr qint64 PointsPngMaximum = 72'000'000;

// The page(s) as file bytes. SVG and PNG put the pages one under the other in one picture.
// With an `avancement`, each page drawn counts as a step; when a stop is asked, the drawing stops
// between two pages and the bytes are incomplete.
QByteArray PublicationPdf(const PagePublication &page, const QString &titre, AvancementExport *avancement = nullptr);
QByteArray PublicationSvg(const PagePublication &page, const QString &titre, AvancementExport *avancement = nullptr);
// Raises a French error for a resolution out of range or a picture of more than PointsPngMaximum.
QByteArray PublicationPng(const PagePublication &page, int resolution, AvancementExport *avancement = nullptr);

// The warnings before exporting in this format with these options (see AvertissementsExport):
// an ipuz file carries the clues and the solution, a page what the options put on it.
QStringList AvertissementsPublication(FormatPublication format, const CasesGrille &grille, const QString &definitions,
                                      const OptionsPublication &options);

// Lays the page out and writes it in the format the name says, through the safe save; the ipuz
// file takes the grid, the clues and the title. Raises the French errors of each step. Returns
// false, having written nothing, when the `avancement` was asked to stop.
bool ExporterPublication(const QString &chemin, const CasesGrille &grille, const QString &definitions,
                         const OptionsPublication &options, int resolutionPng = 150,
                         AvancementExport *avancement = nullptr);
