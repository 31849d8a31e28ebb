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
    int note;
    if (indices.entree)
        note = indices.liste ? 55 : 45;
    else if (indices.flexion && indices.formeRare)
        note = 10;
    else if (indices.flexion)
        note = indices.liste ? 35 : 25;
    else if (indices.dictionnaire)
        return 15;
    else
        note = 35;
    // Any form met in everyday French lifts the word a band; each tenfold more, a bit more.
    if (indices.occurrences > 0)
        note += 10 + int(std::lround(8 * std::log10(std::max(1.0, double(indices.occurrences) / OccurrencesMin))));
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
