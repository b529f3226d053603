// Character 05's effect pictures, earth with real soft alpha: the ground
// blast in four steps (the second, the only one that hits, is the peak of
// the eruption), and the rock column that bursts up from below.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kEarthLight{0.74, 0.56, 0.36, 1};
const Rgba kEarthDark{0.36, 0.23, 0.13, 1};
const Rgba kDust{0.62, 0.5, 0.38, 1};

struct BlastStep {
    int jets;          // fountains of earth in the fan
    double length;     // how far they reach
    double solid;      // how much earth is still in them (0 gone .. 1)
    double glow;       // heat at the base
    double dust;       // the dust cloud at the foot
    double rockHeight; // where the thrown rocks are (0 ground .. 1 the jets' tips)
    int rocks;
};

// Cracks and a first spray; the peak, the one step that hits; the jets
// breaking up as the rocks fall; dust settling.
constexpr BlastStep kSteps[4] = {{3, 36, 1.0, 0.9, 0.45, 0.45, 5},
                                 {5, 104, 1.0, 1.0, 0.7, 1.0, 10},
                                 {5, 92, 0.5, 0.3, 0.85, 0.6, 8},
                                 {3, 40, 0.0, 0.0, 0.75, 0.08, 5}};

// Fades everything painted so far out toward the row `to`, from `from`.
void FadeDown(cairo_t* cr, double from, double to) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(fade);
}

void DustPuff(cairo_t* cr, double x, double y, double r, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, kDust.r + 0.16, kDust.g + 0.14, kDust.b + 0.12, a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, kDust.r, kDust.g, kDust.b, a * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.85, kDust.r - 0.12, kDust.g - 0.12, kDust.b - 0.1, a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, kDust.r - 0.15, kDust.g - 0.15, kDust.b - 0.12, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// One fountain of earth from the foot of the blast, `angle` from upright,
// ending in a head of clods and dust.
void EarthJet(cairo_t* cr, double x, double ground, double angle, double length, double solid, unsigned seed) {
    const double dx = std::sin(angle), dy = -std::cos(angle);
    const double tipX = x + dx * length, tipY = ground + dy * length;
    const double half = 5 + length * 0.12;
    if (solid > 0) {
        cairo_move_to(cr, x - 7, ground);
        cairo_curve_to(cr, x - 6 + dx * length * 0.4, ground + dy * length * 0.4, tipX - half * std::cos(angle),
                       tipY - half * std::sin(angle), tipX - half * std::cos(angle), tipY - half * std::sin(angle));
        cairo_line_to(cr, tipX + half * std::cos(angle), tipY + half * std::sin(angle));
        cairo_curve_to(cr, tipX + half * std::cos(angle), tipY + half * std::sin(angle),
                       x + 6 + dx * length * 0.4, ground + dy * length * 0.4, x + 7, ground);
        cairo_close_path(cr);
        SetGradientSource(cr, cairo_pattern_create_linear(x, ground, tipX, tipY),
                          {{0, {1, 0.78, 0.35, 0.95 * solid}},
                           {0.35, {0.8, 0.5, 0.25, 0.92 * solid}},
                           {1, {0.5, 0.35, 0.22, 0.85 * solid}}});
        cairo_fill(cr);
    }
    // The head: clods of earth in dust.
    for (int i = 0; i < 3; ++i) {
        const double a = angle + (i - 1) * 0.5;
        const double r = half * (0.8 + 0.35 * Noise2(i * 1.3, 2, seed));
        DustPuff(cr, tipX + std::sin(a) * half * 0.5, tipY - std::cos(a) * half * 0.4, r, 0.55 + 0.35 * solid);
    }
}

}  // namespace

