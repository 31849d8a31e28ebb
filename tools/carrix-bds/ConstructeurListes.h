#pragma once

#include <QByteArray>

#include <array>

class QByteArrayView;
class QString;

// Turns a UTF-8 word list (one word a line, LF or CR LF, an optional byte-order
// mark; a line that is not valid UTF-8 is dropped) into the fourteen word-list files:
// words of 2 to 15 letters in capitals without diacritics, A–Z only, each list
// sorted in byte order without duplicates, lines ended by CR LF.
class ConstructeurListes
{
public:
    static constexpr int LongueurMin = 2;
    static constexpr int LongueurMax = 15;

    explicit ConstructeurListes(QByteArrayView source);

    // Reads the whole source file; raises the file-open error if it cannot be read.
    static ConstructeurListes depuisFichier(const QString &chemin);

    // The bytes of the file of that length: its words, each followed by CR LF.
    const QByteArray &contenu(int longueur) const;
    qsizetype nombreMots(int longueur) const;

    // "Bds/N.bd", relative to the destination folder.
    static QString nomFichier(int longueur);

    // Writes the fourteen files under dossier/Bds, creating that folder if needed.
    // Each file is replaced whole or not at all; raises the file-create error at the
    // first file that cannot be written.
    void ecrire(const QString &dossier) const;

private:
    std::array<QByteArray, LongueurMax - LongueurMin + 1> m_contenus;
};
