#pragma once

#include "core/CasesGrille.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <functional>

class IndexMots;

// Where a grid stands, as a setter judges it: its black cells, its words by length, what is left to
// fill, the flaws of its pattern (single cells, cut-off regions, words twice) and, once every word
// is complete, the scores of its words.
struct StatistiquesGrille
{
    // The score of a word in capitals A–Z, or −1 when it has none.
    using NoteDe = std::function<int(QByteArrayView mot)>;

    int colonnes = 0, lignes = 0;
    int noires = 0;
    // Words by length: motsParLongueur[n] words of n letters (index 0 and 1 unused).
    QList<int> motsParLongueur;
    int mots = 0;
    int lettres = 0; // white cells holding a letter
    int vides = 0;   // white cells to fill
    // White cells alone between black cells or edges in a row or a column: a run of one letter.
    int casesSeules = 0;
    // White regions (cells joined by a side); more than one means some are cut off from the rest.
    int regions = 0;
    // Complete words met more than once, each once, in reading order.
    QList<QByteArray> repetes;
    // Score figures of the complete words, when a score is given: those with a score count.
    int notes = 0;
    double moyenne = 0;
    int plusBasse = -1;
    int sousPlancher = 0; // complete words with a score under the floor

    double PourcentNoires() const { return colonnes > 0 && lignes > 0 ? 100.0 * noires / (colonnes * lignes) : 0; }
    bool Complete() const { return vides == 0; }

    // For the setter, in French, a few lines; `plancher`: the floor the score figures name.
    QStringList Lignes(int plancher) const;

    // The scores the index holds; −1 for a word it does not have.
    static NoteDe NotesDe(const IndexMots &index);

    // `note` may be empty: no score figures. `plancher`: the lowest score a word may have.
    static StatistiquesGrille Calculer(const CasesGrille &grille, const NoteDe &note = {}, int plancher = 0);
};
