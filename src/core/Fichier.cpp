#include "Fichier.h"

#include "Exception.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descripteur
{
public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur() { if (m_fd >= 0) ::close(m_fd); }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default action ends the
// program with all its unsaved work. Ignored while a save runs, the write fails with EFBIG
// instead and the save reports it.
class SignalTailleIgnore
{
public:
    // Saves may run on two threads at once (the recovery file is written off the UI thread): the
    // first to start ignores the signal, the last to end puts the previous action back.
    SignalTailleIgnore()
    {
        const std::lock_guard verrou(s_mutex);
        if (s_enCours++ > 0)
            return;
        struct sigaction ignorer {};
        ignorer.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignorer, &s_avant);
    }
    ~SignalTailleIgnore()
    {
        const std::lock_guard verrou(s_mutex);
        if (--s_enCours == 0)
            ::sigaction(SIGXFSZ, &s_avant, nullptr);
    }
    SignalTailleIgnore(const SignalTailleIgnore &) = delete;
    SignalTailleIgnore &operator=(const SignalTailleIgnore &) = delete;

private:
    static inline std::mutex s_mutex;
    static inline int s_enCours = 0;
    static inline struct sigaction s_avant {};
};

// Reads at most `limite` bytes; a larger file raises `tropGrand`.
QByteArray Lire(const QString &chemin, qint64 limite, const Exception &tropGrand)
{
    const QByteArray nom = QFile::encodeName(chemin);
    Descripteur fichier(::open(nom.constData(), O_RDONLY | O_CLOEXEC));
    if (fichier.fd() < 0)
        throw EFOpenError(chemin, errno);
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0)
        throw EFOpenError(chemin, errno);
    if (S_ISDIR(etat.st_mode))
        throw EFOpenError(chemin, EISDIR);
    if (etat.st_size > limite)
        throw tropGrand;

    QByteArray octets;
    octets.resize(static_cast<qsizetype>(etat.st_size));
    qsizetype lus = 0;
    // One read fills the buffer; the loop only guards against short reads and files still growing.
    while (true) {
        if (lus == octets.size()) {
            if (octets.size() > limite)
                throw tropGrand;
            octets.resize(octets.size() + std::min<qint64>(65536, limite + 1 - octets.size()));
        }
        const ssize_t n = ::read(fichier.fd(), octets.data() + lus, size_t(octets.size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EFOpenError(chemin, errno);
        }
        if (n == 0)
            break;
        lus += n;
    }
    octets.truncate(lus);
    return octets;
}

} // namespace

QByteArray LireFichier(const QString &chemin)
{
    return Lire(chemin, std::numeric_limits<int>::max() / 2, EOutOfMemory());
}

QByteArray LireFichier(const QString &chemin, qint64 tailleMaximale)
{
    return Lire(chemin, tailleMaximale, EFOpenError(chemin, EFBIG));
}

void EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    const SignalTailleIgnore sansSignal;
    QSaveFile fichier(chemin);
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
    // bytes that may never reach the disk. EINVAL and EROFS only say the file cannot be synced.
    if (::fdatasync(fichier.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int raison = errno;
        fichier.cancelWriting();
        throw EFCreateError(chemin, raison);
    }
    errno = 0;
    if (!fichier.commit())
        throw EFCreateError(chemin, errno ? errno : EIO);
}
