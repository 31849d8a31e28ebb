// The clue editor's spelling check under the largest clue text the program accepts (1 MB): one
// keystroke, from the key to the editor repainted, with the check on and off side by side
// (median and 95th percentile), just after the text is loaded (the words in view still being
// answered) and once they are. The goal is 16 ms. Also the load itself, and how long the worker
// takes to answer the words of a whole text. Runs offscreen unless QT_QPA_PLATFORM
// says otherwise; the option is kept in a temporary settings folder.
#include "ApplicationFenetres.h"
#include "Mesures.h"

#include "dictionary/DecoupageMots.h"
#include "dictionary/Orthographe.h"
#include "files/TexteDefinitions.h"
#include "platform/CorrecteurOrthographe.h"
#include "platform/RichEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <vector>

namespace {

using bench::Ms;

constexpr int Frappes = 60;
// Typed again and again: each key makes a new word that the dictionary has not seen.
const QString Saisie = QStringLiteral("fromagge rivière ");

void Frappe(TRichEdit *editeur, QChar lettre)
{
    const int touche = lettre == u' ' ? Qt::Key_Space : Qt::Key_A;
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(lettre));
    QApplication::sendEvent(editeur, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(lettre));
    QApplication::sendEvent(editeur, &relache);
    QCoreApplication::processEvents();
    editeur->viewport()->repaint();
}

double Centile(std::vector<qint64> valeurs, double part)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs.empty() ? 0 : Ms(valeurs[std::min(valeurs.size() - 1, size_t(part * double(valeurs.size())))]);
}

void AttendreReponses()
{
    while (CorrecteurOrthographe::Instance().EnAttente())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

struct Mesure
{
    double chargement = 0;
    double mediane = 0;
    double p95 = 0;
};

// Loads the text, puts the cursor in the middle of its middle line, then types.
Mesure Mesurer(TRichEdit *editeur, const QString &texte, bool attendreReponses)
{
    Mesure mesure;
    mesure.chargement = Ms(bench::Chrono([&] {
        editeur->SetText(texte);
        QCoreApplication::processEvents();
        editeur->viewport()->repaint();
    }));
    QTextCursor curseur(editeur->document());
    curseur.setPosition(int(texte.size() / 2));
    curseur.setPosition(curseur.block().position() + curseur.block().length() / 2);
    editeur->setTextCursor(curseur);
    editeur->ensureCursorVisible();
    if (attendreReponses) {
        // The words in view asked, then answered.
        editeur->viewport()->repaint();
        AttendreReponses();
    }
    std::vector<qint64> temps;
    for (int i = 0; i < Frappes; ++i)
        temps.push_back(bench::Chrono([&] { Frappe(editeur, Saisie[i % Saisie.size()]); }));
    mesure.mediane = Ms(bench::Mediane(temps));
    mesure.p95 = Centile(temps, 0.95);
    return mesure;
}

// Clue-like lines of the given length: common words, one in twenty misspelt, and made-up words
// (most of them unknown to the dictionary) in the given share.
QString Texte(qsizetype longueurLigne, int inventesPourCent)
{
    static const QStringList communs
        = QStringLiteral("fleuve d’Afrique qui coule vers la mer – petit oiseau des bois – on le dit têtu – "
                         "il est peut-être là – arbre du jardin – l’eau de la rivière – pronom – note de musique")
              .split(u' ');
    static const QStringList fautes = {QStringLiteral("rivierre"), QStringLiteral("oizeau"),
                                       QStringLiteral("fromagge")};
    static const QStringList syllabes = QStringLiteral("ba ri to lu ne sa mo pi ra de vo ca li ze").split(u' ');
    QRandomGenerator hasard(42);
    QString texte;
    QString ligne;
    while (texte.size() < CaracteresMaximumDefinitions - longueurLigne - 1) {
        QString mot;
        const int tirage = int(hasard.bounded(100));
        if (tirage < inventesPourCent) {
            for (int s = 0, n = 2 + int(hasard.bounded(3)); s < n; ++s)
                mot += syllabes[hasard.bounded(syllabes.size())];
        } else if (tirage < inventesPourCent + 5) {
            mot = fautes[hasard.bounded(fautes.size())];
        } else {
            mot = communs[hasard.bounded(communs.size())];
        }
        if (ligne.size() + mot.size() + 1 > longueurLigne) {
            texte += ligne + u'\n';
            ligne.clear();
        }
        ligne += mot + u' ';
    }
    return texte;
}

// How long the worker takes to answer every word of the text, the editor idle, and how many words.
std::pair<double, qsizetype> TempsReponses(const QString &texte)
{
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    const QList<DecoupageMots::Mot> mots = DecoupageMots::Decouper(texte);
    QElapsedTimer chrono;
    chrono.start();
    for (const DecoupageMots::Mot &mot : mots)
        correcteur.EtatMot(texte.sliced(mot.debut, mot.longueur));
    AttendreReponses();
    return {double(chrono.elapsed()), mots.size()};
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir reglages;
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", reglages.path().toLocal8Bit());
    bench::ApplicationFenetres fenetres(argc, argv);
    if (!QFile::exists(Orthographe::DictionnaireSysteme())) {
        std::printf("no French Hunspell dictionary (%s): nothing to measure\n",
                    qPrintable(Orthographe::DictionnaireSysteme()));
        return 0;
    }
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    // The dictionary opened before any measure, as after the first seconds of a session.
    correcteur.Correct(QStringLiteral("mot"));

    TRichEdit editeur;
    editeur.resize(1200, 600);
    editeur.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editeur.show();
    QCoreApplication::processEvents();

    const struct
    {
        const char *nom;
        QString texte;
    } cas[] = {
        {"initial clue text", TexteInitialDefinitions()},
        {"1 MB of clues, 60-character lines", Texte(60, 0)},
        {"1 MB of clues, 10,000-character lines", Texte(LigneMaximaleDefinitions, 0)},
        {"1 MB, half made-up words, 60-char lines", Texte(60, 50)},
        {"1 MB, half made-up words, 10,000-char lines", Texte(LigneMaximaleDefinitions, 50)},
    };
    std::printf("Keystroke to repaint, %d keys, ms: median / 95th percentile; load = SetText and first paint\n",
                Frappes);
    std::printf("%-44s %-22s %-22s %-22s\n", "", "check off", "on, just loaded", "on, view answered");
    for (const auto &c : cas) {
        correcteur.FixerActif(false);
        const Mesure arret = Mesurer(&editeur, c.texte, false);
        correcteur.FixerActif(true);
        const Mesure charge = Mesurer(&editeur, c.texte, false);
        const Mesure repondu = Mesurer(&editeur, c.texte, true);
        std::printf("%-44s %6.2f / %6.2f       %6.2f / %6.2f       %6.2f / %6.2f\n", c.nom, arret.mediane, arret.p95,
                    charge.mediane, charge.p95, repondu.mediane, repondu.p95);
        std::printf("%-44s load %7.1f ms        load %7.1f ms\n", "", arret.chargement, charge.chargement);
    }
    QString autres = Texte(60, 50);
    autres.replace(QStringLiteral("ba"), QStringLiteral("bo"));
    const auto [ms, mots] = TempsReponses(autres);
    std::printf("Worker: %lld words of 1 MB of half made-up words, asked at once, answered in %.0f ms\n",
                qlonglong(mots), ms);
    return 0;
}
