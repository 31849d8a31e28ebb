/*
 * MontrerCandidats turns the numbers and their restes into m_tous, and may sort it by grid fit or
 * by score. Appliquer then filters m_tous into the base model through Montrer, and keeps m_restes
 * in the same order. The view sees only m_charges rows, which fetchMore grows by Lot at a time.
 * data answers RoleReste from m_restes and passes every other role to the base model.
 */
#include "ModeleCandidats.h"

#include "dictionary/Capitales.h"
#include "dictionary/DictionnaireRecherche.h"

#include <algorithm>
#include <limits>

void ModeleCandidats::MontrerCandidats(std::shared_ptr<const DictionnaireRecherche> dictionnaire, int longueur,
                                       const QList<int> &numeros, const QList<int> &restes)
{
    m_dictionnaire = std::move(dictionnaire);
    m_tous.clear();
    m_tous.reserve(numeros.size());
    for (qsizetype i = 0; i < numeros.size(); ++i)
        m_tous.append({MotTrouve{quint8(longueur), numeros[i]}, i < restes.size() ? restes[i] : -1});
    if (m_dictionnaire && (m_pourLaGrille || OrdreChoisi() == Ordre::Note)) {
        // The keys read once: a sort compares each candidate many times.
        struct Cle
        {
            int reste;
            int note;
            Candidat candidat;
        };
        QList<Cle> cles;
        cles.reserve(m_tous.size());
        for (const Candidat &c : std::as_const(m_tous)) {
            // A candidate that crosses no free cell constrains nothing: as good as can be.
            const int reste = !m_pourLaGrille ? 0 : c.reste < 0 ? std::numeric_limits<int>::max() : c.reste;
            cles.append({reste, m_dictionnaire->Note(c.mot), c});
        }
        std::stable_sort(cles.begin(), cles.end(), [](const Cle &a, const Cle &b) {
            return a.reste != b.reste ? a.reste > b.reste : a.note > b.note;
        });
        for (qsizetype i = 0; i < cles.size(); ++i)
            m_tous[i] = cles[i].candidat;
    }
    Appliquer();
}

void ModeleCandidats::Filtrer(const QString &filtre)
{
    const QByteArray lettres = Capitales(filtre);
    // A filter with the same letters as before, such as "été" after "ete", leaves the list and its
    // scroll position as they are.
    if (lettres == m_filtre)
        return;
    m_filtre = lettres;
    Appliquer();
}

void ModeleCandidats::Appliquer()
{
    QList<MotTrouve> gardes;
    m_restes.clear();
    for (const Candidat &c : std::as_const(m_tous)) {
        // Without a dictionary the words can't be read, so every candidate is kept.
        if (m_filtre.isEmpty() || !m_dictionnaire || m_dictionnaire->Mot(c.mot).contains(m_filtre)) {
            gardes.append(c.mot);
            m_restes.append(c.reste);
        }
    }
    // Set before the reset ends, when the view asks for the count.
    m_charges = int(std::min<qsizetype>(Lot, m_dictionnaire ? gardes.size() : 0));
    Montrer(m_dictionnaire, std::move(gardes));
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
    // With 450 candidates kept, the rows arrive as 200, then 200, then 50.
    const int nombre = int(std::min<qsizetype>(Lot, Nombre() - m_charges));
    beginInsertRows(QModelIndex(), m_charges, m_charges + nombre - 1);
    m_charges += nombre;
    endInsertRows();
}

QVariant ModeleCandidats::data(const QModelIndex &index, int role) const
{
    if (role == RoleReste)
        return index.isValid() && index.row() < m_restes.size() ? QVariant(m_restes[index.row()]) : QVariant();
    return ModeleResultats::data(index, role);
}
