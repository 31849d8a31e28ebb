#include "ConstructeurListes.h"

#include "core/Exception.h"
#include "core/Fichier.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr int NombreListes = ConstructeurListes::LongueurMax - ConstructeurListes::LongueurMin + 1;

// A word being built, never longer than the longest list.
struct Mot
{
    char lettres[ConstructeurListes::LongueurMax];
    int longueur = 0;

    // False once the word is too long to be kept.
    bool ajouter(char lettre)
    {
        if (longueur == ConstructeurListes::LongueurMax)
            return false;
        lettres[longueur++] = lettre;
        return true;
    }

    bool ajouter(const char *texte)
    {
        for (; *texte; ++texte) {
            if (!ajouter(*texte))
                return false;
        }
        return true;
    }
};

// Letters that compatibility decomposition keeps whole: ligatures and letters
// whose stroke is part of the character.
const char *sansDiacritique(char16_t c)
{
    switch (c) {
    case u'Œ': case u'œ': return "OE";
    case u'Æ': case u'æ': return "AE";
    case u'ß': case u'ẞ': return "SS";
    case u'Ø': case u'ø': return "O";
    case u'Ł': case u'ł': return "L";
    case u'Đ': case u'đ': return "D";
    default: return nullptr;
    }
}

// Adds an ASCII character as a capital; false if it is not a letter.
bool ajouterAscii(Mot &mot, char c)
{
    if (c >= 'a' && c <= 'z')
        return mot.ajouter(char(c - 'a' + 'A'));
    if (c >= 'A' && c <= 'Z')
        return mot.ajouter(c);
    return false;
}

// Slow path, for a line holding at least one byte above 0x7F: decompose,
// drop the combining marks, spell out the ligatures.
bool normaliserUnicode(QByteArrayView ligne, Mot &mot)
{
    const QString decompose = QString::fromUtf8(ligne).normalized(QString::NormalizationForm_KD);
    for (const QChar c : decompose) {
        if (c.unicode() < 0x80) {
            if (!ajouterAscii(mot, char(c.unicode())))
                return false;
        } else if (!c.isMark()) {
            const char *lettres = sansDiacritique(c.unicode());
            if (!lettres || !mot.ajouter(lettres))
                return false;
        }
    }
    return true;
}

// The capitals of a line, or false if the line is not a word to keep.
bool normaliser(QByteArrayView ligne, Mot &mot)
{
    for (const char c : ligne) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            mot.longueur = 0;
            return normaliserUnicode(ligne, mot);
        }
        if (!ajouterAscii(mot, c))
            return false;
    }
    return true;
}

// Words of one length stored end to end, sorted, without duplicates, as file lines.
QByteArray lignesTriees(const QByteArray &paquet, int longueur)
{
    std::vector<const char *> mots;
    mots.reserve(paquet.size() / longueur);
    for (qsizetype debut = 0; debut < paquet.size(); debut += longueur)
        mots.push_back(paquet.constData() + debut);
    const auto avant = [longueur](const char *a, const char *b) {
        return std::memcmp(a, b, longueur) < 0;
    };
    const auto egal = [longueur](const char *a, const char *b) {
        return std::memcmp(a, b, longueur) == 0;
    };
    std::sort(mots.begin(), mots.end(), avant);
    mots.erase(std::unique(mots.begin(), mots.end(), egal), mots.end());

    QByteArray lignes;
    lignes.reserve(qsizetype(mots.size()) * (longueur + 2));
    for (const char *mot : mots) {
        lignes.append(mot, longueur);
        lignes.append("\r\n", 2);
    }
    return lignes;
}

} // namespace

ConstructeurListes::ConstructeurListes(QByteArrayView source)
{
    if (source.startsWith("\xEF\xBB\xBF"))
        source = source.sliced(3);

    std::array<QByteArray, NombreListes> paquets;
    const char *position = source.data();
    const char *const fin = position + source.size();
    while (position < fin) {
        const char *finLigne = static_cast<const char *>(std::memchr(position, '\n', fin - position));
        if (!finLigne)
            finLigne = fin;
        QByteArrayView ligne(position, finLigne - position);
        position = finLigne + 1;
        if (ligne.endsWith('\r'))
            ligne.chop(1);

        Mot mot;
        if (normaliser(ligne, mot) && mot.longueur >= LongueurMin)
            paquets[mot.longueur - LongueurMin].append(mot.lettres, mot.longueur);
    }

    for (int longueur = LongueurMin; longueur <= LongueurMax; ++longueur)
        m_contenus[longueur - LongueurMin] = lignesTriees(paquets[longueur - LongueurMin], longueur);
}

const QByteArray &ConstructeurListes::contenu(int longueur) const
{
    Q_ASSERT(longueur >= LongueurMin && longueur <= LongueurMax);
    return m_contenus[longueur - LongueurMin];
}

qsizetype ConstructeurListes::nombreMots(int longueur) const
{
    return contenu(longueur).size() / (longueur + 2);
}

QString ConstructeurListes::nomFichier(int longueur)
{
    return QStringLiteral("Bds/%1.bd").arg(longueur);
}

ConstructeurListes ConstructeurListes::depuisFichier(const QString &chemin)
{
    return ConstructeurListes(LireFichier(chemin));
}

void ConstructeurListes::ecrire(const QString &dossier) const
{
    const QDir destination(dossier);
    errno = 0;
    if (!destination.mkpath(QStringLiteral("Bds"))) {
        const int raison = errno ? errno : EACCES;
        throw EFCreateError(destination.filePath(nomFichier(LongueurMin)), raison);
    }
    for (int longueur = LongueurMin; longueur <= LongueurMax; ++longueur)
        EcrireFichier(destination.filePath(nomFichier(longueur)), contenu(longueur));
}
