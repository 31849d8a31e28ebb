/*
 * Computes a grid's figures in four steps that all fill the same StatistiquesGrille. CompterCases
 * reads each cell into a Plan. CompterMots walks its rows, then its columns, for runs of white
 * cells. NoterMots checks the complete runs for repeats and scores, and CompterRegions counts
 * connected white areas. Scores come through a NoteDe function, which NotesDe builds over an index
 * and which answers -1 for a word without a score. Lignes turns the result into French text lines.
 */
#include "StatistiquesGrille.h"

#include "assistant/RapportRemplissage.h"
#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <QHash>
#include <QLocale>

#include <vector>

namespace {

// French plural only from two, so 0 and 1 stay singular.
QString Pluriel(int n)
{
    return n > 1 ? QStringLiteral("s") : QString();
}

// A cell's letter as the lists write it, or 0 for an empty cell; typed accents count as their letter.
char Lettre(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return 0;
    // Canonical decomposition puts the base letter first, so "é" and "ç" give 'E' and 'C'. Only
    // the first character counts, and anything else, such as a digit, becomes '?', which still
    // counts as a placed letter.
    const QChar base = t.normalized(QString::NormalizationForm_D).front().toUpper();
    return base >= u'A' && base <= u'Z' ? char(base.unicode()) : '?';
}

// The cells in reading order, row by row.
struct Plan
{
    int colonnes = 0;
    int lignes = 0;
    std::vector<char> lettres;
    std::vector<bool> noire;
};

// Counts black, filled and empty cells.
Plan CompterCases(const CasesGrille &grille, StatistiquesGrille &s)
{
    s.colonnes = grille.Colonnes();
    s.lignes = grille.Lignes();
    const int n = s.colonnes * s.lignes;
    // Cells are indexed as (l − 1) × colonnes + c − 1, row by row.
    Plan plan{s.colonnes, s.lignes, std::vector<char>(size_t(n), 0), std::vector<bool>(size_t(n), false)};
    for (int l = 1; l <= s.lignes; ++l)
        for (int c = 1; c <= s.colonnes; ++c) {
            const int i = (l - 1) * s.colonnes + c - 1;
            if (grille.EstNoire(c, l)) {
                plan.noire[i] = true;
                ++s.noires;
                continue;
            }
            plan.lettres[i] = Lettre(grille.Case(c, l));
            // Increments lettres or vides, chosen by whether the cell has a letter.
            ++(plan.lettres[i] ? s.lettres : s.vides);
        }
    return plan;
}

// Runs of white cells in rows then columns: words from two letters, single cells at one. Gives the
// complete words in that order.
QList<QByteArray> CompterMots(const Plan &plan, StatistiquesGrille &s)
{
    // One more entry than the longest side, so a run's length is its index directly.
    s.motsParLongueur.fill(0, qMax(plan.colonnes, plan.lignes) + 1);
    QList<QByteArray> complets;
    // A cell marked alone across, down or both is counted once in casesSeules.
    std::vector<bool> seule(plan.noire.size(), false);
    const auto parcourir = [&](int longueurLigne, int nombreLignes, auto indice) {
        for (int a = 0; a < nombreLignes; ++a)
            for (int b = 0; b < longueurLigne;) {
                if (plan.noire[indice(a, b)]) {
                    ++b;
                    continue;
                }
                int fin = b;
                QByteArray mot;
                bool complet = true;
                // A run ends at a black cell or the edge. An empty cell adds a 0 byte and makes
                // the word incomplete.
                while (fin < longueurLigne && !plan.noire[indice(a, fin)]) {
                    const char lettre = plan.lettres[indice(a, fin)];
                    complet = complet && lettre != 0;
                    mot += lettre;
                    ++fin;
                }
                const int longueur = fin - b;
                // Single cells count neither as words nor in motsParLongueur.
                if (longueur == 1) {
                    seule[indice(a, b)] = true;
                } else {
                    ++s.motsParLongueur[longueur];
                    ++s.mots;
                    if (complet)
                        complets.append(mot);
                }
                b = fin;
            }
    };
    // Rows pass a as the row and b as the column; columns swap them, giving index b × colonnes +
    // a.
    parcourir(plan.colonnes, plan.lignes, [&](int a, int b) { return a * plan.colonnes + b; });
    parcourir(plan.lignes, plan.colonnes, [&](int a, int b) { return b * plan.colonnes + a; });
    for (bool b : seule)
        s.casesSeules += b;
    return complets;
}

// The words met twice, and the score figures of those that have a score.
void NoterMots(const QList<QByteArray> &complets, const StatistiquesGrille::NoteDe &note, int plancher,
               StatistiquesGrille &s)
{
    QHash<QByteArray, int> vus;
    long long somme = 0;
    for (const QByteArray &mot : complets) {
        // Appended on the second sight only, so a word met three times is listed once.
        if (++vus[mot] == 2)
            s.repetes.append(mot);
        // Without a scoring function only repeats are found.
        if (!note)
            continue;
        const int v = note(mot);
        if (v < 0)
            continue;
        ++s.notes;
        somme += v;
        if (s.plusBasse < 0 || v < s.plusBasse)
            s.plusBasse = v;
        if (v < plancher)
            ++s.sousPlancher;
    }
    // The average is over scored words only; with none, moyenne keeps its default.
    if (s.notes)
        s.moyenne = double(somme) / s.notes;
}

// Regions: a walk from each white cell not yet reached.
int CompterRegions(const Plan &plan)
{
    const int n = int(plan.noire.size());
    int regions = 0;
    std::vector<int> pile;
    std::vector<bool> atteinte(size_t(n), false);
    // A depth-first walk with an explicit stack marks every white cell reached from depart, so
    // each region is counted once.
    for (int depart = 0; depart < n; ++depart) {
        if (plan.noire[depart] || atteinte[depart])
            continue;
        ++regions;
        atteinte[depart] = true;
        pile.push_back(depart);
        while (!pile.empty()) {
            const int i = pile.back();
            pile.pop_back();
            const int c = i % plan.colonnes, l = i / plan.colonnes;
            // -1 stands for a neighbour off the grid; the column tests keep a row's first cell
            // from reaching the previous row's last.
            const int voisins[4] = {c > 0 ? i - 1 : -1, c + 1 < plan.colonnes ? i + 1 : -1,
                                    l > 0 ? i - plan.colonnes : -1, l + 1 < plan.lignes ? i + plan.colonnes : -1};
            for (int v : voisins)
                if (v >= 0 && !plan.noire[v] && !atteinte[v]) {
                    atteinte[v] = true;
                    pile.push_back(v);
                }
        }
    }
    return regions;
}

} // namespace

