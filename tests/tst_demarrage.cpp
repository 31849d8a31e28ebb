// Start-up, shutdown, the error box, window handling and help.
#include "CarrixFixture.h"
#include "Controle.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "dictionary/ListesMots.h"
#include "files/Unit2.h"
#include "platform/Application.h"
#include "platform/BoiteMessage.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/ImageList.h"
#include "platform/QtDialogDriver.h"
#include "platform/ToolBar.h"
#include "platform/WindowMoveLoop.h"

#include <QDir>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

namespace {

// Starts the program through CarrixFixture with word lists written to disk. It then checks what
// start-up loads, how a missing list stops it, the error box wording, the toolbar and header
// buttons, the help addresses, and which presses move a window. The test lists hold two words per
// length from LongueurMinimale to LongueurMaximale, and the length-5 list adds a lower-case word
// and a non-ASCII byte that must load unchanged. The scripted driver records window moves as move
// entries carrying the button in their options, while WindowMoveLoop is driven directly with
// synthetic mouse events.
QMap<int, QByteArray> ListesDeTest()
{
    QMap<int, QByteArray> listes;
    for (int n = LongueurMinimale; n <= LongueurMaximale; ++n)
        listes[n] = QByteArray(n, char('A' + n)) + "\r\n" + QByteArray(n, 'Z') + "\r\n";
    listes[5] = "ESSAI\r\nMOTS\xC9\r\nabcde\r\n";  // lower case and a non-ASCII byte load as they are
    return listes;
}

QString MessageAbsent(const CarrixFixture &f, int longueur)
{
    // The expected text for a missing list file, ending with the full stop the shown error
    // carries.
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable.")
        .arg(f.Path(NomListeMots(longueur)));
}

} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalStartLoadsEveryList_data();
    void normalStartLoadsEveryList();
    void missingListStopsLoadingThere_data();
    void missingListStopsLoadingThere();
    void errorBoxTitleAndFullStop_data();
    void errorBoxTitleAndFullStop();
    void toolbarCommands();
    void hoverShowsTheLitPicture();
    void litSpeedButtonsKeepTheirPicture_data();
    void litSpeedButtonsKeepTheirPicture();
    void closeButtonReleasesListsAndCloses();
    void miniAideShowsNineLines();
    void helpAndAuthorPageGoToTheShell();
    void shellAddresses_data();
    void shellAddresses();
    void maximiseAndRestore();
    void pressesThatMoveTheMainWindow_data();
    void pressesThatMoveTheMainWindow();
    void pressesThatMoveTheDefinitionsWindow_data();
    void pressesThatMoveTheDefinitionsWindow();
    void windowFollowsThePointerWithoutSystemMove_data();
    void windowFollowsThePointerWithoutSystemMove();
};

void TestDemarrage::normalStartLoadsEveryList_data()
{
    QTest::addColumn<bool>("enFond");
    QTest::newRow("read at the first use") << false;
    // The files opened at start-up are the ones read, even removed in the meantime.
    QTest::newRow("read beside the program, files removed since") << true;
}

void TestDemarrage::normalStartLoadsEveryList()
{
    QFETCH(bool, enFond);
    CarrixFixture f;
    const QMap<int, QByteArray> listes = ListesDeTest();
    f.WriteLists(listes);
    f.CreateForms();
    if (enFond) {
        // The lists are read ahead, then the whole Bds folder is removed; nothing checked below
        // may change.
        LireListesMotsEnFond();
        QVERIFY(QDir(f.Path(QStringLiteral("Bds"))).removeRecursively());
    }

    // A normal start shows no dialog at all.
    QVERIFY(f.Driver().Log().isEmpty());
    for (int k = 0; k < NombreListesMots; ++k) {
        // List k holds the file for length k + 2, byte for byte, with its read position at the
        // start.
        QCOMPARE(ListeMots(k)->Donnees, listes[k + 2]);
        QCOMPARE(ListeMots(k)->Position, 0);
    }
    TForm1 *form = f.Form1();
    QCOMPARE(form->PC->ActivePage(), form->Mot);
    // SensEcriture is 1 after a complete start; the missing-list test expects 0 when start-up
    // stops early.
    QCOMPARE(form->SensEcriture(), quint8(1));
    QCOMPARE(form->ColCourante, 0);
    QCOMPARE(form->LigneCourante, 0);
    QCOMPARE(form->pos(), QPoint(1, 1));
    QCOMPARE(form->size(), QSize(1256, 833));
    QCOMPARE(form->windowTitle(), QStringLiteral("Carrix"));
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!f.Form2()->isVisible());
}

