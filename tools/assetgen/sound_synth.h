// A small deterministic synthesizer for the sound effects: band-limited
// oscillators and shaped noise through resonant filters, exponential
// envelopes, layered voices and a short room tail, levelled by loudness and
// written as 8-bit mono PCM at 22,050 Hz (the only format the game restores).
#pragma once

#include <vector>

#include "tools/common/file_io.h"

namespace tools {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// One layer of a sound. Times in seconds, frequencies in Hz.
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;  // offset into the sound
    double length = 0.1;
    double freqFrom = 440;  // pitch (for noise: the sample-and-hold rate, 0 = white)
    double freqTo = 440;
    double glide = 0;  // > 0: pitch falls from..to with this time constant; else an exponential sweep over the length
    double volume = 0.5;
    double attack = 0.002;  // linear rise
    double decay = 0;       // exponential time constant after the attack; 0 = held
    Filter filter = Filter::None;
    double cutoffFrom = 1000;  // filter sweep over the length (exponential)
    double cutoffTo = 1000;
    double cutoffBack = 0;     // > 0: the sweep reaches cutoffTo at `turn` of the length and returns here
    double turn = 0.5;
    double resonance = 0.707;  // the filter's Q
    double vibratoHz = 0;      // pitch (and cut-off) wobble
    double vibratoDepth = 0;   // fraction of the frequency
    double tremoloHz = 0;      // loudness wobble, for grain and rolling
    double tremoloDepth = 0;   // 0..1
    double drive = 0;          // > 0 saturates the voice (tanh), for weight
};

// The room a sound sounds in: a short tail mixed under the dry sound.
struct Room {
    double wet = 0;     // 0 = dry
    double seconds = 0.4;  // time for the tail to fall by 60 dB
};

struct SoundRecipe {
    const char* name;  // logical name in the pack
    std::vector<Voice> voices;
    double momentaryLufs;  // loudness as the mixer plays it (both channels, full gain)
    double peakDb;         // highest sample allowed, dB of full scale
    Room room;
};

// The voices and the room mixed into a float signal at kSampleRate.
std::vector<double> Render(const std::vector<Voice>& voices, const Room& room, unsigned seed);

// The recipe rendered, brought to its loudness under its peak, its tail
// faded out before it sinks into the 8-bit floor, and quantized to unsigned
// 8-bit samples with shaped dither.
std::vector<std::uint8_t> Synthesize(const SoundRecipe& recipe, unsigned seed);

// A complete RIFF WAVE file holding the samples.
Bytes MakeWavFile(const std::vector<std::uint8_t>& samples);

// Every sound effect of the game.
const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace tools
