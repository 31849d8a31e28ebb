/*
 * Keeps the grid's cell texts in a hash keyed by packed coordinates, beside its column and row
 * counts, and announces each change. Every cell write goes through the private Ecrire, which emits
 * CaseChangee only when the text really differs, and Redimensionner emits TailleChangee. The
 * public operations then emit Modifie at most once each. Appliquer and Remplacer return the
 * inverse operation, built from the texts read just before each write, so an undo command only has
 * to apply the returned value.
 */
#include "ModeleGrille.h"

#include <algorithm>

ModeleGrille::ModeleGrille(QObject *parent)
    : QObject(parent)
{
}

quint64 ModeleGrille::Cle(int colonne, int ligne)
{
    // Column in the high 32 bits, row in the low ones; going through quint32 keeps negative
    // coordinates distinct, so (-1, 2) gives 0xFFFFFFFF00000002.
    return (quint64(quint32(colonne)) << 32) | quint32(ligne);
}

RemplacementGrille RemplacementGrille::Depuis(const CasesGrille &cases)
{
    // One more than the playable counts, for the label column and row: a 3×4 CasesGrille gives
    // colCount 4 and rowCount 5.
    RemplacementGrille remplacement{cases.Colonnes() + 1, cases.Lignes() + 1, {}};
    remplacement.cases.reserve(qsizetype(cases.Colonnes()) * cases.Lignes());
    for (int ligne = 1; ligne <= cases.Lignes(); ++ligne)
        for (int colonne = 1; colonne <= cases.Colonnes(); ++colonne)
            remplacement.cases.append({colonne, ligne, cases.Case(colonne, ligne)});
    return remplacement;
}

bool ModeleGrille::Redimensionner(int colCount, int rowCount)
{
    colCount = std::max(1, colCount);
    rowCount = std::max(1, rowCount);
    // Unchanged counts emit nothing, which lets Remplacer and FixerTaille skip Modifie.
    if (colCount == m_colCount && rowCount == m_rowCount)
        return false;
    m_colCount = colCount;
    m_rowCount = rowCount;
    Q_EMIT TailleChangee();
    return true;
}

void ModeleGrille::FixerTaille(int colCount, int rowCount)
{
    if (Redimensionner(colCount, rowCount))
        Q_EMIT Modifie();
}

void ModeleGrille::FixerSens(Sens sens)
{
    if (sens == m_sens)
        return;
    m_sens = sens;
    Q_EMIT SensChange();
}

const QString &ModeleGrille::Case(int colonne, int ligne) const
{
    // A static empty string, so that a reference can be returned for a cell with no entry.
    static const QString vide;
    const auto it = m_cases.constFind(Cle(colonne, ligne));
    return it == m_cases.cend() ? vide : *it;
}

bool ModeleGrille::Ecrire(int colonne, int ligne, const QString &texte)
{
    const quint64 cle = Cle(colonne, ligne);
    const auto it = m_cases.find(cle);
    // A missing entry equals the empty text, and an empty text is erased rather than stored, so
    // the hash holds only non-empty texts; the erase below therefore always has a valid iterator.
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

QList<ChangementCase> ModeleGrille::Ecrire(const QList<ChangementCase> &changements, bool &change)
{
    QList<ChangementCase> inverses;
    inverses.reserve(changements.size());
    for (const ChangementCase &c : changements) {
        // The previous text is read before each write, so a cell listed twice is restored in
        // order: "" then "x" then "y" gives inverses ("", "x"), reversed to ("x", "") and ending
        // on "".
        inverses.append({c.colonne, c.ligne, Case(c.colonne, c.ligne)});
        change |= Ecrire(c.colonne, c.ligne, c.texte);
    }
    std::reverse(inverses.begin(), inverses.end());
    return inverses;
}

QList<ChangementCase> ModeleGrille::Appliquer(const QList<ChangementCase> &changements)
{
    bool change = false;
    QList<ChangementCase> inverses = Ecrire(changements, change);
    if (change)
        Q_EMIT Modifie();
    return inverses;
}

// The counts before the cells: a view that follows the counts finds the new cells within them.
RemplacementGrille ModeleGrille::Remplacer(const RemplacementGrille &remplacement)
{
    RemplacementGrille inverse{m_colCount, m_rowCount, {}};
    bool change = Redimensionner(remplacement.colCount, remplacement.rowCount);
    inverse.cases = Ecrire(remplacement.cases, change);
    if (change)
        Q_EMIT Modifie();
    return inverse;
}

QList<ChangementCase> ModeleGrille::Effacement() const
{
    QList<ChangementCase> cases;
    // Only the playable cells, from 1 to count − 1: a 5×5 grid gives 16 spaces.
    cases.reserve(qsizetype(m_colCount - 1) * (m_rowCount - 1));
    for (int colonne = 1; colonne < m_colCount; ++colonne)
        for (int ligne = 1; ligne < m_rowCount; ++ligne)
            cases.append({colonne, ligne, QStringLiteral(" ")});
    return cases;
}

CasesGrille ModeleGrille::Cases() const
{
    CasesGrille cases(m_colCount - 1, m_rowCount - 1);
    for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it) {
        const int colonne = int(quint32(it.key() >> 32));
        const int ligne = int(quint32(it.key()));
        // Texts outside the counts stay in the hash but are left out of the copy.
        if (colonne >= 1 && colonne < m_colCount && ligne >= 1 && ligne < m_rowCount)
            cases.FixerCase(colonne, ligne, it.value());
    }
    return cases;
}
