// Character 02's effect pictures, green wind light for additive drawing:
// the gale front pushed ahead of a dash, the glowing shots of the special,
// and the great wave (also the trail of the rush) with its wind ribbons.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kWind{0.3, 1.0, 0.5, 1};
const Rgba kWindCore{0.85, 1.0, 0.9, 1};

// A small deterministic sequence for the placement of streaks.
double Jitter(int cell, int i) { return Noise2(cell * 7.3 + i * 1.91, i * 3.7, 41); }

}  // namespace

// The gale front: bowed arcs that lead the dash, speed lines streaming
// back from them. Cells differ in the lines' places and the bow's bulge.
void PaintDashStreak(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double bulge = 4 * std::sin(c.cell * 1.3);
    for (int k = 0; k < 3; ++k) {
        const double front = 54 - k * 9 + bulge * (1 - k * 0.3);
        cairo_move_to(cr, 24 - k * 4, 7 + k * 5);
        cairo_curve_to(cr, front, 22, front, 58, 24 - k * 4, 73 - k * 5);
        Rgba glow = kWind;
        glow.a = 0.55 - k * 0.14;
        Rgba core = kWindCore;
        core.a = 0.8 - k * 0.22;
        GlowStroke(cr, glow, core, 3.2 - k * 0.7);
        cairo_new_path(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double y = 12 + i * 9.3 + (Jitter(c.cell, i) - 0.5) * 6;
        const double mid = std::fabs(y - 40) / 40;
        const double right = 44 - mid * 18 - Jitter(c.cell, i + 9) * 6;
        const double left = 3 + Jitter(c.cell, i + 20) * 16;
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
        SetGradientSource(cr, cairo_pattern_create_linear(left, 0, right, 0),
                          {{0, {0.3, 1, 0.5, 0}}, {1, {0.7, 1, 0.8, 0.7}}});
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// A shot: a green light with a white heart and a four-point glint, the
// glint turned differently in each cell so a stream of shots twinkles.
void PaintLightShot(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double x = c.w / 2.0, y = c.h / 2.0;
    SoftGlow(cr, x, y, 14.5, {0.25, 1, 0.45, 0.85});
    StarPath(cr, x, y, 13 - (c.cell % 2) * 2, 1.6, 4, c.cell * M_PI / 8);
    SetSource(cr, {0.55, 1, 0.7, 0.75});
    cairo_fill(cr);
    if (c.cell >= 2) {
        cairo_arc(cr, x, y, 8.5 + (c.cell - 2) * 1.5, 0, 2 * M_PI);
        SetSource(cr, {0.4, 1, 0.6, 0.35});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    SoftGlow(cr, x, y, 7, {1, 1, 1, 0.95});
}

// The great wave: a bright crescent of wind at the front (right), ribbons
// of wind trailing behind it; the two cells alternate the ribbons' swing.
void PaintGaleWave(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double top = 10, bottom = c.h - 10.0, mid = c.h / 2.0;
    // The crescent's body.
    cairo_move_to(cr, 112, top);
    cairo_curve_to(cr, 196, top + 40, 196, bottom - 40, 112, bottom);
    cairo_curve_to(cr, 164, bottom - 50, 164, top + 50, 112, top);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(120, 0, 184, 0),
                      {{0, {0.2, 0.9, 0.4, 0.05}}, {0.7, {0.3, 1, 0.5, 0.55}}, {1, {0.8, 1, 0.85, 0.9}}});
    cairo_fill(cr);
    // Its leading edge.
    cairo_move_to(cr, 112, top);
    cairo_curve_to(cr, 196, top + 40, 196, bottom - 40, 112, bottom);
    GlowStroke(cr, {0.35, 1, 0.55, 0.6}, {0.9, 1, 0.92, 0.95}, 4);
    cairo_new_path(cr);
    // Ribbons of wind behind it, swinging with the cell.
    const double swing = c.cell == 0 ? 1 : -1;
    for (int i = 0; i < 6; ++i) {
        const double y = 30 + i * 24;
        const double reach = 150 - std::fabs(y - mid) * 0.45;
        const double amp = 7 + i % 3 * 3;
        cairo_move_to(cr, 6 + i % 2 * 14, y + swing * amp * 0.5);
        cairo_curve_to(cr, 50, y - swing * amp, 90, y + swing * amp, reach, y);
        SetGradientSource(cr, cairo_pattern_create_linear(6, 0, reach, 0),
                          {{0, {0.3, 1, 0.5, 0}}, {0.6, {0.3, 1, 0.5, 0.35}}, {1, {0.8, 1, 0.85, 0.75}}});
        cairo_set_line_width(cr, 2.6 - i % 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Curls of wind riding the crescent, turning the other way in cell 1.
    for (int i = 0; i < 3; ++i) {
        const double cx = 146 - std::fabs(i - 1) * 12, cy = mid + (i - 1) * 46 + swing * 6;
        for (int k = 0; k <= 40; ++k) {
            const double t = k / 40.0, a = swing * (t * 3.2 * M_PI) + i;
            const double r = 2 + 9 * t;
            const double px = cx + r * std::cos(a), py = cy + r * std::sin(a) * 0.8;
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        SetSource(cr, {0.55, 1, 0.7, 0.5});
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace art
