#include "dictionary/RechercheMots.h"

#include "dictionary/IndexMots.h"
#include "dictionary/Motif.h"
#include "dictionary/Tirage.h"

#include <bit>
#include <vector>

namespace {

using Ensemble = std::vector<quint64>;

// Every word of the length: all bits up to the last word.
Ensemble Plein(int nombre, int blocs)
{
    Ensemble plein(blocs, ~quint64(0));
    if (nombre % 64)
        plein.back() = (quint64(1) << (nombre % 64)) - 1;
    return plein;
}

// The words with one of `lettres` at `position`; many letters are taken as all words but the others.
void Classe(const IndexMots &index, int longueur, int position, quint32 lettres, const Ensemble &plein,
            Ensemble &sortie)
{
    const bool contraire = std::popcount(lettres) > 13;
    const quint32 prises = contraire ? ~lettres & Motif::ToutesLettres : lettres;
    std::fill(sortie.begin(), sortie.end(), 0);
    const size_t blocs = sortie.size();
    for (int k = 0; k < 26; ++k)
        if (prises >> k & 1) {
            const quint64 *e = index.Ensemble(longueur, position, char('A' + k));
            for (size_t b = 0; b < blocs; ++b)
                sortie[b] |= e[b];
        }
    if (contraire)
        for (size_t b = 0; b < blocs; ++b)
            sortie[b] = ~sortie[b] & plein[b];
}

void Et(Ensemble &a, const Ensemble &b)
{
    for (size_t i = 0; i < a.size(); ++i)
        a[i] &= b[i];
}

bool Garde(const IndexMots &index, int longueur, int numero, SourcesRecherche sources)
{
    switch (index.SourceDe(longueur, numero)) {
    case IndexMots::Principale: return true;
    case IndexMots::NomsPropres: return sources.nomsPropres;
    case IndexMots::Abreviations: return sources.abreviations;
    }
    return false;
}

// A pattern's shape: the letters held at the start and at the end, and the runs between stars.
struct FormeMotif
{
    qsizetype prefixe = 0;      // the elements before the first star
    qsizetype debutSuffixe = 0; // the first element after the last star
    int suffixe = 0;
    // The runs between the stars that hold some letter, as (first element, length).
    QList<std::pair<qsizetype, int>> milieux;
    int runs = 0; // all the runs between the stars
};

FormeMotif Decomposer(const QList<ElementMotif> &elements)
{
    FormeMotif forme;
    const qsizetype n = elements.size();
    while (forme.prefixe < n && !elements[forme.prefixe].etoile)
        ++forme.prefixe;
    forme.debutSuffixe = n;
    while (forme.debutSuffixe > forme.prefixe && !elements[forme.debutSuffixe - 1].etoile)
        --forme.debutSuffixe;
    forme.suffixe = int(n - forme.debutSuffixe);
    for (qsizetype k = forme.prefixe; k < forme.debutSuffixe;) {
        if (elements[k].etoile) {
            ++k;
            continue;
        }
        qsizetype fin = k;
        bool contraint = false;
        while (fin < forme.debutSuffixe && !elements[fin].etoile)
            contraint |= elements[fin++].lettres != Motif::ToutesLettres;
        ++forme.runs;
        if (contraint)
            forme.milieux.append({k, int(fin - k)});
        k = fin;
    }
    return forme;
}

// Sets reused from one length to the next; `ensemble` holds the candidates.
struct Tampons
{
    Ensemble ensemble, classe, place, offsets;
};

// The words of that length that fit the pattern's two ends and each of its runs between stars
// somewhere between them: the union over its places. With a single run that is exact.
void Candidats(const IndexMots &index, int longueur, const QList<ElementMotif> &elements, const FormeMotif &forme,
               Tampons &t)
{
    const int blocs = index.Blocs(longueur);
    const Ensemble plein = Plein(index.Nombre(longueur), blocs);
    t.ensemble = plein;
    t.classe.assign(blocs, 0);
    const auto contraindre = [&](qsizetype element, int position) {
        if (elements[element].lettres == Motif::ToutesLettres)
            return;
        Classe(index, longueur, position, elements[element].lettres, plein, t.classe);
        Et(t.ensemble, t.classe);
    };
    for (qsizetype k = 0; k < forme.prefixe; ++k)
        contraindre(k, int(k));
    for (int k = 0; k < forme.suffixe; ++k)
        contraindre(forme.debutSuffixe + k, longueur - forme.suffixe + k);
    for (const auto &[premier, taille] : forme.milieux) {
        t.offsets.assign(blocs, 0);
        for (int o = int(forme.prefixe); o + taille <= longueur - forme.suffixe; ++o) {
            t.place = plein;
            for (int j = 0; j < taille; ++j)
                if (elements[premier + j].lettres != Motif::ToutesLettres) {
                    Classe(index, longueur, o + j, elements[premier + j].lettres, plein, t.classe);
                    Et(t.place, t.classe);
                }
            for (int b = 0; b < blocs; ++b)
                t.offsets[b] |= t.place[b];
        }
        Et(t.ensemble, t.offsets);
    }
}

// Only the lists asked for.
void GarderSources(const IndexMots &index, int longueur, SourcesRecherche sources, Ensemble &ensemble)
{
    const quint64 *principale = index.EnsembleSource(longueur, IndexMots::Principale);
    const quint64 *noms = index.EnsembleSource(longueur, IndexMots::NomsPropres);
    const quint64 *abreviations = index.EnsembleSource(longueur, IndexMots::Abreviations);
    for (size_t b = 0; b < ensemble.size(); ++b)
        ensemble[b] &= principale[b] | (sources.nomsPropres ? noms[b] : 0)
            | (sources.abreviations ? abreviations[b] : 0);
}

// Appends the words of the set, in list order; those `verifier` does not take are left out.
void Recueillir(const IndexMots &index, int longueur, const Ensemble &ensemble, const Motif *verifier,
                QList<MotTrouve> &trouves)
{
    const size_t blocs = ensemble.size();
    // Sized once: a pattern like "*E*" finds most of the lists.
    qsizetype nombreTrouves = 0;
    for (size_t b = 0; b < blocs; ++b)
        nombreTrouves += std::popcount(ensemble[b]);
    const qsizetype avant = trouves.size();
    trouves.resize(avant + nombreTrouves);
    MotTrouve *sortie = trouves.data() + avant;
    for (size_t b = 0; b < blocs; ++b)
        for (quint64 bits = ensemble[b]; bits; bits &= bits - 1) {
            const int numero = int(b) * 64 + std::countr_zero(bits);
            if (verifier && !verifier->Correspond(index.Mot(longueur, numero)))
                continue;
            *sortie++ = {quint8(longueur), numero};
        }
    trouves.resize(sortie - trouves.data());
}

} // namespace

