// The fill engine alone, the lists loaded once with their scores: for each grid file, every seed's
// fill time, backtracks and restarts, and the fill's quality — the share of its words of 3 letters
// or more among the forms of a frequency table (the first 50,000), its mean score and its words
// under the floor —, then the medians and the worst; then N proposals of each grid, timed; then how
// long "Arrêter" takes to stop a long fill (a 15 × 15 grid without black cells), against its 100 ms.
//   bench_remplissage DOSSIER_LISTES SEMENCES TEMPS_MAX_S [--note-min N] [--frequences FICHIER]
//                     [--propositions N] GRILLE…
#include "Mesures.h"

#include "assistant/ChargementListes.h"
#include "assistant/Remplissage.h"
#include "core/Fichier.h"
#include "dictionary/IndexMots.h"
#include "files/FormatGrille.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstdio>
#include <vector>

namespace {

// The table's forms ("forme nombre", most frequent first) folded as the lists spell words: capitals
// without accents; forms with anything but letters (elisions, hyphens) left out.
QSet<QByteArray> FormesFrequentes(const QString &chemin, int nombre)
{
    // Only the first nombre lines are read, and only their first space-separated field. NFD splits
    // an accented letter into its base and a non-spacing mark, which is skipped: "été 1234" yields
    // "ETE". Anything else outside A–Z drops the form, so an apostrophe or hyphen excludes it, and
    // an empty field is dropped because lettres starts false.
    QSet<QByteArray> formes;
    const QList<QByteArray> lignes = LireFichier(chemin).split('\n');
    for (qsizetype i = 0; i < lignes.size() && i < nombre; ++i) {
        const QString forme = QString::fromUtf8(lignes[i].split(' ').first()).normalized(QString::NormalizationForm_D);
        QByteArray mot;
        bool lettres = !forme.isEmpty();
        for (const QChar c : forme) {
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            const char16_t u = c.toUpper().unicode();
            if (u < u'A' || u > u'Z') {
                lettres = false;
                break;
            }
            mot += char(u);
        }
        if (lettres)
            formes.insert(mot);
    }
    return formes;
}

// Per-fill tallies: words of 3 letters or more and how many of them are frequent, the score sum
// over all words, the word count, and the words under the floor.
struct Qualite
{
    int mots3 = 0, frequents = 0;
    double somme = 0;
    int mots = 0, sous = 0;
};

// Every word counts toward the sum and the count; only words of 3 letters or more are looked up,
// the bool adding 0 or 1.
Qualite Mesurer(const RapportRemplissage &rapport, const QSet<QByteArray> &frequents)
{
    Qualite q;
    for (const RapportRemplissage::Entree &e : rapport.mots) {
        q.somme += e.note;
        ++q.mots;
        if (e.mot.size() >= 3) {
            ++q.mots3;
            q.frequents += frequents.contains(e.mot);
        }
    }
    q.sous = int(rapport.sousPlancher.size());
    return q;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    int noteMin = OptionsRemplissage::NoteMinimaleParDefaut;
    int propositions = 10;
    QString frequences = QStringLiteral("../shared/donnees/frequences-fr-50k.txt");
    // Options are looked for from position 4 on, past the three fixed arguments. A recognised
    // option and its value are removed together and i stays put; anything else moves i by one. "L
    // 10 5 a.grille --note-min 40 b.grille" leaves "L 10 5 a.grille b.grille". An option with no
    // value after it is left in place.
    for (qsizetype i = 4; i + 1 < arguments.size();) {
        if (arguments[i] == u"--note-min")
            noteMin = arguments[i + 1].toInt();
        else if (arguments[i] == u"--frequences")
            frequences = arguments[i + 1];
        else if (arguments[i] == u"--propositions")
            propositions = arguments[i + 1].toInt();
        else {
            ++i;
            continue;
        }
        arguments.remove(i, 2);
    }
    // After the options are removed: the program, the three fixed arguments and at least one grid.
    if (arguments.size() < 5) {
        std::fprintf(stderr,
                     "Usage : bench_remplissage DOSSIER_LISTES SEMENCES TEMPS_MAX_S [--note-min N] "
                     "[--frequences FICHIER] [--propositions N] GRILLE…\n");
        return 1;
    }
    QElapsedTimer chrono;
    chrono.start();
    // Loaded once, timed, and shared by every fill below.
    IndexMots index;
    ChargerListesPrincipales(arguments[1], index);
    std::printf("listes : %lld mots, %.0f ms, index %.1f Mo\n", (long long)index.NombreTotal(),
                bench::Ms(chrono.nsecsElapsed()), index.Memoire() / 1048576.0);
    // Without the frequency file the set is empty and the frequent share prints as 0.
    const QSet<QByteArray> frequents = QFileInfo::exists(frequences) ? FormesFrequentes(frequences, 50000)
                                                                     : QSet<QByteArray>();
    std::printf("note minimale %d ; %lld formes fréquentes\n", noteMin, (long long)frequents.size());
    const int semences = arguments[2].toInt();
    // Seconds to milliseconds: "2.5" gives 2500.
    const qint64 tempsMax = qint64(arguments[3].toDouble() * 1000);

    for (const QString &chemin : arguments.mid(4)) {
        const QString nom = QFileInfo(chemin).baseName();
        const CasesGrille grille = LireOctetsGrille(LireFichier(chemin)).grille.Cellules();
        std::vector<double> temps;
        Qualite total;
        int remplis = 0;
        // Seeds run from 1 to SEMENCES, each fill starting from the same grid with its own
        // options.
        for (int graine = 1; graine <= semences; ++graine) {
            OptionsRemplissage options;
            options.graine = quint64(graine);
            options.tempsMaxMs = tempsMax;
            options.noteMin = noteMin;
            chrono.restart();
            const ResultatRemplissage r = Remplir(grille, index, options);
            temps.push_back(bench::Ms(chrono.nsecsElapsed()));
            // Only a complete fill counts; the bool adds 0 or 1.
            remplis += r.issue == ResultatRemplissage::Rempli;
            const Qualite q = Mesurer(r.rapport, frequents);
            total.mots3 += q.mots3;
            total.frequents += q.frequents;
            total.somme += q.somme;
            total.mots += q.mots;
            total.sous += q.sous;
            std::printf("  %s graine %2d : %8.1f ms  %s  retours %lld  relances %d  fréquents %d/%d  moyenne %.1f  "
                        "sous %d : %d\n",
                        qPrintable(nom), graine, temps.back(),
                        r.issue == ResultatRemplissage::Rempli ? "rempli" : "ÉCHEC ", r.retours, r.relances,
                        q.frequents, q.mots3, q.mots ? q.somme / q.mots : 0.0, noteMin, q.sous);
            // Flushed after each seed so progress shows during long runs.
            std::fflush(stdout);
        }
        // Shares and means pool every seed's words, failed fills included; words under the floor
        // are summed over all seeds and divided by the number of filled grids.
        std::printf("%s : médiane %.1f ms, pire %.1f ms, %d/%d remplies ; mots fréquents %.1f %%, note moyenne %.1f, "
                    "%.2f mots sous %d par grille\n",
                    qPrintable(nom), bench::Mediane(temps), bench::Max(temps), remplis, semences,
                    total.mots3 ? 100.0 * total.frequents / total.mots3 : 0.0,
                    total.mots ? total.somme / total.mots : 0.0, remplis ? double(total.sous) / remplis : 0.0, noteMin);

        // One call for all proposals, seed 1, with no time limit set here; the count shown is the
        // list's size only when the first result is filled, otherwise 0.
        if (propositions > 1) {
            OptionsRemplissage options;
            options.graine = 1;
            options.noteMin = noteMin;
            chrono.restart();
            const QList<ResultatRemplissage> liste = Proposer(grille, index, options, propositions);
            const double ms = bench::Ms(chrono.nsecsElapsed());
            std::printf("%s : %d propositions sur %d en %.1f ms, moyennes", qPrintable(nom),
                        liste.first().issue == ResultatRemplissage::Rempli ? int(liste.size()) : 0, propositions, ms);
            for (const ResultatRemplissage &r : liste)
                std::printf(" %.1f", r.rapport.moyenne);
            std::printf("\n");
        }
    }

    // Five trials on a blank 15 × 15 grid, seeds 0 to 4: a second thread raises the flag after 300
    // ms, and the delay runs from that request to Remplir's return. Only trials that end stopped
    // are kept.
    std::vector<double> arrets;
    for (int essai = 0; essai < 5; ++essai) {
        std::atomic<bool> arret {false};
        OptionsRemplissage options;
        options.graine = quint64(essai);
        options.arret = &arret;
        std::chrono::steady_clock::time_point demande;
        std::thread arreteur([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            demande = std::chrono::steady_clock::now();
            arret = true;
        });
        const ResultatRemplissage r = Remplir(CasesGrille(15, 15), index, options);
        const auto fin = std::chrono::steady_clock::now();
        // Joined before demande is read, so the thread's write to it is complete and visible.
        arreteur.join();
        const double ms = std::chrono::duration<double, std::milli>(fin - demande).count();
        if (r.issue == ResultatRemplissage::Arrete)
            arrets.push_back(ms);
    }
    if (!arrets.empty())
        std::printf("Arrêter : arrêt en %.1f ms (médiane), %.1f ms au pire, objectif 100 ms\n", bench::Mediane(arrets),
                    bench::Max(arrets));
    return 0;
}
