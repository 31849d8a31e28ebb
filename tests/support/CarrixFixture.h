#pragma once

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ScriptedDriver;
class TApplication;
class TForm1;
class TForm2;

// A temporary working folder, the scripted driver, and the two windows made as the program makes them.
class CarrixFixture
{
public:
    CarrixFixture();
    ~CarrixFixture();
    CarrixFixture(const CarrixFixture &) = delete;
    CarrixFixture &operator=(const CarrixFixture &) = delete;

    // Word-list files Bds/<length>.bd with the given bytes; lengths missing from the map get an empty file.
    void WriteLists(const QMap<int, QByteArray> &lists = {});
    // Empty buffers, then Form1 (its start-up loads the lists) and Form2, hidden.
    void CreateForms();
    // Empty word lists, both windows made, the main window shown so that clicks and keys reach
    // its controls, and an empty log.
    void Start();

    QString Path(const QString &relative) const;
    void WriteFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &relative) const;

    ScriptedDriver &Driver() { return *m_driver; }
    TForm1 *Form1() const;
    TForm2 *Form2() const;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    // The user's data folder (the clue base): the test's own, never the session's.
    QTemporaryDir m_data;
    QByteArray m_previousData;
    std::unique_ptr<TApplication> m_ownApplication;
    ScriptedDriver *m_driver = nullptr;
};
