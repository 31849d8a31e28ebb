#include "ModeleGrille.h"

#include <algorithm>

ModeleGrille::ModeleGrille(QObject *parent)
    : QObject(parent)
{
}

quint64 ModeleGrille::Cle(int colonne, int ligne)
{
    return (quint64(quint32(colonne)) << 32) | quint32(ligne);
}

void ModeleGrille::FixerTaille(int colCount, int rowCount)
{
    colCount = std::max(1, colCount);
    rowCount = std::max(1, rowCount);
    if (colCount == m_colCount && rowCount == m_rowCount)
        return;
    m_colCount = colCount;
    m_rowCount = rowCount;
    Q_EMIT TailleChangee();
    Q_EMIT Modifie();
}

const QString &ModeleGrille::Case(int colonne, int ligne) const
{
    static const QString vide;
    const auto it = m_cases.constFind(Cle(colonne, ligne));
    return it == m_cases.cend() ? vide : *it;
}

bool ModeleGrille::Ecrire(int colonne, int ligne, const QString &texte)
{
    const quint64 cle = Cle(colonne, ligne);
    const auto it = m_cases.find(cle);
    if (it == m_cases.end() ? texte.isEmpty() : *it == texte)
        return false;
    if (texte.isEmpty())
        m_cases.erase(it);
    else
        m_cases.insert(cle, texte);
    Q_EMIT CaseChangee(colonne, ligne);
    return true;
}

void ModeleGrille::FixerCase(int colonne, int ligne, const QString &texte)
{
    if (Ecrire(colonne, ligne, texte))
        Q_EMIT Modifie();
}

QList<ChangementCase> ModeleGrille::Appliquer(const QList<ChangementCase> &changements)
{
    QList<ChangementCase> inverses;
    inverses.reserve(changements.size());
    bool change = false;
    for (const ChangementCase &c : changements) {
        inverses.append({c.colonne, c.ligne, Case(c.colonne, c.ligne)});
        change |= Ecrire(c.colonne, c.ligne, c.texte);
    }
    std::reverse(inverses.begin(), inverses.end());
    if (change)
        Q_EMIT Modifie();
    return inverses;
}

CasesGrille ModeleGrille::Cases() const
{
    CasesGrille cases(m_colCount - 1, m_rowCount - 1);
    for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it) {
        const int colonne = int(quint32(it.key() >> 32));
        const int ligne = int(quint32(it.key()));
        if (colonne >= 1 && colonne < m_colCount && ligne >= 1 && ligne < m_rowCount)
            cases.FixerCase(colonne, ligne, it.value());
    }
    return cases;
}
