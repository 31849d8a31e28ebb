#pragma once

#include "dictionary/ModeleResultats.h"

#include <QByteArray>

// The candidates of a word place as the assistant lists them, each line as the word finder writes
// it: every candidate reachable, the lines handed to the view a batch at a time as it scrolls, and
// a filter kept from one place to the next.
class ModeleCandidats : public ModeleResultats
{
    Q_OBJECT
public:
    // Lines handed to the view at a time.
    static constexpr int Lot = 200;

    using ModeleResultats::ModeleResultats;

    // The candidates of a place: their numbers among the words of `longueur` letters, in list order.
    void MontrerCandidats(std::shared_ptr<const DictionnaireRecherche> dictionnaire, int longueur,
                          const QList<int> &numeros);
    // Keeps the candidates that contain the filter's letters in a row, case and accents aside
    // ("été" keeps "PETER"); what is no letter is ignored, and no letter keeps them all.
    void Filtrer(const QString &filtre);
    bool Filtre() const { return !m_filtre.isEmpty(); }
    // Candidates before the filter; Nombre() counts those it keeps.
    qsizetype Total() const { return m_tous.size(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void Appliquer();

    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    QList<MotTrouve> m_tous;
    QByteArray m_filtre;
    int m_charges = 0;
};
