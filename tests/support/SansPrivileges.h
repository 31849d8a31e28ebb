#pragma once

#include <QFile>
#include <QtGlobal>

#include <unistd.h>

// Runs as the unprivileged user "nobody" until destroyed, since root ignores permission bits.
// Real, effective and file-system ids all change (the saved id stays root, to come back).
class SansPrivileges
{
public:
    SansPrivileges()
        : m_actif(::geteuid() == 0)
    {
        if (m_actif && (::setresgid(65534, 65534, 0) != 0 || ::setresuid(65534, 65534, 0) != 0))
            qFatal("cannot drop privileges");
    }
    ~SansPrivileges()
    {
        if (m_actif && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            qFatal("cannot take privileges back");
    }
    SansPrivileges(const SansPrivileges &) = delete;
    SansPrivileges &operator=(const SansPrivileges &) = delete;

    // Lets every user read and go through a folder the test made (temporary folders are private).
    static void OuvrirAuxAutres(const QString &dossier)
    {
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

private:
    bool m_actif;
};
