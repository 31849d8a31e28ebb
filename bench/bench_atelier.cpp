// The clue workbench as the user sees it, with the real lists, the Littré, the thesaurus and
// Hunspell: from a word selected in the grid to its three sections filled (the lookup on its
// thread, the answer shown), the first time (the dictionaries opened) and then for every word of
// a filled 13 × 13 grid, beside the goals (1 s, 200 ms median) and the bare lookup of the same
// words in the same run; the memory the workbench adds; and the coverage over the entries of 20
// grids filled by carrix-remplir: the share with at least one Littré article or synonym (goal
// 90 %), the misses by kind.
//
//   bench_atelier [--note-min N] DOSSIER_LISTES CARRIX_REMPLIR GRILLE_VIDE…
// DOSSIER_LISTES holds Bds/ (as carrix-bds writes it); the empty grids are filled in turn with
// seeds 1, 2… until 20 are filled, with carrix-remplir's floor N when given (a higher floor keeps
// to better-scored, more common words, as fills made with stricter lists would).
#include "ApplicationFenetres.h"
#include "Mesures.h"

#include "app/Unit1.h"
#include "atelier/AtelierDefinitions.h"
#include "atelier/ConsultationAtelier.h"
#include "core/DossierListes.h"
#include "core/Fichier.h"
#include "dictionary/ListesMots.h"
#include "files/FormatGrille.h"
#include "platform/StringGrid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
QByteArray Mot(const CasesGrille &grille, const Emplacement &place)
{
    QByteArray mot;
    for (int i = 0; i < place.longueur; ++i)
        mot += grille.Case(place.Colonne(i), place.Ligne(i)).toLatin1();
    return mot;
}

// From the call to the workbench's answer shown, in milliseconds.
double JusquAuxSections(AtelierDefinitions *atelier, const std::function<void()> &action)
{
    QEventLoop boucle;
    const QMetaObject::Connection lien = QObject::connect(atelier, &AtelierDefinitions::Montre, &boucle,
                                                          &QEventLoop::quit);
    QTimer::singleShot(20000, &boucle, &QEventLoop::quit);
    QElapsedTimer chrono;
    chrono.start();
    action();
    boucle.exec();
    QObject::disconnect(lien);
    return bench::Ms(chrono.nsecsElapsed());
}
} // namespace