void TestDemarrage::missingListStopsLoadingThere_data()
{
    QTest::addColumn<bool>("sansDossier");
    QTest::addColumn<int>("manquante");
    // With no Bds folder, the first list, of length 2, is the one reported missing.
    QTest::newRow("no Bds folder") << true << 2;
    QTest::newRow("7.bd missing") << false << 7;
    QTest::newRow("15.bd missing") << false << 15;
}

void TestDemarrage::missingListStopsLoadingThere()
{
    QFETCH(bool, sansDossier);
    QFETCH(int, manquante);
    CarrixFixture f;
    const QMap<int, QByteArray> listes = ListesDeTest();
    if (!sansDossier) {
        f.WriteLists(listes);
        QVERIFY(QFile::remove(f.Path(NomListeMots(manquante))));
    }
    f.CreateForms();

    // Exactly one error appears, for the first missing file. Lists before it are loaded, and it
    // and every list after it stay empty.
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("error")});
    QCOMPARE(f.Driver().Log()[0].text, MessageAbsent(f, manquante));
    for (int n = LongueurMinimale; n <= LongueurMaximale; ++n)
        QCOMPARE(ListeMots(n - 2)->Donnees, n < manquante ? listes[n] : QByteArray());
    // The rest of the start-up did not run, and the program still works.
    QCOMPARE(f.Form1()->SensEcriture(), quint8(0));
    // Mini Aide still answers afterwards, and its message box brings the log to two entries.
    f.Form1()->MiniAideClick(nullptr);
    QCOMPARE(f.Driver().Log().size(), 2);
}

void TestDemarrage::errorBoxTitleAndFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("letter") << "Erreur" << "Erreur.";
    QTest::newRow("already a full stop") << "Fin." << "Fin.";
    // No stop is added after ! or " because both sort before '.'. A digit, a letter, é or / sorts
    // after '.' and gets one, and empty text stays empty.
    QTest::newRow("exclamation sorts before") << "Attention!" << "Attention!";
    QTest::newRow("closing quote sorts before") << "fichier \"a\"" << "fichier \"a\"";
    QTest::newRow("digit sorts after") << "Erreur 5" << "Erreur 5.";
    QTest::newRow("accented letter") << "Accès refusé" << "Accès refusé.";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void TestDemarrage::errorBoxTitleAndFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, affiche);
    CarrixFixture f;
    // The Exception thrown inside Executer must come out as a single error box titled with the
    // program name rather than escape the call.
    Application->Executer([&] { throw Exception(message); });
    QCOMPARE(f.Driver().Log().size(), 1);
    QCOMPARE(f.Driver().Log()[0].kind, QStringLiteral("error"));
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Tst_demarrage"));
    QCOMPARE(f.Driver().Log()[0].text, affiche);
}

void TestDemarrage::toolbarCommands()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    QStringList legendes, bulles;
    // Captions and tooltips are gathered in findChildren order, which the expected list below
    // fixes.
    for (const QToolButton *bouton : f.Form1()->ToolBar1->findChildren<QToolButton *>()) {
        legendes << bouton->text();
        bulles << bouton->toolTip();
    }
    QCOMPARE(legendes, (QStringList{"Nouveau", "Ouvre ExMot", "Ouvre ExDéf", "Voir Défin.", "Ecrire H", "Ecrire V",
                                    "Sauve Mot", "Sauve Déf", "Sauve Img", "Imprime Déf", "Imprime Img", "Mini Aide",
                                    "Annuler", "Rétablir", "Chercher", "Assistant", "Remplir", "Exporter"}));
    // The tooltip of the fourth button keeps its leading space and its line break.
    QCOMPARE(bulles[3], QStringLiteral(" Voir la page \ndes définitions"));
    QCOMPARE(bulles[0], QStringLiteral("Nouveau (Effacement)"));
    QCOMPARE(bulles[8], QStringLiteral("Sauve l'image du mots-Croisés"));
    // Every speed button in the header must have a tooltip; a failure names the button.
    for (const TSpeedButton *bouton : f.Form1()->PEntete->findChildren<TSpeedButton *>())
        QVERIFY2(!bouton->toolTip().isEmpty(), qPrintable(bouton->objectName()));
}

