#include "StatistiquesGrille.h"

#include "assistant/RapportRemplissage.h"
#include "core/CaseNoire.h"
#include "dictionary/IndexMots.h"

#include <QHash>
#include <QLocale>

#include <vector>

namespace {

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