void PaintGroundBlast(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const BlastStep& s = kSteps[c.cell % 4];
    const double ground = c.h - 6.0, mid = c.w / 2.0;
    const unsigned seed = 50 + static_cast<unsigned>(c.cell);
    // Heat breaking out of the ground, under everything.
    if (s.glow > 0) {
        cairo_save(cr);
        cairo_translate(cr, mid, ground);
        cairo_scale(cr, 1.7, 1);
        SoftGlow(cr, 0, 0, 22 + s.length * 0.18, {1, 0.62, 0.2, 0.85 * s.glow});
        cairo_restore(cr);
    }
    // The fan of earth, the middle jet tallest.
    for (int j = 0; j < s.jets; ++j) {
        const double k = s.jets > 1 ? (j - (s.jets - 1) / 2.0) / ((s.jets - 1) / 2.0) : 0;
        const double angle = k * 0.48 + (Noise2(j * 1.7, 5, seed) - 0.5) * 0.12;
        const double length = s.length * (1 - 0.35 * std::fabs(k)) * (0.9 + 0.2 * Noise2(j * 2.3, 6, seed));
        EarthJet(cr, mid + k * 8, ground, angle, std::min(length, ground - 44), s.solid, seed + j);
    }
    // The dust cloud rolling out along the ground.
    const int puffs = 7;
    for (int i = 0; i < puffs; ++i) {
        const double k = (i - (puffs - 1) / 2.0) / ((puffs - 1) / 2.0);
        const double spread = 24 + s.dust * 26;
        const double r = (8 + s.dust * 10) * (1 - 0.35 * std::fabs(k)) * (0.8 + 0.4 * Noise2(i * 3.1, 2, seed));
        const double x = std::clamp(mid + k * spread, r + 3, c.w - r - 3);
        DustPuff(cr, x, ground - r * 0.6, r, 0.8 * s.dust);
    }
    // The crack in the ground.
    cairo_move_to(cr, mid - 36, ground + 1);
    for (int i = 1; i <= 9; ++i) cairo_line_to(cr, mid - 36 + 8 * i, ground - 0.5 - (i % 2) * 2.5);
    SetSource(cr, {0.2, 0.12, 0.06, 0.9});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rocks thrown out along the fan.
    for (int i = 0; i < s.rocks; ++i) {
        const double k = (Noise2(i * 2.1, 7, seed) - 0.5) * 2;
        const double reach = (0.5 + 0.5 * Noise2(i * 1.7, 8, seed)) * (s.length + 10);
        const double x = mid + std::sin(k * 0.7) * reach * (0.6 + 0.8 * (1 - s.rockHeight));
        const double y = ground - 6 - std::cos(k * 0.7) * reach * s.rockHeight;
        const double r = 3 + Noise2(i * 3.3, 9, seed) * 4;
        if (x < r + 3 || x > c.w - r - 3 || y < r + 3) continue;
        PaintRock(cr, x, y, r, r * 0.85, 6, seed * 13 + static_cast<unsigned>(i), i * 0.7, kEarthLight, kEarthDark, 1);
    }
    // The heat and dust end softly in the ground.
    FadeDown(cr, ground - 2, c.h - 2.0);
}

// A jagged pillar of layered rock with a broken spike at the top; it is
// lit from the left, and its foot runs on below the stage.
void PaintRockColumn(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    auto outline = [&] {
        cairo_move_to(cr, w * 0.5, 3);
        cairo_line_to(cr, w * 0.7, 18);
        for (int i = 1; i <= 12; ++i)
            cairo_line_to(cr, w - 4 - Noise2(i * 1.7, 0, 61) * 6, 18 + (h - 20) * i / 12.0);
        cairo_line_to(cr, w - 4, h - 3);
        cairo_line_to(cr, 4, h - 3);
        for (int i = 12; i >= 1; --i) cairo_line_to(cr, 4 + Noise2(i * 2.3, 1, 62) * 6, 22 + (h - 24) * (i - 1) / 12.0);
        cairo_line_to(cr, w * 0.35, 12);
        cairo_close_path(cr);
    };
    outline();
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, 0),
                      {{0, Mix(kEarthLight, {1, 1, 1, 1}, 0.15)}, {0.45, kEarthLight}, {1, kEarthDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Layers of the rock, slanting a little, and cracks between them.
    for (int i = 0; i < 13; ++i) {
        const double y = 30 + i * 23 + Noise2(i * 1.1, 3, 63) * 6;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y - 5);
        SetSource(cr, {0.25, 0.15, 0.08, 0.55});
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, y + 2);
        cairo_line_to(cr, w * 0.5, y - 0.5);
        SetSource(cr, {1, 0.9, 0.75, 0.25});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + Noise2(i * 2.9, 4, 64) * (w - 16), y = 40 + i * 46;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y + 9);
        cairo_line_to(cr, x + 1, y + 17);
        SetSource(cr, {0.2, 0.12, 0.06, 0.7});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    SetSource(cr, {0.18, 0.1, 0.05, 1});
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Mottle(c.surface, 5, 0.22, 65);
    // The foot, below the stage, fades out instead of ending in a cut.
    FadeDown(cr, h - 30, h - 2);
}

}  // namespace art
