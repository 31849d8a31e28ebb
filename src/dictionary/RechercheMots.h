#pragma once

#include <QList>
#include <QString>

class IndexMots;
class Motif;
struct Tirage;

// A word of the index, by its length and its number there.
struct MotTrouve
{
    quint8 longueur = 0;
    int numero = 0;
    bool operator==(const MotTrouve &) const = default;
};

// Which lists a search covers besides the main one.
struct SourcesRecherche
{
    bool nomsPropres = false;
    bool abreviations = false;
};

// The searches over the index; results in list order: shorter words first, then each length in
// the order of its list.
namespace RechercheMots {
QList<MotTrouve> ParMotif(const IndexMots &index, const Motif &motif, SourcesRecherche sources);
QList<MotTrouve> ParAnagramme(const IndexMots &index, const Tirage &tirage, SourcesRecherche sources);
// "0 mot", "1 mot", "1 234 mots".
QString TexteNombre(qsizetype nombre);
}
