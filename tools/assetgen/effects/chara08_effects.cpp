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
// Painted like the fighters: flat stone with one shade and one light rim
// and the fighters' outline weight; the arm's root is broken rock, not a
// straight cut. (lightX, lightY) points toward the light in the arm's frame.
void StoneFist(cairo_t* cr, double length, double width, double fist, unsigned seed, double lightX, double lightY) {
    const CelTones stone = TonesOf(kStoneLight, 0.4, 0.3);
    const double line = 0.9;
    auto arm = [&](cairo_t* x) {
        cairo_move_to(x, 4, -width / 2);
        for (int i = 1; i <= 6; ++i)
            cairo_line_to(x, length * i / 6.0, -width / 2 - i * 0.8 - Noise2(i * 1.7, 0, seed) * 4);
        for (int i = 6; i >= 1; --i)
            cairo_line_to(x, length * i / 6.0, width / 2 + i * 0.8 + Noise2(i * 2.1, 1, seed) * 4);
        // The broken root: a jagged edge of rock.
        for (int i = 0; i <= 6; ++i)
            cairo_line_to(x, (i % 2 ? 0 : 7) + Noise2(i * 1.3, 2, seed) * 5, width / 2 - width * i / 6.0);
        cairo_close_path(x);
    };
    PaintCelShape(cr, arm, stone, line, lightX, lightY, width * 0.16, width * 0.1);
    // A few cracks across the forearm.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 1; i < 6; i += 2) {
        const double x = length * i / 6.0 + Noise2(i, 3, seed) * 6;
        cairo_move_to(cr, x, -width / 2 + 3);
        cairo_line_to(cr, x - 5, -width * 0.05);
        cairo_line_to(cr, x + 2, width / 2 - 4);
        SetSource(cr, stone.line);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The fist: a block with four knuckles at its front and the thumb
    // folded beneath.
    const double fx = length - fist * 0.2, fw = fist * 0.85;
    PaintCelShape(cr, [&](cairo_t* x) { RoundedRect(x, fx, -fist / 2, fw, fist, fist * 0.22); }, stone, line, lightX,
                  lightY, fist * 0.12, fist * 0.08);
    for (int k = 0; k < 4; ++k) {
        const double y = -fist * 0.375 + k * fist * 0.25;
        PaintCelShape(cr, [&](cairo_t* x) {
            cairo_new_sub_path(x);
            cairo_arc(x, fx + fw - fist * 0.05, y, fist * 0.13, 0, 2 * M_PI);
        }, stone, line, lightX, lightY, fist * 0.05, fist * 0.04);
        if (k > 0) {
            cairo_move_to(cr, fx + fw - fist * 0.14, y - fist * 0.125);
            cairo_line_to(cr, fx + fw * 0.45, y - fist * 0.125);
            SetSource(cr, stone.line);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    PaintCelShape(cr, [&](cairo_t* x) { RoundedRect(x, fx + fw * 0.15, fist * 0.22, fw * 0.55, fist * 0.26, fist * 0.1); },
                  TonesOf(Mix(kStoneLight, kStoneDark, 0.3), 0.4, 0.3), line, lightX, lightY, fist * 0.06, fist * 0.04);
}

// Rubble where the arm breaks out: a heap of stones of its rock.
void Rubble(cairo_t* cr, double x, double y, double spread, int stones, unsigned seed) {
    for (int i = 0; i < stones; ++i) {
        const double px = x + (Noise2(i * 1.9, 4, seed) - 0.5) * spread;
        const double py = y + Noise2(i * 2.3, 5, seed) * 6;
        const double r = 4 + Noise2(i * 3.7, 6, seed) * 4;
        PaintRock(cr, px, py, r, r * 0.8, 6, seed * 7 + static_cast<unsigned>(i), i * 0.8, StoneLight(i), kStoneDark, 1);
    }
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
    cairo_translate(cr, c.w / 2.0 - 4, c.h - 12.0);
    cairo_rotate(cr, -M_PI / 2);
    StoneFist(cr, 112, 44, 72, 96, 0.83, -0.55);
    cairo_restore(cr);
    Mottle(c.surface, 4, 0.12, 99);
    // It bursts out of the ground: dust and rubble over its broken root.
    DustTrail(cr, c.w / 2.0, c.h - 24.0, 96, 14, 95);
    Rubble(cr, c.w / 2.0 - 4, c.h - 24.0, 76, 10, 93);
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
    StoneFist(cr, 176, 34, 58, 98, 0.55, -0.83);
    cairo_restore(cr);
    Mottle(c.surface, 4, 0.12, 99);
    DustTrail(cr, 36, mid + 8, 44, 7, 97);
}

}  // namespace art
