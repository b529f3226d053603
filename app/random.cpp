// A 15-bit linear congruential generator: the one source of randomness.
#include "app/random.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <time.h>

namespace {

uint32_t g_randomState = 1;
std::deque<int> g_forcedResults;

}  // namespace

void SeedRandom(unsigned int seed) { g_randomState = seed; }

void SeedRandomFromTickCount() {
    // CLOCK_MONOTONIC counts from boot, like a tick count; a clock that starts
    // with the program would give every run the same sequence.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    SeedRandom(static_cast<unsigned int>(ms));
}

int NextRandom() {
    if (!g_forcedResults.empty()) {
        const int forced = g_forcedResults.front();
        g_forcedResults.pop_front();
        return forced;
    }
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

float RandomRange(float a, float b) {
    const int r = NextRandom();
    return a + static_cast<float>(r) / static_cast<float>(RANDOM_MAX) * (b - a);
}

void ForceRandomResults(std::initializer_list<int> results) {
    g_forcedResults.clear();
    for (int value : results) g_forcedResults.push_back(std::clamp(value, 0, RANDOM_MAX));
}

void ClearForcedRandomResults() { g_forcedResults.clear(); }
