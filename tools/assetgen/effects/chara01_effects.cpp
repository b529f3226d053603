// Character 01's effect pictures: the star shard its special calls down
// from the sky, a white-hot star in a blue glow trailing stardust upward,
// and the figure of its super's dive, head first in a streak of sky light.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {

void PaintStarDrop(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double cx = c.w / 2.0, headY = c.h - 26.0;
    // The trail: a tapering wedge of blue light, strongest near the star.
    cairo_move_to(cr, cx - 1.5, 6);
    cairo_curve_to(cr, cx - 4, headY - 50, cx - 10, headY - 14, cx - 9, headY);
    cairo_line_to(cr, cx + 9, headY);
    cairo_curve_to(cr, cx + 10, headY - 14, cx + 4, headY - 50, cx + 1.5, 6);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 6, 0, headY),
                      {{0, {0.3, 0.55, 1, 0}}, {0.55, {0.35, 0.6, 1, 0.35}}, {1, {0.7, 0.85, 1, 0.85}}});
    cairo_fill(cr);
    // A bright thread down the middle of the trail.
    cairo_move_to(cr, cx, 14);
    cairo_line_to(cr, cx, headY);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 14, 0, headY),
                      {{0, {0.8, 0.9, 1, 0}}, {1, {0.95, 0.98, 1, 0.9}}});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Stardust shed along the way.
    const double dust[][3] = {{cx - 5, 30, 2}, {cx + 5, 46, 2.5}, {cx - 4, 62, 3}, {cx + 3, 76, 2.5}, {cx - 1, 20, 1.5}};
    for (const auto& d : dust) {
        SoftGlow(cr, d[0], d[1], d[2] * 2.2, {0.6, 0.8, 1, 0.8});
        StarPath(cr, d[0], d[1], d[2] * 1.4, d[2] * 0.35, 4, 0);
        SetSource(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
    // The star: a glow, a pale blue rim and a white-hot body.
    SoftGlow(cr, cx, headY, 15, {0.4, 0.7, 1, 0.95});
    StarPath(cr, cx, headY, 10.5, 4.6, 5, -M_PI / 2);
    FillThenStroke(cr, {1, 1, 0.92, 1}, {0.45, 0.75, 1, 1}, 1.6);
    SoftGlow(cr, cx, headY, 5, {1, 1, 1, 0.9});
}

void PaintDiveFigure(const CellCanvas& c, const fighter::Character& who, bool full) {
    cairo_t* cr = c.cr;
    // The figure lies exactly under the smaller one the overlay sheet draws
    // in front of it (its middle 63 or 26 units above the fighter, 16 ahead
    // in the full dive, here at one texel a unit against two there), so the
    // two never show double; around it the streak of the dive shows.
    const double x = full ? 176 : 128, y = full ? 102 : 65;
    // A cone of sky light above the diver, streaks in it, a glow around it.
    const double spread = full ? 150 : 120;
    cairo_move_to(cr, x - 22, y + 20);
    cairo_line_to(cr, x - spread, 2);
    cairo_line_to(cr, x + spread, 2);
    cairo_line_to(cr, x + 22, y + 20);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 2, 0, y + 20),
                      {{0, {0.45, 0.75, 1, 0}}, {1, {0.55, 0.8, 1, full ? 0.45 : 0.35}}});
    cairo_fill(cr);
    const int streaks = full ? 11 : 9;
    for (int i = 0; i < streaks; ++i) {
        const double k = (i - (streaks - 1) / 2.0) / ((streaks - 1) / 2.0);
        const double top = 3 + (i % 3) * 12;
        cairo_move_to(cr, x + k * (spread - 10), top);
        cairo_line_to(cr, x + k * 30, y + 30 + (i % 2) * 20);
        SetGradientSource(cr, cairo_pattern_create_linear(0, top, 0, y + 40),
                          {{0, {0.5, 0.8, 1, 0}}, {1, {0.8, 0.93, 1, 0.85}}});
        cairo_set_line_width(cr, i % 2 ? 2.5 : 4.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    SoftGlow(cr, x, y + 10, full ? 100 : 84, {0.45, 0.75, 1, full ? 0.75 : 0.6});
    for (int i = 0; i < (full ? 12 : 8); ++i) {
        const double a = i * 2.4, r = 50 + (i % 4) * 14;
        const double sx = x + r * std::cos(a), sy = y + 20 + r * std::sin(a) * 0.8;
        if (sy < 6 || sy > c.h - 6.0 || sx < 6 || sx > c.w - 6.0) continue;
        StarPath(cr, sx, sy, 4.5, 1.1, 4, 0);
        SetSource(cr, {0.9, 0.96, 1, 0.95});
        cairo_fill(cr);
    }
    fighter::Pose pose = fighter::PoseOf(who, full ? "divemax" : "dive");
    pose.scale *= 2;
    const int w = static_cast<int>(2 * x), h = static_cast<int>(2 * y);
    cairo_surface_t* figure = fighter::RenderPlaced(who, pose, fighter::Layer::All, w, h, x, y);
    cairo_set_source_surface(cr, figure, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(figure);
}

}  // namespace art