QList<MotTrouve> RechercheMots::ParMotif(const IndexMots &index, const Motif &motif, SourcesRecherche sources)
{
    QList<MotTrouve> trouves;
    if (!motif.Valide() || motif.Elements().isEmpty())
        return trouves;
    const FormeMotif forme = Decomposer(motif.Elements());
    const int plusCourt = qMax(IndexMots::LongueurMinimum, motif.Lettres());
    const int plusLong = motif.Etoile() ? IndexMots::LongueurMaximum : motif.Lettres();
    Tampons tampons;
    for (int longueur = plusCourt; longueur <= plusLong; ++longueur) {
        if (index.Nombre(longueur) == 0)
            continue;
        Candidats(index, longueur, motif.Elements(), forme, tampons);
        if (!sources.nomsPropres || !sources.abreviations)
            GarderSources(index, longueur, sources, tampons.ensemble);
        // With several runs between stars, their order is checked word by word.
        Recueillir(index, longueur, tampons.ensemble, forme.runs > 1 ? &motif : nullptr, trouves);
    }
    return trouves;
}

QList<MotTrouve> RechercheMots::ParAnagramme(const IndexMots &index, const Tirage &tirage, SourcesRecherche sources)
{
    QList<MotTrouve> trouves;
    const int longueur = tirage.longueur;
    if (!tirage.erreur.isEmpty() || longueur < IndexMots::LongueurMinimum || longueur > IndexMots::LongueurMaximum)
        return trouves;
    quint32 donnees = 0;
    for (int k = 0; k < 26; ++k)
        if (tirage.lettres[k])
            donnees |= 1u << k;
    const int nombre = index.Nombre(longueur);
    for (int numero = 0; numero < nombre; ++numero) {
        // A word with more letters outside the draw than there are jokers cannot be made of it.
        if (std::popcount(index.Lettres(longueur, numero) & ~donnees) > tirage.jokers)
            continue;
        std::array<quint8, 26> reste = tirage.lettres;
        int jokers = tirage.jokers;
        bool fait = true;
        for (char c : index.Mot(longueur, numero)) {
            quint8 &r = reste[c - 'A'];
            if (r)
                --r;
            else if (jokers)
                --jokers;
            else {
                fait = false;
                break;
            }
        }
        if (fait && Garde(index, longueur, numero, sources))
            trouves.append({quint8(longueur), numero});
    }
    return trouves;
}

QString RechercheMots::TexteNombre(qsizetype nombre)
{
    QString chiffres = QString::number(nombre);
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, u' ');
    return chiffres + (nombre > 1 ? QStringLiteral(" mots") : QStringLiteral(" mot"));
}