void TestDemarrage::hoverShowsTheLitPicture()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    QToolButton *bouton = form->MiniAide;
    // The icon at 20 by 20 is compared with picture 4 of two image lists: ImageList2 at rest and
    // ImageList1 while the pointer is over the button.
    const auto image = [&] { return bouton->icon().pixmap(20, 20).toImage(); };
    QCOMPARE(image(), form->ImageList2->Picture(4).toImage());
    // Enter and Leave events are sent directly, so the result does not depend on where the real
    // pointer is.
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), bouton->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(bouton, &entree);
    QCOMPARE(image(), form->ImageList1->Picture(4).toImage());
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(bouton, &sortie);
    QCOMPARE(image(), form->ImageList2->Picture(4).toImage());
}

void TestDemarrage::litSpeedButtonsKeepTheirPicture_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("enfonce");   // held down, else only under the mouse
    // Each of the five header buttons is tried twice: hovered only, and held down.
    for (const char *nom : {"BI0", "BDE1", "BA00", "BAD2", "BB3"}) {
        QTest::addRow("%s, lit", nom) << nom << false;
        QTest::addRow("%s, held", nom) << nom << true;
    }
}

// The header's pictures are white: a lit or held button may not turn into a light plate.
void TestDemarrage::litSpeedButtonsKeepTheirPicture()
{
    QFETCH(QString, bouton);
    QFETCH(bool, enfonce);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    const QMap<QString, TSpeedButton *> boutons = {
        {QStringLiteral("BI0"), form->BI0},   {QStringLiteral("BDE1"), form->BDE1},
        {QStringLiteral("BA00"), form->BA00}, {QStringLiteral("BAD2"), form->BAD2},
        {QStringLiteral("BB3"), form->BB3},
    };
    TSpeedButton *b = boutons.value(bouton);
    // The resting look is grabbed before the pointer arrives; it is the reference for how dark the
    // clear areas may stay.
    const QImage repos = b->grab().toImage();
    const QPoint centre = b->rect().center();
    QTest::mouseMove(b, centre);
    // QTRY_VERIFY waits until the hover state has reached the button.
    QTRY_VERIFY(b->underMouse());
    if (enfonce)
        QTest::mousePress(b, Qt::LeftButton, {}, centre);
    QCOMPARE(b->isDown(), enfonce);
    const QImage allume = b->grab().toImage();
    // Released away from the button, which then does nothing.
    if (enfonce)
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));

    // Where the picture is white it stays light, and where it is clear the button stays as dark
    // as the header around it, but for its 1-pixel edge.
    const QImage image = b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    // Centred as Qt centres a picture: half the button less half the picture.
    const QPoint origine(b->width() / 2 - image.width() / 2 + (enfonce ? 1 : 0),
                         b->height() / 2 - image.height() / 2 + (enfonce ? 1 : 0));
    // blancs counts opaque picture pixels and blancsVus those whose lightness stays above 200 when
    // lit. clairs counts fully clear pixels and clairsSombres those within 40 of the resting
    // lightness.
    int blancs = 0;
    int blancsVus = 0;
    int clairs = 0;
    int clairsSombres = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p = origine + QPoint(x, y);
            // Pixels within 2 of the button's border are skipped, which leaves out the edge the
            // lit look may draw.
            if (p.x() < 2 || p.y() < 2 || p.x() >= b->width() - 2 || p.y() >= b->height() - 2)
                continue;
            const int alpha = qAlpha(image.pixel(x, y));
            const int clarte = QColor(allume.pixel(p)).lightness();
            // Pixels with alpha from 1 to 240 are blends at the picture's outline and are not
            // judged.
            if (alpha > 240) {
                ++blancs;
                blancsVus += clarte > 200;
            } else if (alpha == 0) {
                ++clairs;
                clairsSombres += clarte < QColor(repos.pixel(p)).lightness() + 40;
            }
        }
    }
    // At least one white pixel must have been checked; otherwise a missing or misplaced picture
    // would pass the two comparisons trivially.
    QVERIFY(blancs > 0);
    QCOMPARE(blancsVus, blancs);
    QCOMPARE(clairsSombres, clairs);
}

