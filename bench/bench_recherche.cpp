// Word finder speed over the default French lists: the index's build time and memory, each
// pattern of a set through the index beside a regular expression tried on every word (the
// obvious way), anagram lookups, and a keystroke in the search box until its results are painted.
// Usage: bench_recherche [FOLDER] — FOLDER holds Bds/ as the list builder writes it (with
// formes.txt and the other lists if it made them); without it the lists are made here from the
// system's French word list. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "ApplicationFenetres.h"
#include "ListesFrancaises.h"
#include "Mesures.h"

#include "app/Unit1.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/ChercheurMots.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/ListesMots.h"
#include "dictionary/ModeleResultats.h"
#include "dictionary/Motif.h"
#include "dictionary/RechercheMots.h"
#include "dictionary/Tirage.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/ListeResultats.h"
#include "platform/PageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using bench::Chrono;
using bench::Ms;

// Each index search and each anagram draw is timed 21 times and reported by its median; the
// regular expression scan below is timed only 3 times because it tries every word.
constexpr int Repetitions = 21;

// What a pattern means as a regular expression over one word.
QString Expression(const QString &motif)
{
    // Anchored at both ends so a pattern must cover the whole word: "C?A?E" becomes
    // "^C[A-Z]A[A-Z]E$". Bracket classes such as "[AEI]" or "[^E]" fall through the default case
    // and stay classes, so "[AEI]##E*" becomes "^[AEI]" plus two consonant classes, "E" and
    // "[A-Z]*$".
    QString e = QStringLiteral("^");
    for (QChar c : motif) {
        switch (c.unicode()) {
        case u'?': case u'.': e += QStringLiteral("[A-Z]"); break;
        case u'@': e += QStringLiteral("[AEIOUY]"); break;
        case u'#': e += QStringLiteral("[B-DF-HJ-NP-TV-XZ]"); break;
        case u'*': e += QStringLiteral("[A-Z]*"); break;
        default: e += c; break;
        }
    }
    return e + u'$';
}

// Each search writes its count here so it cannot be optimised away; the regex count left here is
// also checked against the index's count below.
volatile qsizetype Puits = 0;

} // namespace

