// The game's sound effects as synthesizer recipes: the menu and banner
// sounds (wave\000..007) and the sounds played in the battle field
// (wave\3d_000..025).
#include "tools/assetgen/sound_synth.h"

namespace tools {
namespace {

using W = Wave;

Voice Tone(W wave, double start, double length, double from, double to, double volume, double decay = 1.0) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.freqFrom = from;
    v.freqTo = to;
    v.volume = volume;
    v.decayPower = decay;
    return v;
}

// Noise sampled at `rate` Hz through a low-pass sweeping from..to.
Voice Hiss(double start, double length, double rate, double cutFrom, double cutTo, double volume,
           double decay = 1.0, double attack = 0.003) {
    Voice v;
    v.wave = W::Noise;
    v.start = start;
    v.length = length;
    v.freqFrom = rate;
    v.freqTo = rate;
    v.cutoffFrom = cutFrom;
    v.cutoffTo = cutTo;
    v.volume = volume;
    v.decayPower = decay;
    v.attack = attack;
    return v;
}

Voice Vibrato(Voice v, double hz, double depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

Voice Attack(Voice v, double attack) {
    v.attack = attack;
    return v;
}

std::vector<SoundRecipe> MakeRecipes() {
    return {
        // Menus and banners.
        {"wave\\000.wav", {Tone(W::Square, 0, 0.045, 1320, 1320, 0.45, 2)}},  // cursor tick
        {"wave\\001.wav", {Tone(W::Square, 0, 0.06, 784, 784, 0.4, 0.5),       // confirm: rising pair
                           Tone(W::Square, 0.06, 0.12, 1175, 1175, 0.4, 1.5)}},
        {"wave\\002.wav", {Tone(W::Triangle, 0, 0.16, 520, 260, 0.5, 1.2)}},   // cancel: falling
        {"wave\\003.wav", {Attack(Tone(W::Saw, 0, 0.55, 196, 196, 0.22, 1.2), 0.02),  // fight call: horn chord
                           Attack(Tone(W::Saw, 0, 0.55, 247, 247, 0.18, 1.2), 0.02),
                           Attack(Tone(W::Saw, 0, 0.55, 294, 294, 0.18, 1.2), 0.02),
                           Hiss(0, 0.15, 8000, 3000, 500, 0.3, 2)}},
        {"wave\\004.wav", {Tone(W::Sine, 0, 0.12, 180, 60, 0.8, 2),             // banner glyph thud
                           Hiss(0, 0.05, 11025, 4000, 800, 0.3, 2)}},
        {"wave\\005.wav", {Attack(Tone(W::Square, 0, 0.7, 392, 392, 0.18, 1.5), 0.01),  // fight call: bright burst
                           Attack(Tone(W::Square, 0, 0.7, 494, 494, 0.15, 1.5), 0.01),
                           Attack(Tone(W::Square, 0, 0.7, 587, 587, 0.15, 1.5), 0.01),
                           Tone(W::Sine, 0, 0.3, 120, 50, 0.6, 2),
                           Hiss(0, 0.4, 11025, 6000, 1000, 0.25, 2)}},
        {"wave\\006.wav", {Tone(W::Triangle, 0, 0.35, 880, 880, 0.4, 2),       // round over: falling bells
                           Tone(W::Triangle, 0.18, 0.35, 659, 659, 0.4, 2),
                           Tone(W::Triangle, 0.36, 0.6, 440, 440, 0.45, 2)}},
        {"wave\\007.wav", {Tone(W::Square, 0, 0.18, 140, 110, 0.35, 0.8),      // escape: low buzz
                           Tone(W::Square, 0, 0.18, 147, 115, 0.25, 0.8)}},

        // Battle field: engine sounds.
        {"wave\\3d_000.wav", {Tone(W::Sine, 0, 0.09, 150, 70, 0.6, 2),          // jump / land
                              Hiss(0, 0.06, 6000, 1500, 300, 0.35, 2)}},
        {"wave\\3d_001.wav", {Hiss(0, 0.25, 11025, 2500, 1200, 0.35, 1, 0.02)}},  // slide scrape
        {"wave\\3d_002.wav", {Tone(W::Square, 0, 0.06, 988, 988, 0.35, 0.5),      // pickup arpeggio
                              Tone(W::Square, 0.06, 0.06, 1319, 1319, 0.35, 0.5),
                              Tone(W::Square, 0.12, 0.14, 1976, 1976, 0.35, 1.5)}},
        {"wave\\3d_003.wav", {Tone(W::Sine, 0, 0.14, 220, 90, 0.6, 2), Hiss(0, 0.1, 11025, 5000, 800, 0.4, 2)}},
        {"wave\\3d_004.wav", {Tone(W::Sine, 0, 0.16, 180, 70, 0.6, 2), Hiss(0, 0.12, 9000, 4000, 600, 0.4, 2)}},
        {"wave\\3d_005.wav", {Tone(W::Sine, 0, 0.18, 150, 60, 0.65, 2), Hiss(0, 0.14, 8000, 3500, 500, 0.4, 2)}},
        {"wave\\3d_006.wav", {Tone(W::Sine, 0, 0.22, 120, 45, 0.7, 2), Hiss(0, 0.18, 7000, 3000, 400, 0.45, 2)}},

        // Battle field: hits, guards and throws named by the data tables.
        {"wave\\3d_007.wav", {Hiss(0, 0.07, 11025, 8000, 2000, 0.6, 2),         // light hit snap
                              Tone(W::Sine, 0, 0.06, 400, 200, 0.4, 2)}},
        {"wave\\3d_008.wav", {Tone(W::Sine, 0, 0.18, 160, 55, 0.8, 1.5),        // heavy hit
                              Hiss(0, 0.12, 11025, 6000, 700, 0.55, 2)}},
        {"wave\\3d_017.wav", {Tone(W::Square, 0, 0.14, 1250, 1180, 0.22, 2),   // guard clang
                              Tone(W::Square, 0, 0.14, 1690, 1600, 0.16, 2),
                              Hiss(0, 0.03, 11025, 9000, 4000, 0.4, 1)}},
        {"wave\\3d_025.wav", {Hiss(0, 0.22, 11025, 400, 3000, 0.45, 1, 0.08),   // throw heave
                              Tone(W::Sine, 0.1, 0.12, 140, 70, 0.5, 2)}},

        // Battle field: the characters' own sounds.
        {"wave\\3d_009.wav", {Hiss(0, 0.13, 11025, 600, 4000, 0.5, 1.2, 0.04)}},   // swing whoosh
        {"wave\\3d_010.wav", {Hiss(0, 0.1, 11025, 800, 5000, 0.45, 1, 0.03),       // strike
                              Hiss(0.08, 0.06, 11025, 9000, 3000, 0.5, 2),
                              Tone(W::Sine, 0.08, 0.08, 300, 120, 0.4, 2)}},
        {"wave\\3d_011.wav", {Tone(W::Sine, 0, 0.6, 90, 30, 0.8, 1.2),             // big impact / explosion
                              Hiss(0, 0.65, 11025, 5000, 300, 0.7, 1.3)}},
        {"wave\\3d_012.wav", {Tone(W::Sine, 0, 0.35, 1800, 500, 0.35, 0.6)}},      // falling whistle
        {"wave\\3d_013.wav", {Tone(W::Triangle, 0, 0.08, 2200, 2100, 0.3, 2),      // chain clink
                              Tone(W::Triangle, 0, 0.08, 3100, 3000, 0.2, 2)}},
        {"wave\\3d_014.wav", {Hiss(0, 0.32, 11025, 500, 6000, 0.5, 0.7, 0.05),     // dive swoosh
                              Tone(W::Saw, 0, 0.3, 300, 900, 0.12, 1)}},
        {"wave\\3d_015.wav", {Tone(W::Square, 0, 0.08, 1600, 500, 0.45, 1.5)}},   // shot pew
        {"wave\\3d_016.wav", {Hiss(0, 0.25, 11025, 10000, 4000, 0.45, 2),           // bottle breaks
                              Tone(W::Triangle, 0, 0.3, 2637, 2637, 0.2, 2),
                              Tone(W::Triangle, 0.04, 0.26, 3520, 3520, 0.15, 2)}},
        {"wave\\3d_018.wav", {Tone(W::Sine, 0, 0.22, 110, 45, 0.8, 1.5),           // earthy thud
                              Hiss(0, 0.2, 5000, 1500, 200, 0.5, 1.5)}},
        {"wave\\3d_019.wav", {Hiss(0, 0.35, 4000, 900, 900, 0.5, 0.6, 0.03),  // roll rumble
                              Vibrato(Tone(W::Saw, 0, 0.35, 80, 80, 0.2, 0.6), 18, 0.3)}},
        {"wave\\3d_020.wav", {Vibrato(Tone(W::Saw, 0, 0.45, 660, 660, 0.22, 0.4), 30, 0.03),  // beam buzz
                              Vibrato(Tone(W::Square, 0, 0.45, 1320, 1310, 0.1, 0.4), 30, 0.03)}},
        {"wave\\3d_021.wav", {Hiss(0, 0.28, 11025, 1500, 600, 0.5, 1, 0.02),       // fireball roar
                              Hiss(0, 0.28, 2500, 3000, 3000, 0.25, 1.5)}},
        {"wave\\3d_022.wav", {Hiss(0, 0.22, 3000, 2500, 400, 0.6, 1.5),            // rocks crumble
                              Tone(W::Sine, 0, 0.15, 130, 60, 0.4, 2),
                              Hiss(0.08, 0.12, 2000, 2000, 300, 0.4, 2)}},
        {"wave\\3d_023.wav", {Tone(W::Saw, 0, 0.38, 200, 1200, 0.2, 0.8),          // super leap rise
                              Hiss(0, 0.38, 11025, 800, 6000, 0.35, 0.8, 0.05)}},
        {"wave\\3d_024.wav", {Tone(W::Sine, 0, 0.42, 70, 35, 0.8, 1.2),            // blast boom
                              Hiss(0, 0.42, 8000, 3500, 250, 0.65, 1.4)}},
    };
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = MakeRecipes();
    return recipes;
}

}  // namespace tools
