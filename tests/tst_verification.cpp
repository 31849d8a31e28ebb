// The word check: verdicts, the result list, further occurrences, the page's controls.
#include "CarrixFixture.h"
#include "Clavier.h"
#include "Controle.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/Ansi1252.h"
#include "dictionary/ListesMots.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListeEdit.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Byte offsets in this list: ABRIS takes 0–4 and its CRLF 5–6, so the first ESSAI starts at 7;
// after it come its CRLF (12–13) and "abcde\r\n" (14–20), so the second ESSAI starts at 21. The
// lower-case line lets a row check that typing abcde finds nothing.
const QByteArray Liste5 = "ABRIS\r\nESSAI\r\nabcde\r\nESSAI\r\n";
constexpr qsizetype PremierEssai = 7;
constexpr qsizetype SecondEssai = 21;

// Contents of the list files, keyed by word length, written by the fixture before the forms are
// created; the rows for eight and ten letters use lengths this map leaves out.
QMap<int, QByteArray> ListesDeTest()
{
    return {
        {3, "ILE\r\n"},
        {4, "\xC9T\xC9S\r\nOEUF\r\n"},           // accented capitals are ordinary characters
        {5, Liste5},
        {6, "ABCDEF\r\nPREMAISONS\r\n"},         // a line longer than its length
        {7, "ABANDON\r\nABATTIS\r\n"},
        {15, "ABCDEFGHIJKLMNO\r\n"},
    };
}

// The verdicts Edit1 can show, compared as whole strings.
const QString Existe = QStringLiteral("Ce Mot existe bien!!!");
const QString Absent = QStringLiteral("Ce Mot n'existe pas!!!");
const QString UneLettre = QStringLiteral("Une seule lettre!!!");

// The user's way: Edit3 emptied, the word typed, the button pressed.
void Verifier(TForm1 *form, const QString &tape)
{
    // Clearing first matters because typing adds to whatever Edit3 already holds, such as the
    // ESSAI it starts with (see controlsOfThePage_data).
    form->Edit3->clear();
    TaperTexte(form->Edit3, tape);
    form->Verif->click();
}

} // namespace

class TestVerification : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void routineWalksOccurrencesAndNeverWraps();
    void routineSearchesTheLastCheckedWord();
    void routineWithoutAWord_data();
    void routineWithoutAWord();
    void focusAfterAMatchAndTypingThere();
    void listsAreSharedNotCopied();
    void controlsOfThePage_data();
    void controlsOfThePage();
    void stackingAndTabOrder();
};

