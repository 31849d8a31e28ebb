#pragma once

#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

// Reading what a print job wrote, through poppler's command-line tools, and pointing the
// application's printer at a PDF file.

// Standard output of a program; empty, with a warning, when it cannot run or fails.
QString ToolOutput(const QString &program, const QStringList &arguments);

// The application's printer writes the next jobs to this PDF file, at this resolution and paper size.
void UsePdfPrinter(const QString &pdfPath, int dotsPerInch = 1200,
                   const QPageSize &paper = QPageSize(QPageSize::A4));

int PdfPageCount(const QString &pdfPath);
// The text of each page, as pdftotext reads it.
QStringList PdfPageTexts(const QString &pdfPath);

struct PdfWord
{
    QString text;
    QRectF box;  // points, from the page's top-left corner
};
// The words of each page with their boxes.
QList<QList<PdfWord>> PdfWords(const QString &pdfPath);

struct PdfImage
{
    int page = 0;
    int width = 0;   // pixels
    int height = 0;
    int xPpi = 0;    // pixels per inch as placed on the page
    int yPpi = 0;
    QString encoding;  // "jpeg" for lossy compression
};
QList<PdfImage> PdfImages(const QString &pdfPath);