int main(int argc, char *argv[])
{
    bench::ApplicationFenetres application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    QStringList plancher;
    if (arguments.size() > 2 && arguments[1] == u"--note-min") {
        plancher = {arguments[1], arguments[2]};
        arguments.remove(1, 2);
    }
    if (arguments.size() < 4) {
        std::fprintf(stderr, "Usage : bench_atelier [--note-min N] DOSSIER_LISTES CARRIX_REMPLIR GRILLE_VIDE…\n");
        return 1;
    }
    const QString dossier = QDir(arguments[1]).absolutePath();
    QTemporaryDir donnees;
    qputenv("XDG_DATA_HOME", donnees.path().toLocal8Bit());

    // 20 filled grids.
    QList<CasesGrille> grilles;
    for (int graine = 1; grilles.size() < 20 && graine <= 200; ++graine) {
        const QString vide = arguments[3 + (graine - 1) % (arguments.size() - 3)];
        QProcess remplir;
        const QStringList options{QStringLiteral("--listes"),    QDir(dossier).filePath(DossierListes::Nom()),
                                  QStringLiteral("--graine"),    QString::number(graine),
                                  QStringLiteral("--temps-max"), QStringLiteral("20")};
        remplir.start(arguments[2], options + plancher + QStringList{vide});
        remplir.waitForFinished(60000);
        if (remplir.exitCode() == 0)
            grilles << LireOctetsGrille(remplir.readAllStandardOutput()).grille.Cellules();
    }
    std::printf("%lld grilles remplies%s\n", qlonglong(grilles.size()),
                plancher.isEmpty() ? "" : qPrintable(QStringLiteral(" (note minimale %1)").arg(plancher[1])));
    if (grilles.isEmpty())
        return 1;

    // The window as the program makes it, in the lists' folder.
    QDir::setCurrent(dossier);
    CreerListesMots();
    new TForm1;
    Form1->show();
    QCoreApplication::processEvents();
    const CasesGrille &grille = grilles.first();
    GrilleLue lue;
    lue.grille.ColCount = grille.Colonnes() + 1;
    lue.grille.RowCount = grille.Lignes() + 1;
    lue.grille.Cases = FormatGrille::Ecrire(lue.grille.ColCount, lue.grille.RowCount,
                                            [&](int c, int l) { return grille.Case(c, l); })
                           .split(u'\n')
                           .first();
    Form1->AppliquerGrille(lue);
    QCoreApplication::processEvents();

    AtelierDefinitions *atelier = Form1->Atelier;
    const qint64 avant = bench::MemoireResidenteKo();
    Form1->Grille->SetCol(1);
    Form1->Grille->SetRow(1);
    const double premiere = JusquAuxSections(atelier, [&] { atelier->Basculer(); });
    const qint64 apresPremiere = bench::MemoireResidenteKo();

    std::vector<double> ouvert, seule;
    for (const Emplacement &place : grille.Emplacements()) {
        // The word's first cell, in its direction: a move, or the other direction. The word the
        // workbench already shows is no selection.
        const bool horizontal = place.sens == Sens::Horizontal;
        if (Form1->Grille->Col() == place.colonne && Form1->Grille->Row() == place.ligne)
            continue;
        if ((Form1->Modele->SensEcriture() == Sens::Horizontal) != horizontal)
            Form1->Modele->FixerSens(place.sens);
        ouvert.push_back(JusquAuxSections(atelier, [&] {
            Form1->Grille->SetCol(place.colonne);
            Form1->Grille->SetRow(place.ligne);
        }));
    }
    const qint64 apresTout = bench::MemoireResidenteKo();
    // The bare lookup of the same words, its sources opened first.
    ConsultationAtelier reference(ConsultationAtelier::Sources::Systeme());
    reference.Consulter("MOT");
    for (const Emplacement &place : grille.Emplacements()) {
        const QByteArray mot = Mot(grille, place);
        seule.push_back(bench::Ms(bench::Chrono([&] { reference.Consulter(mot); })));
    }
    std::printf("Index en mémoire des sources ouvertes (Littré, graphies) : %lld Ko\n",
                qlonglong(reference.Memoire() / 1024));
    std::printf(
        "Mot choisi → trois sections remplies : première fois %.0f ms (objectif 1000 ms) ; ensuite, sur %lld mots, "
        "médiane %.1f ms, pire %.1f ms (objectif 200 ms) ; consultation seule : médiane %.1f ms\n",
        premiere, qlonglong(ouvert.size()), bench::Mediane(ouvert), bench::Max(ouvert), bench::Mediane(seule));
    std::printf("Mémoire ajoutée : %lld Ko à la première consultation, %lld Ko après toutes\n",
                qlonglong(apresPremiere - avant), qlonglong(apresTout - avant));

    // Coverage.
    int entrees = 0, couvertes = 0;
    QMap<QString, QStringList> manques;
    for (const CasesGrille &g : std::as_const(grilles)) {
        for (const Emplacement &place : g.Emplacements()) {
            ++entrees;
            const ConsultationAtelier::Resultat r = reference.Consulter(Mot(g, place));
            if (!r.articles.isEmpty() || !r.synonymes.isEmpty()) {
                ++couvertes;
                continue;
            }
            const bool abreviation = std::any_of(r.formes.cbegin(), r.formes.cend(),
                                                 [](const QString &f) { return f.endsWith(u'.'); });
            const QString genre = place.longueur == 2 ? QStringLiteral("mot de deux lettres")
                : abreviation                         ? QStringLiteral("abréviation (« oct. »)")
                : !r.lemmes.isEmpty()
                ? QStringLiteral("forme fléchie dont le lemme manque au Littré et aux synonymes")
                : QStringLiteral("mot sans forme fléchie connue, absent du Littré et des synonymes");
            manques[genre] << r.formes.join(u'/');
        }
    }
    std::printf(
        "Couverture : %d entrées sur %d (%.1f %%) ont au moins un article du Littré ou un synonyme (objectif 90 %%)\n",
        couvertes, entrees, 100.0 * couvertes / std::max(entrees, 1));
    for (auto it = manques.cbegin(); it != manques.cend(); ++it)
        std::printf("  manques, %s : %lld (%s…)\n", qPrintable(it.key()), qlonglong(it.value().size()),
                    qPrintable(it.value().mid(0, 12).join(QStringLiteral(", "))));
    delete Form1;
    return 0;
}
