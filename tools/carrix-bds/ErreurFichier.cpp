/*
 * Turns a failed open or create into an exception whose message joins the path and a French reason
 * for the errno value. The constructor keeps that message both as QString and as UTF-8, so what()
 * returns bytes owned by the exception.
 */
#include "ErreurFichier.h"

#include <cerrno>
#include <cstring>

namespace {

QString raisonSysteme(int codeErreur)
{
    switch (codeErreur) {
    case ENOENT: return QStringLiteral("Le fichier spécifié est introuvable");
    case ENOTDIR: return QStringLiteral("Le chemin d'accès spécifié est introuvable");
    case EACCES:
    case EPERM: return QStringLiteral("Accès refusé");
    case EISDIR: return QStringLiteral("Ce nom est celui d'un dossier");
    case ENOSPC: return QStringLiteral("Espace insuffisant sur le disque");
    case EROFS: return QStringLiteral("Le support est protégé en écriture");
    case ENAMETOOLONG: return QStringLiteral("Le nom de fichier est trop long");
    case EMFILE:
    case ENFILE: return QStringLiteral("Trop de fichiers ouverts");
    case ENOMEM: return QStringLiteral("Mémoire insuffisante");
    case EIO: return QStringLiteral("Erreur d'entrée/sortie");
    // Codes not listed above fall back to the C library's own text, decoded from the local 8-bit
    // encoding.
    default: return QString::fromLocal8Bit(std::strerror(codeErreur));
    }
}

} // namespace

ErreurFichier::ErreurFichier(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

ErreurFichier ErreurFichier::ouverture(const QString &chemin, int codeErreur)
{
    // The two-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2" is
    // left as written.
    return ErreurFichier(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin, raisonSysteme(codeErreur)));
}

ErreurFichier ErreurFichier::creation(const QString &chemin, int codeErreur)
{
    return ErreurFichier(QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(chemin, raisonSysteme(codeErreur)));
}