void TestVerification::check_data()
{
    QTest::addColumn<int>("manquante");      // a list file missing at start-up, or 0
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("mot");        // Edit3 after typing
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("longueur");
    QTest::addColumn<QByteArray>("resultat");
    QTest::addColumn<qsizetype>("selection"); // start of the match in RichEdit2, or -1
    QTest::addColumn<QByteArray>("travail");

    // Typing is upper-cased in Edit3; on a match RichEdit1 shows the word alone, and RichEdit2
    // holds the whole list with the match selected at offset 7.
    QTest::newRow("found") << 0 << "essai" << "ESSAI" << Existe << "5" << QByteArray("ESSAI\r\n") << PremierEssai
                           << Liste5;
    // Without a match the result list shows the whole list of the word's length, and nothing is
    // selected.
    QTest::newRow("not found") << 0 << "POMME" << "POMME" << Absent << "5" << Liste5 << qsizetype(-1) << Liste5;
    QTest::newRow("lower-case entry never found") << 0 << "abcde" << "ABCDE" << Absent << "5" << Liste5
                                                  << qsizetype(-1) << Liste5;
    // Seven spaces count as a seven-letter word: no line is spaces, so the verdict is Absent and
    // the result list shows every seven-letter word.
    QTest::newRow("seven spaces list the seven-letter words")
        << 0 << "       " << "       " << Absent << "7" << QByteArray("ABANDON\r\nABATTIS\r\n") << qsizetype(-1)
        << QByteArray("ABANDON\r\nABATTIS\r\n");
    QTest::newRow("accented capitals") << 0 << "étés" << "ÉTÉS" << Existe << "4" << QByteArray("\xC9T\xC9S\r\n")
                                       << qsizetype(0) << QByteArray("\xC9T\xC9S\r\nOEUF\r\n");
    // The lists spell words without accents: a word not found as typed is looked for folded.
    QTest::newRow("accent folded as the case is") << 0 << "île" << "ÎLE" << Existe << "3" << QByteArray("ILE\r\n")
                                                  << qsizetype(0) << QByteArray("ILE\r\n");
    // Œ is spelt OE, so the three-character word is looked for in the four-letter list, where OEUF
    // starts at 6, after the four bytes of the first word and its CRLF.
    QTest::newRow("ligature spelt out, in the list of its length")
        << 0 << "œuf" << "ŒUF" << Existe << "4" << QByteArray("OEUF\r\n") << qsizetype(6)
        << QByteArray("\xC9T\xC9S\r\nOEUF\r\n");
    // Folded, the word has three letters; neither spelling is in the list, and the list shown is
    // the three-letter one.
    QTest::newRow("absent either way: the list of the folded word")
        << 0 << "été" << "ÉTÉ" << Absent << "3" << QByteArray("ILE\r\n") << qsizetype(-1) << QByteArray("ILE\r\n");
    // A match may sit inside a longer line: PREMAISONS starts at 8, after ABCDEF and its CRLF, so
    // MAISON is found at 8 + 3 = 11.
    QTest::newRow("part of a longer line") << 0 << "MAISON" << "MAISON" << Existe << "6"
                                           << QByteArray("MAISON\r\n") << qsizetype(11)
                                           << QByteArray("ABCDEF\r\nPREMAISONS\r\n");
    // Edit3 keeps only fifteen of the sixteen letters typed, and the fifteen-letter list is the
    // longest one written here.
    QTest::newRow("fifteen characters, no sixteenth")
        << 0 << "abcdefghijklmnop" << "ABCDEFGHIJKLMNO" << Existe << "15" << QByteArray("ABCDEFGHIJKLMNO\r\n")
        << qsizetype(0) << QByteArray("ABCDEFGHIJKLMNO\r\n");
    // With no eight-letter list given, the result and working lists both come out empty.
    QTest::newRow("empty list file") << 0 << "ABCDEFGH" << "ABCDEFGH" << Absent << "8" << QByteArray()
                                     << qsizetype(-1) << QByteArray();
    // Removing the nine-letter file makes start-up log one message through the driver, checked at
    // the end of check(); the ten-letter word is still reported Absent.
    QTest::newRow("list that failed at start-up") << 9 << "ABCDEFGHIJ" << "ABCDEFGHIJ" << Absent << "10"
                                                  << QByteArray() << qsizetype(-1) << QByteArray();
    // A word of at most one character, letter or space, gets its own verdict, length 0 and empty
    // lists.
    QTest::newRow("one letter") << 0 << "a" << "A" << UneLettre << "0" << QByteArray() << qsizetype(-1)
                                << QByteArray();
    QTest::newRow("one space") << 0 << " " << " " << UneLettre << "0" << QByteArray() << qsizetype(-1)
                               << QByteArray();
    QTest::newRow("empty") << 0 << "" << "" << UneLettre << "0" << QByteArray() << qsizetype(-1) << QByteArray();
}

