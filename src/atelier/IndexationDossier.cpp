/*
 * Indexes a folder in two passes. The first pass reads each readable file under the size limit
 * once and sorts it into a grid or into a clue text keyed by its template's shape. The second pass
 * pairs each grid with the best text of the same shape and records the clues in batches. The shape
 * string is the join key, so Forme of a text's parsed lines and Forme of a grid's template lines
 * must give the same string for a pair to be found. The stop flag is checked before each file and
 * before each grid.
 */
#include "IndexationDossier.h"

#include "atelier/DefinitionsGrille.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "files/DocumentDefinitions.h"
#include "files/FormatGrille.h"
#include "files/TexteDefinitions.h"
#include "output/AnalyseDefinitions.h"
#include "output/ModeleDefinitions.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace {
// Grids and clue texts are small: a larger file is neither.
constexpr qint64 TailleMaximale = std::max<qint64>(FormatGrille::TailleMaximale, TailleMaximaleDefinitions);
// Recorded a few grids at a time: one transaction each would cost a disk sync per grid.
constexpr int GrillesParTransaction = 64;

// The template's shape: each line's label and number of clues, rows then columns.
QString Forme(const QList<LigneDefinitions> &horizontal, const QList<LigneDefinitions> &vertical)
{
    QString forme;
    for (const auto *lignes : {&horizontal, &vertical}) {
        for (const LigneDefinitions &l : *lignes)
            forme += l.etiquette + u':' + QString::number(l.definitions.size()) + u' ';
        forme += u'|';
    }
    return forme;
}

QString Forme(const QList<LigneModele> &lignes)
{
    QString forme;
    // Gives the same string from template lines ordered rows then columns: a "|" is added when the
    // direction turns, and one more closes a grid with rows only, so rows A:3 and B:2 alone give
    // "A:3 B:2 ||", as the text's form does with no columns.
    Sens sens = Sens::Horizontal;
    for (const LigneModele &l : lignes) {
        if (l.sens != sens) {
            forme += u'|';
            sens = l.sens;
        }
        forme += l.etiquette + u':' + QString::number(l.mots.size()) + u' ';
    }
    if (sens == Sens::Horizontal)
        forme += u'|';
    return forme + u'|';
}

qsizetype DebutCommun(const QString &a, const QString &b)
{
    // Compared character by character in lower case: "Grille12" and "grille3" share 6.
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n].toLower() == b[n].toLower())
        ++n;
    return n;
}

// A clue text kept for pairing, with its decoded text and its file's modification time, which goes
// along with the clues recorded.
struct TexteDefinitions
{
    QString chemin;
    QString texte;
    QDateTime date;
};

// What the folder's files turned out to be: grids, and clue texts by their template's shape.
struct FichiersLus
{
    QList<std::pair<QString, CasesGrille>> grilles;
    // Texts grouped under their Forme string, so that a grid is compared only with texts of its
    // own shape.
    QHash<QString, QList<TexteDefinitions>> textesParForme;
};

