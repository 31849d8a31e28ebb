/*
 * Stores a grid's cells row by row in one flat list indexed from (1,1). Access outside the grid is
 * ignored on writes and read as empty on reads. Words are found as maximal runs of non-black
 * cells. EmplacementPar finds the run through one cell. Emplacements walks each row, then each
 * column, jumping past each run found so every word appears once.
 */
#include "CasesGrille.h"

#include "CaseNoire.h"

// Negative sizes become 0. The product is taken in qsizetype so the cell count is computed without
// int overflow.
CasesGrille::CasesGrille(int colonnes, int lignes)
    : m_colonnes(qMax(0, colonnes)), m_lignes(qMax(0, lignes)),
      m_cases(qsizetype(m_colonnes) * m_lignes)
{
}

const QString &CasesGrille::Case(int colonne, int ligne) const
{
    // A static empty string lets out-of-range reads still return a reference that stays valid.
    static const QString vide;
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return vide;
    return m_cases[Indice(colonne, ligne)];
}

void CasesGrille::FixerCase(int colonne, int ligne, const QString &texte)
{
    // Writes outside the grid are silently dropped.
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes)
        return;
    m_cases[Indice(colonne, ligne)] = texte;
}

bool CasesGrille::EstNoire(int colonne, int ligne) const
{
    return Case(colonne, ligne) == CaseNoire;
}

std::optional<Emplacement> CasesGrille::EmplacementPar(int colonne, int ligne, Sens sens) const
{
    if (colonne < 1 || colonne > m_colonnes || ligne < 1 || ligne > m_lignes || EstNoire(colonne, ligne))
        return std::nullopt;
    const int dc = sens == Sens::Horizontal ? 1 : 0;
    const int dl = sens == Sens::Vertical ? 1 : 0;
    int c = colonne, l = ligne;
    // This walks back to the first cell of the run, stopping at the edge or just after a black
    // cell. dc and dl make the same loop serve both directions.
    while (c - dc >= 1 && l - dl >= 1 && !EstNoire(c - dc, l - dl)) {
        c -= dc;
        l -= dl;
    }
    int longueur = 0;
    // Counts forward from that first cell. Example: in a row whose column 4 is black, cell (2,l)
    // walks back to column 1 and counts columns 1 to 3, giving length 3.
    while (c + dc * longueur <= m_colonnes && l + dl * longueur <= m_lignes
           && !EstNoire(c + dc * longueur, l + dl * longueur))
        ++longueur;
    // A lone cell between blacks or edges is not a word.
    if (longueur < 2)
        return std::nullopt;
    return Emplacement{sens, c, l, longueur};
}

QList<Emplacement> CasesGrille::Emplacements() const
{
    QList<Emplacement> resultat;
    for (Sens sens : {Sens::Horizontal, Sens::Vertical}) {
        const int externes = sens == Sens::Horizontal ? m_lignes : m_colonnes;
        const int internes = sens == Sens::Horizontal ? m_colonnes : m_lignes;
        for (int e = 1; e <= externes; ++e) {
            int i = 1;
            while (i <= internes) {
                const int c = sens == Sens::Horizontal ? i : e;
                const int l = sens == Sens::Horizontal ? e : i;
                const auto emplacement = EmplacementPar(c, l, sens);
                if (emplacement) {
                    resultat.append(*emplacement);
                    // This jumps past the whole word, so later cells of the same run are not
                    // reported again.
                    i += emplacement->longueur;
                } else {
                    ++i;
                }
            }
        }
    }
    return resultat;
}