void TestVerification::check()
{
    QFETCH(int, manquante);
    QFETCH(QString, tape);
    QFETCH(QString, mot);
    QFETCH(QString, verdict);
    QFETCH(QString, longueur);
    QFETCH(QByteArray, resultat);
    QFETCH(qsizetype, selection);
    QFETCH(QByteArray, travail);
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    // The file is removed after the lists are written and before the forms exist, so the failure
    // happens at start-up.
    if (manquante)
        QVERIFY(QFile::remove(f.Path(NomListeMots(manquante))));
    f.CreateForms();
    TForm1 *form = f.Form1();

    Verifier(form, tape);
    QCOMPARE(form->Edit3->Text(), mot);
    QCOMPARE(form->Edit1->Text(), verdict);
    QCOMPARE(form->Edit2->Text(), longueur);
    QCOMPARE(form->RichEdit1->AnsiText(), resultat);
    QCOMPARE(form->RichEdit2->AnsiText(), travail);
    // Without a match nothing may be selected; with one, the selection is the match itself.
    if (selection < 0) {
        QCOMPARE(form->RichEdit2->SelLength(), 0);
    } else {
        QCOMPARE(form->RichEdit2->SelStart(), selection);
        // The word searched for, which the result list shows alone.
        QCOMPARE(form->RichEdit2->SelText(), DepuisAnsi(resultat).trimmed());
    }
    // The driver's log holds exactly one entry when a list was missing, and none otherwise.
    QCOMPARE(f.Driver().Log().size(), manquante ? 1 : 0);
}

void TestVerification::routineWalksOccurrencesAndNeverWraps()
{
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    Verifier(form, QStringLiteral("ESSAI"));
    QCOMPARE(form->RichEdit2->SelStart(), PremierEssai);

    // Routine looks for the next ESSAI after the selection, at 21, keeping the verdict and the
    // result list.
    form->Routine->click();
    QCOMPARE(form->Edit1->Text(), Existe);
    QCOMPARE(form->RichEdit2->SelStart(), SecondEssai);
    QCOMPARE(form->RichEdit2->SelLength(), 5);
    QCOMPARE(form->RichEdit1->AnsiText(), QByteArray("ESSAI\r\n"));

    // Past the last occurrence each press reports Absent and shows the whole list, while the
    // selection stays on the last match rather than wrapping to 7; two presses show the state is
    // stable.
    for (int appui = 0; appui < 2; ++appui) {
        form->Routine->click();
        QCOMPARE(form->Edit1->Text(), Absent);
        QCOMPARE(form->Edit2->Text(), QStringLiteral("5"));
        QCOMPARE(form->RichEdit1->AnsiText(), Liste5);
        QCOMPARE(form->RichEdit2->SelStart(), SecondEssai);
        QCOMPARE(form->RichEdit2->SelLength(), 5);
    }

    // Verif starts the search again from the top of the list.
    form->Verif->click();
    QCOMPARE(form->Edit1->Text(), Existe);
    QCOMPARE(form->RichEdit2->SelStart(), PremierEssai);
}

void TestVerification::routineSearchesTheLastCheckedWord()
{
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    Verifier(form, QStringLiteral("ESSAI"));
    // SetText changes Edit3 without a check, so MotVerifie still holds ESSAI and Routine searches
    // for that word.
    form->Edit3->SetText(QStringLiteral("ABRIS"));
    form->Routine->click();
    QCOMPARE(form->MotVerifie, QByteArray("ESSAI"));
    QCOMPARE(form->Edit1->Text(), Existe);
    QCOMPARE(form->RichEdit2->SelStart(), SecondEssai);
}

void TestVerification::routineWithoutAWord_data()
{
    QTest::addColumn<QString>("avant");       // what was checked first, if anything
    QTest::addColumn<QString>("longueur");
    QTest::addColumn<QByteArray>("resultat");
    // Before any check the result list is expected to show "RichEdit2", the working list's initial
    // text as controlsOfThePage_data also gives it.
    QTest::newRow("before any check") << QString() << "0" << QByteArray("RichEdit2");
    QTest::newRow("after a one-letter word") << "A" << "1" << QByteArray();
    QTest::newRow("after an empty word") << "" << "0" << QByteArray();
}

