// The costume pieces the figure painter puts on the rig: paths, heads,
// clothes, hands, feet and props. Shared by figure_rig.cpp and the parts'
// own files.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/fighter/figure_rig.h"

namespace fighter {

// Everything a part needs to paint itself.
struct Painter {
    cairo_t* cr;
    const Design& d;
    const Proportions& p;
    const Skeleton& s;
    const Pose& pose;
    double line;  // outline width
    Box room;     // where glows must fade out, so the cell's edge never cuts one
    Vec light{0.55, -0.83};  // toward the light: front and above

    // A soft glow around c, narrowed where the room ends nearer than its radii.
    void Glow(Vec c, double rx, double ry, const art::Rgba& colour, double strength) const;

    // Fills `path` in the flat style with tones made from `colour`; far parts
    // are painted a little darker.
    template <typename PathFn>
    void Part(PathFn&& path, const art::Rgba& colour, bool far = false) const {
        art::Rgba c = far ? art::Mix(colour, {0.12, 0.1, 0.22, 1}, 0.28) : colour;
        art::PaintCelShape(cr, path, art::TonesOf(c), line, light.x, light.y, p.height * 0.035,
                           p.height * 0.018);
    }
};

// A limb's outline: two circles joined by their outer tangents.
void CapsulePath(cairo_t* cr, Vec a, double ra, Vec b, double rb);
// A smooth closed curve through the points (a closed Catmull-Rom spline).
void SmoothClosedPath(cairo_t* cr, const std::vector<Vec>& points);
// Points given in head units (the head's radius, its tilt) placed on the head.
std::vector<Vec> OnHead(const Skeleton& s, double r, const std::vector<Vec>& units);

void DrawBackCloth(const Painter& pt);   // cape, coat tails, scarf ends, long hair
void DrawBackShell(const Painter& pt);   // the giant's shell
void DrawArm(const Painter& pt, int side);  // the far arm with its hand
void DrawHand(const Painter& pt, int side);
void DrawLeg(const Painter& pt, int side);
void DrawPelvis(const Painter& pt);
void DrawSkirt(const Painter& pt);       // robe, tunic or jester hem over the legs
void DrawTorso(const Painter& pt);
void DrawNeckwear(const Painter& pt);
void DrawHead(const Painter& pt);
void DrawProp(const Painter& pt);        // the prop and the near hand holding it
void DrawChains(const Painter& pt);
void DrawGlow(const Painter& pt, Layer layer);
void DrawArcs(const Painter& pt, Layer layer);

}  // namespace fighter
