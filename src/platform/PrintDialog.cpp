#include "PrintDialog.h"

#include "Application.h"

#include <QPrinter>

#include <memory>

std::unique_ptr<QPrinter> CopieImprimante(const QPrinter &ancienne)
{
    auto neuve = std::make_unique<QPrinter>(QPrinter::HighResolution);
    neuve->setOutputFormat(ancienne.outputFormat());
    if (ancienne.outputFormat() == QPrinter::NativeFormat && !ancienne.printerName().isEmpty())
        neuve->setPrinterName(ancienne.printerName());
    if (!ancienne.outputFileName().isEmpty())
        neuve->setOutputFileName(ancienne.outputFileName());
    neuve->setResolution(ancienne.resolution());
    neuve->setPageLayout(ancienne.pageLayout());
    neuve->setCopyCount(ancienne.copyCount());
    neuve->setCollateCopies(ancienne.collateCopies());
    neuve->setColorMode(ancienne.colorMode());
    neuve->setDuplex(ancienne.duplex());
    neuve->setPageOrder(ancienne.pageOrder());
    neuve->setFullPage(ancienne.fullPage());
    return neuve;
}

bool TPrintDialog::Execute()
{
    return Application->Driver().ExecutePrintDialog(*this, Printer());
}

QPrinter &Printer()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Copies start uncollated, as the print dialog's defaults are.
        printer->setCollateCopies(false);
    } else if (!printer->paintingActive()
               && (printer->printerState() == QPrinter::Active || printer->printerState() == QPrinter::Error)) {
        // Qt leaves a printer whose job failed to start "active" for good: no setting can change
        // any more and every later job fails the same way. A copy takes over its settings instead.
        printer = CopieImprimante(*printer);
    }
    return *printer;
}
