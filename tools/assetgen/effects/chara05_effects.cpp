// Character 05's effect pictures, earth with real soft alpha: the ground
// blast in four steps (the second, the only one that hits, is the peak of
// the eruption), and the rock column that bursts up from below.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kEarthLight{0.74, 0.56, 0.36, 1};
const Rgba kEarthDark{0.36, 0.23, 0.13, 1};
const Rgba kDust{0.62, 0.5, 0.38, 1};

struct BlastStep {
    double height;   // how high the plume of earth reaches
    double spread;   // its width at the top
    double dust;     // strength of the dust cloud
    double glow;     // heat at the base
    double rockRise; // how far the thrown rocks have flown out (0..1)
    double rockHeight; // how high they are now (0..1)
    int rocks;
};

// Cracks and a first spray; the peak; falling rocks in a wide cloud;
// settling dust.
constexpr BlastStep kSteps[4] = {
    {44, 26, 0.5, 0.9, 0.25, 0.4, 5}, {118, 56, 0.8, 1.0, 0.6, 1.0, 10}, {84, 78, 0.85, 0.35, 0.95, 0.65, 8},
    {34, 96, 0.6, 0, 1.0, 0.12, 5}};

void DustPuff(cairo_t* cr, double x, double y, double r, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.2, y - r * 0.25, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, kDust.r + 0.12, kDust.g + 0.1, kDust.b + 0.08, a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, kDust.r, kDust.g, kDust.b, a * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, kDust.r - 0.1, kDust.g - 0.1, kDust.b - 0.08, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace

void PaintGroundBlast(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const BlastStep& s = kSteps[c.cell % 4];
    const double ground = c.h - 3.0, mid = c.w / 2.0;
    const unsigned seed = 50 + static_cast<unsigned>(c.cell);
    // The dust cloud around the foot of the plume.
    for (int i = 0; i < 9; ++i) {
        const double x = mid + (Noise2(i * 1.9, 0.3, seed) - 0.5) * (s.spread + 30);
        const double y = ground - 8 - Noise2(i * 2.7, 1.1, seed) * (s.height * 0.45);
        const double r = 10 + Noise2(i * 3.1, 2.2, seed) * 10 + s.spread * 0.12;
        DustPuff(cr, x, y, std::min(r, std::min(x, c.w - x) - 1), 0.75 * s.dust);
    }
    // The plume: earth thrown up in a fan, hot at its foot.
    if (s.height > 40) {
        const double top = ground - s.height;
        cairo_move_to(cr, mid - 10, ground);
        cairo_curve_to(cr, mid - 14, ground - s.height * 0.5, mid - s.spread / 2, top + 20, mid - s.spread / 2, top + 8);
        for (int i = 0; i <= 6; ++i) {
            const double x = mid - s.spread / 2 + s.spread * i / 6.0;
            const double y = top + (i % 2 ? 14 : 0) + Noise2(i * 1.3, 4, seed) * 8;
            cairo_line_to(cr, x, y);
        }
        cairo_curve_to(cr, mid + s.spread / 2, top + 20, mid + 14, ground - s.height * 0.5, mid + 10, ground);
        cairo_close_path(cr);
        SetGradientSource(cr, cairo_pattern_create_linear(0, ground, 0, top),
                          {{0, {1, 0.72, 0.3, 0.95}}, {0.3, {0.78, 0.5, 0.28, 0.92}}, {1, {0.5, 0.36, 0.24, 0.7}}});
        cairo_fill(cr);
    }
    // Heat breaking out of the ground.
    if (s.glow > 0) {
        cairo_save(cr);
        cairo_translate(cr, mid, ground);
        cairo_scale(cr, 1.6, 1);
        SoftGlow(cr, 0, 0, 26 + s.height * 0.15, {1, 0.65, 0.2, 0.8 * s.glow});
        cairo_restore(cr);
    }
    // The crack in the ground.
    cairo_move_to(cr, mid - 30 - s.spread * 0.3, ground);
    for (int i = 1; i <= 8; ++i) {
        const double x = mid - 30 - s.spread * 0.3 + (60 + s.spread * 0.6) * i / 8.0;
        cairo_line_to(cr, x, ground - 1.5 - (i % 2) * 2);
    }
    SetSource(cr, {0.2, 0.12, 0.06, 0.9});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rocks thrown out along arcs.
    for (int i = 0; i < s.rocks; ++i) {
        const double side = (Noise2(i * 2.1, 7, seed) - 0.5) * 2;
        const double reach = 30 + Noise2(i * 1.7, 8, seed) * 70;
        const double x = mid + side * reach * 0.6 * s.rockRise + side * 8;
        const double rise = reach * s.rockHeight * (0.7 + 0.3 * Noise2(i * 1.1, 10, seed));
        const double y = ground - 10 - rise * (1.1 - std::fabs(side) * 0.4);
        const double r = 3 + Noise2(i * 3.3, 9, seed) * 4;
        if (x < r + 2 || x > c.w - r - 2 || y < r + 2) continue;
        PaintRock(cr, x, y, r, r * 0.85, 6, seed * 13 + static_cast<unsigned>(i), i * 0.7, kEarthLight, kEarthDark, 1);
    }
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
            cairo_line_to(cr, w - 3 - Noise2(i * 1.7, 0, 61) * 6, 18 + (h - 20) * i / 12.0);
        cairo_line_to(cr, w - 2, h - 1);
        cairo_line_to(cr, 2, h - 1);
        for (int i = 12; i >= 1; --i) cairo_line_to(cr, 3 + Noise2(i * 2.3, 1, 62) * 6, 22 + (h - 24) * (i - 1) / 12.0);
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
}

}  // namespace art
