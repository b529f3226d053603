// Character 04's effect pictures, pink light: the beam band (the same on
// every column, so any stretch reads), its muzzle flash and tip for
// additive drawing, and the pillar of light with real soft alpha.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kPink{1.0, 0.42, 0.8, 1};

Rgba Light(double level, double heat) {
    const Rgba c = Whiten(kPink, Clamp01(heat));
    return {c.r * level, c.g * level, c.b * level, 1};
}

}  // namespace

// A hot white core in a pink halo, two strands of light winding round it
// like a melody; soft at the very ends, which the muzzle and tip cover.
void PaintBeam(const CellCanvas& c) {
    const double mid = c.h / 2.0;
    PaintField(c.surface, [&](double x, double y) -> Rgba {
        const double d = std::fabs(y - mid);
        const double core = std::exp(-std::pow(d / 6, 2));
        const double halo = std::exp(-std::pow(d / 15, 2)) * 0.55;
        double strands = 0;
        for (int s = 0; s < 2; ++s) {
            const double ys = mid + 11 * std::sin(2 * M_PI * x * 5 / c.w + s * M_PI);
            strands += std::exp(-std::pow((y - ys) / 1.8, 2)) * 0.55;
        }
        const double along = SmoothStep(0, 12, x) * (1 - SmoothStep(c.w - 14.0, c.w - 2.0, x));
        const double level = Clamp01((core + halo + strands) * along);
        return Light(level, core * 0.9 + strands * 0.3);
    });
}

// The flash where the beam leaves the hands: a bright flare with rays
// fanning forward and two ripples of sound opening ahead of it.
void PaintMuzzleFlash(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double x = c.w / 2.0 - 8, y = c.h / 2.0;
    SoftGlow(cr, x, y, 34, {1, 0.4, 0.8, 0.7});
    for (int i = 0; i < 7; ++i) {
        const double a = (i - 3) * 0.32 + (c.cell ? 0.16 : 0);
        const double len = 36 + (i % 2 ? 10 : 22) - std::fabs(i - 3) * 3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a) * 0.8);
        GlowStroke(cr, {1, 0.45, 0.85, 0.5}, {1, 0.9, 0.97, 0.8}, 2.2);
        cairo_new_path(cr);
    }
    for (int k = 0; k < 2; ++k) {
        const double rx = 16 + k * 14 + c.cell * 6, ry = 16 + k * 9 + c.cell * 4;
        cairo_save(cr);
        cairo_translate(cr, x + 6, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, -1.0, 1.0);
        cairo_restore(cr);
        SetSource(cr, {1, 0.55, 0.9, 0.55 - k * 0.2});
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    SoftGlow(cr, x, y, 14, {1, 1, 1, 1});
}

// The beam's end: the band closing into a bright knot with short flares.
void PaintBeamTip(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double x = c.w / 2.0, y = c.h / 2.0;
    // The last of the band, so the tip joins the beam it ends; it comes in
    // softly from the cell's edge, where the beam's own soft end lies.
    cairo_push_group(cr);
    cairo_rectangle(cr, 1, y - 9, x, 18);
    SetGradientSource(cr, cairo_pattern_create_linear(0, y - 9, 0, y + 9),
                      {{0, {1, 0.4, 0.8, 0}}, {0.5, {1, 0.85, 0.95, 0.9}}, {1, {1, 0.4, 0.8, 0}}});
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fadeIn = cairo_pattern_create_linear(2, 0, 14, 0);
    cairo_pattern_add_color_stop_rgba(fadeIn, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fadeIn, 1, 0, 0, 0, 1);
    cairo_mask(cr, fadeIn);
    cairo_pattern_destroy(fadeIn);
    SoftGlow(cr, x, y, 18, {1, 0.4, 0.8, 0.85});
    for (int i = 0; i < 5; ++i) {
        const double a = (i - 2) * 0.55 + (c.cell ? 0.27 : 0);
        const double len = (i % 2 ? 10 : 15) + (i == 2 ? 4 : 0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
        GlowStroke(cr, {1, 0.5, 0.85, 0.55}, {1, 0.95, 1, 0.85}, 1.6);
        cairo_new_path(cr);
    }
    SoftGlow(cr, x, y, 7, {1, 1, 1, 1});
}

// A column of light, white at its heart and pink at its edges, fading out
// at both ends, ringed by bands of light and dotted with motes.
void PaintLightPillar(const CellCanvas& c) {
    const double mid = c.w / 2.0;
    PaintField(c.surface, [&](double x, double y) -> Rgba {
        const double d = std::fabs(x - mid);
        const double core = std::exp(-std::pow(d / 10, 2));
        const double halo = std::exp(-std::pow(d / 34, 2)) * 0.55;
        const double ends = SmoothStep(2, 60, y) * (1 - SmoothStep(c.h - 50.0, c.h - 2.0, y));
        const double shimmer = 0.85 + 0.15 * Noise2(x / 6, y / 18, 12);
        const double a = Clamp01((0.9 * core + halo) * ends * shimmer);
        // Bands of light run up the column.
        const double bands = 0.8 + 0.2 * std::sin(y / 9 + d / 12);
        const Rgba col = Whiten(kPink, Clamp01(core * 1.1) * bands);
        return {col.r, col.g, col.b, a < 1.0 / 255 ? 0 : a};
    });
    cairo_t* cr = c.cr;
    for (int k = 0; k < 3; ++k) {
        const double y = 70 + k * 55;
        cairo_save(cr);
        cairo_translate(cr, mid, y);
        cairo_scale(cr, 46 - k * 4, 7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetSource(cr, {1, 0.75, 0.95, 0.55 - k * 0.1});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
        const double x = mid + (Noise2(i * 1.3, 2, 17) - 0.5) * 80;
        const double y = 40 + Noise2(i * 2.1, 5, 19) * 170;
        SoftGlow(cr, x, y, 3.5, {1, 0.85, 0.97, 0.9});
    }
}

}  // namespace art
