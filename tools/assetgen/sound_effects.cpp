// The game's sound effects as synthesizer recipes: the menu and banner
// sounds (wave\000..007) and the sounds played in the battle field
// (wave\3d_000..025). Hits are built in layers (a broadband click, a pitched
// body falling through the mid-range so the weight survives small speakers,
// a noise crack and a tail); guards ring with inharmonic metal partials;
// whooshes are noise through a swept resonant band, sized by their speed.
#include <initializer_list>

#include "tools/assetgen/sound_synth.h"

namespace tools {
namespace {

using W = Wave;
using F = Filter;

// Loudness classes, as the mixer plays them (momentary LUFS, peak dBFS).
// The two fight calls sound together, so each keeps under half scale.
constexpr double kInterface = -18, kCall = -16, kMovement = -17, kMove = -15, kHit = -12;
constexpr double kHitPeak = -3.5, kCallPeak = -7.5, kSoftPeak = -4.5;

using Layers = std::vector<Voice>;

Layers Join(std::initializer_list<Layers> parts) {
    Layers all;
    for (const Layers& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Voice Tone(W wave, double start, double length, double from, double to, double volume, double decay,
           double attack = 0.002) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.freqFrom = from;
    v.freqTo = to;
    v.volume = volume;
    v.decay = decay;
    v.attack = attack;
    return v;
}

// A pitched body whose pitch falls from..to with the time constant `glide`.
Voice Body(double start, double from, double to, double glide, double decay, double volume, double drive = 1.0) {
    Voice v = Tone(W::Sine, start, decay * 6, from, to, volume, decay, 0.001);
    v.glide = glide;
    v.drive = drive;
    return v;
}

// Noise through a filter sweeping from..to; `hold` > 0 makes it grainy.
Voice Hiss(double start, double length, F filter, double cutFrom, double cutTo, double q, double volume, double decay,
           double attack = 0.002, double hold = 0) {
    Voice v = Tone(W::Noise, start, length, hold, hold, volume, decay, attack);
    v.filter = filter;
    v.cutoffFrom = cutFrom;
    v.cutoffTo = cutTo;
    v.resonance = q;
    return v;
}

// A 1 to 3 ms broadband tick: the moment of contact.
Voice Click(double start, double volume, double brightness = 2500) {
    return Hiss(start, 0.004, F::HighPass, brightness, brightness, 0.7, volume, 0.0009, 0.0002);
}

// Inharmonic partials of struck metal; higher ones die sooner.
Layers Metal(double start, double base, std::initializer_list<double> ratios, double decay, double volume) {
    Layers out;
    double weight = 1.0;
    for (double r : ratios) {
        const double d = decay / (0.6 + 0.4 * r);
        out.push_back(Tone(W::Sine, start, d * 6, base * r, base * r * 0.997, volume * weight, d, 0.0005));
        weight *= 0.72;
    }
    return out;
}

Voice Wobble(Voice v, double hz, double depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

Voice Tremolo(Voice v, double hz, double depth) {
    v.tremoloHz = hz;
    v.tremoloDepth = depth;
    return v;
}

Voice Through(Voice v, F filter, double from, double to, double q) {
    v.filter = filter;
    v.cutoffFrom = from;
    v.cutoffTo = to;
    v.resonance = q;
    return v;
}

// Air moved by a limb or a body: a resonant band swept up and back down,
// rising for `rise` seconds. Bigger and slower moves sit lower and longer.
Layers Whoosh(double start, double length, double lowHz, double highHz, double q, double volume) {
    Voice up = Hiss(start, length, F::BandPass, lowHz, highHz, q, volume, length * 0.25, length * 0.45);
    Voice body = Hiss(start, length, F::LowPass, lowHz * 0.6, lowHz * 1.2, 0.9, volume * 0.6, length * 0.3,
                      length * 0.4);
    return {up, body};
}

std::vector<SoundRecipe> MakeRecipes() {
    return {
        // Menus and banners.
        {"wave\\000.wav",  // cursor tick: a soft wooden blip
         {Click(0, 0.3, 4000), Tone(W::Triangle, 0, 0.06, 1480, 1400, 0.6, 0.012)}, kInterface, kSoftPeak, {}},
        {"wave\\001.wav",  // confirm: a rising pair of bell tones
         Join({{Click(0, 0.2, 4000), Tone(W::Triangle, 0, 0.12, 784, 784, 0.55, 0.03)},
               Metal(0.0, 784, {1, 2.0, 3.01}, 0.05, 0.15),
               {Tone(W::Triangle, 0.07, 0.3, 1175, 1175, 0.6, 0.07)},
               Metal(0.07, 1175, {1, 2.0, 4.02}, 0.09, 0.2)}),
         kInterface, kSoftPeak, {0.15, 0.3}},
        {"wave\\002.wav",  // cancel: a falling, muted pair
         {Through(Tone(W::Saw, 0, 0.1, 660, 640, 0.5, 0.03), F::LowPass, 1800, 900, 0.9),
          Through(Tone(W::Saw, 0.08, 0.2, 440, 415, 0.5, 0.05), F::LowPass, 1400, 500, 0.9)},
         kInterface, kSoftPeak, {0.1, 0.25}},
        {"wave\\003.wav",  // fight call: a low horn chord that opens up, with a drum under it
         {Through(Tone(W::Saw, 0, 0.8, 196, 196, 0.3, 0.35, 0.03), F::LowPass, 500, 2600, 1.2),
          Through(Tone(W::Saw, 0, 0.8, 247, 247, 0.24, 0.35, 0.03), F::LowPass, 500, 2600, 1.2),
          Through(Tone(W::Saw, 0, 0.8, 294, 294, 0.24, 0.35, 0.03), F::LowPass, 500, 2600, 1.2),
          Body(0, 160, 70, 0.06, 0.12, 0.6), Click(0, 0.4, 2000)},
         kCall, kCallPeak, {0.2, 0.6}},
        {"wave\\004.wav",  // banner glyph lands: a short punchy slam
         {Click(0, 0.7), Body(0, 420, 110, 0.03, 0.05, 0.9, 2.0),
          Hiss(0, 0.12, F::BandPass, 3000, 1200, 1.2, 0.5, 0.025)},
         kCall, kHitPeak, {0.12, 0.3}},
        {"wave\\005.wav",  // fight call: a bright crash and a ringing fifth over it
         Join({{Hiss(0, 0.9, F::HighPass, 5000, 3000, 0.8, 0.5, 0.18, 0.003),
                Hiss(0, 0.4, F::BandPass, 2400, 1800, 1.5, 0.35, 0.08)},
               Metal(0.0, 587, {1, 1.5, 2.0, 2.76, 3.0}, 0.3, 0.28)}),
         kCall, kCallPeak, {0.2, 0.7}},
        {"wave\\006.wav",  // round over: three falling bells
         Join({Metal(0.0, 880, {1, 2.0, 2.76, 5.4}, 0.2, 0.45), Metal(0.18, 659, {1, 2.0, 2.76, 5.4}, 0.2, 0.45),
               Metal(0.36, 523, {1, 2.0, 2.76, 5.4}, 0.22, 0.5)}),
         kCall, kSoftPeak, {0.2, 0.5}},
        {"wave\\007.wav",  // escape: a low falling buzz
         {Through(Tone(W::Saw, 0, 0.25, 220, 110, 0.5, 0.08), F::LowPass, 1500, 400, 2.0),
          Through(Tone(W::Square, 0, 0.25, 222, 111, 0.3, 0.08), F::LowPass, 1200, 300, 2.0)},
         kInterface, kSoftPeak, {}},

        // Battle field: engine sounds.
        {"wave\\3d_000.wav",  // jump / land: a soft foot thump and scuff
         {Click(0, 0.3, 1500), Body(0, 240, 90, 0.02, 0.035, 0.8, 1.0),
          Hiss(0, 0.1, F::LowPass, 1600, 500, 0.8, 0.45, 0.03)},
         kMovement, kSoftPeak, {}},
        {"wave\\3d_001.wav",  // slide: a gritty scrape along the ground
         {Tremolo(Hiss(0, 0.32, F::BandPass, 1900, 1300, 3.0, 0.6, 0.12, 0.02, 7000), 38, 0.5),
          Hiss(0, 0.32, F::LowPass, 500, 300, 0.8, 0.35, 0.12, 0.02)},
         kMovement, kSoftPeak, {}},
        {"wave\\3d_002.wav",  // pickup: a quick rising sparkle
         Join({{Tone(W::Triangle, 0, 0.1, 988, 988, 0.45, 0.03), Tone(W::Triangle, 0.05, 0.1, 1319, 1319, 0.45, 0.03),
                Tone(W::Triangle, 0.1, 0.35, 1976, 1976, 0.5, 0.08)},
               Metal(0.1, 1976, {1, 2.0, 3.0}, 0.1, 0.2)}),
         kMovement, kSoftPeak, {0.2, 0.4}},
        {"wave\\3d_003.wav",  // a blown body crashes into another: thump and two bounces
         {Click(0, 0.6), Body(0, 380, 95, 0.04, 0.07, 0.85, 2.0), Hiss(0, 0.2, F::BandPass, 1800, 700, 1.0, 0.5, 0.05),
          Body(0.08, 300, 110, 0.03, 0.04, 0.4, 1.0), Body(0.15, 280, 120, 0.03, 0.03, 0.25, 1.0)},
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_004.wav",  // a spinning body crashes: a whirl cut off by the impact
         Join({Whoosh(0, 0.12, 900, 2600, 2.5, 0.5),
               {Click(0.1, 0.6), Body(0.1, 460, 130, 0.035, 0.06, 0.85, 2.0),
                Hiss(0.1, 0.18, F::BandPass, 2600, 900, 1.2, 0.5, 0.04)}}),
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_005.wav",  // a spinning crash stopped by a guard: whirl into a bright ring
         Join({Whoosh(0, 0.12, 900, 2600, 2.5, 0.45), {Click(0.1, 0.6, 3500)},
               Metal(0.1, 930, {1, 2.41, 3.93, 5.62}, 0.12, 0.35),
               {Body(0.1, 520, 260, 0.02, 0.03, 0.4, 1.0)}}),
         kHit, kHitPeak, {0.2, 0.4}},
        {"wave\\3d_006.wav",  // a blown crash stopped by a guard: a heavy low clang
         Join({{Click(0, 0.6, 3000), Body(0, 340, 120, 0.03, 0.06, 0.6, 1.5)},
               Metal(0.0, 415, {1, 2.32, 3.71, 5.13, 6.9}, 0.18, 0.4)}),
         kHit, kHitPeak, {0.2, 0.45}},

        // Battle field: hits, guards and throws named by the data tables.
        {"wave\\3d_007.wav",  // light hit: a tight slap
         {Click(0, 0.7, 3000), Body(0, 900, 330, 0.02, 0.03, 0.7, 1.5),
          Hiss(0, 0.1, F::BandPass, 3800, 2200, 1.2, 0.6, 0.02), Hiss(0, 0.12, F::LowPass, 1500, 600, 0.7, 0.2, 0.05)},
         kHit - 1, kHitPeak, {0.1, 0.25}},
        {"wave\\3d_008.wav",  // heavy hit: a deep punch that keeps its body in the mid-range
         {Click(0, 0.8, 2200), Body(0, 560, 150, 0.045, 0.07, 0.9, 2.5), Body(0, 130, 60, 0.06, 0.1, 0.35, 1.0),
          Hiss(0, 0.15, F::BandPass, 2200, 900, 1.0, 0.6, 0.035),
          Hiss(0, 0.3, F::LowPass, 1200, 300, 0.7, 0.25, 0.09)},
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_017.wav",  // guard: struck metal, inharmonic and ringing
         Join({{Click(0, 0.6, 4000), Hiss(0, 0.05, F::HighPass, 5000, 3000, 0.8, 0.45, 0.012)},
               Metal(0.0, 1240, {1, 1.59, 2.14, 2.92, 3.61}, 0.1, 0.4),
               {Body(0, 600, 300, 0.015, 0.02, 0.35, 1.0)}}),
         kHit - 1, kHitPeak, {0.2, 0.35}},
        {"wave\\3d_025.wav",  // throw: the heave of a body flung, rising air with weight under it at once
         Join({{Body(0, 210, 90, 0.05, 0.05, 0.35, 1.0)}, Whoosh(0, 0.4, 300, 1100, 1.5, 0.8)}),
         kMove, kSoftPeak, {0.1, 0.3}},

        // Battle field: the characters' own sounds.
        {"wave\\3d_009.wav",  // swing: a light, quick whoosh
         Whoosh(0, 0.13, 1100, 3200, 2.5, 0.7), kMove - 1, kSoftPeak, {}},
        {"wave\\3d_010.wav",  // strike: a fuller, slower whoosh ending in a snap
         Join({Whoosh(0, 0.2, 600, 2000, 1.8, 0.7),
               {Click(0.16, 0.4, 3000), Hiss(0.16, 0.08, F::BandPass, 3200, 1800, 1.5, 0.45, 0.015),
                Body(0.16, 420, 200, 0.02, 0.025, 0.35, 1.0)}}),
         kMove, kSoftPeak, {0.08, 0.25}},
        {"wave\\3d_011.wav",  // big blow: a crushing impact with debris
         {Click(0, 0.9, 2000), Body(0, 320, 55, 0.07, 0.12, 0.9, 3.0), Body(0, 700, 200, 0.03, 0.05, 0.5, 1.5),
          Hiss(0, 0.6, F::LowPass, 6000, 250, 0.9, 0.7, 0.13), Hiss(0.03, 0.4, F::BandPass, 1500, 600, 1.5, 0.35, 0.1, 0.002, 3000)},
         kHit, kHitPeak, {0.25, 0.6}},
        {"wave\\3d_012.wav",  // something falls from the sky: a descending whistle
         {Wobble(Tone(W::Sine, 0, 0.5, 2200, 600, 0.6, 0, 0.04), 9, 0.01),
          Hiss(0, 0.5, F::BandPass, 3000, 900, 4.0, 0.25, 0, 0.1)},
         kMove, kSoftPeak, {}},
        {"wave\\3d_013.wav",  // chain: two quick clinks of small links
         Join({Metal(0.0, 2150, {1, 1.47, 2.09, 2.83}, 0.04, 0.4), Metal(0.045, 2480, {1, 1.47, 2.09, 2.83}, 0.05, 0.35),
               {Click(0, 0.3, 5000), Click(0.045, 0.25, 5000)}}),
         kMove, kSoftPeak, {0.1, 0.2}},
        {"wave\\3d_014.wav",  // dive: a big body falls through the air, the band dropping
         {Hiss(0, 0.45, F::BandPass, 2600, 500, 3.0, 0.7, 0.2, 0.12),
          Hiss(0, 0.45, F::LowPass, 700, 300, 0.9, 0.5, 0.2, 0.15),
          Through(Tone(W::Saw, 0, 0.45, 320, 160, 0.12, 0.25, 0.1), F::LowPass, 900, 300, 1.0)},
         kMove, kSoftPeak, {}},
        {"wave\\3d_015.wav",  // shot: a snappy zap
         {Click(0, 0.4, 3000), Through(Tone(W::Square, 0, 0.14, 1900, 420, 0.6, 0.035), F::LowPass, 5000, 700, 3.0)},
         kMove, kSoftPeak, {0.1, 0.2}},
        {"wave\\3d_016.wav",  // a bottle breaks: glass shards and a splash of highs
         Join({{Click(0, 0.6, 4000), Hiss(0, 0.35, F::HighPass, 6000, 3500, 0.9, 0.5, 0.07)},
               Metal(0.0, 2637, {1, 1.73, 2.61}, 0.06, 0.3), Metal(0.035, 3520, {1, 1.61, 2.37}, 0.05, 0.25),
               Metal(0.08, 3010, {1, 1.83}, 0.05, 0.2), Metal(0.13, 4190, {1, 1.52}, 0.04, 0.15)}),
         kMove, kSoftPeak, {0.15, 0.3}},
        {"wave\\3d_018.wav",  // ground thud: heavy earth, dirt thrown up
         {Click(0, 0.7, 1500), Body(0, 260, 60, 0.06, 0.1, 0.9, 3.0), Body(0, 480, 180, 0.03, 0.05, 0.45, 1.5),
          Hiss(0, 0.4, F::LowPass, 2500, 300, 0.8, 0.55, 0.1, 0.002, 4000)},
         kHit, kHitPeak, {0.15, 0.4}},
        {"wave\\3d_019.wav",  // roll: a rumbling body turning over and over
         {Tremolo(Hiss(0, 0.45, F::LowPass, 600, 500, 1.5, 0.7, 0, 0.04, 2500), 13, 0.7),
          Tremolo(Through(Tone(W::Saw, 0, 0.45, 75, 70, 0.4, 0, 0.04), F::LowPass, 400, 300, 1.0), 13, 0.6)},
         kMove, kSoftPeak, {}},
        {"wave\\3d_020.wav",  // beam: a detuned humming beam that sweeps as it fires
         {Wobble(Through(Tone(W::Saw, 0, 0.55, 440, 440, 0.35, 0, 0.02), F::LowPass, 900, 4000, 4.0), 6, 0.01),
          Through(Tone(W::Saw, 0, 0.55, 443, 443, 0.35, 0, 0.02), F::LowPass, 4000, 900, 4.0),
          Tremolo(Tone(W::Square, 0, 0.55, 880, 1320, 0.12, 0, 0.05), 24, 0.5)},
         kMove, kSoftPeak, {0.15, 0.4}},
        {"wave\\3d_021.wav",  // fireball: a roaring flame with crackles, flaring up
         {Hiss(0, 0.35, F::BandPass, 500, 1600, 1.5, 0.7, 0.15, 0.02),
          Hiss(0, 0.35, F::HighPass, 3500, 3500, 0.7, 0.25, 0.12, 0.01, 1800),
          Wobble(Through(Tone(W::Saw, 0, 0.35, 95, 80, 0.25, 0.15, 0.02), F::LowPass, 500, 300, 1.0), 11, 0.06)},
         kMove, kSoftPeak, {}},
        {"wave\\3d_022.wav",  // rocks: a clatter of stone knocks over a small rumble
         {Click(0, 0.6, 2500), Body(0, 200, 70, 0.04, 0.06, 0.35, 2.0),
          Hiss(0, 0.35, F::BandPass, 2500, 900, 1.2, 0.4, 0.1, 0.002, 2500), Body(0.03, 900, 500, 0.01, 0.015, 0.6, 1.0),
          Body(0.08, 700, 420, 0.01, 0.015, 0.55, 1.0), Body(0.12, 1100, 600, 0.01, 0.012, 0.5, 1.0),
          Body(0.18, 820, 480, 0.01, 0.012, 0.45, 1.0), Body(0.24, 1250, 700, 0.008, 0.01, 0.35, 1.0),
          Body(0.3, 960, 560, 0.008, 0.01, 0.3, 1.0)},
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_023.wav",  // super leap: a powered rise, pitch and air climbing
         {Through(Tone(W::Saw, 0, 0.5, 180, 900, 0.3, 0, 0.03), F::LowPass, 400, 3500, 3.0),
          Wobble(Tone(W::Triangle, 0, 0.5, 360, 1800, 0.2, 0, 0.05), 14, 0.02),
          Hiss(0, 0.5, F::BandPass, 600, 5000, 2.0, 0.45, 0.22, 0.25)},
         kMove, kSoftPeak, {0.12, 0.35}},
        {"wave\\3d_024.wav",  // blast: an explosion, long boom and crackling tail
         {Click(0, 0.9, 1500), Body(0, 180, 38, 0.1, 0.2, 0.9, 3.0), Body(0, 420, 120, 0.05, 0.08, 0.5, 2.0),
          Hiss(0, 1.0, F::LowPass, 4500, 200, 0.9, 0.7, 0.25),
          Hiss(0.02, 0.8, F::HighPass, 2500, 2500, 0.7, 0.25, 0.2, 0.01, 900)},
         kHit, kHitPeak, {0.25, 0.8}},
    };
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = MakeRecipes();
    return recipes;
}

}  // namespace tools
