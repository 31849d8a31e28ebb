/*
 * Runs poppler's pdfinfo, pdftotext and pdfimages through Executer and parses their text into a
 * page count, page texts, word boxes and image lists. UsePdfPrinter points the application's
 * shared printer at a PDF file, so that a print test writes a file these readers then examine.
 * When a tool fails, ToolOutput is empty and so is each reader's result, except PdfPageCount,
 * which gives -1.
 */
#include "PdfTools.h"

#include "Processus.h"

#include "platform/PrintDialog.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

QString ToolOutput(const QString &program, const QStringList &arguments)
{
    // The program goes first in the arguments; the other fields keep their defaults: 60 s limit,
    // the test's folder and environment.
    const ResultatProcessus resultat = Executer({.arguments = QStringList {program} + arguments});
    // A nonzero code, or -1 when the tool did not start, crashed or ran out of time, gives empty
    // output.
    if (resultat.code != 0) {
        qWarning("%s %s failed: %s %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 qPrintable(resultat.raison), resultat.erreurs.constData());
        return {};
    }
    return QString::fromUtf8(resultat.sortie);
}

void UsePdfPrinter(const QString &pdfPath, int dotsPerInch, const QPageSize &paper)
{
    // Printer() returns a reference, so these settings stay on the shared printer for later jobs.
    QPrinter &printer = Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setResolution(dotsPerInch);
    printer.setPageSize(paper);
    printer.setPageOrientation(QPageLayout::Portrait);
}

int PdfPageCount(const QString &pdfPath)
{
    // MultilineOption lets ^ and $ match at each line, so a line "Pages:          3" gives 3.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(ToolOutput(QStringLiteral("pdfinfo"), {pdfPath}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList PdfPageTexts(const QString &pdfPath)
{
    QStringList pages = ToolOutput(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")}).split(u'\f');
    // pdftotext ends every page with a form feed, the last one included.
    if (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

QList<QList<PdfWord>> PdfWords(const QString &pdfPath)
{
    const QString html = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QList<PdfWord>> pages;
    // The text before the first "<page " is the document header, which mid(1) drops; each
    // remaining piece is one page.
    for (const QString &page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        QList<PdfWord> words;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // xMin="10" yMin="20" xMax="40" yMax="32" give a 30 by 12 box whose top-left corner is
            // at (10, 20).
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.append({m.captured(5), QRectF(topLeft, bottomRight)});
        }
        pages.append(words);
    }
    return pages;
}

QList<PdfImage> PdfImages(const QString &pdfPath)
{
    QList<PdfImage> images;
    const QStringList lines = ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath}).split(u'\n');
    // Two heading lines, then: page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString &line : lines.mid(2)) {
        // Fields split at runs of spaces; lines with fewer than 14, such as the blank last line,
        // are skipped.
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 14)
            continue;
        // Indices follow the heading: 0 page, 3 width, 4 height, 8 enc, 12 x-ppi, 13 y-ppi.
        images.append({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt(), f[8]});
    }
    return images;
}
