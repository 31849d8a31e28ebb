#pragma once

#include "dictionary/LignesParMot.h"

#include <QByteArray>
#include <QByteArrayView>

class QString;

// The scores of the words, from the lists' `notes.txt`: UTF-8, one line a word, `MOT;note` with
// a note from 0 to 100. Kept as read, with the start of each line sorted by word, so a lookup is
// a binary search and the table costs a few bytes a word.
class NotesMots
{
public:
    // A file of more than a million words of the lists is no notes.txt.
    static constexpr qint64 TailleMaximale = 32 * 1024 * 1024;

    // Reads the file; a missing file gives no scores. Raises the file-open error of a file that
    // exists but cannot be read or is too large.
    void Charger(const QString &chemin);
    // Lines without a word before ';' or without a note from 0 to 100 after it are skipped (a CR
    // before the LF is allowed); of two lines for the same word the first counts.
    void Lire(const QByteArray &texte);

    // The score of a word in capitals, or -1 when the file gives none.
    int Note(QByteArrayView mot) const;

    qsizetype Nombre() const { return m_lignes.Nombre(); }

private:
    LignesParMot m_lignes{';'};
};