void TestDemarrage::closeButtonReleasesListsAndCloses()
{
    CarrixFixture f;
    f.CreateForms();  // no lists: start-up fails, the buffers stay empty but exist
    f.Form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form1()));
    // BB3 on the main window frees every word list, so ListeMots(k) is then null, and hides the
    // window.
    QTest::mouseClick(f.Form1()->BB3, Qt::LeftButton);
    for (int k = 0; k < NombreListesMots; ++k)
        QVERIFY(!ListeMots(k));
    QVERIFY(!f.Form1()->isVisible());
}

void TestDemarrage::miniAideShowsNineLines()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    QTest::mouseClick(f.Form1()->MiniAide, Qt::LeftButton);
    QCOMPARE(f.Driver().Log().size(), 1);
    const DialogRecord &boite = f.Driver().Log()[0];
    QCOMPARE(boite.kind, QStringLiteral("message"));
    QCOMPARE(boite.title, QStringLiteral("Information"));
    // options holds the button flags of the box: OK only.
    QCOMPARE(boite.options, int(mbOK));
    QCOMPARE(boite.text,
             QStringLiteral("Un Double-clic Efface une Case.\n"
                            "La touche $ crée une case noire.\n"
                            "Ecrire de haut en bas = Bouton FLECHE BAS.\n"
                            "Ecrire de gauche à droite = Bouton FLECHE DROITE.\n"
                            "Changer de sens sans rien écrire = touches CTRL+ESPACE.\n"
                            "Pour changer la taille de la Grille:\n"
                            "--------------------------------------------------\n"
                            "Horizontalement: Modifier le chiffre '45' par celui de votre choix.(max 45)\n"
                            "Verticalement:     Modifier le chiffre '25' par celui de votre choix.(max 25)\n"
                            "Et pour finir Cliquer sur 'Validation de la nouvelle Taille.'\n"));

    // The box the program shows for it keeps each of the ten lines on one line.
    BoiteMessage affichee(QMessageBox::Information, boite.title, boite.text, QMessageBox::Ok);
    affichee.show();
    QVERIFY(QTest::qWaitForWindowExposed(&affichee));
    const auto *label = affichee.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // A wrapping label would be taller at its own width than at 100000 pixels, so equal heights
    // mean no line wraps.
    QCOMPARE(label->heightForWidth(label->width()), label->heightForWidth(100000));
    for (const QString &ligne : boite.text.split(u'\n'))
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(ligne), qPrintable(ligne));
}

void TestDemarrage::helpAndAuthorPageGoToTheShell()
{
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    QTest::mouseClick(f.Form1()->BA00, Qt::LeftButton);
    QTest::mouseClick(f.Form1()->BI0, Qt::LeftButton);
    // BA00 and BI0 each hand an address to the shell rather than opening a window.
    QCOMPARE(f.Driver().Kinds(), (QStringList{QStringLiteral("shell"), QStringLiteral("shell")}));
    QCOMPARE(f.Driver().Log()[0].text, QStringLiteral("CarrixC.html"));
    // Until an author's page exists, the help page's "À propos" section, which the help file has.
    QCOMPARE(f.Driver().Log()[1].text, QStringLiteral("CarrixC.html#a-propos"));
    // The help page in the build folder is read to check that the section the BI0 address points
    // at exists.
    QFile aide(QStringLiteral(CARRIX_BINARY_DIR "/CarrixC.html"));
    QVERIFY(aide.open(QIODevice::ReadOnly));
    QVERIFY(aide.readAll().contains("<section id=\"a-propos\">"));
}

void TestDemarrage::shellAddresses_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("adresse");   // "./" stands for the working folder
    QTest::newRow("help file") << "CarrixC.html" << "./CarrixC.html";
    QTest::newRow("a section of it") << "CarrixC.html#a-propos" << "./CarrixC.html#a-propos";
    // A space in a local name is percent-encoded as %20, and the fragment is kept.
    QTest::newRow("a name to encode") << "aide 2.html#x" << "./aide%202.html#x";
    // A web address passes through as given, not resolved against the folder.
    QTest::newRow("web address") << "https://exemple.fr/page#haut" << "https://exemple.fr/page#haut";
}

