#include "ModeleCandidats.h"

#include "dictionary/Capitales.h"
#include "dictionary/DictionnaireRecherche.h"

void ModeleCandidats::MontrerCandidats(std::shared_ptr<const DictionnaireRecherche> dictionnaire, int longueur,
                                       const QList<int> &numeros)
{
    m_dictionnaire = std::move(dictionnaire);
    m_tous.clear();
    m_tous.reserve(numeros.size());
    for (int numero : numeros)
        m_tous.append(MotTrouve{quint8(longueur), numero});
    Appliquer();
}

void ModeleCandidats::Filtrer(const QString &filtre)
{
    const QByteArray lettres = Capitales(filtre);
    if (lettres == m_filtre)
        return;
    m_filtre = lettres;
    Appliquer();
}

void ModeleCandidats::Appliquer()
{
    QList<MotTrouve> gardes;
    if (m_filtre.isEmpty() || !m_dictionnaire) {
        gardes = m_tous;
    } else {
        for (MotTrouve mot : m_tous)
            if (m_dictionnaire->Mot(mot).contains(m_filtre))
                gardes.append(mot);
    }
    // Set before the reset ends, when the view asks for the count.
    m_charges = int(std::min<qsizetype>(Lot, m_dictionnaire ? gardes.size() : 0));
    Remplacer(m_dictionnaire, std::move(gardes));
}

int ModeleCandidats::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_charges;
}

bool ModeleCandidats::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_charges < Nombre();
}

void ModeleCandidats::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const int nombre = int(std::min<qsizetype>(Lot, Nombre() - m_charges));
    beginInsertRows(QModelIndex(), m_charges, m_charges + nombre - 1);
    m_charges += nombre;
    endInsertRows();
}
