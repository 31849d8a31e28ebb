#include "dictionary/NotesMots.h"

#include "core/Fichier.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

namespace {

// The note of a line's rest, after ';': one to three digits, at most 100, or -1.
int LireNote(QByteArrayView reste)
{
    if (reste.endsWith('\r'))
        reste.chop(1);
    if (reste.isEmpty() || reste.size() > 3)
        return -1;
    int note = 0;
    for (const char c : reste) {
        if (c < '0' || c > '9')
            return -1;
        note = note * 10 + (c - '0');
    }
    return note <= 100 ? note : -1;
}

} // namespace

QByteArrayView NotesMots::Cle(quint32 ligne) const
{
    const QByteArrayView reste = QByteArrayView(m_texte).sliced(ligne);
    return reste.first(reste.indexOf(';'));
}

void NotesMots::Charger(const QString &chemin)
{
    // Lists made before the scores existed have none: that is no error.
    if (!QFileInfo::exists(chemin)) {
        Lire({});
        return;
    }
    Lire(LireFichier(chemin, TailleMaximale));
}

void NotesMots::Lire(const QByteArray &texte)
{
    m_texte.clear();
    m_lignes.clear();
    if (texte.size() > TailleMaximale)
        return;
    m_texte = texte;
    for (qsizetype debut = 0; debut < m_texte.size();) {
        qsizetype fin = m_texte.indexOf('\n', debut);
        if (fin < 0)
            fin = m_texte.size();
        const qsizetype separateur = m_texte.indexOf(';', debut);
        if (separateur > debut && separateur < fin
            && LireNote(QByteArrayView(m_texte).sliced(separateur + 1, fin - separateur - 1)) >= 0)
            m_lignes.append(quint32(debut));
        debut = fin + 1;
    }
    const auto avant = [this](quint32 a, quint32 b) { return Cle(a) < Cle(b); };
    if (!std::is_sorted(m_lignes.begin(), m_lignes.end(), avant))
        std::stable_sort(m_lignes.begin(), m_lignes.end(), avant);
    m_lignes.erase(std::unique(m_lignes.begin(), m_lignes.end(),
                               [this](quint32 a, quint32 b) { return Cle(a) == Cle(b); }),
                   m_lignes.end());
    m_lignes.squeeze();
}

int NotesMots::Note(QByteArrayView mot) const
{
    const auto it = std::lower_bound(m_lignes.begin(), m_lignes.end(), mot,
                                     [this](quint32 ligne, QByteArrayView m) { return Cle(ligne) < m; });
    if (it == m_lignes.end() || Cle(*it) != mot)
        return -1;
    const qsizetype debut = *it + mot.size() + 1;
    qsizetype fin = m_texte.indexOf('\n', debut);
    if (fin < 0)
        fin = m_texte.size();
    return LireNote(QByteArrayView(m_texte).sliced(debut, fin - debut));
}
