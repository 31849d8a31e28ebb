#pragma once

#include <QPainter>

class QPrinter;

// One print job on a printer, with no document name. It starts when made and raises the
// French error when the printer or the output file refuses it (an output file must be a regular
// file or a new one); Terminer() ends it and raises the same error if the printer failed on the
// way, or if the output file came out short or empty. A job left unfinished by an error is ended
// as it stands.
class TravailImpression
{
public:
    explicit TravailImpression(QPrinter &imprimante);
    TravailImpression(const TravailImpression &) = delete;
    TravailImpression &operator=(const TravailImpression &) = delete;

    // Drawing surface in printer dots, from the printable area's top-left corner.
    QPainter &Toile() { return m_toile; }
    void NouvellePage();
    void Terminer();

private:
    QPrinter &m_imprimante;
    QPainter m_toile;
};
