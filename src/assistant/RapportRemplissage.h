#pragma once

#include "core/CasesGrille.h"
#include "dictionary/IndexMots.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The quality of a filled grid as its words' scores tell it: what a setter reads after a fill to
// decide whether it can be published, and what ranks several fills against each other.
struct RapportRemplissage
{
    struct Entree
    {
        Emplacement place;
        QByteArray mot;
        int note = 0;
        IndexMots::Source source = IndexMots::Principale;
        // In the index; a word typed by the setter that no list holds counts as score 0.
        bool connu = true;
    };

    int noteMin = 0;
    // The complete words of the grid: every cell of the place holds a letter.
    int entrees = 0;
    double moyenne = 0;
    double mediane = 0;
    int plusBasse = 0;
    QList<Entree> sousPlancher; // in the grid's order of places
    int nomsPropres = 0;
    int abreviations = 0;
    QList<Entree> plusFaibles; // the five lowest, lowest first (ties in the grid's order)
    QList<Entree> mots;        // every complete word, in the grid's order of places

    // Places with an empty cell are left out; a cell's letter is read as the fill reads it (accents
    // and case folded).
    static RapportRemplissage Evaluer(const CasesGrille &grille, const IndexMots &index, int noteMin);

    // A word's number in the index (capitals A–Z), or -1.
    static int Numero(const IndexMots &index, QByteArrayView mot);

    // Fewer words under the floor first, then the higher mean, then the higher lowest score.
    bool MeilleurQue(const RapportRemplissage &autre) const;

    // For the setter, in French, a few lines.
    QString Texte() const;
    // One line: "moyenne 71,4 — médiane 74 — plus basse 22 — 1 sous 40".
    QString Resume() const;
};
