#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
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

    qsizetype Nombre() const { return m_lignes.size(); }
    qsizetype Memoire() const;

private:
    QByteArrayView Cle(quint32 ligne) const;

    QByteArray m_texte;
    QList<quint32> m_lignes;
};