QStringList Chemins(const QString &dossier)
{
    QStringList chemins;
    // Files larger than the limit are left out; the sort fixes the pass order, which decides which
    // text wins a tie.
    for (QDirIterator it(dossier, QDir::Files | QDir::Readable, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        if (info.size() <= TailleMaximale)
            chemins << info.absoluteFilePath();
    }
    chemins.sort();
    return chemins;
}

// A grid, a clue text that follows a template, or neither (passed over).
void Classer(const QString &chemin, FichiersLus &lus)
{
    // An Exception or an allocation failure while reading, decoding or parsing drops the file
    // without stopping the indexing.
    try {
        const QByteArray octets = LireFichier(chemin, TailleMaximale);
        try {
            // A file is tried as a grid first; it is decoded as a clue text only when the grid
            // reader raises.
            lus.grilles.append({chemin, LireOctetsGrille(octets).grille.Cellules()});
            return;
        } catch (const Exception &) {
        }
        TexteLu lu = DocumentDefinitions::Decoder(octets, chemin);
        const DefinitionsLues lues = LireDefinitions(lu.texte);
        // A text whose lines do not follow a template is dropped.
        if (lues.conformes)
            lus.textesParForme[Forme(lues.horizontalement, lues.verticalement)].append(
                {chemin, std::move(lu.texte), QFileInfo(chemin).lastModified()});
    } catch (const Exception &) {
    } catch (const std::bad_alloc &) {
    }
}

// Of the clue texts that follow the grid's template, the one in its folder whose name shares the
// longest start with the grid's; none when no text follows it.
const TexteDefinitions *TexteDeGrille(const QString &chemin, const CasesGrille &cases, const FichiersLus &lus)
{
    const QString nom = QFileInfo(chemin).completeBaseName();
    const TexteDefinitions *meilleur = nullptr;
    // Starts below 0 so that the first candidate is taken even if it shares no start.
    qsizetype commun = -1;
    // The template is built with letter labels and with Roman-numeral labels, and candidates of
    // both shapes compete.
    for (const bool romains : {false, true}) {
        const auto textes = lus.textesParForme.constFind(Forme(LignesModele(cases, romains)));
        if (textes == lus.textesParForme.constEnd())
            continue;
        for (const TexteDefinitions &t : *textes) {
            const QFileInfo info(t.chemin);
            // A text in the grid's own folder gains 1000, so "Grille12.txt" beside "Grille12.grd"
            // scores 1008 while a "Grille12.txt" in another folder scores 8.
            const qsizetype n = DebutCommun(nom, info.completeBaseName())
                + (info.path() == QFileInfo(chemin).path() ? 1000 : 0);
            // The comparison is strict, so among equal scores the earliest text in path order
            // stays.
            if (n > commun) {
                commun = n;
                meilleur = &t;
            }
        }
    }
    return meilleur;
}
} // namespace

IndexationDossier::Bilan IndexationDossier::Indexer(const QString &dossier, BaseDefinitions &base,
                                                    const std::atomic<bool> &arret, const Progression &progression)
{
    Bilan bilan;
    // Every file is classed before any pairing, because a grid's text may be anywhere under the
    // folder.
    const QStringList chemins = Chemins(dossier);
    FichiersLus lus;
    for (const QString &chemin : chemins) {
        // A stop during the first pass returns before anything is recorded.
        if (arret) {
            bilan.arrete = true;
            return bilan;
        }
        // Reported before each file is read, so the calls run from 0 to N-1 and a last call after
        // the loop gives N of N.
        if (progression)
            progression(bilan.fichiers, int(chemins.size()));
        ++bilan.fichiers;
        Classer(chemin, lus);
    }
    if (progression)
        progression(bilan.fichiers, int(chemins.size()));

    // Holds the pairs waiting to be recorded; it is flushed every GrillesParTransaction grids and
    // once at the end.
    QList<std::pair<QString, QList<BaseDefinitions::Definition>>> lot;
    for (const auto &[chemin, cases] : std::as_const(lus.grilles)) {
        if (arret) {
            bilan.arrete = true;
            // A stop here still records the grids already batched.
            break;
        }
        const TexteDefinitions *texte = TexteDeGrille(chemin, cases, lus);
        if (!texte)
            continue;
        const QList<BaseDefinitions::Definition> definitions = DefinitionsGrille(cases, texte->texte, chemin,
                                                                                 texte->date);
        // A grid whose pairing yields no clues is neither counted nor recorded.
        if (definitions.isEmpty())
            continue;
        ++bilan.grilles;
        bilan.definitions += int(definitions.size());
        lot.append({chemin, definitions});
        if (lot.size() >= GrillesParTransaction) {
            base.RetenirPlusieurs(lot);
            lot.clear();
        }
    }
    if (!lot.isEmpty())
        base.RetenirPlusieurs(lot);
    return bilan;
}
