#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

// Whole-file reads and safe whole-file writes, with the program's French errors.

// A file opened for reading and examined, whose bytes are read later, on any thread: the errors
// of the open come at once, from the constructor, with the same checks as LireFichier.
class FichierEnLecture
{
public:
    explicit FichierEnLecture(const QString &chemin,
                              qint64 tailleMaximale = std::numeric_limits<int>::max() / 2);
    FichierEnLecture(FichierEnLecture &&autre) noexcept;
    FichierEnLecture &operator=(FichierEnLecture &&) = delete;
    ~FichierEnLecture();

    // The whole file, once; raises the file-open error of a failed or too long read.
    QByteArray Lire();

private:
    QString m_chemin;
    qint64 m_limite = 0;
    qint64 m_taille = 0;
    int m_fd = -1;
};

// Reads the whole file in one piece into a buffer sized first. Only a regular file is read, and
// opening it never waits (a pipe, a device, a socket are refused at once).
// Raises the file-open error (missing, unreadable, a folder, not a regular file, over 1 GB…).
QByteArray LireFichier(const QString &chemin);
// The same for a file that cannot sensibly be larger than the given size: a larger one raises
// the file-open error with the reason "file too large", having read at most one byte more.
QByteArray LireFichier(const QString &chemin, qint64 tailleMaximale);

// Replaces the file with the given bytes, or leaves the previous file intact. As a rule the bytes
// go to a temporary file that is renamed over the target only when all were written and forced
// to the disk. A file that a new one would not truly replace (one with other names, another
// owner, or a folder that takes no new file) is written in place instead, the new bytes first
// kept whole in a copy beside it ("name~XXXXXX") until the file holds them: a save killed in
// between leaves that copy, and a failure that cannot put the old bytes back names it. A link
// is followed; anything but a regular file (a pipe, a device, a file of /proc or /sys) is
// refused. Raises the file-create error with the first failure's reason.
void EcrireFichier(const QString &chemin, const QByteArray &octets);