StatistiquesGrille::NoteDe StatistiquesGrille::NotesDe(const IndexMots &index)
{
    // The function keeps a reference to index, which must outlive it.
    return [&index](QByteArrayView mot) {
        const int longueur = int(mot.size());
        // Lengths outside the index's range, or with no words, answer -1 without a lookup.
        if (longueur < IndexMots::LongueurMinimum || longueur > IndexMots::LongueurMaximum || !index.Nombre(longueur))
            return -1;
        const int numero = RapportRemplissage::Numero(index, mot);
        // A negative number means the word is not in the index.
        return numero < 0 ? -1 : index.Note(longueur, numero);
    };
}

StatistiquesGrille StatistiquesGrille::Calculer(const CasesGrille &grille, const NoteDe &note, int plancher)
{
    StatistiquesGrille s;
    // The cells come first, because the other steps read the plan.
    const Plan plan = CompterCases(grille, s);
    const QList<QByteArray> complets = CompterMots(plan, s);
    NoterMots(complets, note, plancher, s);
    s.regions = CompterRegions(plan);
    return s;
}

QStringList StatistiquesGrille::Lignes(int plancher) const
{
    const QLocale francais(QLocale::French);
    QStringList texte;
    texte << QStringLiteral("Grille : %1 × %2, %3 case%4 noire%4 (%5 %), %6 mot%7")
                 .arg(colonnes)
                 .arg(lignes)
                 .arg(noires)
                 .arg(Pluriel(noires))
                 .arg(francais.toString(PourcentNoires(), 'f', 1))
                 .arg(mots)
                 .arg(Pluriel(mots));
    QStringList longueurs;
    // Starting from 2 skips lengths 0 and 1, which never hold words.
    for (qsizetype n = 2; n < motsParLongueur.size(); ++n)
        if (motsParLongueur[n] > 0)
            longueurs << QStringLiteral("%1 de %2").arg(motsParLongueur[n]).arg(n);
    if (!longueurs.isEmpty())
        texte << QStringLiteral("Mots par longueur : %1").arg(longueurs.join(QStringLiteral(", ")));
    texte << QStringLiteral("Lettres : %1 placée%2, %3 à placer").arg(lettres).arg(Pluriel(lettres)).arg(vides);
    texte << QStringLiteral("Cases seules : %1 ; régions blanches : %2").arg(casesSeules).arg(regions);
    QStringList mots;
    for (const QByteArray &mot : repetes)
        mots << QString::fromLatin1(mot);
    texte << QStringLiteral("Mots répétés : %1")
                 .arg(mots.isEmpty() ? QStringLiteral("aucun") : mots.join(QStringLiteral(", ")));
    // Unlike the assistant's section, this score line does not require a complete grid.
    if (notes > 0)
        texte << QStringLiteral("Notes : %1 mot%2 noté%2, moyenne %3, la plus basse %4, %5 sous la note minimale (%6)")
                     .arg(notes)
                     .arg(Pluriel(notes))
                     .arg(francais.toString(moyenne, 'f', 1))
                     .arg(plusBasse)
                     .arg(sousPlancher)
                     .arg(plancher);
    return texte;
}
