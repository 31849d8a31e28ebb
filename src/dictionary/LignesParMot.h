#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>

// A side file of the word lists read as "MOT<separator>rest", one line a word: the text kept as
// read, with the start of each line sorted by word, so that a lookup costs a binary search and
// the table a few bytes a word. Serves the written forms and the scores alike.
class LignesParMot
{
public:
    explicit LignesParMot(char separateur)
        : m_separateur(separateur)
    {
    }

    // Lines without a word before the separator, or whose rest `garder` refuses, are skipped; of
    // two lines for the same word the first counts. The file is meant to be sorted, but need not
    // be. Line starts are 32-bit: a larger text gives an empty table.
    void Lire(const QByteArray &texte, const std::function<bool(QByteArrayView)> &garder = {});

    // The rest of a word's line after the separator, without its line end; none when absent.
    std::optional<QByteArrayView> Reste(QByteArrayView mot) const;

    qsizetype Nombre() const { return m_lignes.size(); }
    qsizetype Memoire() const;

private:
    QByteArrayView Cle(quint32 ligne) const;
    QByteArrayView ResteDe(qsizetype debut) const;

    char m_separateur;
    QByteArray m_texte;
    QList<quint32> m_lignes;
};
