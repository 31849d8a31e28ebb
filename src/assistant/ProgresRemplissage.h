#pragma once

#include <atomic>

// What a fill running on another thread shows of itself; read at any time.
struct ProgresRemplissage
{
    std::atomic<int> remplis{0};    // word places with their word
    std::atomic<int> total{0};      // word places to fill
    std::atomic<long long> retours{0};
    std::atomic<int> relances{0};
    std::atomic<int> propositions{0}; // distinct fills found so far when several are asked
};