void TestVerification::routineWithoutAWord()
{
    QFETCH(QString, avant);
    QFETCH(QString, longueur);
    QFETCH(QByteArray, resultat);
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    // A null avant means no check at all, unlike the empty string, which is checked.
    if (!avant.isNull())
        Verifier(form, avant);
    form->Routine->click();
    QCOMPARE(form->Edit1->Text(), Absent);
    QCOMPARE(form->Edit2->Text(), longueur);
    QCOMPARE(form->RichEdit1->AnsiText(), resultat);
}

void TestVerification::focusAfterAMatchAndTypingThere()
{
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();
    // The window must be shown and active for focusWidget and key clicks to work, and the page
    // holding the lists must be the current one.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->PC->SetActivePage(form->TMC);

    Verifier(form, QStringLiteral("ESSAI"));
    // On a match the focus goes to the working list, where the match is selected.
    QCOMPARE(QApplication::focusWidget(), form->RichEdit2);

    // Keys then go to the hidden working list: the match is replaced there, never in the buffer.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("XY"));
    // XY replaced the selected first ESSAI at offset 7.
    QCOMPARE(form->RichEdit2->AnsiText(), QByteArray("ABRIS\r\nXY\r\nabcde\r\nESSAI\r\n"));
    // The stored list keeps its bytes, whatever the working list shows.
    QCOMPARE(ListeMots(3)->Donnees, Liste5);

    form->Verif->click();
    // Checking again reloads the working list from the stored list, undoing the typing.
    QCOMPARE(form->RichEdit2->AnsiText(), Liste5);
    QCOMPARE(form->RichEdit2->SelStart(), PremierEssai);
}

void TestVerification::listsAreSharedNotCopied()
{
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    Verifier(form, QStringLiteral("POMME"));
    // Equal data pointers show both lists display the stored buffer itself.
    const char *liste = ListeMots(3)->Donnees.constData();
    QCOMPARE(form->RichEdit2->AnsiText().constData(), liste);
    QCOMPARE(form->RichEdit1->AnsiText().constData(), liste);
    // After the failed search for POMME, Position has reached the end of the 28-byte list (four
    // lines of seven bytes).
    QCOMPARE(ListeMots(3)->Position, Liste5.size());
}

void TestVerification::controlsOfThePage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Edit3") << "Edit3" << "Panel3" << QRect(48, 48, 161, 21) << "ESSAI";
    QTest::newRow("Verif") << "Verif" << "Panel3" << QRect(48, 81, 161, 25) << "Lancer la vérification";
    QTest::newRow("Edit1") << "Edit1" << "Panel4" << QRect(304, 32, 137, 21) << "";
    QTest::newRow("Edit2") << "Edit2" << "Panel4" << QRect(440, 32, 25, 21) << "";
    QTest::newRow("RichEdit1") << "RichEdit1" << "Panel4" << QRect(304, 56, 161, 665) << "";
    QTest::newRow("RichEdit2") << "RichEdit2" << "Panel4" << QRect(304, 168, 161, 217) << "RichEdit2";
    QTest::newRow("Routine") << "Routine" << "Panel4" << QRect(368, 416, 33, 17) << "Routine";
    QTest::newRow("Label3") << "Label3" << "Panel4" << QRect(306, 16, 0, 0) << "Verification et Taille du mot";
    QTest::newRow("Label4") << "Label4" << "Panel3" << QRect(8, 16, 0, 0) << "Entrez ci-dessous 1 mot à vérifier";
    QTest::newRow("Label6") << "Label6" << "Panel3" << QRect(8, 144, 236, 0)
                            << "* Au lieu d'un Mot, entrez entre \"1 et 15\" espaces vous permettra de voir "
                               "tous les mots de \"x\" lettres.";
}

