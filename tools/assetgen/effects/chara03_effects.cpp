// Character 03's effect pictures, orange fire light for additive drawing:
// the flame aura of the special charge, whose five cells loop as the
// flames rise, and the arcs and speed lines of the roll.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {

// Flames licking up from an oval around the fighter. The noise scrolls up
// by exactly one period over the five cells, so the loop has no jump.
void PaintChargeAura(const CellCanvas& c) {
    const double t = c.cell / 5.0;
    PaintField(c.surface, [&](double x, double y) -> Rgba {
        const double dx = (x - 64) / 33, dy = (y - 70) / 43;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double up = r > 0 ? Clamp01(-dy / r) : 0;
        // Tongues: noise stretched upright, rising with the cells.
        const double n = 0.7 * Noise2Wrap(x / 6, y / 13 + t * 8, 8, 3) +
                         0.3 * Noise2Wrap(x / 3, y / 6.5 + t * 16, 16, 5);
        const double reach = 0.18 + 0.7 * up * up;
        const double edge = 1 + reach * (0.15 + 1.3 * std::pow(n, 1.6));
        double f = r < 0.92 ? 0.08 + 0.92 * std::pow(SmoothStep(0.5, 0.92, r), 2)
                            : std::pow(1 - SmoothStep(0.92, edge, r), 1.4);
        f *= 0.8 + 0.2 * n;
        f = Clamp01(f) * (1 - SmoothStep(0.86, 1.0, std::fabs(x - 64) / 64)) *
            (1 - SmoothStep(0.9, 1.0, std::fabs(y - 64) / 64));
        // Deep orange at the tips, yellow and white where it burns hottest.
        return {f, f * (0.28 + 0.62 * f), f * (0.04 + 0.5 * f * f), 1};
    });
}

// The roll: arcs of the spinning body behind the fighter (it stands at the
// right of the picture), speed lines streaming back, sparks of grit.
void PaintRollTrail(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double cx = 96, cy = 40, turn = c.cell * 0.5;
    for (int k = 0; k < 3; ++k) {
        const double r = 34 - k * 7;
        const double from = M_PI * 0.55 + turn + k * 0.3, to = M_PI * 1.45 + turn + k * 0.3;
        cairo_arc(cr, cx, cy, r, from, to);
        GlowStroke(cr, {1, 0.5, 0.1, 0.5 - k * 0.1}, {1, 0.85, 0.5, 0.7 - k * 0.15}, 3 - k * 0.6);
        cairo_new_path(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double y = 12 + i * 11 + (c.cell ? 5 : 0);
        const double right = cx - 20 - std::fabs(y - cy) * 0.6;
        const double left = 4 + Noise2(i * 2.3, c.cell * 5.1, 8) * 26;
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
        SetGradientSource(cr, cairo_pattern_create_linear(left, 0, right, 0),
                          {{0, {1, 0.5, 0.1, 0}}, {1, {1, 0.75, 0.35, 0.6}}});
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double x = 20 + Noise2(i * 3.1, c.cell * 2.7 + 1, 9) * 60;
        const double y = 56 + Noise2(i * 1.7 + 4, c.cell * 3.3, 10) * 18;
        SoftGlow(cr, x, y, 3.2, {1, 0.7, 0.3, 0.8});
    }
}

}  // namespace art
