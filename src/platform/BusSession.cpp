#include "BusSession.h"

#include <QDBusConnection>

std::future<void> ConnecterBusSessionEnFond()
{
    // The application keeps one session connection, made once under its own lock, failed or not:
    // the bridge finds it there instead of making it while the window waits.
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}