int main(int argc, char *argv[])
{
    bench::ApplicationFenetres fenetres(argc, argv);

    QTemporaryDir temporaire;
    // With a folder argument the lists are read from it; without one they are written into the
    // temporary folder, which lives until main returns.
    QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporaire.path();
    if (argc <= 1)
        bench::EcrireListes(dossier, bench::ListesFrancaises());
    // Made current before the lists are created and loaded, since those calls take no folder.
    QDir::setCurrent(dossier);
    CreerListesMots();
    ChargerListesMots();
    // Raw bytes of each list, in list order, as the index builder takes them.
    std::array<QByteArray, NombreListesMots> listes;
    for (int k = 0; k < NombreListesMots; ++k)
        listes[k] = ListeMots(k)->Donnees;

    // Index: build time and memory.
    std::shared_ptr<const DictionnaireRecherche> dictionnaire;
    // Five builds; the last one is kept as the index used for every search below.
    const std::vector<qint64> constructions =
        bench::Repeter(5, [&] { dictionnaire = DictionnaireRecherche::Construire(listes, DossierListes::Nom()); });
    const IndexMots &index = dictionnaire->Index();
    qsizetype octetsListes = 0;
    for (const QByteArray &l : listes)
        octetsListes += l.size();
    std::printf("Lists: %lld words (%lld bytes of list files)\n", qlonglong(index.NombreTotal()), qlonglong(octetsListes));
    std::printf("Index build: median %.1f ms   memory %.1f MiB (index and written forms)\n",
                Ms(bench::Mediane(constructions)), double(dictionnaire->Memoire()) / (1 << 20));

    // The obvious way's words: every word of every list, one string each.
    QStringList tous;
    // Every word of every length, widened from its bytes with fromLatin1, so the regex scan sees
    // the same words the index holds.
    for (int longueur = DossierListes::LongueurMinimale; longueur <= DossierListes::LongueurMaximale; ++longueur)
        for (int i = 0; i < index.Nombre(longueur); ++i)
            tous << QString::fromLatin1(index.Mot(longueur, i));

    const char *motifs[] = {"C?A?E", "CHAT*", "*E*", "?????????????", "PR??E", "*ISME", "@#@#@", "[AEI]##E*",
                            "[^E]????", "*Q*", "??????", "A*B*C", "M?S?E", "*TION", "RE*ER", "??", "B[A-F]??U",
                            "E?T?E", "#@#@#@#@", "*Z", "*"};
    std::printf("\n%-16s %9s %9s %12s %9s %8s\n", "pattern", "results", "index ms", "worst ms", "regex ms", "ratio");
    std::vector<qint64> medianes, regex;
    std::vector<double> ratios;
    qint64 pire = 0;
    for (const char *texte : motifs) {
        const Motif motif = Motif::Lire(QString::fromLatin1(texte));
        qsizetype trouves = 0;
        const std::vector<qint64> temps =
            bench::Repeter(Repetitions, [&] { trouves = RechercheMots::ParMotif(index, motif, {true, true}).size(); });
        const QRegularExpression expression(Expression(QString::fromLatin1(texte)));
        const std::vector<qint64> tempsRegex = bench::Repeter(3, [&] {
            qsizetype n = 0;
            for (const QString &mot : tous)
                n += expression.match(mot).hasMatch();
            Puits = n;
        });
        // A mismatch between the two ways is printed with "!!" and the run goes on.
        if (Puits != trouves)
            std::printf("  !! %s: regex finds %lld, index %lld\n", texte, qlonglong(Puits), qlonglong(trouves));
        const qint64 m = bench::Mediane(temps), r = bench::Mediane(tempsRegex);
        const qint64 w = bench::Max(temps);
        pire = std::max(pire, w);
        medianes.push_back(m);
        regex.push_back(r);
        // The index median is clamped to at least 1 ns so a zero cannot divide; a 40 ms scan
        // against a 0.2 ms search gives 200.
        ratios.push_back(double(r) / double(std::max<qint64>(m, 1)));
        std::printf("%-16s %9lld %9.3f %12.3f %9.2f %8.0f\n", texte, qlonglong(trouves), Ms(m), Ms(w), Ms(r), ratios.back());
    }
    std::printf("Patterns: median of medians %.3f ms, worst %.3f ms; regex median %.2f ms; ratio on the median pattern %.0f x\n",
                Ms(bench::Mediane(medianes)), Ms(pire), Ms(bench::Mediane(regex)), bench::Mediane(ratios));

    // Unlike the patterns, a draw's "slowest" is its largest median, not its largest single run.
    const char *tirages[] = {"ECRITURE", "CHAT?", "AEIRST", "??ESSAI", "ORANGES", "MOTS?CROISE", "????"};
    std::vector<qint64> anagrammes;
    qint64 pireAnagramme = 0;
    for (const char *texte : tirages) {
        const Tirage tirage = Tirage::Lire(QString::fromLatin1(texte));
        qsizetype trouves = 0;
        const qint64 m = bench::Mediane(
            bench::Repeter(Repetitions, [&] { trouves = RechercheMots::ParAnagramme(index, tirage, {true, true}).size(); }));
        pireAnagramme = std::max(pireAnagramme, m);
        anagrammes.push_back(m);
        std::printf("anagram %-12s %7lld words  %7.3f ms\n", texte, qlonglong(trouves), Ms(m));
    }
    std::printf("Anagrams: median %.3f ms, slowest draw %.3f ms\n", Ms(bench::Mediane(anagrammes)), Ms(pireAnagramme));

    // A keystroke in the search box until the result list is painted.
    auto *form = new TForm1;
    form->show();
    form->PC->SetActivePage(form->TMC);
    // Waits in turns of at most 50 ms for events until the loader reports ready, then handles what
    // is left so the first timed keystroke starts from an idle window.
    while (!form->Chargement->Pret())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    // One character typed into the search box, until the result list has painted.
    const auto frappe = [form](const QString &caractere) {
        // sendEvent delivers the key at once and repaint paints the viewport now instead of
        // scheduling it, so the chrono stops only after the painting.
        return Chrono([&] {
            QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caractere);
            QApplication::sendEvent(form->Chercheur->EditRecherche, &touche);
            form->Chercheur->ListeResultats->viewport()->repaint();
        });
    };
    // Clearing and its events are handled outside any chrono, so they are not counted in the next
    // keystroke.
    const auto effacer = [form] {
        form->Chercheur->EditRecherche->clear();
        QCoreApplication::processEvents();
    };
    std::vector<qint64> frappes;
    const QString sequence = QStringLiteral("C?A?E*");
    // Five rounds of six characters, 30 timed keystrokes in all; the box is emptied only at the
    // start of each round, so each keystroke extends the pattern.
    for (int tour = 0; tour < 5; ++tour) {
        effacer();
        for (QChar c : sequence)
            frappes.push_back(frappe(QString(c)));
    }
    std::printf("Keystroke to painted results (\"%s\" typed 5 times): median %.3f ms, worst %.3f ms\n",
                qPrintable(sequence), Ms(bench::Mediane(frappes)), Ms(bench::Max(frappes)));
    std::vector<qint64> tout;
    for (int i = 0; i < 5; ++i) {
        effacer();
        tout.push_back(frappe(QStringLiteral("*")));
    }
    std::printf("\"*\" (%lld results) typed to painted: median %.3f ms\n",
                qlonglong(form->Chercheur->Resultats->Nombre()), Ms(bench::Mediane(tout)));
    // Where that time goes.
    {
        // Each step timed once on the loaded dictionary; this search passes empty options, not
        // {true, true} as above.
        const Motif tout = Motif::Lire(u"*");
        QList<MotTrouve> trouves;
        const qint64 recherche = Chrono([&] { trouves = RechercheMots::ParMotif(form->Chargement->Dictionnaire()->Index(), tout, {}); });
        const qint64 modele = Chrono(
            [&] { form->Chercheur->Resultats->Remplacer(form->Chargement->Dictionnaire(), trouves); });
        const qint64 peinture = Chrono([&] { form->Chercheur->ListeResultats->viewport()->repaint(); });
        std::printf("  of which: search %.3f ms, model and view reset %.3f ms, paint %.3f ms\n", Ms(recherche), Ms(modele),
                    Ms(peinture));
    }
    // Deleted before returning, while the application object still exists.
    delete form;
    return 0;
}
