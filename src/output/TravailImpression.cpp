#include "TravailImpression.h"

#include "core/Exception.h"

#include <QPrinter>

#include <cerrno>

static Exception ErreurImprimante(const QPrinter &imprimante, int numeroErreur)
{
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        return EFCreateError(imprimante.outputFileName(), numeroErreur ? numeroErreur : EIO);
    if (imprimante.printerName().isEmpty())
        return Exception(QStringLiteral("Aucune imprimante n'est disponible"));
    return Exception(QStringLiteral("L'imprimante \"%1\" refuse l'impression").arg(imprimante.printerName()));
}

TravailImpression::TravailImpression(QPrinter &imprimante)
    : m_imprimante(imprimante)
{
    m_imprimante.setDocName(QString());
    errno = 0;
    if (!m_toile.begin(&m_imprimante))
        throw ErreurImprimante(m_imprimante, errno);
}

void TravailImpression::NouvellePage()
{
    errno = 0;
    if (!m_imprimante.newPage())
        throw ErreurImprimante(m_imprimante, errno);
}

void TravailImpression::Terminer()
{
    errno = 0;
    if (!m_toile.end() || m_imprimante.printerState() == QPrinter::Error)
        throw ErreurImprimante(m_imprimante, errno);
}
