#include "StatistiquesGrille.h"

#include "assistant/RapportRemplissage.h"
#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <QHash>

#include <vector>

namespace {

// A cell's letter as the lists write it, or 0 for an empty cell; typed accents count as their letter.
char Lettre(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return 0;
    const QChar base = t.normalized(QString::NormalizationForm_D).front().toUpper();
    return base >= u'A' && base <= u'Z' ? char(base.unicode()) : '?';
}

} // namespace

StatistiquesGrille::NoteDe StatistiquesGrille::NotesDe(const IndexMots &index)
{
    return [&index](QByteArrayView mot) {
        const int longueur = int(mot.size());
        if (longueur < IndexMots::LongueurMinimum || longueur > IndexMots::LongueurMaximum || !index.Nombre(longueur))
            return -1;
        const int numero = RapportRemplissage::Numero(index, mot);
        return numero < 0 ? -1 : index.Note(longueur, numero);
    };
}

StatistiquesGrille StatistiquesGrille::Calculer(const CasesGrille &grille, const NoteDe &note, int plancher)
{
    StatistiquesGrille s;
    s.colonnes = grille.Colonnes();
    s.lignes = grille.Lignes();
    const int n = s.colonnes * s.lignes;
    std::vector<char> lettres(size_t(n), 0);
    std::vector<bool> noire(size_t(n), false);
    for (int l = 1; l <= s.lignes; ++l)
        for (int c = 1; c <= s.colonnes; ++c) {
            const int i = (l - 1) * s.colonnes + c - 1;
            if (grille.EstNoire(c, l)) {
                noire[i] = true;
                ++s.noires;
                continue;
            }
            lettres[i] = Lettre(grille.Case(c, l));
            ++(lettres[i] ? s.lettres : s.vides);
        }

    // Runs of white cells in rows then columns: words from two letters, single cells at one.
    s.motsParLongueur.fill(0, qMax(s.colonnes, s.lignes) + 1);
    QHash<QByteArray, int> vus;
    QList<QByteArray> complets;
    std::vector<bool> seule(size_t(n), false);
    const auto parcourir = [&](int longueurLigne, int nombreLignes, auto indice) {
        for (int a = 0; a < nombreLignes; ++a)
            for (int b = 0; b < longueurLigne;) {
                if (noire[indice(a, b)]) {
                    ++b;
                    continue;
                }
                int fin = b;
                QByteArray mot;
                bool complet = true;
                while (fin < longueurLigne && !noire[indice(a, fin)]) {
                    const char lettre = lettres[indice(a, fin)];
                    complet = complet && lettre != 0;
                    mot += lettre;
                    ++fin;
                }
                const int longueur = fin - b;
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
    parcourir(s.colonnes, s.lignes, [&](int a, int b) { return a * s.colonnes + b; });
    parcourir(s.lignes, s.colonnes, [&](int a, int b) { return b * s.colonnes + a; });
    for (bool b : seule)
        s.casesSeules += b;

    long long somme = 0;
    for (const QByteArray &mot : complets) {
        if (++vus[mot] == 2)
            s.repetes.append(mot);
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
    if (s.notes)
        s.moyenne = double(somme) / s.notes;

    // Regions: a walk from each white cell not yet reached.
    std::vector<int> pile;
    std::vector<bool> atteinte(size_t(n), false);
    for (int depart = 0; depart < n; ++depart) {
        if (noire[depart] || atteinte[depart])
            continue;
        ++s.regions;
        atteinte[depart] = true;
        pile.push_back(depart);
        while (!pile.empty()) {
            const int i = pile.back();
            pile.pop_back();
            const int c = i % s.colonnes, l = i / s.colonnes;
            const int voisins[4] = {c > 0 ? i - 1 : -1, c + 1 < s.colonnes ? i + 1 : -1, l > 0 ? i - s.colonnes : -1,
                                    l + 1 < s.lignes ? i + s.colonnes : -1};
            for (int v : voisins)
                if (v >= 0 && !noire[v] && !atteinte[v]) {
                    atteinte[v] = true;
                    pile.push_back(v);
                }
        }
    }
    return s;
}
