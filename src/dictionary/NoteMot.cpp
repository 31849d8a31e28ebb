#include "NoteMot.h"

#include <algorithm>
#include <cmath>

namespace {

// The frequency table lists forms met at least about a hundred times.
constexpr double OccurrencesMin = 100;

bool SansVoyelle(QByteArrayView mot)
{
    return std::none_of(mot.begin(), mot.end(), [](char c) {
        return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    });
}

} // namespace

int NoteMot::Calculer(QByteArrayView mot, const Indices &indices)
{
    if (indices.abreviation || SansVoyelle(mot))
        return 5;
    const bool atteste = indices.occurrences > 0;
    // Each tenfold more occurrences, a bit more.
    const int frequence = atteste
        ? int(std::lround(8 * std::log10(std::max(1.0, double(indices.occurrences) / OccurrencesMin))))
        : 0;
    int note;
    if (indices.flexion && indices.formeRare && !indices.entree)
        note = atteste ? 20 + frequence : 10;
    else if (indices.dictionnaire && !indices.entree && !indices.flexion)
        return 15;
    else if (atteste)
        // Met in everyday French: over every word that is not, so a fill at the default floor uses
        // only words its solvers know.
        note = (indices.entree ? 60 : 50) + frequence;
    else if (indices.entree)
        note = indices.liste ? 45 : 40;
    else if (indices.flexion)
        note = indices.liste ? 35 : 25;
    else
        note = 35;
    return std::clamp(note, 0, Max);
}

NoteMot::Bande NoteMot::BandeDe(int note)
{
    if (note >= 70)
        return Haute;
    if (note >= 40)
        return Correcte;
    if (note >= 20)
        return Faible;
    return TresFaible;
}
