// Third-octave band-pass filters (one biquad each) summed into 10 ms frames.
#include "tools/common/sound_profile.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The 1e-30 floor turns zero power into -300 dB instead of minus infinity. The factor is 10, not
// 20, because the input is a squared amplitude.
double Db(double power) { return 10.0 * std::log10(std::max(power, 1e-30)); }

}  // namespace

SoundGrid ThirdOctaveGrid(const std::vector<double>& samples, int sampleRate, double seconds) {
    const std::size_t frame = static_cast<std::size_t>(sampleRate / 100);
    const std::size_t length = std::min(samples.size(), static_cast<std::size_t>(seconds * sampleRate));
    // Rounds up so that a partial last frame gets its own row: at 44100 Hz a frame is 441 samples,
    // and 1000 samples give 3 rows.
    const std::size_t frameCount = (length + frame - 1) / frame;
    std::vector<std::array<double, kGridBands>> energy(frameCount);
    std::array<double, kGridBands> total{};
    for (int b = 0; b < kGridBands; ++b) {
        const double f0 = 50.0 * std::pow(2.0, b / 3.0);
        // A skipped band keeps zero energy and ends at the floor values. At 22050 Hz the limit is
        // 9922.5 Hz, so band 23 (about 10159 Hz) drops out and band 22 (about 8063 Hz) stays.
        if (f0 > 0.45 * sampleRate) continue;
        // Constant 0 dB peak gain, a third of an octave wide (Q 4.3).
        const double w0 = 2 * kPi * f0 / sampleRate, alpha = std::sin(w0) / (2 * 4.3);
        const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const double x = samples[i];
            // The x1 term is missing because this filter's middle feed-forward coefficient is
            // zero. The state runs on across frame borders and is cleared only between bands.
            const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            energy[i / frame][static_cast<std::size_t>(b)] += y * y;
            total[static_cast<std::size_t>(b)] += y * y;
        }
    }
    SoundGrid grid;
    // Starting above zero keeps the divisions below valid for silence, whose cells all land on
    // kGridFloorDb.
    double loudest = 1e-30, sum = 1e-30;
    for (const auto& row : energy)
        for (double e : row) loudest = std::max(loudest, e);
    for (double e : total) sum += e;
    for (const auto& row : energy) {
        std::array<double, kGridBands> cells{};
        for (int b = 0; b < kGridBands; ++b)
            cells[static_cast<std::size_t>(b)] = std::max(kGridFloorDb, Db(row[static_cast<std::size_t>(b)] / loudest));
        grid.frames.push_back(cells);
    }
    for (int b = 0; b < kGridBands; ++b)
        grid.colourDb[static_cast<std::size_t>(b)] = std::max(-90.0, Db(total[static_cast<std::size_t>(b)] / sum));
    return grid;
}

double GridDistanceDb(const SoundGrid& a, const SoundGrid& b) {
    const std::size_t frames = std::max(a.frames.size(), b.frames.size());
    double sum = 0;
    long cells = 0;
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t k = 0; k < static_cast<std::size_t>(kGridBands); ++k) {
            const double x = f < a.frames.size() ? a.frames[f][k] : kGridFloorDb;
            const double y = f < b.frames.size() ? b.frames[f][k] : kGridFloorDb;
            // Counting shared floor cells would dilute the result: one 6 dB difference beside one
            // such cell would read 4.2 dB instead of 6.
            if (x <= kGridFloorDb && y <= kGridFloorDb) continue;
            sum += (x - y) * (x - y);
            ++cells;
        }
    return cells ? std::sqrt(sum / static_cast<double>(cells)) : 0.0;
}

double OnsetOverBodyDb(const std::vector<double>& samples, int sampleRate) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    std::size_t onset = 0;
    while (onset < samples.size() && std::fabs(samples[onset]) < 0.1 * peak) ++onset;
    // Takes the mean, so windows of unequal length compare: at 22050 Hz they hold 110 and 551
    // samples. A window past the end counts as zero power.
    auto power = [&](double from, double to) {
        const std::size_t first = onset + static_cast<std::size_t>(from * sampleRate);
        const std::size_t last = std::min(samples.size(), onset + static_cast<std::size_t>(to * sampleRate));
        double sum = 0;
        for (std::size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
        return last > first ? sum / static_cast<double>(last - first) : 0.0;
    };
    return Db(power(0.0, 0.005)) - Db(power(0.005, 0.030));
}

}  // namespace tools
