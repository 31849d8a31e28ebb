#pragma once

#include <csignal>
#include <sys/resource.h>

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
