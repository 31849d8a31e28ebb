// The setter's own words in the window: the context menus of the search results and of the grid,
// the note's window, the import, and a file of one's own words that cannot be read.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/CaseNoire.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/ChercheurMots.h"
#include "dictionary/DialogueNote.h"
#include "dictionary/IndexMots.h"
#include "dictionary/MenuMesMots.h"
#include "dictionary/ModeleResultats.h"
#include "platform/Edit.h"
#include "platform/ListeResultats.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QMenu>
#include <QSpinBox>
#include <QTest>

namespace {

// This path is relative to the fixture's folder, as f.ReadFile and f.WriteFile take it.
const QString FichierMesMots = QStringLiteral("donnees/carrix/mes-mots.txt");

// Writes a 4-letter and a 5-letter list, creates the forms and activates the TMC page. Callers
// then wait for Chargement->Pret() before searching.
TForm1 *FenetreAvecListes(CarrixFixture &f)
{
    f.WriteLists({{4, "CHAT\r\nCHOU\r\nETRE\r\n"}, {5, "CHATS\r\nSALON\r\n"}});
    f.CreateForms();
    TForm1 *form = f.Form1();
    form->PC->SetActivePage(form->TMC);
    return form;
}

// Reads the word of each row of the results model, in the model's order.
QStringList Mots(TForm1 *form)
{
    QStringList mots;
    for (int i = 0; i < form->Chercheur->Resultats->rowCount(); ++i)
        mots << form->Chercheur->Resultats->index(i).data(ModeleResultats::RoleMot).toString();
    return mots;
}

// The search runs once on the dictionary as it stands. After a change, callers wrap it in
// QTRY_COMPARE so it repeats until the rebuilt dictionary answers.
void Chercher(TForm1 *form, const QString &motif)
{
    form->Chercheur->EditRecherche->SetText(motif);
    form->Chercheur->RechercherMots();
}

// Separators are skipped, so the expected lists name only real actions.
QStringList Actions(const QMenu *menu)
{
    QStringList textes;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            textes << action->text();
    return textes;
}

// Triggers the first action whose text matches exactly. QFAIL records the failure and returns from
// this helper only, so the caller keeps running.
void Declencher(QMenu *menu, const QString &texte)
{
    for (QAction *action : menu->actions())
        if (action->text() == texte) {
            action->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no action ") + texte));
}

} // namespace

class TestMesMotsFenetre : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void banAndNoteFromTheResults();
    void gridWordAndImport();
    void unreadableFileNamesItsLine();
};

void TestMesMotsFenetre::banAndNoteFromTheResults()
{
    CarrixFixture f;
    TForm1 *form = FenetreAvecListes(f);
    QTRY_VERIFY(form->Chargement->Pret());
    Chercher(form, QStringLiteral("CH*"));
    QCOMPARE(Mots(form), (QStringList{"CHAT", "CHOU", "CHATS"}));

    QMenu *menu = form->MenuMots->Creer(form->Chercheur->ListeResultats, "CHATS");
    QCOMPARE(Actions(menu),
             (QStringList{"Ajouter à mes mots", "Noter…", "Bannir ce mot", "Importer une liste notée…"}));
    Declencher(menu, QStringLiteral("Bannir ce mot"));
    // A banned word is written with the note 0.
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("CHATS;0\n"));
    // The dictionary is built again off the interface thread; the results follow.
    QTRY_COMPARE(Mots(form), (QStringList{"CHAT", "CHOU"}));

    Declencher(form->MenuMots->Creer(form->Chercheur->ListeResultats, "CHOU"), QStringLiteral("Noter…"));
    const QList<DialogueNote *> dialogues = form->findChildren<DialogueNote *>();
    QCOMPARE(dialogues.size(), 1);
    // The window starts from the word's present score: the index's default without notes.txt.
    QCOMPARE(dialogues.front()->ChampNote->value(), IndexMots::NoteParDefaut);
    dialogues.front()->ChampNote->setValue(95);
    dialogues.front()->accept();
    // The file holds one word per line, and here and below its entries are in alphabetical order.
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("CHATS;0\nCHOU;95\n"));
    // Best score first.
    QTRY_COMPARE(Mots(form), (QStringList{"CHOU", "CHAT"}));
    QTRY_COMPARE(form->Chercheur->Resultats->index(0).data(ModeleResultats::RoleNote).toInt(), 95);
    // The scripted driver logged nothing, so no message or file dialog was raised along the way.
    QVERIFY(f.Driver().Log().isEmpty());
}

