/*
 * Scores a grid's complete words against the word index and sums them up for the setter. Evaluer
 * reads each place's cells the way the fill reads them, keeps the places where every cell holds a
 * single letter, and looks each word up with Numero to get its score and list. It then derives the
 * mean, the median, the lowest score, the words under the floor and the five weakest. MeilleurQue
 * ranks two reports, and Texte and Resume turn one into French text through Nombre and Decrire.
 */
#include "RapportRemplissage.h"

#include "Propagation.h"
#include "assistant/NomEmplacement.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// 71.0 gives "71" and 71.43 gives "71,4".
QString Nombre(double valeur)
{
    // A French decimal comma, and no ",0" on a whole number.
    if (valeur == double(qint64(valeur)))
        return QString::number(qint64(valeur));
    return QString::number(valeur, 'f', 1).replace(u'.', u',');
}

// Gives the word, then its score or "hors listes" when it is in no list, then the place's name in
// brackets.
QString Decrire(const RapportRemplissage::Entree &e)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromLatin1(e.mot), e.connu ? QString::number(e.note) : QStringLiteral("hors listes"),
             NomEmplacement(e.place));
}

} // namespace

// The AND of its letters' sets.
int RapportRemplissage::Numero(const IndexMots &index, QByteArrayView mot)
{
    const int longueur = int(mot.size());
    const int blocs = index.Blocs(longueur);
    std::vector<const quint64 *> ensembles;
    for (int i = 0; i < longueur; ++i) {
        // A letter with no set in the index means no word can match, so the result is -1.
        const quint64 *e = index.Ensemble(longueur, i, mot[i]);
        if (!e)
            return -1;
        ensembles.push_back(e);
    }
    for (int b = 0; b < blocs; ++b) {
        quint64 m = ~quint64(0);
        for (const quint64 *e : ensembles)
            m &= e[b];
        // When several words match, the lowest number is returned.
        if (m)
            return b * 64 + std::countr_zero(m);
    }
    return -1;
}

RapportRemplissage RapportRemplissage::Evaluer(const CasesGrille &grille, const IndexMots &index, int noteMin)
{
    RapportRemplissage r;
    r.noteMin = noteMin;
    QList<Entree> entrees;
    for (const Emplacement &place : grille.Emplacements()) {
        Entree e;
        e.place = place;
        for (int i = 0; i < place.longueur; ++i) {
            bool fixee = false;
            const quint32 masque = Propagation::MasqueDeTexte(grille.Case(place.Colonne(i), place.Ligne(i)), &fixee);
            // Reading stops at the first cell that is not one fixed letter; the shortened word
            // then makes the place be skipped.
            if (!fixee || std::popcount(masque) != 1)
                break;
            e.mot += char('A' + std::countr_zero(masque));
        }
        if (e.mot.size() < place.longueur)
            continue;
        const int numero = Numero(index, e.mot);
        // An unknown word keeps note 0 and the default source, so it lowers the mean and counts
        // neither as a proper noun nor as an abbreviation.
        e.connu = numero >= 0;
        if (e.connu) {
            e.note = index.Note(place.longueur, numero);
            e.source = index.SourceDe(place.longueur, numero);
        }
        entrees << e;
    }
    r.entrees = int(entrees.size());
    r.mots = entrees;
    if (entrees.isEmpty())
        return r;

    std::vector<int> notes;
    double somme = 0;
    for (const Entree &e : std::as_const(entrees)) {
        notes.push_back(e.note);
        somme += e.note;
        // The test is strictly below: with noteMin 40, a word scored 40 is not under the floor.
        if (e.note < noteMin)
            r.sousPlancher << e;
        r.nomsPropres += e.connu && e.source == IndexMots::NomsPropres;
        r.abreviations += e.connu && e.source == IndexMots::Abreviations;
    }
    r.moyenne = somme / double(notes.size());
    std::sort(notes.begin(), notes.end());
    const size_t n = notes.size();
    // With an even count the median is the mean of the two middle scores, so 20, 40, 60, 80 give
    // 50.
    r.mediane = n % 2 ? notes[n / 2] : (notes[n / 2 - 1] + notes[n / 2]) / 2.0;
    r.plusBasse = notes.front();
    // The stable sort keeps the grid's order among equal scores; mid(0, 5) returns fewer entries
    // when the grid has fewer words.
    std::stable_sort(entrees.begin(), entrees.end(), [](const Entree &a, const Entree &b) { return a.note < b.note; });
    r.plusFaibles = entrees.mid(0, 5);
    return r;
}

bool RapportRemplissage::MeilleurQue(const RapportRemplissage &autre) const
{
    if (sousPlancher.size() != autre.sousPlancher.size())
        return sousPlancher.size() < autre.sousPlancher.size();
    // Means are compared exactly; only equal means fall through to the lowest score.
    if (moyenne != autre.moyenne)
        return moyenne > autre.moyenne;
    return plusBasse > autre.plusBasse;
}

QString RapportRemplissage::Resume() const
{
    if (entrees == 0)
        return QStringLiteral("aucun mot complet");
    QString texte = QStringLiteral("moyenne %1 — médiane %2 — plus basse %3")
                        .arg(Nombre(moyenne), Nombre(mediane), QString::number(plusBasse));
    // The count under the floor is shown only when a floor is set.
    if (noteMin > 0)
        texte += QStringLiteral(" — %1 sous %2").arg(sousPlancher.size()).arg(noteMin);
    return texte;
}

QString RapportRemplissage::Texte() const
{
    if (entrees == 0)
        return QStringLiteral("Qualité : aucun mot complet dans la grille");
    QStringList lignes;
    lignes << QStringLiteral("Qualité : %1 %2, note moyenne %3, médiane %4, la plus basse %5")
                  .arg(entrees)
                  .arg(entrees == 1 ? QStringLiteral("mot") : QStringLiteral("mots"))
                  .arg(Nombre(moyenne), Nombre(mediane), QString::number(plusBasse));
    QStringList sous;
    for (const Entree &e : sousPlancher)
        sous << Decrire(e);
    lignes << QStringLiteral("Sous la note minimale (%1) : %2")
                  .arg(noteMin)
                  .arg(sous.isEmpty()
                           ? QStringLiteral("aucun")
                           : QString::number(sous.size()) + QStringLiteral(" — ") + sous.join(QStringLiteral(", ")));
    lignes << QStringLiteral("Noms propres : %1 ; abréviations : %2").arg(nomsPropres).arg(abreviations);
    QStringList faibles;
    for (const Entree &e : plusFaibles)
        faibles << Decrire(e);
    lignes << QStringLiteral("Les plus faibles : ") + faibles.join(QStringLiteral(", "));
    return lignes.join(u'\n');
}
