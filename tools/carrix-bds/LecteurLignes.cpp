/*
 * Implements the bounded line reader. The constructor opens the path without blocking, accepts
 * only a regular file, and sizes a single buffer to the larger of 64 KiB and twice the line limit.
 * suivante looks for a newline between m_debut and m_fin. When no complete line is in view, it
 * calls remplir, which moves the unread tail to the front and appends one read. A line over the
 * limit is skipped piece by piece, so the buffer never grows. Each line returned points into the
 * buffer, so the next refill overwrites it.
 */
#include "LecteurLignes.h"

#include "core/Exception.h"
#include "core/NomFichier.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 64 KiB. With the default limit of 256 bytes the buffer stays at this size, since 2 × 256 = 512
// is smaller.
constexpr qsizetype TailleTampon = 1 << 16;

QString CheminComplet(const QString &chemin)
{
    return CheminAbsolu(chemin);
}

} // namespace

QString LecteurLignes::PasUtf8(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Le fichier \"%1\" n'est pas en UTF-8 : %2.").arg(CheminComplet(chemin), raison);
}

LecteurLignes::LecteurLignes(const QString &chemin, qsizetype longueurMax)
    : m_chemin(chemin), m_longueurMax(longueurMax)
{
    // Without O_NONBLOCK, opening a pipe that nobody writes waits for ever.
    m_fd = ::open(EncoderNomFichier(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw EFOpenError(chemin, errno);
    struct stat etat {};
    if (::fstat(m_fd, &etat) != 0) {
        const int raison = errno;
        ::close(m_fd);
        throw EFOpenError(chemin, raison);
    }
    if (!S_ISREG(etat.st_mode)) {
        ::close(m_fd);
        if (S_ISDIR(etat.st_mode))
            throw EFOpenError(chemin, EISDIR);
        throw Exception(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Ce n'est pas un fichier ordinaire")
                            .arg(CheminComplet(chemin)));
    }
    // At least twice the limit. After remplir moves an unfinished line of up to longueurMax bytes
    // to the front, room remains to read its end and newline.
    m_tampon.resize(std::max(TailleTampon, 2 * longueurMax));
}

LecteurLignes::~LecteurLignes()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Moves what is left to the front and reads more after it; false once nothing more comes.
bool LecteurLignes::remplir()
{
    // Once read has returned 0, no further read is made. suivante then drains what is left between
    // m_debut and m_fin.
    if (m_termine)
        return false;
    const qsizetype reste = m_fin - m_debut;
    std::memmove(m_tampon.data(), m_tampon.constData() + m_debut, size_t(reste));
    m_debut = 0;
    m_fin = reste;
    while (true) {
        const ssize_t n = ::read(m_fd, m_tampon.data() + m_fin, size_t(m_tampon.size() - m_fin));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EFOpenError(m_chemin, errno);
        }
        if (n == 0) {
            m_termine = true;
            return false;
        }
        // The UTF-16 mark is only looked for in the first bytes of the file: no line counted yet
        // and nothing kept from an earlier read.
        const bool premier = m_numero == 0 && m_fin == 0;
        m_fin += n;
        if (premier && m_fin >= 2) {
            const QByteArrayView debut(m_tampon.constData(), 2);
            if (debut == "\xFF\xFE" || debut == "\xFE\xFF")
                throw Exception(PasUtf8(m_chemin, QStringLiteral("il est en UTF-16")));
        }
        return true;
    }
}

bool LecteurLignes::suivante(QByteArrayView &ligne)
{
    bool tropLongue = false;
    while (true) {
        const char *debut = m_tampon.constData() + m_debut;
        const qsizetype disponible = m_fin - m_debut;
        const char *finLigne = static_cast<const char *>(std::memchr(debut, '\n', size_t(disponible)));
        qsizetype longueur = finLigne ? finLigne - debut : disponible;
        // A last line without a newline counts as complete only at end of file. For example, a
        // file ending in "MOT" yields MOT once read has returned 0.
        const bool complete = finLigne || (m_termine && disponible > 0);

        if (!complete && longueur <= m_longueurMax) {
            // If remplir returns false while bytes remain, the end of the file has been reached.
            // The loop runs again and that tail is now complete.
            if (remplir() || m_fin > m_debut)
                continue;
            return false;
        }
        // The NUL check covers each line, and each piece of a too-long line, before it is kept or
        // dropped.
        if (std::memchr(debut, '\0', size_t(longueur)))
            throw Exception(PasUtf8(m_chemin, QStringLiteral("octet nul à la ligne %1 (UTF-16 ?)").arg(m_numero + 1)));
        if (!complete) {
            // Too long for a word: dropped piece by piece until its end.
            tropLongue = true;
            // m_numero moves only when the end of the dropped line is found, so line numbers in
            // messages stay those of the file.
            m_debut = m_fin;
            remplir();
            continue;
        }
        m_debut += longueur + (finLigne ? 1 : 0);
        ++m_numero;
        // A line of exactly longueurMax bytes is kept. With one byte more it is skipped, though
        // its number is still counted.
        if (tropLongue || longueur > m_longueurMax) {
            tropLongue = false;
            continue;
        }

        ligne = QByteArrayView(debut, longueur);
        if (m_numero == 1 && ligne.startsWith("\xEF\xBB\xBF"))
            ligne = ligne.sliced(3);
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (!ligne.isValidUtf8())
            throw Exception(PasUtf8(m_chemin, QStringLiteral("la ligne %1 ne l'est pas (Latin-1 ?) ; "
                                                             "convertissez-le, par exemple avec iconv")
                                                  .arg(m_numero)));
        return true;
    }
}
