#pragma once

#include <memory>

class QPrinter;

// The print dialog on the application's printer; its options are a set of flags.
class TPrintDialog
{
public:
    enum Option {
        poPrintToFile = 0x1,
        poPageNums = 0x2,
        poSelection = 0x4,
        poWarning = 0x8,
        poHelp = 0x10,
        poDisablePrintToFile = 0x20,
    };

    int Options = 0;

    // True when the user confirms; the application's printer then holds the choices.
    bool Execute();
};

// The application's printer: the system's default until a print dialog is confirmed,
// then the printer and settings chosen there, until the program ends. After a job that failed,
// the next call gives a fresh printer with the same settings: a reference is good for one job.
QPrinter &Printer();

// A new printer with the settings a print dialog chooses (printer or output file, resolution,
// page, copies and their order, colour, duplex).
std::unique_ptr<QPrinter> CopieImprimante(const QPrinter &imprimante);