void TestVerification::controlsOfThePage()
{
    QFETCH(QString, nom);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, texte);
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    const QMap<QString, QWidget *> controles{
        {"Edit3", form->Edit3},
        {"Verif", form->Verif},
        {"Edit1", form->Edit1},
        {"Edit2", form->Edit2},
        {"RichEdit1", form->RichEdit1},
        {"RichEdit2", form->RichEdit2},
        {"Routine", form->Routine},
        {"Label3", Controle<TLabel>(form, "Label3")},
        {"Label4", Controle<TLabel>(form, "Label4")},
        {"Label6", Controle<TLabel>(form, "Label6")},
        {"Panel3", form->Panel3},
        {"Panel4", form->Panel4},
    };
    QWidget *controle = controles.value(nom);
    // controles.value gives null for a name not in the map, so every name a row uses must be
    // listed above.
    QCOMPARE(controle->parentWidget(), controles.value(parent));
    // Labels size themselves to their caption: only their place (and Label6's width) are fixed.
    QCOMPARE(controle->pos(), place.topLeft());
    // A zero width or height in a row means that dimension is not checked.
    if (place.width())
        QCOMPARE(controle->width(), place.width());
    if (place.height())
        QCOMPARE(controle->height(), place.height());

    // TEdit and TListeEdit are tried before QPushButton and TLabel; a widget matching none leaves
    // lu empty.
    QString lu;
    if (auto *edit = qobject_cast<TEdit *>(controle))
        lu = edit->Text();
    else if (auto *liste = qobject_cast<TListeEdit *>(controle))
        lu = liste->Text();
    else if (auto *bouton = qobject_cast<QPushButton *>(controle))
        lu = bouton->text();
    else if (auto *etiquette = qobject_cast<TLabel *>(controle))
        lu = etiquette->text();
    QCOMPARE(lu, texte);
}

void TestVerification::stackingAndTabOrder()
{
    CarrixFixture f;
    f.WriteLists(ListesDeTest());
    f.CreateForms();
    TForm1 *form = f.Form1();

    // Bottom to top among the panel's windowed controls.
    const QList<QWidget *> pile{form->Routine, form->RichEdit2, form->Panel3, form->Edit1, form->Edit2, form->RichEdit1};
    QList<QWidget *> enfants;
    for (QObject *enfant : form->Panel4->children())
        if (pile.contains(enfant))
            enfants.append(static_cast<QWidget *>(enfant));
    QCOMPARE(enfants, pile);

    // Tab order: Verif, Edit3, whatever else Panel3 holds, then the panel's boxes and Routine.
    const QList<QWidget *> ordre{form->Verif, form->Edit3, form->Edit1, form->Edit2, form->RichEdit1,
                                 form->RichEdit2, form->Routine};
    QList<QWidget *> suite;
    // Walks the whole focus chain from Verif back to it, keeping the listed widgets in the order
    // met; any other tab-focusable widget inside Panel3 must come before Edit1.
    QWidget *w = form->Verif;
    do {
        if (ordre.contains(w))
            suite.append(w);
        else if (form->Panel3->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            QVERIFY2(!suite.contains(form->Edit1), qPrintable(w->objectName()));
        w = w->nextInFocusChain();
    } while (w != form->Verif);
    QCOMPARE(suite, ordre);

    // Routine, reached from the working list with Tab, is pressed with the space bar.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->PC->SetActivePage(form->TMC);
    // The result list covers Routine: a click there lands in the list.
    QVERIFY(form->RichEdit1->isAncestorOf(form->Panel4->childAt(form->Routine->geometry().center())));
    Verifier(form, QStringLiteral("ESSAI"));
    // Focus is on the working list after the match; one Tab reaches Routine, and the space bar
    // moves the selection to the second ESSAI at 21.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Routine);
    QTest::keyClick(form->Routine, Qt::Key_Space);
    QCOMPARE(form->RichEdit2->SelStart(), SecondEssai);
}

// QTEST_MAIN supplies main, creating the QApplication these widget tests need and running each
// slot, every _data slot feeding the slot of the same name.
QTEST_MAIN(TestVerification)
#include "tst_verification.moc"
