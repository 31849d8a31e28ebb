/*
 * Builds the program's exceptions with French messages. RaisonSysteme turns an errno value into a
 * French reason, with a fallback that shows the code. The file-error builders join a fixed
 * opening, the path made absolute and that reason.
 */
#include "Exception.h"

#include "NomFichier.h"

#include <cerrno>

// The UTF-8 form of the message is made once here and kept beside the text.
Exception::Exception(const QString &message)
    : m_message(message), m_utf8(message.toUtf8())
{
}

QString RaisonSysteme(int numeroErreur)
{
    // Some codes share one text: EACCES and EPERM both give "Accès refusé", and the
    // network-related codes all say the server does not answer.
    switch (numeroErreur) {
    case ENOENT: return QStringLiteral("Le fichier spécifié est introuvable");
    case ENOTDIR: return QStringLiteral("Le chemin d'accès spécifié est introuvable");
    case EACCES:
    case EPERM: return QStringLiteral("Accès refusé");
    case EISDIR: return QStringLiteral("Le nom désigne un dossier et non un fichier");
    case ENOSPC: return QStringLiteral("Espace insuffisant sur le disque");
    case EDQUOT: return QStringLiteral("Quota d'espace disque dépassé");
    case EROFS: return QStringLiteral("Le support est protégé en écriture");
    case EFBIG: return QStringLiteral("Le fichier est trop volumineux");
    case ENAMETOOLONG: return QStringLiteral("Le nom du fichier est trop long");
    case EMFILE:
    case ENFILE: return QStringLiteral("Trop de fichiers ouverts");
    case EBUSY:
    case EAGAIN:  // a file another program holds a lease on, opened without waiting
    case ETXTBSY: return QStringLiteral("Le fichier est utilisé par un autre processus");
    case EIO: return QStringLiteral("Erreur d'entrée/sortie sur le périphérique");
    case ENOMEM: return QStringLiteral("Mémoire insuffisante");
    case EEXIST: return QStringLiteral("Le fichier existe déjà");
    case ELOOP: return QStringLiteral("Trop de liens symboliques");
    case EINVAL: return QStringLiteral("Le nom du fichier est incorrect");
    case ESPIPE: return QStringLiteral("Ce fichier ne peut pas être écrit à une position donnée");
    case ENXIO:
    case ENODEV: return QStringLiteral("Le périphérique est introuvable");
    case ENOMEDIUM: return QStringLiteral("Aucun support dans le lecteur");
    case EXDEV: return QStringLiteral("Le fichier ne peut pas être déplacé vers un autre disque");
    case EOPNOTSUPP:
    case ENOSYS: return QStringLiteral("Opération non prise en charge par ce système de fichiers");
    case ENOTEMPTY: return QStringLiteral("Le dossier n'est pas vide");
    case EMLINK: return QStringLiteral("Trop de liens vers ce fichier");
    case EOVERFLOW: return QStringLiteral("Le fichier est trop volumineux pour être lu");
    case EBADF: return QStringLiteral("Le fichier n'est pas ouvert comme il le faudrait");
    case EINTR: return QStringLiteral("L'opération a été interrompue");
    case ENOLCK: return QStringLiteral("Aucun verrou disponible");
    case EDEADLK: return QStringLiteral("Le fichier est verrouillé");
    case ESTALE: return QStringLiteral("Le fichier a disparu du serveur");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOTCONN:
    case ECONNREFUSED:
    case ECONNRESET:
    case ENOLINK:
    case ECOMM: return QStringLiteral("Le serveur du fichier ne répond pas");
    case EREMOTEIO: return QStringLiteral("Erreur d'entrée/sortie sur le serveur");
    case EUCLEAN: return QStringLiteral("Le système de fichiers est endommagé");
    // A code no save or read of this program is known to meet: still said in French.
    default: return QStringLiteral("Erreur inattendue du système (code %1)").arg(numeroErreur);
    }
}

static QString CheminComplet(const QString &chemin)
{
    // Messages name the file by the path CheminAbsolu returns rather than the path as given.
    return CheminAbsolu(chemin);
}

QString RaisonPasFichierOrdinaire()
{
    return QStringLiteral("Ce n'est pas un fichier ordinaire");
}

// The errno overloads only look up the reason and delegate, so both overloads produce messages of
// the same form.
Exception EFOpenError(const QString &chemin, int numeroErreur)
{
    return EFOpenError(chemin, RaisonSysteme(numeroErreur));
}

Exception EFOpenError(const QString &chemin, const QString &raison)
{
    // The path is quoted between double quotes and the reason follows after a full stop.
    return Exception(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(CheminComplet(chemin), raison));
}

Exception EFCreateError(const QString &chemin, int numeroErreur)
{
    return EFCreateError(chemin, RaisonSysteme(numeroErreur));
}

Exception EFCreateError(const QString &chemin, const QString &raison)
{
    return Exception(QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(CheminComplet(chemin), raison));
}

Exception EConvertError(const QString &texte)
{
    // The text is quoted as given, including any sign or spaces it contains.
    return Exception(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte));
}

Exception EOutOfMemory()
{
    return Exception(QStringLiteral("Mémoire insuffisante"));
}
