#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and safe whole-file writes, with the program's French errors.

// Reads the whole file in one piece into a buffer sized first.
// Raises the file-open error (missing, unreadable, a folder…) or an out-of-memory error.
QByteArray LireFichier(const QString &chemin);
// The same for a file that cannot sensibly be larger than the given size: a larger one raises
// the file-open error with the reason "file too large" before anything is allocated.
QByteArray LireFichier(const QString &chemin, qint64 tailleMaximale);

// Replaces the file with the given bytes, or leaves the previous file intact:
// the bytes go to a temporary file that is renamed over the target only when all were written.
// Raises the file-create error with the first failure's reason.
void EcrireFichier(const QString &chemin, const QByteArray &octets);
