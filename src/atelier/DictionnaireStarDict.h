#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

// A StarDict dictionary (its .ifo, .idx and .dict.dz or .dict files) read by random access: the
// index is kept in memory, sorted by the key a grid word has (capitals without accents, letters
// only: "RIVIÈRE" and "Rivière, ère" are both RIVIERE; a homonym's ".2" and a pronominal verb's
// "(S')" left out), and an article is read from the dictzip file through its chunk table, one
// 58 KB chunk or so at a time, never by inflating the whole file. Safe to read from several threads.
class DictionnaireStarDict
{
public:
    struct Article
    {
        QString titre;        // the headword as the dictionary writes it
        QByteArray texte;     // the article, in the dictionary's own markup (UTF-8)
        quint64 position = 0; // where it starts in the dictionary: two headwords may share it
    };

    // Reads the .ifo and the .idx beside it and the chunk table of the .dict.dz (or a plain .dict).
    // Raises a French error naming the file that is missing, unreadable or not of that format.
    explicit DictionnaireStarDict(const QString &ifo);
    ~DictionnaireStarDict();

    // The articles whose headword has that key, in the index's order, each once.
    QList<Article> Articles(const QString &mot) const;

    // The key of a headword or of a word: see above.
    static QByteArray Cle(const QString &titre);

    QString Nom() const { return m_nom; }
    qsizetype Nombre() const { return qsizetype(m_entrees.size()); }
    // Bytes kept in memory by the index and the chunk table.
    qsizetype Memoire() const;

private:
    struct Entree
    {
        quint32 cle;   // in m_cles
        quint32 titre; // in m_index: the headword, NUL-terminated
        quint64 position;
        quint32 taille;
        quint8 longueurCle;
    };

    QByteArray LireDonnees(quint64 position, quint32 taille) const;
    QByteArray Bloc(int numero) const;
    QByteArrayView CleDe(const Entree &entree) const;

    QString m_nom;
    QByteArray m_index;
    QByteArray m_cles;
    std::vector<Entree> m_entrees;
    // The dictzip chunk table: each chunk's start in the file; empty for a plain .dict.
    std::vector<quint64> m_blocs;
    quint32 m_tailleBloc = 0;
    mutable QFile m_donnees;
    mutable QMutex m_verrou;
    // The last chunk inflated: articles are read one after another, often from the same chunk.
    mutable int m_numeroCache = -1;
    mutable QByteArray m_cache;
};
