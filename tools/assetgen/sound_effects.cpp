// The game's sound effects as synthesizer recipes: the menu and banner
// sounds (wave\000..007) and the sounds played in the battle field
// (wave\3d_000..025). Impacts open with a crack of a few ms standing 6 to
// 10 dB over the body that follows it, and are told apart by what the body
// is made of: flesh, cloth, wood, metal, earth, bone and debris; guards ring
// with inharmonic metal partials over a low clang; whooshes are noise
// through a resonant band swept up and back down, sized by their speed.
#include <initializer_list>

#include "tools/assetgen/sound_synth.h"

namespace tools {
namespace {

using W = Wave;
using F = Filter;

// Loudness classes, as the mixer plays them (momentary LUFS, peak dBFS).
// The two fight calls sound together, so each keeps under half scale. A
// hit's crack reaches the hit peak; its body, under the crack, sets the
// 400 ms loudness, which is why hits measure below the calls.
constexpr double kInterface = -18, kCall = -16, kMovement = -17, kMove = -15, kHit = -16.5;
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

// Air moved by a limb or a body: a resonant band swept up to its height
// as the move passes and back down as it goes, loudest at the turn. Bigger
// and slower moves sit lower and longer.
Layers Whoosh(double start, double length, double lowHz, double highHz, double q, double volume) {
    Voice band = Hiss(start, length, F::BandPass, lowHz, highHz, q, volume, length * 0.25, length * 0.45);
    band.cutoffBack = lowHz * 1.1;
    band.turn = 0.45;
    Voice body = Hiss(start, length, F::LowPass, lowHz * 0.6, lowHz * 1.2, 0.9, volume * 0.6, length * 0.3,
                      length * 0.4);
    body.cutoffBack = lowHz * 0.5;
    body.turn = 0.45;
    return {band, body};
}

// The instant of a hard contact, over in about 5 ms: a falling tone burst
// held at full strength for 4 ms (a dense crack that stays inside the
// file's band, so its peaks survive resampling), a grain of noise over it,
// bright or dull by `brightness`. The body it sets going follows it.
Layers Crack(double start, double volume, double brightness) {
    Voice tone = Tone(W::Sine, start, 0.008, brightness * 0.7, brightness * 0.45, volume, 0, 0.0002);
    tone.drive = 0.6;
    Voice snap = Hiss(start, 0.007, F::BandPass, brightness * 1.3, brightness, 0.7, volume * 0.5, 0.0025, 0.0001);
    return {tone, snap};
}

// The struck body of a fighter: a muffled thump of low noise with a short,
// slightly falling tone in it, rising a few ms after the crack.
Layers Flesh(double start, double pitchHz, double decay, double volume) {
    Voice thump = Hiss(start, decay * 5, F::LowPass, pitchHz * 4, pitchHz * 1.5, 1.1, volume, decay, 0.007);
    Voice tone = Tone(W::Sine, start, decay * 5, pitchHz * 1.25, pitchHz, volume * 0.8, decay * 0.8, 0.007);
    tone.glide = 0.012;
    tone.drive = 1.0;
    return {thump, tone};
}

// Skin and cloth on skin: a short band of mid-high noise.
Voice Slap(double start, double centreHz, double decay, double volume) {
    return Hiss(start, decay * 5, F::BandPass, centreHz, centreHz * 0.7, 1.3, volume, decay, 0.002);
}

// Earth taking a weight: grainy low noise, a deep tone and dirt thrown up.
Layers Earth(double start, double decay, double volume) {
    Layers out = {Hiss(start, decay * 5, F::LowPass, 900, 180, 0.9, volume, decay, 0.004, 2200),
                  Tone(W::Sine, start, decay * 5, 72, 52, volume * 0.9, decay * 1.2, 0.005)};
    const double dirt[][2] = {{0.04, 0.6}, {0.065, 0.5}, {0.1, 0.45}, {0.14, 0.35}, {0.19, 0.3}, {0.26, 0.2}};
    for (const auto& d : dirt)
        out.push_back(Hiss(start + d[0], 0.04, F::BandPass, 3000, 2000, 1.0, volume * d[1], 0.01, 0.001, 7000));
    return out;
}

// Wood struck: a few fast-dying modes over a knock of band noise.
Layers Wood(double start, double baseHz, double decay, double volume) {
    Layers out = {Hiss(start, decay * 4, F::BandPass, baseHz * 2, baseHz * 1.6, 2.0, volume * 0.7, decay * 0.6, 0.003)};
    double weight = 1.0;
    for (double r : {1.0, 2.57, 4.21}) {
        out.push_back(Tone(W::Sine, start, decay * 5, baseHz * r, baseHz * r * 0.99, volume * weight, decay / r, 0.003));
        weight *= 0.6;
    }
    return out;
}

// Bone and debris breaking: a crackle of grainy band noise broken into bursts.
Voice Crunch(double start, double length, double centreHz, double volume) {
    Voice v = Hiss(start, length, F::BandPass, centreHz, centreHz * 0.6, 1.6, volume, length * 0.35, 0.003, 3500);
    return Tremolo(v, 47, 0.85);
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
        {"wave\\004.wav",  // banner glyph lands: a wooden block stamped down on a board
         Join({Crack(0, 1.8, 3000), Wood(0.004, 340, 0.05, 0.42),
               {Tone(W::Sine, 0.004, 0.2, 150, 135, 0.2, 0.04, 0.005)}}),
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
        {"wave\\3d_003.wav",  // a blown body crashes into another: flesh, cloth and two bounces
         Join({Crack(0, 1.8, 2200), Flesh(0.004, 120, 0.06, 0.35),
               {Hiss(0.003, 0.25, F::BandPass, 3200, 2400, 1.5, 0.3, 0.06, 0.004, 5000)},
               Flesh(0.085, 135, 0.03, 0.3), Flesh(0.16, 150, 0.02, 0.18)}),
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_004.wav",  // a spinning body crashes: a whirl cut off by the impact, then a skid
         Join({Whoosh(0, 0.12, 900, 2600, 2.5, 0.5), Crack(0.1, 1.8, 2600), Flesh(0.103, 150, 0.035, 0.45),
               {Tremolo(Hiss(0.12, 0.3, F::BandPass, 1400, 700, 2.0, 0.3, 0.09, 0.02, 4000), 31, 0.5)}}),
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_005.wav",  // a spinning crash stopped by a guard: whirl into a bright ring
         Join({Whoosh(0, 0.12, 900, 2600, 2.5, 0.45), Crack(0.1, 1.8, 3500),
               Metal(0.103, 930, {1, 2.41, 3.93, 5.62}, 0.12, 0.3), Metal(0.103, 260, {1, 1.52, 2.23}, 0.09, 0.25)}),
         kHit, kHitPeak, {0.2, 0.4}},
        {"wave\\3d_006.wav",  // a blown crash stopped by a guard: a heavy low clang
         Join({Crack(0, 1.8, 2600), Flesh(0.004, 95, 0.06, 0.3),
               Metal(0.004, 330, {1, 2.32, 3.71, 5.13, 6.9}, 0.22, 0.2), Metal(0.004, 118, {1, 1.46, 2.11}, 0.2, 0.25)}),
         kHit, kHitPeak, {0.2, 0.45}},

        // Battle field: hits, guards and throws named by the data tables.
        {"wave\\3d_007.wav",  // light hit: a tight slap of skin on skin
         Join({Crack(0, 1.8, 3800), {Slap(0.003, 2100, 0.02, 0.65)}, Flesh(0.004, 190, 0.025, 0.5)}),
         kHit - 1, kHitPeak, {0.1, 0.25}},
        {"wave\\3d_008.wav",  // heavy hit: a deep punch into the body, the air knocked out after it
         Join({Crack(0, 1.8, 2400), Flesh(0.004, 90, 0.08, 0.3), Flesh(0.004, 240, 0.03, 0.12),
               {Hiss(0.03, 0.2, F::BandPass, 900, 600, 1.2, 0.2, 0.05, 0.02)}}),
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_017.wav",  // guard: struck metal, a low clang under an inharmonic ring
         Join({Crack(0, 1.8, 4500), Metal(0.002, 1240, {1, 1.59, 2.14, 2.92, 3.61}, 0.14, 0.3),
               Metal(0.003, 196, {1, 1.48, 2.03, 2.64}, 0.16, 0.45)}),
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
        {"wave\\3d_011.wav",  // big blow: a crushing impact, bone giving way, debris after
         Join({Crack(0, 1.8, 2000), Flesh(0.004, 80, 0.07, 0.3), {Crunch(0.006, 0.3, 1600, 0.7)},
               {Hiss(0.01, 0.5, F::BandPass, 2400, 600, 1.0, 0.25, 0.1)},
               {Click(0.05, 0.3, 2500), Click(0.09, 0.25, 3000), Click(0.14, 0.2, 2000), Click(0.21, 0.15, 3500)}}),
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
         Join({Crack(0, 1.8, 1300), Earth(0.004, 0.15, 0.4)}), kHit, kHitPeak, {0.15, 0.4}},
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
         Join({Crack(0, 1.8, 2500), {Body(0.003, 200, 70, 0.04, 0.06, 0.45, 2.0),
          Hiss(0.003, 0.35, F::BandPass, 2500, 900, 1.2, 0.4, 0.1, 0.002, 2500), Body(0.03, 900, 500, 0.01, 0.015, 0.6, 1.0),
          Body(0.08, 700, 420, 0.01, 0.015, 0.55, 1.0), Body(0.12, 1100, 600, 0.01, 0.012, 0.5, 1.0),
          Body(0.18, 820, 480, 0.01, 0.012, 0.45, 1.0), Body(0.24, 1250, 700, 0.008, 0.01, 0.35, 1.0),
          Body(0.3, 960, 560, 0.008, 0.01, 0.3, 1.0)}}),
         kHit, kHitPeak, {0.15, 0.35}},
        {"wave\\3d_023.wav",  // super leap: a powered rise, pitch and air climbing
         {Through(Tone(W::Saw, 0, 0.5, 180, 900, 0.3, 0, 0.03), F::LowPass, 400, 3500, 3.0),
          Wobble(Tone(W::Triangle, 0, 0.5, 360, 1800, 0.2, 0, 0.05), 14, 0.02),
          Hiss(0, 0.5, F::BandPass, 600, 5000, 2.0, 0.45, 0.22, 0.25)},
         kMove, kSoftPeak, {0.12, 0.35}},
        {"wave\\3d_024.wav",  // blast: an explosion, the air's crack, a long boom and a crackling tail
         Join({Crack(0, 1.8, 1800),
               {Tone(W::Sine, 0.004, 1.2, 60, 38, 0.6, 0.25, 0.01), Hiss(0.004, 1.0, F::LowPass, 2500, 150, 0.9, 0.55, 0.28, 0.01),
                Hiss(0.03, 0.8, F::HighPass, 2500, 2500, 0.7, 0.22, 0.2, 0.01, 900)}}),
         kHit, kHitPeak, {0.25, 0.8}},
    };
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = MakeRecipes();
    return recipes;
}

}  // namespace tools
