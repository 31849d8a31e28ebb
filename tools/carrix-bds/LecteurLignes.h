#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads a UTF-8 text file line by line with a bounded buffer, so that a huge file,
// or one made of a single endless line, costs no more memory than a short one.
// Opens without blocking and accepts a regular file only: a pipe or a device would
// otherwise hang the reader or never end. Refuses, naming the file, a source that is
// not UTF-8 text (a UTF-16 mark, a NUL byte, a line that is not valid UTF-8).
class LecteurLignes
{
public:
    // Longer lines cannot hold a word of the lists: they are skipped unread.
    static constexpr qsizetype LongueurLigneMax = 256;

    explicit LecteurLignes(const QString &chemin, qsizetype longueurMax = LongueurLigneMax);
    ~LecteurLignes();
    LecteurLignes(const LecteurLignes &) = delete;
    LecteurLignes &operator=(const LecteurLignes &) = delete;

    // The next line, without its LF or CR LF (nor a leading byte-order mark);
    // false at the end of the file. The view stays valid until the next call.
    bool suivante(QByteArrayView &ligne);

    // Number of the line last returned, from 1.
    qint64 numero() const { return m_numero; }

    // "Le fichier \"<full path>\" n'est pas en UTF-8 : <why>."
    static QString PasUtf8(const QString &chemin, const QString &raison);

private:
    bool remplir();

    QString m_chemin;
    int m_fd = -1;
    QByteArray m_tampon;
    qsizetype m_debut = 0;
    qsizetype m_fin = 0;
    bool m_termine = false;
    qint64 m_numero = 0;
    qsizetype m_longueurMax;
};