void TestMesMotsFenetre::gridWordAndImport()
{
    CarrixFixture f;
    TForm1 *form = FenetreAvecListes(f);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTRY_VERIFY(form->Chargement->Pret());
    form->BH->click();
    const QStringList lignes{QStringLiteral("ORLE#"), QStringLiteral("OR.E#")};
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < lignes[l].size(); ++c) {
            const QChar x = lignes[l][c];
            // Grid cells are counted from 1. # puts a black square, and . leaves the cell empty.
            form->Grille->SetCell(c + 1, l + 1, x == u'#' ? CaseNoire : x == u'.' ? QString() : QString(x));
        }

    // An incomplete word has no word actions.
    form->MenuMotGrille(form->Grille->CellRect(2, 2).center());
    QList<QMenu *> menus = form->Grille->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(Actions(menus.front()), QStringList{"Importer une liste notée…"});
    menus.front()->close();
    // The wait makes sure the closed menu is gone before the next one is counted.
    QTRY_VERIFY(form->Grille->findChildren<QMenu *>().isEmpty());

    // A complete one, not in the lists, joins them.
    form->MenuMotGrille(form->Grille->CellRect(3, 1).center());
    menus = form->Grille->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 1);
    Declencher(menus.front(), QStringLiteral("Ajouter à mes mots"));
    // A word added from the grid gets the note 70.
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("ORLE;70\n"));
    // The comma expression runs the search again on each retry, until ORLE is in the rebuilt
    // dictionary.
    QTRY_COMPARE((Chercher(form, QStringLiteral("OR??")), Mots(form)), QStringList{"ORLE"});

    // A list scored 0 to 60, merged: the setter's ORLE keeps its note.
    f.WriteFile(QStringLiteral("liste.txt"), "maison;60\nsalon;30\norle;6\n");
    // The file dialog is answered in advance, so Kinds() then shows the open dialog followed by
    // the message.
    f.Driver().AnswerFile(f.Path(QStringLiteral("liste.txt")));
    Declencher(form->MenuMots->Creer(form->Chercheur->ListeResultats, {}), QStringLiteral("Importer une liste notée…"));
    // Notes are scaled from the list's 0 to 60, so 60 gives 100 and 30 gives 50. Words are stored
    // in uppercase, and ORLE, already present at 70, is not changed.
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("MAISON;100\nORLE;70\nSALON;50\n"));
    QCOMPARE(f.Driver().Kinds(), (QStringList{"open", "message"}));
    QCOMPARE(f.Driver().Log().back().text,
             QStringLiteral("2 mot(s) ajouté(s) à mes mots.\n"
                            "Les notes, lues de 0 à 60, sont ramenées de 0 à 100.\n"
                            "1 mot(s) déjà dans mes mots gardent leur note."));
    QTRY_COMPARE((Chercher(form, QStringLiteral("?A*")), Mots(form)), (QStringList{"MAISON", "SALON"}));

    // A malformed list is named and merges nothing.
    f.WriteFile(QStringLiteral("liste.txt"), "chou;10\nmauvaise ligne\n");
    f.Driver().ClearLog();
    f.Driver().AnswerFile(f.Path(QStringLiteral("liste.txt")));
    Declencher(form->MenuMots->Creer(form->Chercheur->ListeResultats, {}), QStringLiteral("Importer une liste notée…"));
    QCOMPARE(f.Driver().Kinds(), (QStringList{"open", "error"}));
    // The error names the file, the line number and the text of the line.
    QVERIFY2(f.Driver().Log().back().text.contains(QStringLiteral("liste.txt\", ligne 2 : « mauvaise ligne »")),
             qPrintable(f.Driver().Log().back().text));
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("MAISON;100\nORLE;70\nSALON;50\n"));
}

void TestMesMotsFenetre::unreadableFileNamesItsLine()
{
    CarrixFixture f;
    // The words file is in place before the window is created, so the bad line is met while
    // loading.
    QDir(f.Path(QString())).mkpath(QStringLiteral("donnees/carrix"));
    f.WriteFile(FichierMesMots, "ORLE;80\nBOF 12\n");
    TForm1 *form = FenetreAvecListes(f);
    QTRY_VERIFY(form->Chargement->Pret());
    // The error comes from the background load, so the test waits for it.
    QTRY_COMPARE(f.Driver().Kinds(), QStringList{"error"});
    QVERIFY2(f.Driver().Log().front().text.contains(QStringLiteral("mes-mots.txt\", ligne 2 : « BOF 12 »")),
             qPrintable(f.Driver().Log().front().text));
    // The lists still serve, and the file is left as it was.
    Chercher(form, QStringLiteral("CHA*"));
    QCOMPARE(Mots(form), (QStringList{"CHAT", "CHATS"}));
    QCOMPARE(f.ReadFile(FichierMesMots), QByteArray("ORLE;80\nBOF 12\n"));
}

QTEST_MAIN(TestMesMotsFenetre)
#include "tst_mesmots_fenetre.moc"