void TestDemarrage::shellAddresses()
{
    QFETCH(QString, cible);
    QFETCH(QString, adresse);
    // The working folder as a fully encoded file URL with a trailing slash stands in for ./ in the
    // expected address.
    const QString dossier = QUrl::fromLocalFile(QDir::currentPath()).toString(QUrl::FullyEncoded) + u'/';
    QCOMPARE(AdresseShell(cible).toString(QUrl::FullyEncoded), adresse.replace(QStringLiteral("./"), dossier));
}

void TestDemarrage::maximiseAndRestore()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    const QRect avant = form->geometry();
    // BAD2 toggles: the first click maximises and the second restores. QTRY waits for the window
    // manager, and the geometry must come back exactly.
    QTest::mouseClick(form->BAD2, Qt::LeftButton);
    QTRY_VERIFY(form->isMaximized());
    QTest::mouseClick(form->BAD2, Qt::LeftButton);
    QTRY_VERIFY(!form->isMaximized());
    QTRY_COMPARE(form->geometry(), avant);
}

void TestDemarrage::pressesThatMoveTheMainWindow_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<bool>("deplace");
    QTest::newRow("header, left") << "PEntete" << int(Qt::LeftButton) << true;
    QTest::newRow("header, right") << "PEntete" << int(Qt::RightButton) << true;
    QTest::newRow("title, middle") << "Label7" << int(Qt::MiddleButton) << true;
    QTest::newRow("file name beside the title") << "LabelFichier" << int(Qt::LeftButton) << true;
    QTest::newRow("move button, left") << "BDE1" << int(Qt::LeftButton) << true;
    QTest::newRow("move button, right") << "BDE1" << int(Qt::RightButton) << true;
    QTest::newRow("bare surface") << "surface" << int(Qt::LeftButton) << true;
    // Header buttons with their own action start no move, even with the right button.
    QTest::newRow("author button") << "BI0" << int(Qt::RightButton) << false;
    QTest::newRow("help button") << "BA00" << int(Qt::RightButton) << false;
    QTest::newRow("maximise button") << "BAD2" << int(Qt::RightButton) << false;
    QTest::newRow("close button") << "BB3" << int(Qt::RightButton) << false;
    // Presses on the toolbar or the pages never move the window.
    QTest::newRow("toolbar") << "ToolBar1" << int(Qt::LeftButton) << false;
    QTest::newRow("pages") << "PC" << int(Qt::LeftButton) << false;
}

void TestDemarrage::pressesThatMoveTheMainWindow()
{
    QFETCH(QString, cible);
    QFETCH(int, bouton);
    QFETCH(bool, deplace);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm1 *form = f.Form1();
    // Taller than designed, so that some bare surface shows below the pages.
    form->resize(1256, 900);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    const QMap<QString, QWidget *> controles = {
        {QStringLiteral("PEntete"), form->PEntete},
        {QStringLiteral("Label7"), Controle<TLabel>(form, "Label7")},
        {QStringLiteral("BDE1"), form->BDE1},
        {QStringLiteral("BI0"), form->BI0},
        {QStringLiteral("BA00"), form->BA00},
        {QStringLiteral("BAD2"), form->BAD2},
        {QStringLiteral("BB3"), form->BB3},
        {QStringLiteral("ToolBar1"), form->ToolBar1},
        {QStringLiteral("PC"), form->PC},
        {QStringLiteral("surface"), form},
        {QStringLiteral("LabelFichier"), form->LabelFichier},
    };
    QWidget *widget = controles.value(cible);
    // The bare surface is pressed at (600, 870), below the pages in the taller window, and the
    // header at (500, 15). Every other control is pressed at its centre.
    const QPoint point = cible == u"surface" ? QPoint(600, 870)
                       : cible == u"PEntete" ? QPoint(500, 15)
                                             : widget->rect().center();
    // A press and release at one point, with no drag, is enough for the driver to log a move.
    QTest::mousePress(widget, Qt::MouseButton(bouton), {}, point);
    QTest::mouseRelease(widget, Qt::MouseButton(bouton), {}, point);
    QCOMPARE(f.Driver().Kinds().count(QStringLiteral("move")), deplace ? 1 : 0);
    if (deplace) {
        QCOMPARE(f.Driver().LastMovedWindow(), form);
        // The move knows its button: only the left one may be handed to the window manager.
        QCOMPARE(f.Driver().Log().last().options, bouton);
    }
}

