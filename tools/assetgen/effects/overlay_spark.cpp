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
    PaintGlow(cr, x, y, radius, radius, colour, 0.8);
    const Rgba rim = Mix(colour, {0.25, 0.1, 0.3, 1}, 0.45);
    if (shape == SparkShape::Note) {
        NotePath(cr, x, y, radius * 1.25);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillThenStroke(cr, Whiten(colour, 0.65), rim, std::max(0.5, radius * 0.08));
    } else {
        StarPath(cr, x, y, radius * 0.85, radius * 0.24, 4, -M_PI / 2);
        SetSource(cr, Whiten(colour, 0.55));
        cairo_fill(cr);
        cairo_arc(cr, x, y, radius * 0.3, 0, 2 * M_PI);
        SetSource(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace art
