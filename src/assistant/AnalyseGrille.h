#pragma once

#include "core/CasesGrille.h"

#include <QList>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

class IndexMots;
class Propagation;

// What the assistant shows of a grid: for each cell the letters still possible given every word
// through it and every word crossing those (arc consistency), for each word place its candidates.
// A place left without a word is set aside so that one dead end does not spread; its cells show no
// letter. Typed letters are never changed: a place whose typed letters alone fit no word of the
// lists flags them.
class AnalyseGrille
{
public:
    // Null when `arret` was set before the end. `sources`: the lists whose words count, bit n for
    // IndexMots::Source n, as for the fill.
    static std::optional<AnalyseGrille> Analyser(const CasesGrille &grille, const IndexMots &index,
                                                 quint32 sources, const std::atomic<bool> *arret = nullptr);

    // Letters still possible (bit 0 = A): 0 when none fits; every letter for a cell in no word
    // place, and for a black cell.
    quint32 Lettres(int colonne, int ligne) const;
    // The cell holds a typed letter of a place whose typed letters fit no word of the lists.
    bool LettreSansMot(int colonne, int ligne) const;

    int NombreEmplacements() const { return int(m_places.size()); }
    const Emplacement &Place(int e) const { return m_places[e].place; }
    // The place through a cell in that direction, or -1.
    int EmplacementPar(int colonne, int ligne, Sens sens) const;
    int Nombre(int e) const { return m_places[e].nombre; }
    // The numbers in the index of the first `maximum` candidates, in list order.
    QList<int> Candidats(int e, int maximum) const;
    // Places with no candidate left, in reading order (rows, then columns).
    QList<int> SansMot() const;
    // For each candidate of place `e` (numbers in the index the analysis used), how many words its
    // tightest crossing keeps once it is written in: the crossing places through its free cells
    // each keep the candidates with its letter there, and the fewest counts. -1 for a place with no
    // free cell crossed by a live place. A few popcounts of the crossing places' candidates by
    // letter, then a lookup per candidate and crossing.
    QList<int> Restes(int e, const IndexMots &index, const QList<int> &numeros) const;

private:
    // A free cell of a place where a live place crosses it: that place and the cell's position
    // in it. What its candidates hold there is counted only when asked (Restes): counting it for
    // every place of an empty grid would cost the analysis more than a frame.
    struct Croisement
    {
        int position = 0;
        int croisee = 0;
        int positionCroisee = 0;
        quint32 lettres = 0; // the cell's letters still possible
    };
    struct EtatPlace
    {
        Emplacement place;
        int nombre = 0;
        int debut = 0;                 // first block of `blocs`
        std::vector<quint64> blocs;    // the candidates' blocks from `debut`
        std::vector<Croisement> croisements;
    };

    static std::vector<Croisement> Croisements(const Propagation &p, int e);

    int m_colonnes = 0, m_lignes = 0;
    std::vector<quint32> m_lettres;
    std::vector<bool> m_sansMot;
    std::vector<int> m_emplacementPar[2];
    std::vector<EtatPlace> m_places;
};
