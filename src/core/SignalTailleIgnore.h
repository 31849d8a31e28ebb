#pragma once

#include <csignal>
#include <mutex>

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default action ends the
// program with all its unsaved work. Ignored while a save runs, the write fails with EFBIG
// instead and the save reports it.
class SignalTailleIgnore
{
public:
    // Saves may run on several threads at once (the recovery file and the clue base are written
    // off the UI thread): the first to start ignores the signal, the last to end puts the previous
    // action back.
    SignalTailleIgnore()
    {
        const std::lock_guard verrou(s_mutex);
        if (s_enCours++ > 0)
            return;
        struct sigaction ignorer
        { };
        ignorer.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignorer, &s_avant);
    }
    ~SignalTailleIgnore()
    {
        const std::lock_guard verrou(s_mutex);
        if (--s_enCours == 0)
            ::sigaction(SIGXFSZ, &s_avant, nullptr);
    }
    SignalTailleIgnore(const SignalTailleIgnore &) = delete;
    SignalTailleIgnore &operator=(const SignalTailleIgnore &) = delete;

private:
    static inline std::mutex s_mutex;
    static inline int s_enCours = 0;
    static inline struct sigaction s_avant
    { };
};