void TestDemarrage::pressesThatMoveTheDefinitionsWindow_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<bool>("deplace");
    QTest::newRow("surface") << "surface" << true;
    QTest::newRow("move button") << "BDE1" << true;
    QTest::newRow("label") << "Label4" << false;
    QTest::newRow("editor") << "Memo" << false;
    QTest::newRow("close panel") << "PanQ" << false;
}

void TestDemarrage::pressesThatMoveTheDefinitionsWindow()
{
    QFETCH(QString, cible);
    QFETCH(bool, deplace);
    CarrixFixture f;
    f.WriteLists();
    f.CreateForms();
    TForm2 *form = f.Form2();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QMap<QString, QWidget *> controles = {
        {QStringLiteral("surface"), form}, {QStringLiteral("BDE1"), form->BDE1},
        {QStringLiteral("Label4"), form->Label4}, {QStringLiteral("Memo"), form->Memo},
        {QStringLiteral("PanQ"), form->PanQ},
    };
    QWidget *widget = controles.value(cible);
    // The surface is pressed at (400, 575), near the bottom of the window; every other control is
    // pressed at its centre.
    const QPoint point = cible == u"surface" ? QPoint(400, 575) : widget->rect().center();
    // Only the right button is used here.
    QTest::mousePress(widget, Qt::RightButton, {}, point);
    QTest::mouseRelease(widget, Qt::RightButton, {}, point);
    QCOMPARE(f.Driver().Kinds().count(QStringLiteral("move")), deplace ? 1 : 0);
    if (deplace)
        QCOMPARE(f.Driver().LastMovedWindow(), form);
}

void TestDemarrage::windowFollowsThePointerWithoutSystemMove_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("autre");   // a button released meanwhile, Qt::NoButton for none
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoButton);
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoButton);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoButton);
    // Only the release of the button that started the move ends it.
    QTest::newRow("right, left released meanwhile") << int(Qt::RightButton) << int(Qt::LeftButton);
}

void TestDemarrage::windowFollowsThePointerWithoutSystemMove()
{
    QFETCH(int, bouton);
    QFETCH(int, autre);
    const auto tenu = Qt::MouseButton(bouton);
    // A plain frameless window at (100, 100) tests the loop without the program's forms or the
    // driver.
    QWidget fenetre(nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenetre.setGeometry(100, 100, 200, 100);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // The real pointer position is the origin, and each event is an offset from it. The window
    // shifts by the same offset, so (30, 20) puts it at (130, 120).
    const QPoint depart = QCursor::pos();
    WindowMoveLoop::Start(&fenetre, tenu);
    const auto souris = [&](QEvent::Type type, QPoint global, Qt::MouseButton change, Qt::MouseButtons tenus) {
        // The local position is fixed at (5, 5), so only the global position changes from one
        // event to the next.
        QMouseEvent evenement(type, QPointF(5, 5), QPointF(global), QPointF(global), change, tenus, Qt::NoModifier);
        QApplication::sendEvent(&fenetre, &evenement);
    };
    souris(QEvent::MouseMove, depart + QPoint(30, 20), Qt::NoButton, tenu);
    QCOMPARE(fenetre.pos(), QPoint(130, 120));
    if (autre != Qt::NoButton) {
        // Releasing the other button while the held one stays down must not end the move: the next
        // move still carries the window to (140, 140).
        souris(QEvent::MouseButtonRelease, depart + QPoint(30, 20), Qt::MouseButton(autre), tenu);
        souris(QEvent::MouseMove, depart + QPoint(40, 40), Qt::NoButton, tenu);
        QCOMPARE(fenetre.pos(), QPoint(140, 140));
    }
    // Releasing the button that started the move ends it.
    souris(QEvent::MouseButtonRelease, depart + QPoint(40, 40), tenu, Qt::NoButton);
    // Released: later moves of the pointer leave the window where it is.
    const QPoint lache = fenetre.pos();
    souris(QEvent::MouseMove, depart + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    QCOMPARE(fenetre.pos(), lache);
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
