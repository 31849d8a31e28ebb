#include "BusSession.h"

#include <QDBusConnection>

std::future<void> ConnecterBusSessionEnFond()
{
    // Without a bus address the bus library may start a helper process to find one; a process
    // forked while other threads are busy can hang, so that case is left to the bridge, on the
    // main thread, as before.
    const QByteArray adresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (adresse.isEmpty() || adresse.contains("autolaunch:"))
        return {};
    // The application keeps one session connection, made once under its own lock, failed or not:
    // the bridge finds it there instead of making it while the window waits.
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}
