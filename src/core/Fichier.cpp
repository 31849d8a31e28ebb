#include "Fichier.h"

#include "Exception.h"
#include "NomFichier.h"
#include "SignalTailleIgnore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace {

class Descripteur
{
public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur() { if (m_fd >= 0) ::close(m_fd); }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    int fd() const { return m_fd; }
    int Lacher() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Only a regular file is read or written: a pipe blocks until someone writes to it, a device may
// never end or do something merely by being opened, and a folder is no file. The reason for
// refusing anything else, or an empty text. A folder gets the system's own reason for the
// operation: "is a folder" when read, "access denied" when written over.
QString RaisonDeRefus(const struct stat &etat, int raisonDossier)
{
    if (S_ISDIR(etat.st_mode))
        return RaisonSysteme(raisonDossier);
    if (!S_ISREG(etat.st_mode))
        return RaisonPasFichierOrdinaire();
    return {};
}

// The files of the kernel's own file systems (/proc, /sys…) say they are regular files, but
// writing one sets something of the system rather than keeping bytes: none is a file to save to.
bool FichierDuSysteme(const struct statfs &systeme)
{
    switch (static_cast<unsigned long>(systeme.f_type)) {
    case PROC_SUPER_MAGIC: case SYSFS_MAGIC: case DEBUGFS_MAGIC: case TRACEFS_MAGIC: case SECURITYFS_MAGIC:
    case SELINUX_MAGIC: case SMACK_MAGIC: case CGROUP_SUPER_MAGIC: case CGROUP2_SUPER_MAGIC: case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC: case EFIVARFS_MAGIC: case BINFMTFS_MAGIC: case DEVPTS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// Forces a file's bytes to the disk. EINVAL and EROFS only say that this file cannot be synced.
int Synchroniser(int fd)
{
    return ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
}

// Writes all the bytes at the given place; 0, or the reason of the failure.
int EcrireA(int fd, const QByteArray &octets, off_t position)
{
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::pwrite(fd, octets.constData() + ecrits, size_t(octets.size() - ecrits), position + ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        ecrits += n;
    }
    return 0;
}

// Makes the open file hold exactly these bytes, on the disk; 0, or the reason of the failure.
// The room a longer content needs is asked for first, so that a full disk is usually found
// before anything is changed.
int Remplacer(int fd, const QByteArray &octets, qint64 tailleActuelle)
{
    if (octets.size() > tailleActuelle && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(octets.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    if (const int raison = EcrireA(fd, octets, 0))
        return raison;
    if (::ftruncate(fd, off_t(octets.size())) != 0)
        return errno;
    return Synchroniser(fd);
}

// The whole content of an open file, read from its start.
QByteArray LireTout(int fd, const QString &chemin, qint64 taille)
{
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    qsizetype lus = 0;
    while (true) {
        if (lus == octets.size())
            octets.resize(octets.size() + 65536);
        const ssize_t n = ::pread(fd, octets.data() + lus, size_t(octets.size() - lus), off_t(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EFCreateError(chemin, errno);
        if (n == 0)
            break;
        lus += n;
    }
    octets.truncate(lus);
    return octets;
}

// A copy of the bytes a file is about to get, whole on the disk before the file is written over,
// so that a save cut short at any point leaves one whole version: the file, or this copy. Beside
// the file ("name~XXXXXX") when its folder takes new files, otherwise in the temporary folder.
// Kept unless removed.
class CopieDeSecours
{
public:
    // `chemin` as the user named the file, for the messages; `cible` the file itself.
    CopieDeSecours(const QString &chemin, const QString &cible, const QByteArray &octets)
    {
        const QFileInfo fichier(CheminAbsolu(cible));
        const QString dossier = ::faccessat(AT_FDCWD, EncoderNomFichier(fichier.absolutePath()).constData(), W_OK, AT_EACCESS) == 0
            ? fichier.absolutePath()
            : QDir::tempPath();
        QByteArray modele = EncoderNomFichier(QDir(dossier).filePath(fichier.fileName() + QStringLiteral("~XXXXXX")));
        const Descripteur copie(::mkostemp(modele.data(), O_CLOEXEC));
        if (copie.fd() < 0)
            throw EFCreateError(chemin, errno);
        m_nom = modele;
        int raison = EcrireA(copie.fd(), octets, 0);
        if (!raison)
            raison = Synchroniser(copie.fd());
        if (raison) {
            Supprimer();
            throw EFCreateError(chemin, raison);
        }
    }
    CopieDeSecours(const CopieDeSecours &) = delete;
    CopieDeSecours &operator=(const CopieDeSecours &) = delete;

    QString Chemin() const { return DecoderNomFichier(m_nom); }
    // A copy that cannot be removed is only a file too many: the save itself went well.
    void Supprimer() const { ::unlink(m_nom.constData()); }

private:
    QByteArray m_nom;
};

// Writes over the file itself, which keeps its other names, its owner and its permissions. Writing
// over bytes is no single step: the new bytes go whole to a copy first, so that a kill while the
// file is being written leaves them there; a failure puts the old bytes back from memory, and
// the copy goes once the file holds the new bytes on the disk.
void EcrireEnPlace(const QString &chemin, const QByteArray &nom, const QByteArray &octets)
{
    const Descripteur fichier(::open(nom.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fichier.fd() < 0)
        throw EFCreateError(chemin, errno);
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0)
        throw EFCreateError(chemin, errno);
    if (const QString refus = RaisonDeRefus(etat, EACCES); !refus.isEmpty())
        throw EFCreateError(chemin, refus);
    struct statfs systeme {};
    if (::fstatfs(fichier.fd(), &systeme) == 0 && FichierDuSysteme(systeme))
        throw EFCreateError(chemin, RaisonPasFichierOrdinaire());
    const QByteArray ancien = LireTout(fichier.fd(), chemin, etat.st_size);
    const CopieDeSecours copie(chemin, DecoderNomFichier(nom), octets);
    const int raison = Remplacer(fichier.fd(), octets, ancien.size());
    if (!raison) {
        copie.Supprimer();
        return;
    }
    if (!Remplacer(fichier.fd(), ancien, octets.size())) {
        copie.Supprimer();
        throw EFCreateError(chemin, raison);
    }
    throw Exception(EFCreateError(chemin, raison).Message()
                    + QStringLiteral(". Le fichier est peut-être incomplet ; ce qui devait y être enregistré est gardé entier "
                                     "dans le fichier \"%1\"").arg(copie.Chemin()));
}

// Replacing the file by a new one would break its other names (hard links), give it our owner
// instead of its own, or fail because its folder takes no new file while the file itself can be
// written: write it in place then.
bool EnPlace(const QByteArray &nom, const struct stat &etat)
{
    if (etat.st_nlink > 1 || etat.st_uid != ::geteuid())
        return true;
    const QByteArray dossier = EncoderNomFichier(QFileInfo(CheminAbsolu(DecoderNomFichier(nom))).absolutePath());
    return ::faccessat(AT_FDCWD, dossier.constData(), W_OK, AT_EACCESS) != 0
        && ::faccessat(AT_FDCWD, nom.constData(), W_OK, AT_EACCESS) == 0;
}

// QSaveFile for a name that Qt cannot spell (one that is not UTF-8): the bytes go to a new file
// beside it, renamed over it once they are all on the disk.
void EcrireSousSonNom(const QString &chemin, const QByteArray &nom, const QByteArray &octets)
{
    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; fd < 0 && essai < 100; ++essai) {
        temporaire = nom + '~' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 less the umask, as a new file by QSaveFile.
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            throw EFCreateError(chemin, errno);
    }
    if (fd < 0)
        throw EFCreateError(chemin, EEXIST);
    const Descripteur fichier(fd);
    struct stat ancien {};
    int raison = 0;
    if (::stat(nom.constData(), &ancien) == 0 && ::fchmod(fichier.fd(), ancien.st_mode & 07777) != 0)
        raison = errno;
    if (!raison)
        raison = EcrireA(fichier.fd(), octets, 0);
    if (!raison)
        raison = Synchroniser(fichier.fd());
    if (!raison && ::rename(temporaire.constData(), nom.constData()) != 0)
        raison = errno;
    if (raison) {
        ::unlink(temporaire.constData());
        throw EFCreateError(chemin, raison);
    }
}

} // namespace

// The path is examined before it is opened, and what was opened is examined again, since the
// name may have been given to something else in between; the open itself never waits.
FichierEnLecture::FichierEnLecture(const QString &chemin, qint64 tailleMaximale)
    : m_chemin(chemin), m_limite(tailleMaximale)
{
    const QByteArray nom = EncoderNomFichier(chemin);
    struct stat etat {};
    if (::stat(nom.constData(), &etat) != 0)
        throw EFOpenError(chemin, errno);
    if (const QString refus = RaisonDeRefus(etat, EISDIR); !refus.isEmpty())
        throw EFOpenError(chemin, refus);
    Descripteur fichier(::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fichier.fd() < 0)
        throw EFOpenError(chemin, errno);
    if (::fstat(fichier.fd(), &etat) != 0)
        throw EFOpenError(chemin, errno);
    if (const QString refus = RaisonDeRefus(etat, EISDIR); !refus.isEmpty())
        throw EFOpenError(chemin, refus);
    if (etat.st_size > m_limite)
        throw EFOpenError(chemin, EFBIG);
    m_taille = etat.st_size;
    m_fd = fichier.Lacher();
}

FichierEnLecture::FichierEnLecture(FichierEnLecture &&autre) noexcept
    : m_chemin(std::move(autre.m_chemin)), m_limite(autre.m_limite), m_taille(autre.m_taille),
      m_fd(std::exchange(autre.m_fd, -1))
{
}

FichierEnLecture::~FichierEnLecture()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray FichierEnLecture::Lire()
{
    const Exception tropGrand = EFOpenError(m_chemin, EFBIG);
    QByteArray octets;
    octets.resize(static_cast<qsizetype>(m_taille));
    qsizetype lus = 0;
    // One read fills the buffer; the loop only guards against short reads and files that say
    // they are smaller than they are (growing ones, or those of /proc). It never holds more than
    // the limit and one byte.
    while (true) {
        if (lus == octets.size()) {
            if (octets.size() > m_limite)
                throw tropGrand;
            octets.resize(octets.size() + std::min<qint64>(65536, m_limite + 1 - octets.size()));
        }
        const ssize_t n = ::read(m_fd, octets.data() + lus, size_t(octets.size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EFOpenError(m_chemin, errno);
        }
        if (n == 0)
            break;
        lus += n;
    }
    octets.truncate(lus);
    return octets;
}

QByteArray LireFichier(const QString &chemin)
{
    return FichierEnLecture(chemin).Lire();
}

QByteArray LireFichier(const QString &chemin, qint64 tailleMaximale)
{
    return FichierEnLecture(chemin, tailleMaximale).Lire();
}

void EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    const SignalTailleIgnore sansSignal;
    // A link is followed: the file it names is the one saved.
    QString cible = QFileInfo(chemin).canonicalFilePath();
    if (cible.isEmpty())
        cible = chemin;
    const QByteArray nom = EncoderNomFichier(cible);
    struct stat etat {};
    if (::stat(nom.constData(), &etat) == 0) {
        if (const QString refus = RaisonDeRefus(etat, EACCES); !refus.isEmpty())
            throw EFCreateError(chemin, refus);
        struct statfs systeme {};
        if (::statfs(nom.constData(), &systeme) == 0 && FichierDuSysteme(systeme))
            throw EFCreateError(chemin, RaisonPasFichierOrdinaire());
        if (EnPlace(nom, etat)) {
            EcrireEnPlace(chemin, nom, octets);
            return;
        }
    } else if (errno != ENOENT) {
        // Not knowing what is there, replacing it might break what writing in place would keep.
        throw EFCreateError(chemin, errno);
    }

    if (nom != QFile::encodeName(cible)) {
        EcrireSousSonNom(chemin, nom, octets);
        return;
    }
    QSaveFile fichier(cible);
    // Unbuffered, so that every write reports its own failure: a buffered small file can
    // fail its last write on a full disk while commit() still reports success.
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(chemin, errno ? errno : EACCES);
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        errno = 0;
        const qint64 n = fichier.write(octets.constData() + ecrits, octets.size() - ecrits);
        if (n <= 0) {
            const int raison = errno ? errno : EIO;
            fichier.cancelWriting();
            throw EFCreateError(chemin, raison);
        }
        ecrits += n;
    }
    // commit() forces the bytes to the disk but ignores a failure there (an input/output error,
    // no space left on a thin or network volume): the new file would replace the old one with
    // bytes that may never reach the disk.
    if (const int raison = Synchroniser(fichier.handle())) {
        fichier.cancelWriting();
        throw EFCreateError(chemin, raison);
    }
    errno = 0;
    if (!fichier.commit())
        throw EFCreateError(chemin, errno ? errno : EIO);
}
