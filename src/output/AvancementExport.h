#pragma once

#include <atomic>

// Where an export running on another thread stands, and the request to stop it: the thread that
// writes counts its steps, the window that waits shows them and may ask it to stop.
class AvancementExport
{
public:
    void Fixer(int fait, int total)
    {
        m_total = total;
        m_fait = fait;
    }
    int Fait() const { return m_fait; }
    int Total() const { return m_total; }

    void Arreter() { m_arret = true; }
    bool ArretDemande() const { return m_arret; }

private:
    std::atomic<int> m_fait = 0;
    std::atomic<int> m_total = 0;
    std::atomic<bool> m_arret = false;
};
