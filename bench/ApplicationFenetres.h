#pragma once

// The application objects of a benchmark of the program's windows: Qt's, offscreen unless
// QT_QPA_PLATFORM says otherwise, then the program's own.
#include "platform/Application.h"

#include <QApplication>

namespace bench {

class ApplicationFenetres
{
    // Runs before Qt's application is made, which reads the platform's name.
    static int &HorsEcranParDefaut(int &argc)
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    // Made first: the program's application needs it.
    QApplication m_qt;

public:
    ApplicationFenetres(int &argc, char **argv)
        : m_qt(HorsEcranParDefaut(argc), argv)
    {
    }

    TApplication application;
};

} // namespace bench
