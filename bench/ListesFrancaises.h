/*
 * Builds the benchmark lists in memory and writes them to disk, in that order: ListesFrancaises
 * reads the source file and turns each line into capital letters, then sorts and deduplicates the
 * words of each length, and EcrireListes writes one file per length.
 */
#pragma once

// The default French lists for the benchmarks, made from the system's word list as the list
// builder makes them: capitals without diacritics, A–Z only, 2 to 15 letters, each list sorted
// without duplicates, lines ended by CR LF.

#include "core/DossierListes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

constexpr int LongueurMin = DossierListes::LongueurMinimale;
constexpr int LongueurMax = DossierListes::LongueurMaximale;
using Listes = std::array<QByteArray, LongueurMax - LongueurMin + 1>;

// NFKD decomposition splits an accented letter into its base letter and a combining mark, and the
// marks are skipped, so "Élève" gives "ELEVE". Ligatures and stroked letters do not decompose, so
// they are mapped by hand. Any other character outside A–Z after upper-casing empties the whole
// result, so "l'eau" gives nothing.
inline QByteArray Capitales(const QString &mot)
{
    QByteArray lettres;
    for (QChar c : mot.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        switch (c.unicode()) {
        case u'œ': case u'Œ': lettres += "OE"; continue;
        case u'æ': case u'Æ': lettres += "AE"; continue;
        case u'ß': case u'ẞ': lettres += "SS"; continue;
        case u'ø': case u'Ø': lettres += "O"; continue;
        case u'ł': case u'Ł': lettres += "L"; continue;
        case u'đ': case u'Đ': lettres += "D"; continue;
        default: break;
        }
        const char16_t u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            return {};
        lettres += char(u);
    }
    return lettres;
}

inline Listes ListesFrancaises(const QString &source = QStringLiteral("/usr/share/dict/french"))
{
    QFile fichier(source);
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s introuvable (paquet wfrench)\n", qPrintable(source));
        std::exit(2);
    }
    // One bucket per length, at index length − LongueurMin: with a minimum of 2, a 5-letter word
    // goes to bucket 3.
    std::array<std::vector<QByteArray>, LongueurMax - LongueurMin + 1> mots;
    // Lines are split on LF only; trimmed() then removes the CR of CR LF lines and any surrounding
    // spaces.
    for (const QByteArray &ligne : fichier.readAll().split('\n')) {
        const QByteArray mot = Capitales(QString::fromUtf8(ligne.trimmed()));
        if (mot.size() >= LongueurMin && mot.size() <= LongueurMax)
            mots[mot.size() - LongueurMin].push_back(mot);
    }
    Listes listes;
    for (size_t k = 0; k < mots.size(); ++k) {
        std::sort(mots[k].begin(), mots[k].end());
        // std::unique only drops adjacent equal words, which is why the sort comes first; "élève"
        // and "ELEVE" both give ELEVE, and it is kept once.
        mots[k].erase(std::unique(mots[k].begin(), mots[k].end()), mots[k].end());
        // A bucket with no words leaves its list as an empty byte array.
        for (const QByteArray &mot : mots[k])
            listes[k] += mot + "\r\n";
    }
    return listes;
}

// The main lists of the word-list folder under the folder.
inline void EcrireListes(const QString &dossier, const Listes &listes)
{
    // mkpath(".") creates the list folder and any missing parents; it does nothing if they already
    // exist.
    const QDir bds(QDir(dossier).filePath(DossierListes::Nom()));
    bds.mkpath(QStringLiteral("."));
    for (int longueur = LongueurMin; longueur <= LongueurMax; ++longueur) {
        QFile fichier(bds.filePath(DossierListes::Liste(longueur)));
        // A failure to open or to write any one list ends the process with status 2; lists already
        // written are left in place.
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(listes[longueur - LongueurMin]) < 0) {
            std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(fichier.fileName()));
            std::exit(2);
        }
    }
}

} // namespace bench
