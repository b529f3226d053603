// The small lights the overlay sheet holds on their own: a spark with a
// white-hot opaque core in a soft glow, or a glowing music note.
#pragma once

#include <cairo.h>

#include "tools/assetgen/art_paint.h"

namespace art {

enum class SparkShape { Star, Note };

// Centred on (x, y), reaching `radius` with its glow.
void PaintOverlaySpark(cairo_t* cr, double x, double y, double radius, const Rgba& colour, SparkShape shape);

}  // namespace art
