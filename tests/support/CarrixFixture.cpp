/*
 * Gives each test its own temporary working folder and its own data folder through XDG_DATA_HOME,
 * and puts back the previous folder and variable when destroyed. The constructor hands a
 * ScriptedDriver to the application, making an application only when none exists, and keeps a raw
 * pointer for Driver(). Tests call WriteLists then CreateForms, or Start for both plus a shown
 * main window; the file helpers resolve relative paths inside the temporary folder.
 */
#include "CarrixFixture.h"

#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "dictionary/ListesMots.h"
#include "files/Unit2.h"
#include "platform/Application.h"

#include <QFile>
#include <QTest>

CarrixFixture::CarrixFixture()
    : m_previousFolder(QDir::currentPath())
    , m_previousData(qgetenv("XDG_DATA_HOME"))
{
    // From here on, relative paths such as "Bds" resolve inside the test's own folder.
    QDir::setCurrent(m_folder.path());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    if (!Application)
        m_ownApplication = std::make_unique<TApplication>();
    auto driver = std::make_unique<ScriptedDriver>();
    // The raw pointer is taken before the unique_ptr is moved away.
    m_driver = driver.get();
    Application->SetDriver(std::move(driver));
}

CarrixFixture::~CarrixFixture()
{
    // Deleting a null pointer does nothing, so this also holds when CreateForms was never called.
    delete ::Form2;
    delete ::Form1;
    QDir::setCurrent(m_previousFolder);
    // A null value means the variable was unset before; an empty one is put back as empty.
    if (m_previousData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_previousData);
}

void CarrixFixture::WriteLists(const QMap<int, QByteArray> &lists)
{
    QDir(m_folder.path()).mkpath(QStringLiteral("Bds"));
    // Lengths missing from the map read as an empty QByteArray, which gives an empty list file.
    for (int longueur = LongueurMinimale; longueur <= LongueurMaximale; ++longueur)
        WriteFile(NomListeMots(longueur), lists.value(longueur));
}

void CarrixFixture::CreateForms()
{
    CreerListesMots();
    new TForm1;
    new TForm2;
}

void CarrixFixture::Start()
{
    WriteLists();
    CreateForms();
    ::Form1->show();
    // The whole test program stops if the window is never exposed.
    if (!QTest::qWaitForWindowExposed(::Form1))
        qFatal("main window not exposed");
    // Cleared last, so events from creating and showing the windows stay out of what the test
    // checks.
    m_driver->ClearLog();
}

QString CarrixFixture::Path(const QString &relative) const
{
    return m_folder.filePath(relative);
}

void CarrixFixture::WriteFile(const QString &relative, const QByteArray &bytes) const
{
    QFile file(Path(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture file %s", qPrintable(relative));
}

QByteArray CarrixFixture::ReadFile(const QString &relative) const
{
    QFile file(Path(relative));
    // A missing or unreadable file reads as empty bytes, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TForm1 *CarrixFixture::Form1() const
{
    return ::Form1;
}

TForm2 *CarrixFixture::Form2() const
{
    return ::Form2;
}
