// Places a posed fighter in a cell or region by the game's anchors and
// draws it there.
#pragma once

#include <cairo.h>

#include "tools/assetgen/fighter/fighter_design.h"

namespace fighter {

// One character ready to draw: its design and poses, and its body box's
// half height in texels (bodyY of its record).
struct Character {
    Fighter fighter;
    int bodyY = 34;
};

// The pose of a cell or region: the character's own, else the shared one;
// a cell without either stands.
const Pose& PoseOf(const Character& c, const std::string& name);

// A w x h drawing of the pose with the fighter's position at (anchorX,
// anchorY), one texel of transparent border all round: standing poses put
// their lowest solid row on the body box's bottom row, centred ones put the
// middle of the drawing on the position. A drawing that would not fit is
// drawn smaller; `drawnAt`, when given, gets the size it was drawn at
// against the pose's own (1 when it fitted). The caller destroys the surface.
cairo_surface_t* RenderPlaced(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                              double anchorY, double* drawnAt = nullptr);

// A w x h drawing of the pose scaled so that the figure's drawn extent fits
// the box (x, y, bw, bh), standing on the box's bottom and centred across it.
cairo_surface_t* RenderFitted(const Character& c, const Pose& pose, int w, int h, double x, double y, double bw,
                              double bh);

// A bust: the head `headRadius` texels round centred at (headX, headY).
cairo_surface_t* RenderBust(const Character& c, const Pose& pose, int w, int h, double headX, double headY,
                            double headRadius);

}  // namespace fighter
