#include "TravailImpression.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "platform/PrintDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

Exception ErreurImprimante(const QPrinter &imprimante, const QString &fichier, int numeroErreur)
{
    if (!fichier.isEmpty())
        return EFCreateError(fichier, numeroErreur ? numeroErreur : EIO);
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
// only a regular file, or a new one in a folder that exists, may receive the job.
void VerifierSortie(const QString &chemin)
{
    struct stat etat{};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0) {
        if (!S_ISREG(etat.st_mode))
            throw EFCreateError(chemin, RaisonPasFichierOrdinaire());
    } else if (!QFileInfo(chemin).absoluteDir().exists()) {
        throw EFCreateError(chemin, ENOENT);
    }
}

// Qt's PDF writer ignores failed writes: a full disk leaves a short or empty file behind a job
// that reports success.
bool ErreurEcriture(int numeroErreur)
{
    return numeroErreur == ENOSPC || numeroErreur == EFBIG || numeroErreur == EDQUOT || numeroErreur == EIO;
}

} // namespace

TravailImpression::TravailImpression(QPrinter &imprimante)
    : m_fichier(FichierSortie(imprimante))
    , m_imprimante(&imprimante)
{
    imprimante.setDocName(QString());
    if (!m_fichier.isEmpty()) {
        VerifierSortie(m_fichier);
        m_brouillon = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("carrix-impression-XXXXXX.pdf")));
        if (!m_brouillon->open())
            throw EFCreateError(m_fichier, errno ? errno : EIO);
        m_brouillon->close();
        m_copie = CopieImprimante(imprimante);
        m_copie->setOutputFileName(m_brouillon->fileName());
        m_copie->setDocName(QString());
        m_imprimante = m_copie.get();
    }
    errno = 0;
    if (!m_toile.begin(m_imprimante))
        throw ErreurImprimante(*m_imprimante, m_fichier, errno);
}

TravailImpression::~TravailImpression() = default;

void TravailImpression::NouvellePage()
{
    errno = 0;
    if (!m_imprimante->newPage())
        throw ErreurImprimante(*m_imprimante, m_fichier, errno);
}

void TravailImpression::Terminer()
{
    errno = 0;
    if (!m_toile.end() || m_imprimante->printerState() == QPrinter::Error)
        throw ErreurImprimante(*m_imprimante, m_fichier, errno);
    if (m_fichier.isEmpty())
        return;
    const int numeroErreur = errno;
    if (ErreurEcriture(numeroErreur))
        throw EFCreateError(m_fichier, numeroErreur);
    QFile brouillon(m_brouillon->fileName());
    if (!brouillon.open(QIODevice::ReadOnly))
        throw EFCreateError(m_fichier, EIO);
    const QByteArray octets = brouillon.readAll();
    if (octets.isEmpty())
        throw Exception(QStringLiteral("L'impression n'a rien produit : le fichier \"%1\" n'est pas écrit")
                            .arg(CheminComplet(m_fichier)));
    EcrireFichier(m_fichier, octets);
}
