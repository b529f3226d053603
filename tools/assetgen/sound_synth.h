// A small deterministic synthesizer for the sound effects: layered voices
// with pitch sweeps, envelopes, noise and a one-pole low-pass, written as
// 8-bit mono PCM at 22,050 Hz (the only format the game restores).
#pragma once

#include <vector>

#include "tools/common/file_io.h"

namespace tools {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One layer of a sound. Times in seconds, frequencies in Hz.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;      // offset into the sound
    double length = 0.1;
    double freqFrom = 440;   // exponential sweep from..to over the length
    double freqTo = 440;
    double volume = 0.5;     // 0..1 at the envelope's peak
    double attack = 0.005;   // linear rise
    double decayPower = 1.0; // (1 - t)^power after the attack; 0 = held
    double cutoffFrom = 0;   // low-pass cut-off sweep in Hz; 0 = unfiltered
    double cutoffTo = 0;
    double vibratoHz = 0;    // pitch wobble
    double vibratoDepth = 0; // fraction of the frequency
};

struct SoundRecipe {
    const char* name;  // logical name in the pack
    std::vector<Voice> voices;
};

// Mixes the voices (with a soft limiter) into unsigned 8-bit samples.
std::vector<std::uint8_t> Synthesize(const std::vector<Voice>& voices, unsigned seed);

// A complete RIFF WAVE file holding the samples.
Bytes MakeWavFile(const std::vector<std::uint8_t>& samples);

// Every sound effect of the game.
const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace tools
