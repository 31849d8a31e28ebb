/*
 * Builds, for each word length, one array of the words packed end to end and bitset indexes over
 * word numbers. Ajouter appends a word's bytes, source and clamped score to the arrays for its
 * length. Terminer then drops later duplicates and fills the position-letter sets, the per-source
 * sets and each word's letter mask, all keyed by the word's number. The readers map a length to
 * its ParLongueur and index into these arrays. The set readers return null until Terminer has
 * built sets for a length that has words.
 */
#include "dictionary/IndexMots.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>
#include <vector>

void IndexMots::Ajouter(QByteArrayView mot, Source source, int note)
{
    const int longueur = int(mot.size());
    if (longueur < LongueurMinimum || longueur > LongueurMaximum)
        return;
    // Any byte outside A–Z, including lower-case or accented letters, drops the word, so every
    // later `letter - 'A'` lies in 0–25.
    for (char c : mot)
        if (c < 'A' || c > 'Z')
            return;
    ParLongueur &l = m_longueurs[longueur - LongueurMinimum];
    l.mots.append(mot.data(), longueur);
    l.sources.append(char(source));
    // The score is stored in one byte. The clamp keeps it in 0–100, so 140 becomes 100 and -5
    // becomes 0, and it reads back unchanged through quint8.
    l.notes.append(char(qBound(0, note, NoteMaximum)));
    ++l.nombre;
}

void IndexMots::Terminer()
{
    for (int longueur = LongueurMinimum; longueur <= LongueurMaximum; ++longueur) {
        ParLongueur &l = m_longueurs[longueur - LongueurMinimum];
        const char *mots = l.mots.constData();
        const auto mot = [&](int i) { return std::string_view(mots + qsizetype(i) * longueur, longueur); };

        // Duplicates: sort the numbers by word (ties by number), keep the first of each run.
        std::vector<int> ordre(l.nombre);
        std::iota(ordre.begin(), ordre.end(), 0);
        // Breaking ties by number makes the earliest arrival lead each run of equal words, so that
        // arrival is the one kept with its source and score.
        std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
            const int c = mot(a).compare(mot(b));
            return c != 0 ? c < 0 : a < b;
        });
        std::vector<bool> double_(l.nombre, false);
        bool doubles = false;
        for (size_t k = 1; k < ordre.size(); ++k)
            if (mot(ordre[k]) == mot(ordre[k - 1]))
                double_[ordre[k]] = doubles = true;
        // The arrays are rebuilt only when a duplicate exists. Survivors keep their relative
        // order, so the numbers after each dropped word shift down.
        if (doubles) {
            QByteArray gardes, sources, notes;
            for (int i = 0; i < l.nombre; ++i)
                if (!double_[i]) {
                    gardes.append(mot(i).data(), longueur);
                    sources.append(l.sources[i]);
                    notes.append(l.notes[i]);
                }
            l.mots = gardes;
            l.sources = sources;
            l.notes = notes;
            l.nombre = int(l.sources.size());
        }
        // Drops spare capacity, which Memoire counts.
        l.mots.squeeze();
        l.sources.squeeze();
        l.notes.squeeze();

        // For example, 130 words give 3 blocks, and word 70 sits in block 1 at bit 6.
        l.blocs = (l.nombre + 63) / 64;
        // Fresh zeroed arrays mean a second run of Terminer keeps no bits from the previous
        // numbering.
        l.sets = QList<quint64>(qsizetype(longueur) * 26 * l.blocs, 0);
        quint64 *sets = l.sets.data();
        l.parSource = QList<quint64>(3 * qsizetype(l.blocs), 0);
        for (int i = 0; i < l.nombre; ++i)
            l.parSource[quint8(l.sources[i]) * l.blocs + (i >> 6)] |= quint64(1) << (i & 63);
        l.lettres = QList<quint32>(l.nombre, 0);
        quint32 *lettres = l.lettres.data();
        const char *p = l.mots.constData();
        for (int i = 0; i < l.nombre; ++i) {
            const quint64 bit = quint64(1) << (i & 63);
            const int bloc = i >> 6;
            for (int position = 0; position < longueur; ++position, ++p) {
                sets[(qsizetype(position) * 26 + (*p - 'A')) * l.blocs + bloc] |= bit;
                lettres[i] |= 1u << (*p - 'A');
            }
        }
    }
}

const IndexMots::ParLongueur *IndexMots::Longueur(int longueur) const
{
    if (longueur < LongueurMinimum || longueur > LongueurMaximum)
        return nullptr;
    return &m_longueurs[longueur - LongueurMinimum];
}

int IndexMots::Nombre(int longueur) const
{
    const ParLongueur *l = Longueur(longueur);
    return l ? l->nombre : 0;
}

int IndexMots::Blocs(int longueur) const
{
    const ParLongueur *l = Longueur(longueur);
    return l ? l->blocs : 0;
}

QByteArrayView IndexMots::Mot(int longueur, int numero) const
{
    const ParLongueur *l = Longueur(longueur);
    Q_ASSERT(l && numero >= 0 && numero < l->nombre);
    return QByteArrayView(l->mots.constData() + qsizetype(numero) * longueur, longueur);
}

IndexMots::Source IndexMots::SourceDe(int longueur, int numero) const
{
    const ParLongueur *l = Longueur(longueur);
    Q_ASSERT(l && numero >= 0 && numero < l->nombre);
    return Source(l->sources[numero]);
}

int IndexMots::Note(int longueur, int numero) const
{
    const ParLongueur *l = Longueur(longueur);
    Q_ASSERT(l && numero >= 0 && numero < l->nombre);
    return quint8(l->notes[numero]);
}

quint32 IndexMots::Lettres(int longueur, int numero) const
{
    const ParLongueur *l = Longueur(longueur);
    // The check is bounded by lettres, which only Terminer fills, so a number added since the last
    // Terminer fails it. Q_ASSERT checks only in debug builds.
    Q_ASSERT(l && numero >= 0 && numero < l->lettres.size());
    return l->lettres[numero];
}

const quint64 *IndexMots::Ensemble(int longueur, int position, char lettre) const
{
    const ParLongueur *l = Longueur(longueur);
    // blocs is 0 for a length with no words, and sets is empty before Terminer has run.
    if (!l || position < 0 || position >= longueur || lettre < 'A' || lettre > 'Z' || l->blocs == 0
        || l->sets.isEmpty())
        return nullptr;
    return l->sets.constData() + (qsizetype(position) * 26 + (lettre - 'A')) * l->blocs;
}

const quint64 *IndexMots::EnsembleSource(int longueur, Source source) const
{
    const ParLongueur *l = Longueur(longueur);
    if (!l || l->blocs == 0 || l->parSource.isEmpty() || source > Abreviations)
        return nullptr;
    return l->parSource.constData() + qsizetype(source) * l->blocs;
}

qsizetype IndexMots::NombreTotal() const
{
    qsizetype total = 0;
    for (const ParLongueur &l : m_longueurs)
        total += l.nombre;
    return total;
}

qsizetype IndexMots::Memoire() const
{
    qsizetype octets = sizeof(*this);
    // Counts capacities rather than sizes, since capacity is what the arrays hold in memory.
    for (const ParLongueur &l : m_longueurs)
        octets += l.mots.capacity() + l.sources.capacity() + l.notes.capacity()
            + l.sets.capacity() * qsizetype(sizeof(quint64)) + l.lettres.capacity() * qsizetype(sizeof(quint32))
            + l.parSource.capacity() * qsizetype(sizeof(quint64));
    return octets;
}
