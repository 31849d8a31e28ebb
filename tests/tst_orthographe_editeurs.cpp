// The clue editors' spelling check: wavy red underlines on the words the French dictionary does
// not know, its suggestions and the user's list in the right-click menu, the option that turns it
// off; the text, its undo steps and its "modified" state untouched by the drawing.
#include "CarrixFixture.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "core/Fichier.h"
#include "dictionary/DecoupageMots.h"
#include "dictionary/Orthographe.h"
#include "files/DocumentDefinitions.h"
#include "files/Unit2.h"
#include "platform/Application.h"
#include "platform/CorrecteurOrthographe.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/ToolBar.h"

#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUndoStack>

#include <memory>

namespace {

// The words of the editor with a wavy red line under them, as painted: a red pixel in the
// strip below each word, on its own line (the texts here do not wrap).
QStringList Soulignes(TRichEdit &editeur)
{
    const QImage image = editeur.viewport()->grab().toImage();
    const auto rouge = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 150 && c.green() < 120 && c.blue() < 120;
    };
    QStringList mots;
    for (QTextBlock ligne = editeur.document()->begin(); ligne.isValid(); ligne = ligne.next()) {
        for (const DecoupageMots::Mot &mot : DecoupageMots::Decouper(ligne.text())) {
            QTextCursor curseur(ligne);
            curseur.setPosition(ligne.position() + int(mot.debut));
            const QRect debut = editeur.cursorRect(curseur);
            curseur.setPosition(ligne.position() + int(mot.debut + mot.longueur));
            const QRect fin = editeur.cursorRect(curseur);
            bool souligne = false;
            for (int x = debut.left() + 1; x < fin.left() && !souligne; ++x)
                for (int y = debut.center().y(); y <= debut.bottom() + 4 && y < image.height() && !souligne; ++y)
                    souligne = rouge(x, y);
            if (souligne)
                mots << ligne.text().mid(mot.debut, mot.longueur);
        }
    }
    return mots;
}

QAction *Action(const QMenu &menu, const QString &texte)
{
    for (QAction *action : menu.actions())
        if (action->text() == texte)
            return action;
    return nullptr;
}

} // namespace

class TestOrthographeEditeurs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void underlinesWordsTheDictionaryDoesNotKnow_data();
    void underlinesWordsTheDictionaryDoesNotKnow();
    void drawingLeavesTextUndoAndModifiedAlone();
    void suggestionReplacesWordAsOneUndoStep();
    void wordAddedToPersonalListIsNoLongerUnderlined();
    void optionTurnsCheckOffAndIsKept();
    void bothClueEditorsUnderlineWithoutChangingTheWork();

private:
    // Shown, so that the lines in view are drawn again when their words are answered.
    std::unique_ptr<TRichEdit> NouvelEditeur(const QString &texte);

    // The menu's actions run through the program's error handling.
    TApplication m_application;
    QTemporaryDir m_donnees;
    QTemporaryDir m_reglages;
};

void TestOrthographeEditeurs::initTestCase()
{
    if (!QFile::exists(Orthographe::DictionnaireSysteme()))
        QSKIP("no French Hunspell dictionary installed");
    // Before the checker is made: it takes the user's list from there.
    qputenv("XDG_DATA_HOME", m_donnees.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_reglages.path().toLocal8Bit());
    m_application.SetDriver(std::make_unique<ScriptedDriver>());
}

void TestOrthographeEditeurs::init()
{
    CorrecteurOrthographe::Instance().FixerActif(true);
}

void TestOrthographeEditeurs::cleanup()
{
    CorrecteurOrthographe::Instance().FixerActif(true);
}

std::unique_ptr<TRichEdit> TestOrthographeEditeurs::NouvelEditeur(const QString &texte)
{
    auto editeur = std::make_unique<TRichEdit>();
    editeur->resize(600, 300);
    editeur->SetText(texte);
    editeur->show();
    if (!QTest::qWaitForWindowExposed(editeur.get()))
        qFatal("editor not exposed");
    return editeur;
}

void TestOrthographeEditeurs::underlinesWordsTheDictionaryDoesNotKnow_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("soulignes");
    QTest::newRow("template lines with clues")
        << QStringLiteral("HORIZONTALEMENT:\nA. Fleuve d’Afrique – Rivierre\n"
                          "XIV. … – peut-être l'arbre\n\nVERTICALEMENT:\n12. Le fromagge")
        << QStringList{QStringLiteral("Rivierre"), QStringLiteral("fromagge")};
    QTest::newRow("start text") << QStringLiteral("HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\n1-\n") << QStringList{};
    QTest::newRow("same fault twice on a line") << QStringLiteral("ortograf et ortograf")
                                                << QStringList{QStringLiteral("ortograf"), QStringLiteral("ortograf")};
}

