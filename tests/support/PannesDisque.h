#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Faults of the file system that a test cannot meet as root in a temporary folder.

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

private:
    bool m_actif;
};

// No file may grow past the given size until destroyed: a write that would fails as on a full
// disk (with "file too large" for the reason). The signal such a write raises is ignored meanwhile.
class DisquePlein
{
public:
    explicit DisquePlein(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{octets, m_avant.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisquePlein()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

private:
    rlimit m_avant{};
    void (*m_signal)(int) = nullptr;
};
