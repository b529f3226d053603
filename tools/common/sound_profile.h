// What tells one short sound from another, as a listener hears it: its
// energy in third-octave bands over 10 ms frames, the distance between two
// such grids, and how far its first 5 ms stand over the 25 ms after them.
#pragma once

#include <array>
#include <vector>

namespace tools {

constexpr int kGridBands = 24;         // third octaves from 50 Hz to 10 kHz
constexpr double kGridFloorDb = -60;   // cells are dB under the grid's loudest cell, no lower than this

struct SoundGrid {
    // One row per 10 ms frame from the sound's start: band energies in dB
    // under the loudest cell.
    std::vector<std::array<double, kGridBands>> frames;
    // The whole sound's energy per band, in dB of its total (its colour).
    std::array<double, kGridBands> colourDb{};
};

// Samples in -1..1 at `sampleRate`, from the first one to `seconds` at most.
SoundGrid ThirdOctaveGrid(const std::vector<double>& samples, int sampleRate, double seconds = 1.0);

// Root mean square of the cells' difference in dB, over the cells where
// either sound is above the floor (a shared silence makes them no closer).
double GridDistanceDb(const SoundGrid& a, const SoundGrid& b);

// The RMS level of the first 5 ms from the sound's onset (the first sample
// reaching a tenth of its peak) over that of the next 25 ms, in dB.
double OnsetOverBodyDb(const std::vector<double>& samples, int sampleRate);

}  // namespace tools