void TestOrthographeEditeurs::underlinesWordsTheDictionaryDoesNotKnow()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, soulignes);
    const auto editeur = NouvelEditeur(texte);
    if (soulignes.isEmpty()) {
        // Every word answered, then still nothing drawn.
        QTRY_VERIFY(CorrecteurOrthographe::Instance().EtatMot(QStringLiteral("VERTICALEMENT"))
                    != CorrecteurOrthographe::Etat::Inconnu);
        QTest::qWait(50);
    }
    QTRY_COMPARE(Soulignes(*editeur), soulignes);
}

void TestOrthographeEditeurs::drawingLeavesTextUndoAndModifiedAlone()
{
    const QString texte = QStringLiteral("A. Un fromagge\u00A0bien fait\nB. Oizeau");
    // Heard from the start: the first drawing is no change either.
    auto editeur = std::make_unique<TRichEdit>();
    QSignalSpy changements(editeur.get(), &QPlainTextEdit::textChanged);
    editeur->SetText(texte);
    QCOMPARE(changements.size(), 1);
    changements.clear();
    editeur->document()->setModified(false);
    QSignalSpy modifications(editeur->document(), &QTextDocument::modificationChanged);
    const int etapes = editeur->document()->availableUndoSteps();
    editeur->show();
    QVERIFY(QTest::qWaitForWindowExposed(editeur.get()));

    QTRY_COMPARE(Soulignes(*editeur), (QStringList{QStringLiteral("fromagge"), QStringLiteral("Oizeau")}));
    CorrecteurOrthographe::Instance().FixerActif(false);
    QTRY_COMPARE(Soulignes(*editeur), QStringList{});
    CorrecteurOrthographe::Instance().FixerActif(true);
    QTRY_COMPARE(Soulignes(*editeur).size(), 2);

    QCOMPARE(changements.size(), 0);
    QCOMPARE(modifications.size(), 0);
    QVERIFY(!editeur->document()->isModified());
    QCOMPARE(editeur->document()->availableUndoSteps(), etapes);
    QCOMPARE(editeur->Text(), texte);

    // Typing a fault: not underlined while the cursor is on it, then underlined without an undo
    // step of its own.
    editeur->moveCursor(QTextCursor::End);
    QTest::keyClicks(editeur.get(), QStringLiteral(" chevaul"));
    QTest::qWait(100);
    QCOMPARE(Soulignes(*editeur).size(), 2);
    QTest::keyClick(editeur.get(), Qt::Key_Space);
    const int apresFrappe = editeur->document()->availableUndoSteps();
    QTRY_COMPARE(Soulignes(*editeur).size(), 3);
    QCOMPARE(editeur->document()->availableUndoSteps(), apresFrappe);
    QCOMPARE(editeur->Text(), texte + QStringLiteral(" chevaul "));
}

void TestOrthographeEditeurs::suggestionReplacesWordAsOneUndoStep()
{
    const auto editeur = NouvelEditeur(QStringLiteral("C. Le fromagge du pays"));
    QTRY_COMPARE(Soulignes(*editeur), QStringList{QStringLiteral("fromagge")});
    QTextCursor curseur(editeur->document());
    curseur.setPosition(8);

    std::unique_ptr<QMenu> menu(editeur->MenuContextuel(editeur->cursorRect(curseur).center()));
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("fromage"));
    QVERIFY(Action(*menu, QStringLiteral("Ajouter au dictionnaire personnel")));
    menu->actions().first()->trigger();
    QCOMPARE(editeur->Text(), QStringLiteral("C. Le fromage du pays"));
    QTRY_COMPARE(Soulignes(*editeur), QStringList{});
    editeur->undo();
    QCOMPARE(editeur->Text(), QStringLiteral("C. Le fromagge du pays"));
    QVERIFY(!editeur->document()->isUndoAvailable());

    // On a word the dictionary knows, the menu is the editor's own with the option at its end.
    curseur.setPosition(17);
    menu.reset(editeur->MenuContextuel(editeur->cursorRect(curseur).center()));
    QVERIFY(!Action(*menu, QStringLiteral("Ajouter au dictionnaire personnel")));
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Vérifier l'orthographe"));
}

