#pragma once

#include "dictionary/LignesParMot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The written forms of the words, from the lists' `formes.txt`: UTF-8, one line a word,
// `MOT<TAB>forme1 forme2…`. The text is kept as read, with the start of each line sorted by word,
// so a lookup costs a binary search and the table a few bytes a word.
class FormesMots
{
public:
    // Lines without a tab or without a word before it are skipped; of two lines for the same word
    // the first counts. The file is meant to be sorted, but need not be.
    void Lire(const QByteArray &texte);

    // The forms of a word, separated by spaces as in the file; empty when the file has none.
    QString Formes(QByteArrayView mot) const;

    qsizetype Nombre() const { return m_lignes.Nombre(); }
    qsizetype Memoire() const { return m_lignes.Memoire(); }

private:
    LignesParMot m_lignes{'\t'};
};
