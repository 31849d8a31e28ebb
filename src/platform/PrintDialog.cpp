#include "PrintDialog.h"

#include "Application.h"

#include <QPrinter>

bool TPrintDialog::Execute()
{
    return Application->Driver().ExecutePrintDialog(*this, Printer());
}

QPrinter &Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
