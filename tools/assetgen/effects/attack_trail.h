// The swoosh an attack leaves along its swing: a glowing crescent in the
// character's own light, thin and faint at its tail, full and hot at the
// head where the hand or weapon is, drawn in the fighter's rig coordinates.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/fighter/fighter_design.h"

namespace art {

// The rectangle a trail must keep inside (rig coordinates, y down): the
// part of its cell or region clear of the one-texel border.
struct TrailRoom {
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
};

struct TrailColours {
    Rgba deep;  // the body of the swoosh
    Rgba glow;  // its halo
    Rgba core;  // the hot line along its leading edge
};

// A character's trail colours from its main and glow colours.
TrailColours TrailColoursOf(const Rgba& main, const Rgba& glow);

struct TrailPoint {
    double x = 0, y = 0;
};

// What strikes: a hand and how far what it holds reaches from it.
struct TrailHold {
    TrailPoint hand;
    double reach = 0;
};

// A swing moved to start at the nearest of `holds` when it lies away from
// all of them (a wave, an arc centred straight ahead or back, stays), then
// its tail trimmed and the whole drawn smaller toward its head until it
// fits `room`.
fighter::MotionArc FitTrail(fighter::MotionArc arc, const std::vector<TrailHold>& holds, const TrailRoom& room);

// Paints the swoosh of the arc; `line` is the figure's outline weight.
void PaintAttackTrail(cairo_t* cr, const fighter::MotionArc& arc, const TrailColours& colours, double line);

}  // namespace art
