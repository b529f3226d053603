// Character 07's chain pictures with real soft alpha: the link (a ring of
// dark enchanted metal seen nearly edge-on, so that turned along the chain
// the links read as rings strung one after another), the chains wound
// over a caught fighter, and the four steps of their bursting.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

const Rgba kMetal{0.42, 0.36, 0.55, 1};
const Rgba kMetalLight{0.88, 0.82, 1, 1};
const Rgba kMetalLine{0.1, 0.06, 0.16, 1};
const Rgba kMagic{0.68, 0.3, 1, 1};

void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A ring of metal as an ellipse of band `thick`, the near (left) half lit.
void MetalRing(cairo_t* cr, double x, double y, double rx, double ry, double thick) {
    EllipsePath(cr, x, y, rx, ry);
    SetSource(cr, kMetalLine);
    cairo_set_line_width(cr, thick + 2);
    cairo_stroke(cr);
    EllipsePath(cr, x, y, rx, ry);
    SetSource(cr, kMetal);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x - rx - thick, y - ry - thick, rx + thick, 2 * (ry + thick));
    cairo_clip(cr);
    EllipsePath(cr, x - thick * 0.15, y, rx, ry);
    SetSource(cr, kMetalLight);
    cairo_set_line_width(cr, thick * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A short link lying along a band, face-on (with its hole) or edge-on.
void BandLink(cairo_t* cr, double x, double y, double turn, bool faceOn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    if (faceOn) {
        MetalRing(cr, 0, 0, 4.6, 2.8, 1.8);
    } else {
        RoundedRect(cr, -4.6, -1.3, 9.2, 2.6, 1.3);
        FillThenStroke(cr, kMetal, kMetalLine, 1);
        cairo_move_to(cr, -3.5, -0.5);
        cairo_line_to(cr, 3.5, -0.5);
        SetSource(cr, kMetalLight);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void PaintChainLink(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double x = c.w / 2.0, y = c.h / 2.0;
    const double rx = 4 + (c.cell % 3) * 1.2, ry = 21 - (c.cell % 2) * 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (c.cell - 2) * 0.05);
    cairo_scale(cr, 0.6, 1.1);
    SoftGlow(cr, 0, 0, 24, {kMagic.r, kMagic.g, kMagic.b, 0.35});
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (c.cell - 2) * 0.05);
    MetalRing(cr, 0, 0, rx, ry, 2.8);
    // A rune glint on the near rim.
    SoftGlow(cr, -rx, -ry * 0.3 + c.cell * 3, 3, {0.9, 0.7, 1, 0.9});
    cairo_restore(cr);
}

// Three chains wound across the caught fighter, glowing with the spell.
void PaintChainHold(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double bands[3][3] = {{20, 0.16, 5}, {41, -0.1, 7}, {61, 0.12, 6}};  // y, tilt, sag
    for (const auto& b : bands) {
        const double y0 = b[0];
        // The spell's glow along the band.
        cairo_move_to(cr, 11, y0 - b[1] * 40);
        cairo_curve_to(cr, 33, y0 + b[2], 57, y0 + b[2], 79, y0 + b[1] * 40);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetSource(cr, {kMagic.r, kMagic.g, kMagic.b, 0.28});
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const double x = 11 + 68 * t;
            const double y = y0 - b[1] * 40 * (1 - 2 * t) + b[2] * 4 * t * (1 - t) * 0.75 * 4 / 3;
            const double slope = std::atan2(-b[1] * 40 * -2 + b[2] * (1 - 2 * t), 68);
            BandLink(cr, x, y, slope, i % 2 == 0);
        }
    }
    for (int i = 0; i < 5; ++i) {
        const double x = 12 + i * 16, y = bands[i % 3][0] + (i % 2 ? -6 : 5);
        SoftGlow(cr, x, y, 3.5, {0.9, 0.75, 1, 0.9});
    }
}

// The chains burst: a violet flash as they snap (0), a star of light and
// flying pieces (1), a ring of force and scattered pieces (2), fading
// motes (3).
void PaintChainBurst(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double x = c.w / 2.0, y = c.h / 2.0;
    const int step = c.cell;
    const double fade = 1 - step * 0.24;
    SoftGlow(cr, x, y, 14 + step * 5, {kMagic.r, kMagic.g, kMagic.b, 0.8 * fade});
    if (step == 1) {
        StarPath(cr, x, y, 26, 6, 8, 0.2);
        SetSource(cr, {0.85, 0.65, 1, 0.75});
        cairo_fill(cr);
    }
    if (step <= 1) SoftGlow(cr, x, y, 10 + step * 4, {1, 1, 1, 0.95});
    if (step >= 2) {
        EllipsePath(cr, x, y, 16 + step * 4, 16 + step * 4);
        SetSource(cr, {0.85, 0.65, 1, 0.6 * fade});
        cairo_set_line_width(cr, 4 - step);
        cairo_stroke(cr);
    }
    const int pieces = 8;
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * M_PI * i / pieces + 0.3;
        const double r = 7 + step * 7.5;
        const double px = x + r * std::cos(a), py = y + r * std::sin(a);
        if (step < 3) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a * 2 + step);
            cairo_push_group(cr);
            BandLink(cr, 0, 0, 0, i % 2 == 0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, fade + 0.2);
            cairo_restore(cr);
        } else {
            SoftGlow(cr, px, py, 3, {0.9, 0.75, 1, 0.8});
        }
    }
}

}  // namespace art
