#include "app/Unit1.h"
#include "app/RepriseTravail.h"
#include "dictionary/ListesMots.h"
#include "files/Unit2.h"
#include "platform/Application.h"
#include "platform/Apparence.h"
#include "platform/BusSession.h"
#include "platform/PremierAffichage.h"
#include "core/Exception.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <future>

static QPixmap ImageIcone(int taille)
{
    return ImagePng(QStringLiteral(":/images/carrix-%1.png").arg(taille));
}

int main(int argc, char *argv[])
{
    std::future<void> configurationPolices = PreparerPolicesEnFond();
    CreerListesMots();

    QApplication app(argc, argv);
    const std::future<void> polices = ChargerPolicesEnFond(std::move(configurationPolices));
    const std::future<void> bus = ConnecterBusSessionEnFond();
    // Without a bus address the first label has the bus library fork a helper to look for one:
    // no thread of ours may be in the middle of its work then (the window waits for the fonts
    // at its first text anyway).
    if (!bus.valid())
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
