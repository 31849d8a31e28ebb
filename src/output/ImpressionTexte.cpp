#include "ImpressionTexte.h"

#include "TravailImpression.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Screen fonts are sized in pixels of a 96-dot-per-inch display.
constexpr double PixelsParPouceEcran = 96.0;

// The same font in points, which the printer turns into its own dots.
QFont PolicePapier(const QFont &policeEcran)
{
    QFont police(policeEcran);
    if (police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / PixelsParPouceEcran);
    return police;
}

} // namespace

void ImprimerTexte(QPrinter &imprimante, const QString &texte, const QFont &policeEcran)
{
    TravailImpression travail(imprimante);
    QPrinter &papier = travail.Imprimante();

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&papier);
    document.setDocumentMargin(0);
    document.setDefaultFont(PolicePapier(policeEcran));
    document.setPlainText(texte);
    const QSizeF page = papier.pageRect(QPrinter::DevicePixel).size();
    document.setPageSize(page);

    // Paper is white whatever the desktop's colours: the text prints black.
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.palette.setColor(QPalette::Text, Qt::black);

    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            travail.NouvellePage();
        QPainter &toile = travail.Toile();
        const QRectF zone(0, i * page.height(), page.width(), page.height());
        toile.save();
        toile.translate(0, -zone.top());
        toile.setClipRect(zone);
        // Lines touching the page's edges from the pages before and after would still go into
        // the job, hidden by the clip: a printer to file would keep them as text.
        contexte.clip = zone.adjusted(0, 0.5, 0, -0.5);
        document.documentLayout()->draw(&toile, contexte);
        toile.restore();
    }
    travail.Terminer();
}
