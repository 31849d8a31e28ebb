/*
 * Indexes a text of word-keyed lines by their start offsets. Lire keeps the text and records the
 * start of each line that has a non-empty key before the separator. It then sorts those starts by
 * key and drops later duplicates. Reste binary-searches the starts, and Cle and ResteDe slice keys
 * and rests out of the shared text.
 */
#include "dictionary/LignesParMot.h"

#include <algorithm>

QByteArrayView LignesParMot::Cle(quint32 ligne) const
{
    const QByteArrayView reste = QByteArrayView(m_texte).sliced(ligne);
    return reste.first(reste.indexOf(m_separateur));
}

QByteArrayView LignesParMot::ResteDe(qsizetype debut) const
{
    qsizetype fin = m_texte.indexOf('\n', debut);
    if (fin < 0)
        fin = m_texte.size();
    // Dropping the CR gives a CRLF file the same rest as an LF one.
    if (fin > debut && m_texte[fin - 1] == '\r')
        --fin;
    return QByteArrayView(m_texte).sliced(debut, fin - debut);
}

void LignesParMot::Lire(const QByteArray &texte, const std::function<bool(QByteArrayView)> &garder)
{
    m_texte.clear();
    m_lignes.clear();
    if (texte.size() >= qsizetype(1) << 32)
        return;
    m_texte = texte;
    for (qsizetype debut = 0; debut < m_texte.size();) {
        qsizetype fin = m_texte.indexOf('\n', debut);
        if (fin < 0)
            fin = m_texte.size();
        const qsizetype separateur = m_texte.indexOf(m_separateur, debut);
        // `separateur > debut` requires a non-empty word. `separateur < fin` keeps the separator
        // on this line, since the search runs on past the line end.
        if (separateur > debut && separateur < fin && (!garder || garder(ResteDe(separateur + 1))))
            m_lignes.append(quint32(debut));
        debut = fin + 1;
    }
    const auto avant = [this](quint32 a, quint32 b) { return Cle(a) < Cle(b); };
    // stable_sort keeps lines with equal words in file order, so the unique call below keeps the
    // first of each.
    if (!std::is_sorted(m_lignes.begin(), m_lignes.end(), avant))
        std::stable_sort(m_lignes.begin(), m_lignes.end(), avant);
    m_lignes.erase(std::unique(m_lignes.begin(), m_lignes.end(),
                               [this](quint32 a, quint32 b) { return Cle(a) == Cle(b); }),
                   m_lignes.end());
    m_lignes.squeeze();
}

std::optional<QByteArrayView> LignesParMot::Reste(QByteArrayView mot) const
{
    const auto it = std::lower_bound(m_lignes.begin(), m_lignes.end(), mot,
                                     [this](quint32 ligne, QByteArrayView m) { return Cle(ligne) < m; });
    if (it == m_lignes.end() || Cle(*it) != mot)
        return std::nullopt;
    return ResteDe(*it + mot.size() + 1);
}

qsizetype LignesParMot::Memoire() const
{
    return m_texte.capacity() + m_lignes.capacity() * qsizetype(sizeof(quint32));
}
