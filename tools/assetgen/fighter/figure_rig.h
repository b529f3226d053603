// The 2D rig of a fighter: bone lengths from the design, joint places from
// a pose, and the painter that draws costume parts on the bones in an
// order that puts the far arm and leg behind the body.
#pragma once

#include <cairo.h>

#include "tools/assetgen/effects/attack_trail.h"
#include "tools/assetgen/fighter/fighter_design.h"

namespace fighter {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
// The unit vector of a limb angle: 0 straight down, positive forward.
Vec Down(double degrees);

// Bone lengths and thicknesses in texels at battle size.
struct Proportions {
    double height = 0;
    double headR = 0, neck = 0, torso = 0, thigh = 0, shin = 0, foot = 0, footH = 0;
    double upperArm = 0, foreArm = 0;
    double chestW = 0, waistW = 0;
    double thighR = 0, shinR = 0, armR = 0, foreR = 0, handR = 0;
};

Proportions ProportionsOf(const Design& d, double standingHeight);

// Joint places with the feet's baseline at y 0 below the standing pelvis
// (x 0); index 0 is the near side, 1 the far side.
struct Skeleton {
    Vec pelvis, neck, head;
    double torsoAngle = 0, headAngle = 0;  // forward tilt, degrees
    Vec shoulder[2], elbow[2], hand[2];
    Vec hip[2], knee[2], ankle[2], toe[2];
    double upperArmAngle[2] = {0, 0}, foreArmAngle[2] = {0, 0};
    double thighAngle[2] = {0, 0}, shinAngle[2] = {0, 0}, footAngle[2] = {90, 90};
    Vec up, forward;  // the torso's axes
    double spin = 0;  // the whole figure's turn, degrees
};

Skeleton Solve(const Proportions& p, const Pose& pose);

// An offset of x forward and y down in the figure's own upright frame
// (turned with a somersault or dive, not with the lean).
Vec Upright(const Skeleton& s, double x, double y);

// A rectangle in rig coordinates.
struct Box {
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
};

// Draws the posed figure in rig coordinates (the caller sets the transform);
// `lineWidth` is the outline's width outside each part; glows fade out and
// attack trails keep inside `room`.
void DrawFigure(cairo_t* cr, const Design& d, const Proportions& p, const Skeleton& s, const Pose& pose,
                Layer layer, double lineWidth, const Box& room = {});

}  // namespace fighter
