// Sparks and notes: a glow in the character's light around a shape that is
// solid at its heart, so that it reads at battle size and over any stage.
#include "tools/assetgen/effects/overlay_spark.h"

#include <cmath>

namespace art {
namespace {

void NotePath(cairo_t* cr, double x, double y, double r) {
    // A tilted round head low on the left, its stem up the right side and
    // a flag curling back down from the top.
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.2, y + r * 0.42);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, r * 0.36, r * 0.26);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    const double stemX = x + r * 0.1, top = y - r * 0.62;
    cairo_rectangle(cr, stemX, top, r * 0.16, r * 1.0);
    cairo_move_to(cr, stemX + r * 0.16, top);
    cairo_curve_to(cr, stemX + r * 0.5, top + r * 0.2, stemX + r * 0.62, top + r * 0.45, stemX + r * 0.42, top + r * 0.72);
    cairo_curve_to(cr, stemX + r * 0.46, top + r * 0.48, stemX + r * 0.34, top + r * 0.36, stemX + r * 0.16, top + r * 0.3);
    cairo_close_path(cr);
}

}  // namespace

void PaintOverlaySpark(cairo_t* cr, double x, double y, double radius, const Rgba& colour, SparkShape shape) {
    cairo_save(cr);
    PaintGlow(cr, x, y, radius, radius, colour, 0.45);
    // Flat colour as vivid as the light allows, outlined dark, hot at heart.
    const double grey = (colour.r + colour.g + colour.b) / 3;
    auto vivid = [&](double v) { return Clamp01(grey + (v - grey) * 2.4); };
    const Rgba body{vivid(colour.r) * 0.92, vivid(colour.g) * 0.86, vivid(colour.b) * 0.92, 1};
    const Rgba rim = Mix(body, {0.16, 0.05, 0.18, 1}, 0.68);
    // The sprites' outline weight in texels, whatever scale the shape is drawn at.
    double ux = 1, uy = 0;
    cairo_user_to_device_distance(cr, &ux, &uy);
    const double line = 0.9 / std::max(1e-6, std::hypot(ux, uy));
    if (shape == SparkShape::Note) {
        // The note fills the glow; its flag reaches further right than its
        // head reaches left, so it sits a little left of the centre.
        const double size = radius * 1.6, nx = x - size * 0.08;
        NotePath(cr, nx, y + size * 0.08, size);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillThenStroke(cr, body, rim, line);
        // A glint on the head.
        cairo_arc(cr, nx - size * 0.26, y + size * 0.44, size * 0.11, 0, 2 * M_PI);
        SetSource(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    } else {
        StarPath(cr, x, y, radius * 1.15, radius * 0.4, 4, -M_PI / 2);
        FillThenStroke(cr, body, rim, line);
        StarPath(cr, x, y, radius * 0.75, radius * 0.26, 4, -M_PI / 2);
        SetSource(cr, Whiten(body, 0.6));
        cairo_fill(cr);
        cairo_arc(cr, x, y, radius * 0.26, 0, 2 * M_PI);
        SetSource(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace art
