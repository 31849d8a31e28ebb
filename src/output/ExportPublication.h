#pragma once

#include "PagePublication.h"

#include <QByteArray>
#include <QString>

class CasesGrille;

// The files "Exporter" writes, chosen by the name's extension.
enum class FormatPublication { Pdf, Svg, Png, Ipuz };

// Raises a French error for any other extension than .pdf, .svg, .png or .ipuz (any case).
FormatPublication FormatDuChemin(const QString &chemin);

// PNG resolutions offered, in dots per inch: a whole page at 600 dpi is already 35 million pixels.
inline constexpr int ResolutionPngMinimum = 50;
inline constexpr int ResolutionPngMaximum = 600;

// The page(s) as file bytes. SVG and PNG put the pages one under the other in one picture.
QByteArray PublicationPdf(const PagePublication &page, const QString &titre);
QByteArray PublicationSvg(const PagePublication &page, const QString &titre);
QByteArray PublicationPng(const PagePublication &page, int resolution);

// Lays the page out and writes it in the format the name says, through the safe save; the ipuz
// file takes the grid, the clues and the title. Raises the French errors of each step.
void ExporterPublication(const QString &chemin, const CasesGrille &grille, const QString &definitions,
                         const OptionsPublication &options, int resolutionPng = 150);
