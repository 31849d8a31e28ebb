// The grid as a document: a typed letter from its key release to its cell repainted, through the
// model and its undo step, beside the grid control alone on its own model; then 10,000 undo steps,
// the memory they add and the time to undo them all, beside the same writes made without steps.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "ApplicationFenetres.h"
#include "CompteurPeintures.h"
#include "ListesFrancaises.h"
#include "Mesures.h"

#include "app/Unit1.h"
#include "core/ModeleGrille.h"
#include "dictionary/ListesMots.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Frappes = 2001;
constexpr int Pas = 10000;

// Letters typed across the grid: each press writes the cell, then the release is timed until the
// grid has painted (the release rule writes the capital and moves on).
std::vector<qint64> Taper(TStringGrid *grille, bench::CompteurPeintures &peinture)
{
    std::vector<qint64> mesures;
    for (int i = 0; i < Frappes; ++i) {
        const QChar lettre(u'a' + i % 26);
        const auto code = Qt::Key(Qt::Key_A + i % 26);
        QKeyEvent appui(QEvent::KeyPress, code, Qt::NoModifier, QString(lettre));
        QCoreApplication::sendEvent(grille, &appui);
        QCoreApplication::processEvents();
        peinture.peintures = 0;
        QElapsedTimer chrono;
        chrono.start();
        QKeyEvent relache(QEvent::KeyRelease, code, Qt::NoModifier, QString(lettre));
        QCoreApplication::sendEvent(grille, &relache);
        while (peinture.peintures == 0)
            QCoreApplication::processEvents();
        mesures.push_back(chrono.nsecsElapsed());
        // Back to the start of the row at its end, so that the cells stay in view.
        if (grille->Col() >= 20)
            grille->SetCol(1);
    }
    return mesures;
}

void Afficher(const char *nom, const std::vector<qint64> &mesures, qint64 reference)
{
    const qint64 mediane = bench::Mediane(mesures);
    std::printf("  %-44s median %7.3f ms  max %7.3f ms  ratio to the bare grid %5.2f\n", nom, bench::Ms(mediane),
                bench::Ms(bench::Max(mesures)), double(mediane) / double(std::max<qint64>(reference, 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ApplicationFenetres fenetres(argc, argv);

    QTemporaryDir dossier;
    bench::EcrireListes(dossier.path(), bench::Listes{});
    QDir::setCurrent(dossier.path());
    CreerListesMots();
    auto *form = new TForm1;
    form->show();
    form->Grille->setFocus();
    form->Grille->SetCol(1);
    form->Grille->SetRow(1);
    QCoreApplication::processEvents();

    // The reference: the same grid control alone, on its own model, with no step and no rule.
    TStringGrid nue;
    nue.resize(form->Grille->size());
    nue.SetColCount(46);
    nue.SetRowCount(27);
    nue.SetDefaultColWidth(26);
    nue.SetDefaultRowHeight(26);
    nue.SetEditing(true);
    nue.show();
    QCoreApplication::processEvents();

    bench::CompteurPeintures peinture;
    form->Grille->installEventFilter(&peinture);
    nue.installEventFilter(&peinture);
    // The bare grid repaints on its press only; its release is timed the same way, on a change made
    // by hand so that there is something to paint.
    QObject::connect(&nue, &TStringGrid::KeyUp, &nue, [&nue] {
        nue.SetCell(nue.Col(), nue.Row(), nue.Cell(nue.Col(), nue.Row()).toUpper());
        nue.SetCol(nue.Col() + 1);
    });
    nue.SetCol(1);
    nue.SetRow(1);
    const std::vector<qint64> reference = Taper(&nue, peinture);
    const std::vector<qint64> modele = Taper(form->Grille, peinture);
    std::printf("Key release to repainted cell, %d letters:\n", Frappes);
    Afficher("bare grid control (reference)", reference, bench::Mediane(reference));
    Afficher("the program: rule, step on the stack, model", modele, bench::Mediane(reference));
    std::printf("  steps on the stack: %d\n", form->Annulations->count());

    // 10,000 steps of one cell each, as typing makes them.
    form->Annulations->clear();
    QCoreApplication::processEvents();
    const qint64 avant = bench::MemoireResidenteKo();
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < Pas; ++i)
        form->AppliquerCases({{1 + i % 45, 1 + i / 45 % 26, QString(QChar(u'A' + i % 26))}}, QStringLiteral("Saisie"));
    const qint64 empiler = chrono.nsecsElapsed();
    const qint64 memoire = bench::MemoireResidenteKo() - avant;
    chrono.restart();
    while (form->Annulations->canUndo())
        form->Annulations->undo();
    const qint64 annuler = chrono.nsecsElapsed();
    ModeleGrille seul;
    seul.FixerTaille(46, 27);
    chrono.restart();
    for (int i = 0; i < Pas; ++i)
        seul.FixerCase(1 + i % 45, 1 + i / 45 % 26, QString(QChar(u'A' + i % 26)));
    const qint64 ecritures = chrono.nsecsElapsed();
    std::printf("%d undo steps:\n", Pas);
    std::printf("  %-44s %7.1f ms\n", "made (steps pushed, cells written)", bench::Ms(empiler));
    std::printf("  %-44s %7.1f ms\n", "all undone", bench::Ms(annuler));
    std::printf("  %-44s %7.1f ms\n", "reference: the same writes, no step", bench::Ms(ecritures));
    std::printf("  %-44s %+lld KiB (%.0f bytes a step)\n", "memory added", qlonglong(memoire),
                double(memoire) * 1024.0 / Pas);

    delete form;
    return 0;
}
