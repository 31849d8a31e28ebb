#include "dictionary/FormesMots.h"

#include <algorithm>

QByteArrayView FormesMots::Cle(quint32 ligne) const
{
    const QByteArrayView reste = QByteArrayView(m_texte).sliced(ligne);
    return reste.first(reste.indexOf('\t'));
}

void FormesMots::Lire(const QByteArray &texte)
{
    m_texte.clear();
    m_lignes.clear();
    // Line starts are 32-bit: a larger file is no list of forms.
    if (texte.size() >= qsizetype(1) << 32)
        return;
    m_texte = texte;
    for (qsizetype debut = 0; debut < m_texte.size();) {
        qsizetype fin = m_texte.indexOf('\n', debut);
        if (fin < 0)
            fin = m_texte.size();
        const qsizetype tab = m_texte.indexOf('\t', debut);
        if (tab > debut && tab < fin)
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

QString FormesMots::Formes(QByteArrayView mot) const
{
    const auto it = std::lower_bound(m_lignes.begin(), m_lignes.end(), mot,
                                     [this](quint32 ligne, QByteArrayView m) { return Cle(ligne) < m; });
    if (it == m_lignes.end() || Cle(*it) != mot)
        return {};
    const qsizetype debut = *it + mot.size() + 1;
    qsizetype fin = m_texte.indexOf('\n', debut);
    if (fin < 0)
        fin = m_texte.size();
    if (fin > debut && m_texte[fin - 1] == '\r')
        --fin;
    return QString::fromUtf8(m_texte.constData() + debut, fin - debut).trimmed();
}

qsizetype FormesMots::Memoire() const
{
    return m_texte.capacity() + m_lignes.capacity() * qsizetype(sizeof(quint32));
}
