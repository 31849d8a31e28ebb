/*
 * Holds the one application object through a global pointer, with the dialog driver it owns.
 * Errors from event handlers reach the error box through ShowException, titled after the program
 * file. SetDriver swaps the driver, and every call to it takes the one in place at that moment.
 */
#include "Application.h"

#include "FileDialog.h"
#include "QtDialogDriver.h"
#include "core/Exception.h"

#include <QCoreApplication>
#include <QFileInfo>

TApplication *Application = nullptr;

TApplication::TApplication()
    : m_driver(std::make_unique<QtDialogDriver>())
{
    // Each new application object becomes the global one.
    Application = this;
}

TApplication::~TApplication()
{
    // Cleared only if still this object, so a newer one stays registered.
    if (Application == this)
        Application = nullptr;
}

QString TApplication::Title() const
{
    // "/opt/MOTS.croises.bin" gives "MOTS.croises.bin", cut to "MOTS", shown as "Mots".
    QString nom = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (nom.isEmpty())
        nom = QCoreApplication::applicationName();
    const qsizetype point = nom.indexOf(u'.');
    if (point >= 0)
        nom.truncate(point);
    if (nom.isEmpty())
        return nom;
    return nom.left(1).toUpper() + nom.mid(1).toLower();
}

static QString AvecPointFinal(const QString &message)
{
    // "Fichier introuvable" gets a full stop; "Fin." and "Attention !" do not, since "!" sorts
    // before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TApplication::ShowException(const Exception &e)
{
    m_driver->ShowError(Title(), AvecPointFinal(e.Message()));
}

void TApplication::ShowOutOfMemory()
{
    ShowException(EOutOfMemory());
}

void TApplication::ShowEmptyError()
{
    // Any error that is not an Exception shows an empty message.
    ShowException(Exception(QString()));
}

DialogDriver &TApplication::Driver()
{
    return *m_driver;
}

// The forms' open and save dialogs are the driver's: Qt's in the program, a script in the tests.
bool TFileDialog::Execute()
{
    return Application->Driver().ExecuteFileDialog(*this);
}

std::unique_ptr<DialogDriver> TApplication::SetDriver(std::unique_ptr<DialogDriver> driver)
{
    // The caller gets back the driver that was in place.
    std::swap(m_driver, driver);
    return driver;
}
