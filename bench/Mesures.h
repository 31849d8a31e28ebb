#pragma once

// Timing and statistics shared by the benchmarks: durations are taken in nanoseconds and printed
// in milliseconds.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <algorithm>
#include <functional>
#include <vector>

#include <unistd.h>

namespace bench {

inline double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The middle value (the upper one of an even count); zero for none.
template<typename T>
T Mediane(std::vector<T> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs.empty() ? T {} : valeurs[valeurs.size() / 2];
}

template<typename T>
T Max(const std::vector<T> &valeurs)
{
    return valeurs.empty() ? T {} : *std::max_element(valeurs.begin(), valeurs.end());
}

// Wall time of one run of the work, in nanoseconds.
inline qint64 Chrono(const std::function<void()> &travail)
{
    QElapsedTimer chrono;
    chrono.start();
    travail();
    return chrono.nsecsElapsed();
}

// Wall times of that many runs of the work, in nanoseconds.
inline std::vector<qint64> Repeter(int fois, const std::function<void()> &travail)
{
    std::vector<qint64> temps;
    temps.reserve(size_t(std::max(fois, 0)));
    for (int i = 0; i < fois; ++i)
        temps.push_back(Chrono(travail));
    return temps;
}

// The process's resident memory, in KiB; zero where /proc cannot tell.
inline qint64 MemoireResidenteKo()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

// The most resident memory the process has held, in KiB, since it started or since the last
// RemettreCrete(); zero where /proc cannot tell.
inline qint64 MemoireCreteKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : statut.readAll().split('\n')) {
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts a new peak at the memory now resident.
inline void RemettreCrete()
{
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

} // namespace bench
