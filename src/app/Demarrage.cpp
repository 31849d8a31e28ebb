// The start-up, as one sequence, and the main window's start-up and close handlers.
#include "Demarrage.h"

#include "Unit1.h"
#include "app/RepriseTravail.h"
#include "core/Exception.h"
#include "core/ModeleGrille.h"
#include "dictionary/ListesMots.h"
#include "files/Unit2.h"
#include "platform/Apparence.h"
#include "platform/Application.h"
#include "platform/ListeEdit.h"
#include "platform/PageControl.h"
#include "platform/PremierAffichage.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

QPixmap ImageIcone(int taille)
{
    return ImagePng(QStringLiteral(":/images/carrix-%1.png").arg(taille));
}

// The bus library may start a helper process to find a bus whose address is not given.
bool BusSansAdresse()
{
    const QByteArray adresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return adresse.isEmpty() || adresse.contains("autolaunch:");
}

} // namespace

// The threads of the start-up, in the order they start:
// - fonts: reads the font configuration (FcInit, over ten milliseconds) from before the application
//   exists, then fills Qt's font database once the application does. It touches only fontconfig and
//   the font database, both under their own locks; the window's first text waits for it if needed.
//   Joined at the latest when this function returns.
// - bus: makes the application's session-bus connection (under Qt's own lock), which the
//   accessibility bridge of the first label would otherwise make while the window waits. Touches
//   nothing else. Only where the bus's address is given; joined when this function returns.
// - lists: reads the bytes of the fourteen word lists that the window's start-up (FormCreate)
//   opened, into a result of its own; touches no buffer, no widget. Started once the window is
//   shown; joined at the first use of a list (ListeMots) or by the next load of the lists.
// Forking: without a bus address, the window's first label has the bus library fork a helper to
// look for one, and a process forked while another thread holds a lock can hang. So in that case
// no bus thread starts and the font thread is joined before the window is made, and the list
// thread starts only after the window is shown; nothing else of ours runs beside the UI thread then.
int Demarrer(int argc, char *argv[])
{
    std::future<void> configurationPolices = std::async(std::launch::async, [] { FcInit(); });
    CreerListesMots();

    QApplication app(argc, argv);
    // Filling the font database before the configuration is ready would read the configuration a
    // second time.
    const std::future<void> polices = std::async(std::launch::async,
                                                 [configuration = std::move(configurationPolices)]() mutable {
                                                     configuration.wait();
                                                     QFontDatabase::families();
                                                 });
    const bool forkPossible = BusSansAdresse();
    const std::future<void> bus = forkPossible ? std::future<void>()
                                               : std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    if (forkPossible)
        polices.wait();
    // Where QSettings keeps the options between runs; the application's name stays the program's
    // file name, which the window class is made of.
    QCoreApplication::setOrganizationName(QStringLiteral("Carrix"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traductionQt);
    // Every window has the small sizes of the icon from the start, message boxes included; the
    // large one (read, converted and sent to the display: about ten milliseconds) comes once the
    // main window is painted.
    QIcon icone;
    for (int taille : {16, 32, 48})
        icone.addPixmap(ImageIcone(taille));
    app.setWindowIcon(icone);
    app.setDesktopFileName(QStringLiteral("carrix"));

    TApplication application;
    try {
        new TForm1;
        Form1->show();
        // The window is on the screen before the word lists are in memory, and painted before the
        // large icon and the question about unsaved work.
        LireListesMotsEnFond();
        ApresPremierAffichage(Form1, [icone]() mutable {
            icone.addPixmap(ImageIcone(256));
            QApplication::setWindowIcon(icone);
            Application->Executer([] { Form1->Reprise->DemarrerRecuperation(); });
        });
        app.exec();
        Form1->Reprise->TerminerRecuperation();
    } catch (const Exception &e) {
        application.ShowException(e);
    } catch (...) {
        application.ShowException(Exception(QString()));
    }
    delete Form2;
    delete Form1;
    return 0;
}

void TForm1::FormCreate(TObject *)
{
    ChargerListesMots();
    RichEdit1->Clear();
    PC->SetActivePage(Mot);
    Modele->FixerSens(Sens::Horizontal);
    Etiqueter(true, Grille->ColCount(), Grille->RowCount());
    Grille->SetCol(0);
    Grille->SetRow(0);
    move(1, 1);
}

void TForm1::BB3Click(TObject *)
{
    LibererListesMots();
    close();
}
