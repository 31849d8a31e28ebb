#pragma once

#include "dictionary/ModeleResultats.h"

#include <QByteArray>

// The candidates of a word place as the assistant lists them, each line as the word finder writes
// it: every candidate reachable, the lines handed to the view a batch at a time as it scrolls, and
// a filter kept from one place to the next. Best scores first, in list order, or best for the
// grid first: the candidates that leave the most words to their tightest crossing place.
class ModeleCandidats : public ModeleResultats
{
    Q_OBJECT
public:
    // Lines handed to the view at a time.
    static constexpr int Lot = 200;

    using ModeleResultats::ModeleResultats;

    // For the next MontrerCandidats: the grid's order before the chosen one.
    void FixerPourLaGrille(bool pourLaGrille) { m_pourLaGrille = pourLaGrille; }
    bool PourLaGrille() const { return m_pourLaGrille; }

    // The candidates of a place: their numbers among the words of `longueur` letters, in list
    // order, and for each what it leaves to its crossings (AnalyseGrille::Reste), or no list.
    void MontrerCandidats(std::shared_ptr<const DictionnaireRecherche> dictionnaire, int longueur,
                          const QList<int> &numeros, const QList<int> &restes = {});
    // Keeps the candidates that contain the filter's letters in a row, case and accents aside
    // ("été" keeps "PETER"); what is no letter is ignored, and no letter keeps them all.
    void Filtrer(const QString &filtre);
    bool Filtre() const { return !m_filtre.isEmpty(); }
    // Candidates before the filter; Nombre() counts those it keeps.
    qsizetype Total() const { return m_tous.size(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Candidat
    {
        MotTrouve mot;
        int reste = -1;
    };

    void Appliquer();

    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    QList<Candidat> m_tous;
    // The `reste` of each line shown, in its order.
    QList<int> m_restes;
    QByteArray m_filtre;
    int m_charges = 0;
    bool m_pourLaGrille = false;
};
