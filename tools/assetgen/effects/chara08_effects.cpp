// Character 08's effect pictures, stone with real soft alpha: the small and
// big rocks of the special (lopsided, with a lit facet and a crack, so
// their spin reads), and the giant stone fists of the super.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kStoneLight{0.72, 0.62, 0.5, 1};
const Rgba kStoneDark{0.33, 0.26, 0.2, 1};

// Stone tones vary from grey to brown across the rocks.
Rgba StoneLight(int i) { return Mix(kStoneLight, {0.66, 0.66, 0.64, 1}, (i % 3) * 0.4); }

void PaintRockCell(const CellCanvas& c, double radius, unsigned seed) {
    const double k = 0.82 + 0.18 * Noise2(c.cell * 1.3, 0, seed);
    const double rx = radius * k, ry = radius * (0.78 + 0.2 * Noise2(c.cell * 2.1, 1, seed));
    PaintRock(c.cr, c.w / 2.0, c.h / 2.0, rx, ry, 5 + c.cell % 4, seed + c.cell * 5,
              c.cell * 0.9, StoneLight(c.cell), kStoneDark, radius > 8 ? 1.4 : 1);
    Mottle(c.surface, 3, 0.18, seed + c.cell);
}

// A stone arm with a fist at its end, drawn along +x from the origin:
// `length` to the fist, `width` across the forearm, `fist` the fist's size.
void StoneFist(cairo_t* cr, double length, double width, double fist, unsigned seed) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgba line{0.16, 0.11, 0.07, 1};
    // The forearm, jagged along its edges.
    cairo_move_to(cr, 0, -width / 2);
    for (int i = 1; i <= 6; ++i)
        cairo_line_to(cr, length * i / 6.0, -width / 2 - i * 0.8 - Noise2(i * 1.7, 0, seed) * 4);
    for (int i = 6; i >= 0; --i)
        cairo_line_to(cr, length * i / 6.0, width / 2 + i * 0.8 + Noise2(i * 2.1, 1, seed) * 4);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, -width / 2, 0, width / 2),
                      {{0, Mix(kStoneLight, {1, 1, 1, 1}, 0.2)}, {0.5, kStoneLight}, {1, kStoneDark}});
    cairo_fill_preserve(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 1; i < 6; ++i) {
        const double x = length * i / 6.0 + Noise2(i, 3, seed) * 6;
        cairo_move_to(cr, x, -width / 2 + 2);
        cairo_line_to(cr, x - 4, -width * 0.05);
        cairo_line_to(cr, x + 2, width / 2 - 2);
        SetSource(cr, {0.2, 0.14, 0.09, 0.6});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The fist: a block with four knuckles at its front and the thumb
    // folded beneath.
    const double fx = length - fist * 0.2, fw = fist * 0.85;
    RoundedRect(cr, fx, -fist / 2, fw, fist, fist * 0.22);
    SetGradientSource(cr, cairo_pattern_create_linear(0, -fist / 2, 0, fist / 2),
                      {{0, Mix(kStoneLight, {1, 1, 1, 1}, 0.25)}, {0.55, kStoneLight}, {1, kStoneDark}});
    cairo_fill_preserve(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double y = -fist * 0.375 + k * fist * 0.25;
        cairo_arc(cr, fx + fw - fist * 0.05, y, fist * 0.13, 0, 2 * M_PI);
        SetSource(cr, Mix(kStoneLight, {1, 1, 1, 1}, 0.15 - k * 0.05));
        cairo_fill_preserve(cr);
        SetSource(cr, line);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        if (k > 0) {
            cairo_move_to(cr, fx + fw - fist * 0.12, y - fist * 0.125);
            cairo_line_to(cr, fx + fw * 0.45, y - fist * 0.125);
            cairo_stroke(cr);
        }
    }
    RoundedRect(cr, fx + fw * 0.15, fist * 0.22, fw * 0.55, fist * 0.26, fist * 0.1);
    SetSource(cr, Mix(kStoneLight, kStoneDark, 0.35));
    cairo_fill_preserve(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Dust kicked up by the fist: soft tan puffs.
void DustTrail(cairo_t* cr, double x, double y, double spread, int puffs, unsigned seed) {
    for (int i = 0; i < puffs; ++i) {
        const double px = x + (Noise2(i * 1.9, 0, seed) - 0.5) * spread;
        const double py = y + (Noise2(i * 2.7, 1, seed) - 0.5) * spread * 0.4;
        SoftGlow(cr, px, py, 9 + Noise2(i * 3.1, 2, seed) * 8, {0.78, 0.7, 0.6, 0.8});
    }
}

}  // namespace

void PaintSmallRock(const CellCanvas& c) { PaintRockCell(c, 7, 80); }
void PaintBigRock(const CellCanvas& c) { PaintRockCell(c, 11, 90); }

// The uppercut: the fist bursting upward out of a cloud of dust.
void PaintTallPunch(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, c.w / 2.0 - 4, c.h - 6.0);
    cairo_rotate(cr, -M_PI / 2);
    StoneFist(cr, 118, 44, 74, 96);
    cairo_restore(cr);
    Mottle(c.surface, 4, 0.2, 99);
    DustTrail(cr, c.w / 2.0, c.h - 22.0, 90, 9, 95);
}

// The straight punch: the fist driving forward, dust and speed lines
// left behind along the arm.
void PaintWidePunch(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double mid = c.h / 2.0;
    for (int i = 0; i < 5; ++i) {
        const double y = 10 + i * 15;
        cairo_move_to(cr, 4 + i % 2 * 20, y);
        cairo_line_to(cr, 90 + i % 3 * 18, y);
        SetGradientSource(cr, cairo_pattern_create_linear(4, 0, 110, 0),
                          {{0, {1, 0.95, 0.85, 0}}, {1, {1, 0.95, 0.85, 0.6}}});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 18, mid);
    StoneFist(cr, 176, 34, 58, 98);
    cairo_restore(cr);
    Mottle(c.surface, 4, 0.2, 99);
    DustTrail(cr, 40, mid + 16, 60, 6, 97);
}

}  // namespace art
