// Character 06's effect pictures: confetti in party colours (real alpha
// on the green key), the firework blast in eight steps from flash to
// drifting smoke, and the glowing bomb with its lit fuse (additive).
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

// Never the green key colour.
const Rgba kParty[8] = {{1, 0.28, 0.3, 1},  {1, 0.85, 0.2, 1},  {0.3, 0.55, 1, 1}, {0.35, 0.85, 0.4, 1},
                        {1, 0.45, 0.8, 1},  {1, 0.6, 0.15, 1},  {0.3, 0.9, 0.95, 1}, {0.75, 0.45, 1, 1}};

double Hash01(int a, int b, unsigned seed) { return Noise2(a * 1.37 + 0.5, b * 2.11 + 0.5, seed); }

// One piece of confetti of the given shape, `size` across, turned by `turn`,
// outlined `line` wide.
void ConfettiPiece(cairo_t* cr, int shape, double x, double y, double size, double turn, const Rgba& colour,
                   double line) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    const Rgba edge = Mix(colour, {0.1, 0.05, 0.1, 1}, 0.45);
    switch (shape % 4) {
        case 0:  // a paper square, lit on one half
            cairo_rectangle(cr, -size / 2, -size * 0.35, size, size * 0.7);
            FillThenStroke(cr, colour, edge, line);
            cairo_rectangle(cr, -size / 2 + line, -size * 0.35 + line, size / 2 - line, size * 0.7 - 2 * line);
            SetSource(cr, {1, 1, 1, 0.3});
            cairo_fill(cr);
            break;
        case 1:  // a curled streamer
            cairo_move_to(cr, -size * 0.8, 0);
            cairo_curve_to(cr, -size * 0.3, -size * 0.7, size * 0.3, size * 0.7, size * 0.8, 0);
            SetSource(cr, edge);
            cairo_set_line_width(cr, size * 0.28 + 2 * line);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetSource(cr, colour);
            cairo_set_line_width(cr, size * 0.28);
            cairo_stroke(cr);
            break;
        case 2:  // a star
            StarPath(cr, 0, 0, size * 0.62, size * 0.27, 5, -M_PI / 2);
            FillThenStroke(cr, colour, edge, line);
            break;
        default:  // a round spangle with a shine
            cairo_arc(cr, 0, 0, size * 0.42, 0, 2 * M_PI);
            FillThenStroke(cr, colour, edge, line);
            cairo_arc(cr, -size * 0.13, -size * 0.13, size * 0.13, 0, 2 * M_PI);
            SetSource(cr, {1, 1, 1, 0.75});
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

// A little cloud of confetti per cell (64 x 64 texels, shown over 64 x 64
// world units), each cell its own mix of shapes and colours; cell 31, every
// burst's last shot, is a big gold star in ribbons.
void PaintConfettiCloud(cairo_t* cr, int cell, double line) {
    const double x = 32, y = 32;
    if (cell == 31) {
        SoftGlow(cr, x, y, 30, {1, 0.9, 0.4, 0.55});
        for (int i = 0; i < 4; ++i)
            ConfettiPiece(cr, 1, x + 14 * std::cos(i * M_PI / 2 + 0.4), y + 14 * std::sin(i * M_PI / 2 + 0.4), 14,
                          i * M_PI / 2 + 0.4, kParty[(i * 2) % 8], line);
        StarPath(cr, x, y, 20, 8.5, 5, -M_PI / 2);
        FillThenStroke(cr, {1, 0.86, 0.25, 1}, {0.55, 0.3, 0.05, 1}, line);
        StarPath(cr, x - 2, y - 2, 10, 4.2, 5, -M_PI / 2);
        SetSource(cr, {1, 1, 0.8, 0.7});
        cairo_fill(cr);
        return;
    }
    const int pieces = 4 + cell % 4;
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * M_PI * (i + Hash01(cell, i, 71) * 0.6) / pieces;
        const double r = i == 0 ? 0 : 8 + Hash01(cell, i + 10, 72) * 13;
        const int shape = (cell + (i == 0 ? 0 : i * (1 + cell % 3))) % 4;
        const double size = (i == 0 ? 16 : 11) + Hash01(cell, i + 20, 73) * 5;
        ConfettiPiece(cr, shape, x + r * std::cos(a), y + r * std::sin(a), size, Hash01(cell, i + 30, 74) * M_PI,
                      kParty[(cell * 3 + i * 5) % 8], line);
    }
}

}  // namespace

// The shots are drawn at one world unit a texel, the fighters at two: the
// confetti is painted at the fighters' texel size, outline weight and all,
// and each of its texels then covers two by two of the cell.
void PaintConfetti(const CellCanvas& c) {
    const int w = c.w / 2, h = c.h / 2;
    cairo_surface_t* coarse = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(coarse);
    // A little inside the cell, so that the thicker outlines keep off its border.
    constexpr double kInside = 0.9;
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 64.0 * kInside, h / 64.0 * kInside);
    cairo_translate(cr, -32, -32);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PaintConfettiCloud(cr, c.cell, 0.9 * 64.0 / w / kInside);
    cairo_destroy(cr);
    cairo_save(c.cr);
    cairo_scale(c.cr, 2, 2);
    cairo_set_source_surface(c.cr, coarse, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_NEAREST);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    cairo_surface_destroy(coarse);
}