void TestOrthographeEditeurs::wordAddedToPersonalListIsNoLongerUnderlined()
{
    const auto editeur = NouvelEditeur(QStringLiteral("D. Zorgluberie et ZORGLUBERIE, fromagge"));
    QTRY_COMPARE(Soulignes(*editeur).size(), 3);
    QTextCursor curseur(editeur->document());
    curseur.setPosition(5);
    std::unique_ptr<QMenu> menu(editeur->MenuContextuel(editeur->cursorRect(curseur).center()));
    Action(*menu, QStringLiteral("Ajouter au dictionnaire personnel"))->trigger();

    QTRY_COMPARE(Soulignes(*editeur), QStringList{QStringLiteral("fromagge")});
    const QString liste = m_donnees.filePath(QStringLiteral("carrix/dictionnaire-personnel.txt"));
    QCOMPARE(LireFichier(liste), QByteArray("Zorgluberie\n"));
    // Another editor knows it at once.
    const auto autre = NouvelEditeur(QStringLiteral("Zorgluberie fromagge"));
    QTRY_COMPARE(Soulignes(*autre), QStringList{QStringLiteral("fromagge")});
}

void TestOrthographeEditeurs::optionTurnsCheckOffAndIsKept()
{
    const auto editeur = NouvelEditeur(QStringLiteral("E. Un chevaul"));
    QTRY_COMPARE(Soulignes(*editeur), QStringList{QStringLiteral("chevaul")});
    std::unique_ptr<QMenu> menu(editeur->MenuContextuel(QPoint(2, 2)));
    QAction *verifier = Action(*menu, QStringLiteral("Vérifier l'orthographe"));
    QVERIFY(verifier->isCheckable() && verifier->isChecked());
    verifier->trigger();
    QTRY_COMPARE(Soulignes(*editeur), QStringList{});
    QCOMPARE(QSettings().value(QStringLiteral("orthographe/verifier")).toBool(), false);

    // Off, a right click on a fault offers nothing about it, and new text is not underlined.
    QTextCursor curseur(editeur->document());
    curseur.setPosition(8);
    menu.reset(editeur->MenuContextuel(editeur->cursorRect(curseur).center()));
    QVERIFY(!Action(*menu, QStringLiteral("Ajouter au dictionnaire personnel")));
    QVERIFY(!Action(*menu, QStringLiteral("Vérifier l'orthographe"))->isChecked());
    const auto autre = NouvelEditeur(QStringLiteral("Un fromagge"));
    QTest::qWait(100);
    QCOMPARE(Soulignes(*autre), QStringList{});

    Action(*menu, QStringLiteral("Vérifier l'orthographe"))->trigger();
    QTRY_COMPARE(Soulignes(*editeur), QStringList{QStringLiteral("chevaul")});
    QTRY_COMPARE(Soulignes(*autre), QStringList{QStringLiteral("fromagge")});
}

// The page "Ecriture des Définitions" and the definitions window: the program's clue text, its
// undo steps and its document stay as they were while the underlines come.
void TestOrthographeEditeurs::bothClueEditorsUnderlineWithoutChangingTheWork()
{
    CarrixFixture f;
    f.Start();
    TForm1 *principal = f.Form1();
    principal->PC->SetActivePage(principal->LD);
    const QString texte = QStringLiteral("HORIZONTALEMENT:\nA. Un fromagge\n\nVERTICALEMENT:\n1. Oizeau");
    principal->Definitions->FixerTexte(texte);
    QCOMPARE(principal->Memo->Text(), texte);
    QSignalSpy modifications(principal->Definitions, &DocumentDefinitions::Modifie);
    const int etapes = principal->Annulations->count();

    QTRY_COMPARE(Soulignes(*principal->Memo), (QStringList{QStringLiteral("fromagge"), QStringLiteral("Oizeau")}));
    QTest::mouseClick(principal->ToolButton1, Qt::LeftButton);
    QVERIFY(f.Form2()->isVisible());
    QTRY_COMPARE(Soulignes(*f.Form2()->Memo), (QStringList{QStringLiteral("fromagge"), QStringLiteral("Oizeau")}));

    QCOMPARE(modifications.size(), 0);
    QCOMPARE(principal->Annulations->count(), etapes);
    QCOMPARE(principal->Definitions->Texte(), texte);
    QCOMPARE(f.Form2()->Memo->Text(), texte);
}

QTEST_MAIN(TestOrthographeEditeurs)
#include "tst_orthographe_editeurs.moc"
