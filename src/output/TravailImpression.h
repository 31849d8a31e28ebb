#pragma once

#include <QPainter>

#include <memory>

class QPrinter;
class QTemporaryFile;

// One print job on a printer, with no document name. It starts when made and raises the
// French error when the printer or the output file refuses it (an output file must be a regular
// file or a new one); Terminer() ends it and raises the same error if the printer failed on the
// way, or if the output came out short or empty. A job left unfinished by an error is ended
// as it stands.
//
// A job to a file is drawn on a copy of the printer into a temporary file, then saved over the
// chosen file only when whole: a failed job leaves the previous file as it was and no part of
// its own, and the application's printer never meets the failure (Qt's PDF writer ignores every
// write after a failed one, which would leave all later jobs empty).
class TravailImpression
{
public:
    explicit TravailImpression(QPrinter &imprimante);
    ~TravailImpression();
    TravailImpression(const TravailImpression &) = delete;
    TravailImpression &operator=(const TravailImpression &) = delete;

    // The printer the job draws on, for its page and resolution: the one given, or its copy.
    QPrinter &Imprimante() { return *m_imprimante; }
    // Drawing surface in printer dots, from the printable area's top-left corner.
    QPainter &Toile() { return m_toile; }
    void NouvellePage();
    void Terminer();

private:
    QString m_fichier;                          // the file chosen, empty for a printer
    std::unique_ptr<QTemporaryFile> m_brouillon;
    std::unique_ptr<QPrinter> m_copie;
    QPrinter *m_imprimante = nullptr;
    QPainter m_toile;
};
