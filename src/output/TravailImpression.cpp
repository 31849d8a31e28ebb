#include "TravailImpression.h"

#include "core/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <cerrno>
#include <sys/stat.h>

namespace {

Exception ErreurImprimante(const QPrinter &imprimante, int numeroErreur)
{
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        return EFCreateError(imprimante.outputFileName(), numeroErreur ? numeroErreur : EIO);
    if (imprimante.printerName().isEmpty())
        return Exception(QStringLiteral("Aucune imprimante n'est disponible"));
    return Exception(QStringLiteral("L'imprimante \"%1\" refuse l'impression").arg(imprimante.printerName()));
}

// The file a job writes, or an empty text when it goes to a printer.
QString FichierSortie(const QPrinter &imprimante)
{
    return imprimante.outputFormat() == QPrinter::PdfFormat ? imprimante.outputFileName() : QString();
}

QString CheminComplet(const QString &chemin)
{
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

// Opening a pipe for writing waits until someone reads it, and a device keeps nothing:
// only a regular file, or a new one, may receive the job.
void VerifierFichierOrdinaire(const QString &chemin)
{
    struct stat etat{};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && !S_ISREG(etat.st_mode))
        throw EFCreateError(chemin, RaisonPasFichierOrdinaire());
}

// Qt's PDF writer ignores failed writes: a full disk leaves a short or empty file behind a job
// that reports success.
bool ErreurEcriture(int numeroErreur)
{
    return numeroErreur == ENOSPC || numeroErreur == EFBIG || numeroErreur == EDQUOT || numeroErreur == EIO;
}

} // namespace

TravailImpression::TravailImpression(QPrinter &imprimante)
    : m_imprimante(imprimante)
{
    const QString fichier = FichierSortie(m_imprimante);
    if (!fichier.isEmpty())
        VerifierFichierOrdinaire(fichier);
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
    const QString fichier = FichierSortie(m_imprimante);
    if (fichier.isEmpty())
        return;
    const int numeroErreur = errno;
    if (ErreurEcriture(numeroErreur))
        throw EFCreateError(fichier, numeroErreur);
    if (QFileInfo(fichier).size() == 0)
        throw Exception(QStringLiteral("L'impression n'a rien produit : le fichier \"%1\" est vide")
                            .arg(CheminComplet(fichier)));
}