// The firework: a white flash (step 0), stars flying out on streaks
// (1 to 5) that slow and droop, glitter (6) and drifting smoke (7).
void PaintFireworkBlast(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const int step = c.cell;
    const double x = c.w / 2.0, y = c.h / 2.0;
    const double flash = std::max(0.0, 1 - step / 3.0);
    if (step >= 4) {
        const double smoke = step == 7 ? 0.45 : 0.3;
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * M_PI / 7 + 0.3;
            const double r = 14 + step * 4;
            SoftGlow(cr, x + r * std::cos(a), y + r * std::sin(a) + step * 2, 16 + step * 2,
                     {0.7, 0.66, 0.7, smoke * (step == 7 ? 1 : 0.7)});
        }
    }
    if (flash > 0) {
        SoftGlow(cr, x, y, 20 + step * 12, {1, 0.85, 0.45, 0.9 * flash});
        SoftGlow(cr, x, y, 10 + step * 4, {1, 1, 0.95, flash});
    }
    if (step >= 1 && step <= 6) {
        const int stars = 18;
        const double reach = 14 + step * 7;
        const double tail = step <= 3 ? 12 + step * 4 : 26 - (step - 3) * 7;
        const double droop = step * step * 0.4;
        const double fade = step <= 4 ? 1 : 1 - (step - 4) * 0.3;
        for (int i = 0; i < stars; ++i) {
            const double a = 2 * M_PI * i / stars + (i % 2) * 0.08;
            const double r = reach * (i % 3 == 0 ? 0.8 : 1);
            const double hx = x + r * std::cos(a), hy = y + r * std::sin(a) + droop;
            const double tx = x + (r - tail) * std::cos(a), ty = y + (r - tail) * std::sin(a) + droop * 0.6;
            const Rgba colour = i % 3 == 0 ? Rgba{1, 0.9, 0.4, 1} : (i % 3 == 1 ? Rgba{1, 0.35, 0.3, 1} : Rgba{0.4, 0.7, 1, 1});
            if (step < 6) {
                cairo_move_to(cr, std::max(1.0, tx), ty);
                cairo_line_to(cr, hx, hy);
                SetGradientSource(cr, cairo_pattern_create_linear(tx, ty, hx, hy),
                                  {{0, {colour.r, colour.g, colour.b, 0}}, {1, {colour.r, colour.g, colour.b, 0.85 * fade}}});
                cairo_set_line_width(cr, 2.4 - step * 0.2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            SoftGlow(cr, hx, hy, 5 - step * 0.35, {colour.r, colour.g, colour.b, 0.9 * fade});
            SoftGlow(cr, hx, hy, 2.2, Rgba{1, 1, 0.95, fade});
        }
    }
    if (step == 7) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * 1.1 + 0.5, r = 30 + (i % 3) * 8;
            SoftGlow(cr, x + r * std::cos(a), y + r * std::sin(a) + 22, 2.4, {1, 0.8, 0.45, 0.7});
        }
    }
}

// The bomb it holds, as light: the dark navy shell shows as a blue sheen
// with a gleam on its rim and a shine, its brass cap and the fuse burning
// at the tip in a spark with a white-hot core.
void PaintFireworkBomb(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double x = 56, y = 42, r = 16;
    SoftGlow(cr, x, y, r + 9, {0.3, 0.4, 0.9, 0.4});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetGradientSource(cr, cairo_pattern_create_radial(x - 6, y - 7, 1, x, y, r),
                      {{0, {0.55, 0.6, 0.95, 0.85}}, {0.45, {0.2, 0.22, 0.48, 0.8}}, {0.85, {0.16, 0.18, 0.4, 0.8}},
                       {1, {0.45, 0.55, 1, 0.95}}});
    cairo_fill(cr);
    // The gleam along the lit rim and the shine.
    cairo_arc(cr, x, y, r - 2, M_PI * 0.95, M_PI * 1.6);
    SetSource(cr, {0.6, 0.7, 1, 0.75});
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    SoftGlow(cr, x - 7, y - 8, 5, {1, 1, 1, 0.85});
    // The brass cap the fuse comes out of.
    const double capX = x + 7, capY = y - r + 2;
    cairo_arc(cr, capX, capY, 4, 0, 2 * M_PI);
    SetSource(cr, {0.85, 0.6, 0.25, 0.9});
    cairo_fill(cr);
    cairo_move_to(cr, capX, capY);
    cairo_curve_to(cr, capX + 6, capY - 10, capX + 16, capY - 4, capX + 20, capY - 12);
    SetSource(cr, {0.6, 0.42, 0.25, 0.9});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double sx = capX + 21, sy = capY - 13;
    SoftGlow(cr, sx, sy, 10, {0.35, 0.8, 0.95, 0.8});
    StarPath(cr, sx, sy, 8, 2, 6, 0.3);
    SetSource(cr, {0.7, 0.95, 1, 0.95});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * 1.0 - 0.4, d = 10 + (i % 3) * 3;
        SoftGlow(cr, sx + d * std::cos(a), sy + d * std::sin(a) * 0.7 + 3, 2, {1, 0.9, 0.5, 0.9});
    }
    cairo_arc(cr, sx, sy, 2.2, 0, 2 * M_PI);
    SetSource(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

}  // namespace art
