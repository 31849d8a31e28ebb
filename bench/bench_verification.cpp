// Word check speed: one check from the click to the result painted, on the ten-letter French
// list and on a synthetic list of a million lines, beside a plain byte search of the same bytes.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "ApplicationFenetres.h"
#include "CompteurPeintures.h"
#include "ListesFrancaises.h"
#include "Mesures.h"

#include "app/Unit1.h"
#include "dictionary/ListesMots.h"
#include "core/Ansi1252.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/ListeEdit.h"
#include "platform/PageControl.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// 51 checks per case; the ten-letter list is the one replaced and checked.
constexpr int Repetitions = 51;
constexpr int LongueurTest = 10;

// Where the plain search's result goes, so that the search is not optimised away.
const void *volatile Puits = nullptr;

// One check as the user makes it: the word in Edit3, a click on the button, then the events
// handled until the result is painted.
qint64 Verifier(TForm1 *form, const QString &mot)
{
    // click emits at once and runs the check; processEvents then handles the posted work, the
    // painting included, inside the chrono.
    return bench::Chrono([&] {
        form->Edit3->SetText(mot);
        form->Verif->click();
        QCoreApplication::processEvents();
    });
}

qint64 RechercheSimple(const QByteArray &octets, const QByteArray &mot)
{
    // A single memmem over the whole list, including its line breaks, as the baseline for one
    // check.
    return bench::Chrono([&] { Puits = memmem(octets.constData(), size_t(octets.size()), mot.constData(), size_t(mot.size())); });
}

// A case's label and its word as list bytes; DepuisAnsi turns it into the text typed.
struct Cas
{
    const char *nom;
    QByteArray mot;
};

// Each repetition zeroes the paint counter, so peinturesMin above zero means the result list
// painted on every one of the 51 checks. pire is shared with the caller and only raised. The ratio
// clamps the plain search to at least 1 ns.
qint64 MesurerCas(TForm1 *form, const QByteArray &liste, const Cas &cas, bench::CompteurPeintures &compteur,
                  qint64 &pire)
{
    std::vector<qint64> verifications, recherches;
    int peinturesMin = INT_MAX;
    for (int i = 0; i < Repetitions; ++i) {
        compteur.peintures = 0;
        const qint64 ns = Verifier(form, DepuisAnsi(cas.mot));
        verifications.push_back(ns);
        pire = std::max(pire, ns);
        peinturesMin = std::min(peinturesMin, compteur.peintures);
        recherches.push_back(RechercheSimple(liste, cas.mot));
    }
    const qint64 mediane = bench::Mediane(verifications);
    const qint64 simple = bench::Mediane(recherches);
    std::printf("  %-34s median %7.3f ms  max %7.3f ms  | plain search %7.3f ms  ratio %8.1f  | %s, result list painted %s\n",
                cas.nom, bench::Ms(mediane), bench::Ms(bench::Max(verifications)), bench::Ms(simple),
                double(mediane) / double(std::max<qint64>(simple, 1)), qPrintable(form->Edit1->Text()),
                peinturesMin > 0 ? "every time" : "NOT every time");
    return mediane;
}

