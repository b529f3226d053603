// Loudness and peak measures for the game's sound: K-weighted loudness as
// broadcasters measure it (momentary 400 ms windows, gated integrated
// loudness), sample peaks and true peaks from 4x oversampling.
#pragma once

#include <vector>

namespace tools {

// Samples as floats in -1..1 (full scale), one vector per channel, all of
// the same length.
struct AudioClip {
    int sampleRate = 44100;
    std::vector<std::vector<float>> channels;

    std::size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

struct LoudnessReport {
    double integratedLufs = -200;  // gated over the whole clip
    double momentaryMaxLufs = -200; // loudest 400 ms window
    double samplePeakDb = -200;     // dB relative to full scale
    double truePeakDb = -200;       // dBTP
    long clippedSamples = 0;        // samples at or beyond full scale
};

LoudnessReport MeasureLoudness(const AudioClip& clip);

// Loudest 400 ms window (in 100 ms steps) in LUFS.
double MomentaryMaxLufs(const AudioClip& clip);

// Gated integrated loudness in LUFS (-200 for silence).
double IntegratedLufs(const AudioClip& clip);

// The highest inter-sample peak, from 4x windowed-sinc oversampling.
double TruePeakDb(const AudioClip& clip);

double ToDb(double linear);

}  // namespace tools
