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

} // namespace

QList<MotTrouve> RechercheMots::ParMotif(const IndexMots &index, const Motif &motif, SourcesRecherche sources)
{
    QList<MotTrouve> trouves;
    if (!motif.Valide() || motif.Elements().isEmpty())
        return trouves;
    const QList<ElementMotif> &elements = motif.Elements();
    const qsizetype n = elements.size();
    qsizetype prefixe = 0;
    while (prefixe < n && !elements[prefixe].etoile)
        ++prefixe;
    qsizetype debutSuffixe = n;
    while (debutSuffixe > prefixe && !elements[debutSuffixe - 1].etoile)
        --debutSuffixe;
    const int suffixe = int(n - debutSuffixe);
    // The runs between the stars, as (first element, length).
    QList<std::pair<qsizetype, int>> milieux;
    int runs = 0;
    for (qsizetype k = prefixe; k < debutSuffixe;) {
        if (elements[k].etoile) {
            ++k;
            continue;
        }
        qsizetype fin = k;
        bool contraint = false;
        while (fin < debutSuffixe && !elements[fin].etoile)
            contraint |= elements[fin++].lettres != Motif::ToutesLettres;
        ++runs;
        if (contraint)
            milieux.append({k, int(fin - k)});
        k = fin;
    }

    const int plusCourt = qMax(IndexMots::LongueurMinimum, motif.Lettres());
    const int plusLong = motif.Etoile() ? IndexMots::LongueurMaximum : motif.Lettres();
    Ensemble ensemble, classe, place, offsets;
    for (int longueur = plusCourt; longueur <= plusLong; ++longueur) {
        const int nombre = index.Nombre(longueur);
        if (nombre == 0)
            continue;
        const int blocs = index.Blocs(longueur);
        const Ensemble plein = Plein(nombre, blocs);
        ensemble = plein;
        classe.assign(blocs, 0);
        const auto contraindre = [&](qsizetype element, int position) {
            if (elements[element].lettres == Motif::ToutesLettres)
                return;
            Classe(index, longueur, position, elements[element].lettres, plein, classe);
            Et(ensemble, classe);
        };
        for (qsizetype k = 0; k < prefixe; ++k)
            contraindre(k, int(k));
        for (int k = 0; k < suffixe; ++k)
            contraindre(debutSuffixe + k, longueur - suffixe + k);
        // Each run between stars somewhere between the two ends: the union over its places. With a
        // single run that is exact; with several, their order is checked word by word afterwards.
        for (const auto &[premier, taille] : milieux) {
            offsets.assign(blocs, 0);
            for (int o = int(prefixe); o + taille <= longueur - suffixe; ++o) {
                place = plein;
                for (int j = 0; j < taille; ++j)
                    if (elements[premier + j].lettres != Motif::ToutesLettres) {
                        Classe(index, longueur, o + j, elements[premier + j].lettres, plein, classe);
                        Et(place, classe);
                    }
                for (int b = 0; b < blocs; ++b)
                    offsets[b] |= place[b];
            }
            Et(ensemble, offsets);
        }
        const bool verifier = runs > 1;
        const bool toutesSources = sources.nomsPropres && sources.abreviations;
        for (int b = 0; b < blocs; ++b)
            for (quint64 bits = ensemble[b]; bits; bits &= bits - 1) {
                const int numero = b * 64 + std::countr_zero(bits);
                if (!toutesSources && !Garde(index, longueur, numero, sources))
                    continue;
                if (verifier && !motif.Correspond(index.Mot(longueur, numero)))
                    continue;
                trouves.append({quint8(longueur), numero});
            }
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