void MesurerListe(TForm1 *form, const char *titre, const QByteArray &liste, bench::CompteurPeintures &compteur)
{
    // Lists are indexed by length minus the minimum, so this slot holds the ten-letter list.
    ListeMots(LongueurTest - LongueurMinimale)->Donnees = liste;
    const QByteArray premier = liste.left(LongueurTest);
    // The last 12 bytes are the last word and its two-byte line break, as ListeSynthetique writes
    // them; left(10) keeps the word.
    const QByteArray dernier = liste.right(LongueurTest + 2).left(LongueurTest);
    // Starts at "ZZZZZZZZZZ" and lowers the first letter, "YZZZZZZZZZ" next, until the word is not
    // in the list.
    QByteArray absent(LongueurTest, 'Z');
    while (liste.contains(absent))
        absent[0] = char(absent[0] - 1);
    std::printf("%s: %lld lines, %lld bytes\n", titre, qlonglong(liste.count('\n')), qlonglong(liste.size()));

    // The first check of a list reads its line breaks once; later checks reuse them. Copies of
    // the list at other addresses are new lists.
    std::vector<qint64> premieres;
    for (int i = 0; i < 7; ++i) {
        // Building from raw data copies the bytes, unlike assigning liste, which shares them; each
        // of the seven rounds is therefore a list seen for the first time.
        ListeMots(LongueurTest - LongueurMinimale)->Donnees = QByteArray(liste.constData(), liste.size());
        premieres.push_back(Verifier(form, DepuisAnsi(absent)));
    }
    // The shared original is put back so the cases below reuse the line breaks read once.
    ListeMots(LongueurTest - LongueurMinimale)->Donnees = liste;
    // The worst first check seeds the worst over the whole list, which the cases then raise.
    qint64 pire = bench::Max(premieres);
    std::printf("  %-34s median %7.3f ms  max %7.3f ms\n", "first check of a list", bench::Ms(bench::Mediane(premieres)),
                bench::Ms(pire));
    MesurerCas(form, liste, {"hit at the top", premier}, compteur, pire);
    MesurerCas(form, liste, {"hit at the bottom", dernier}, compteur, pire);
    MesurerCas(form, liste, {"miss, whole list shown", absent}, compteur, pire);
    std::printf("  %-34s %7.3f ms\n", "longest check (interface frozen)", bench::Ms(pire));

    // Resident memory before and after 300 more checks of a miss, a bottom hit and a one-letter
    // word.
    const qint64 avant = bench::MemoireResidenteKo();
    for (int i = 0; i < 100; ++i) {
        Verifier(form, DepuisAnsi(absent));
        Verifier(form, DepuisAnsi(dernier));
        Verifier(form, QStringLiteral("A"));
    }
    std::printf("  %-34s %+lld KiB after 300 more checks (resident %lld KiB)\n", "memory", qlonglong(bench::MemoireResidenteKo() - avant),
                qlonglong(bench::MemoireResidenteKo()));
}

QByteArray ListeSynthetique(int lignes)
{
    // Fixed seed, so every run checks the same million lines.
    QRandomGenerator hasard(20240611);
    QByteArray liste;
    // Ten letters and "\r\n" per line: 12 bytes each, about 12 MB for a million lines.
    liste.reserve(qsizetype(lignes) * (LongueurTest + 2));
    for (int i = 0; i < lignes; ++i) {
        for (int j = 0; j < LongueurTest; ++j)
            liste += char('A' + hasard.bounded(26));
        liste += "\r\n";
    }
    return liste;
}

// A fresh box each round, shown and settled before timing, so the chrono covers the text
// conversion, the filling and its events.
void MesurerReference(const QByteArray &liste)
{
    std::vector<qint64> remplissages;
    for (int i = 0; i < 5; ++i) {
        QPlainTextEdit boite;
        boite.resize(161, 665);
        boite.show();
        QCoreApplication::processEvents();
        remplissages.push_back(bench::Chrono([&] {
            boite.setPlainText(DepuisAnsi(liste));
            QCoreApplication::processEvents();
        }));
    }
    std::printf("  %-34s median %7.3f ms\n", "reference: QPlainTextEdit filled", bench::Ms(bench::Mediane(remplissages)));
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ApplicationFenetres fenetres(argc, argv);

    QTemporaryDir dossier;
    const bench::Listes listes = bench::ListesFrancaises();
    bench::EcrireListes(dossier.path(), listes);
    QDir::setCurrent(dossier.path());

    CreerListesMots();
    auto *form = new TForm1;
    form->show();
    form->PC->SetActivePage(form->TMC);
    QCoreApplication::processEvents();
    bench::CompteurPeintures compteur;
    // The counter watches the result list's viewport, which MesurerCas reads as "painted".
    form->RichEdit1->viewport()->installEventFilter(&compteur);

    const QByteArray dixLettres = listes[LongueurTest - LongueurMinimale];
    MesurerListe(form, "Ten-letter French list", dixLettres, compteur);
    MesurerReference(dixLettres);
    // A million random ten-letter lines, far longer than the French list.
    MesurerListe(form, "Synthetic list", ListeSynthetique(1'000'000), compteur);

    delete form;
    return 0;
}
