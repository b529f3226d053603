// The game's one random generator and the random float every caller draws from.
#pragma once

#include <initializer_list>

// Largest value the generator yields; results are 0..RANDOM_MAX inclusive.
constexpr int RANDOM_MAX = 32767;

// Restarts the generator from a seed (start-up and tests only).
void SeedRandom(unsigned int seed);

// Seeds the generator from the milliseconds since boot, so every run differs.
// Called once by the program's start-up.
void SeedRandomFromTickCount();

// Next integer of the generator, 0..RANDOM_MAX.
int NextRandom();

// a + r / 32767 * (b - a) for the generator's next r: both ends can occur,
// and a > b gives a value between b and a.
float RandomRange(float a, float b);

// Test hook: the next calls of NextRandom return these values in order
// (each clamped to 0..RANDOM_MAX) before the generator resumes where it was.
void ForceRandomResults(std::initializer_list<int> results);
void ClearForcedRandomResults();
