// The head and what is worn on it: neckwear, hair, face, hats.
#include <cmath>

#include "tools/assetgen/fighter/figure_parts.h"

namespace fighter {
namespace {

bool Is(const std::string& a, const char* b) { return a == b; }

// Needs at least one point, since the first is read unchecked. The line is left open, so the last
// point is not joined back to the first.
void Stroke(cairo_t* cr, const std::vector<Vec>& pts, double width, const art::Rgba& c) {
    cairo_save(cr);
    art::SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Makes an ellipse by drawing a unit circle under a scaled, rotated transform. The path is not
// part of cairo's saved state, so it survives the restore and is filled afterwards. Both radii
// must be nonzero, or the scale cannot be inverted and the context goes into error.
void Blob(cairo_t* cr, Vec c, double rx, double ry, double angle, const art::Rgba& colour) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle * M_PI / 180);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    art::SetSource(cr, colour);
    cairo_fill(cr);
}

// Eye and mouth are chosen separately from the same expression. An unrecognised one gets the open
// eye, a nearly level brow and a small mouth line.
void DrawFace(const Painter& pt) {
    const Skeleton& s = pt.s;
    const double r = pt.p.headR;
    cairo_t* cr = pt.cr;
    const std::string& e = pt.pose.expression;
    const art::Rgba ink = pt.d.eyes;
    // The pen is never thinner than 12% of the head radius, 1.2 for a radius of 10, so the
    // features stay legible when the outline is fine.
    const double w = std::max(pt.line * 0.9, r * 0.12);
    auto at = [&](double x, double y) { return OnHead(s, r, {{x, y}})[0]; };
    if (Is(e, "closed") || Is(e, "grin")) {
        Stroke(cr, OnHead(s, r, {{0.32, -0.12}, {0.5, -0.22}, {0.68, -0.1}}), w, ink);
    } else if (Is(e, "hurt")) {
        // The middle point lies furthest forward, so the eye is screwed up into a chevron.
        Stroke(cr, OnHead(s, r, {{0.34, -0.36}, {0.62, -0.14}, {0.36, 0.04}}), w, ink);
    } else {
        Blob(cr, at(0.52, -0.1), r * 0.14, r * 0.24, s.headAngle, ink);
        // The highlight goes over the eye and is not turned with the head, unlike the eye itself.
        Blob(cr, at(0.56, -0.2), r * 0.06, r * 0.07, 0, {1, 1, 1, 1});
        const bool fierce = Is(e, "fierce") || Is(e, "shout");
        // A fierce brow drops from -0.58 to -0.36 toward the front of the face; the calm one runs
        // almost flat.
        Stroke(cr, fierce ? OnHead(s, r, {{0.28, -0.58}, {0.76, -0.36}}) : OnHead(s, r, {{0.3, -0.5}, {0.72, -0.48}}),
               w * 0.9, art::TonesOf(pt.d.hair).line);
    }
    if (Is(e, "shout") || Is(e, "hurt")) {
        Blob(cr, at(0.66, 0.46), r * 0.17, r * 0.2, s.headAngle, {0.45, 0.08, 0.1, 1});
    } else if (Is(e, "grin")) {
        Stroke(cr, OnHead(s, r, {{0.42, 0.38}, {0.62, 0.5}, {0.84, 0.34}}), w * 0.9, ink);
    } else {
        Stroke(cr, OnHead(s, r, {{0.55, 0.48}, {0.78, 0.44}}), w * 0.8, art::TonesOf(pt.d.skin).line);
    }
}

void DrawHair(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const double r = pt.p.headR;
    const std::string& h = d.hairStyle;
    if (Is(h, "none")) return;
    // Hood and helmet leave room for a fringe only. Other hats sit on top of the full hair shape.
    const bool covered = Is(d.hat, "hood") || Is(d.hat, "helmet");
    std::vector<Vec> units;
    if (covered) {
        units = {{0.25, -0.85}, {0.85, -0.55}, {0.75, -0.35}, {0.45, -0.45}, {0.15, -0.55}};
    } else if (Is(h, "spiky")) {
        // Spike tips alternate with notches nearer the skull, such as (-1.6, 0.0) followed by
        // (-1.1, -0.4). Keep the order when adding one.
        units = {{-0.95, 0.35}, {-1.6, 0.0}, {-1.1, -0.4}, {-1.6, -0.95}, {-0.65, -0.95}, {-0.7, -1.6},
                 {0.0, -1.12}, {0.55, -1.5}, {0.65, -0.95}, {1.2, -0.7}, {0.85, -0.38}, {0.35, -0.52},
                 {0.05, -0.25}, {-0.35, 0.05}, {-0.5, 0.5}};
    } else if (Is(h, "bob")) {
        units = {{-1.08, 0.8}, {-1.18, -0.2}, {-0.7, -1.0}, {0.1, -1.14}, {0.85, -0.8}, {1.1, -0.25},
                 {0.75, -0.48}, {0.25, -0.42}, {-0.2, -0.15}, {-0.42, 0.85}};
    } else {
        // Also the cap for "long" and "tail", whose hanging part is drawn by DrawBackCloth.
        units = {{-1.05, 0.35}, {-1.12, -0.3}, {-0.72, -0.98}, {0.0, -1.14}, {0.72, -0.88}, {1.05, -0.38},
                 {0.6, -0.48}, {0.2, -0.34}, {-0.3, -0.12}, {-0.45, 0.45}};
    }
    const std::vector<Vec> pts = OnHead(s, r, units);
    // A covered spiky head holds the fringe points, so it must take the smooth path; only the full
    // spikes are joined by straight lines.
    if (Is(h, "spiky") && !covered) {
        pt.Part([&](cairo_t* x) {
            cairo_new_sub_path(x);
            cairo_move_to(x, pts[0].x, pts[0].y);
            for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(x, pts[i].x, pts[i].y);
            cairo_close_path(x);
        }, d.hair);
    } else {
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, d.hair);
    }
}

// Called twice by DrawHead: first with behind set, before the neck and head, then without it,
// after the face. The hood is the only hat with something to draw in both passes.
void DrawHat(const Painter& pt, bool behind) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const double r = pt.p.headR, wind = pt.pose.wind;
    auto shape = [&](const std::vector<Vec>& units, const art::Rgba& c) {
        const std::vector<Vec> pts = OnHead(s, r, units);
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, c);
    };
    const std::string& h = d.hat;
    if (Is(h, "hood")) {
        if (behind) {
            // The back of the hood hangs behind the head, and just its trailing point moves with
            // the wind.
            shape({{1.0, 0.35}, {0.95, -0.7}, {0.15, -1.32}, {-0.95, -1.1}, {-1.45, -0.1}, {-1.9 - wind * 0.6, 0.8},
                   {-0.9, 1.05}, {0.1, 1.0}},
                  d.main);
        } else {
            shape({{0.98, -0.2}, {0.7, -1.0}, {-0.2, -1.3}, {-1.0, -0.8}, {-0.65, -0.62}, {0.1, -0.82}, {0.62, -0.55},
                   {0.8, -0.05}},
                  d.main);
        }
        return;
    }
    // Without this return every other hat would also be painted beneath the head on the first
    // pass.
    if (behind) return;
    if (Is(h, "wizard")) {
        const double w = wind;
        // Wind bends the point back and down: at wind 1 it goes from (-1.2, -2.85) to (-2.0,
        // -2.15), while the base stays on the head.
        shape({{-0.85, -0.7}, {0.88, -0.72}, {0.55, -1.45}, {-0.05, -2.15}, {-1.2 - w * 0.8, -2.85 + w * 0.7},
               {-0.72, -1.75}},
              d.main);
        // The band and the brim.
        shape({{-0.9, -0.72}, {0.9, -0.74}, {0.8, -1.0}, {-0.82, -0.98}}, d.accent);
        // The brim comes after the cone and band, and so covers their lower edges.
        shape({{-1.65, -0.5}, {0.0, -0.86}, {1.65, -0.62}, {0.9, -0.42}, {-0.9, -0.38}}, d.main);
        const Vec star = OnHead(s, r, {{-0.35, -1.55}})[0];
        pt.Part([&](cairo_t* x) { CapsulePath(x, star, r * 0.16, star, r * 0.16); }, d.accent);
        // A bead on the tip, so the point does not thin to nothing at battle size.
        const Vec tip = OnHead(s, r, {{-1.08 - w * 0.75, -2.7 + w * 0.66}})[0];
        // The bead's wind factors, 0.75 and 0.66, are close to the point's 0.8 and 0.7, so it
        // stays on the tip: at wind 1 it sits at (-1.83, -2.04). Change the two together.
        pt.Part([&](cairo_t* x) { CapsulePath(x, tip, r * 0.2, tip, r * 0.2); }, d.accent);
    } else if (Is(h, "jester")) {
        const std::vector<Vec> cap = {{-1.0, -0.35}, {-0.75, -0.95}, {0.1, -1.15}, {0.85, -0.8}, {1.0, -0.35},
                                      {0.0, -0.55}};
        const std::vector<Vec> hornA = {{0.1, -0.9}, {0.7, -1.62}, {1.55, -1.75 + wind * 0.3}, {1.28, -1.18},
                                        {0.82, -0.72}};
        const std::vector<Vec> hornB = {{-0.1, -0.95}, {-0.85, -1.68}, {-1.85 - wind * 0.4, -1.25 + wind * 0.3},
                                        {-1.32, -0.82}, {-0.72, -0.48}};
        // The horns go first so that the cap hides their roots, then the bells, and last the band
        // over the cap's lower edge.
        shape(hornB, d.second);
        shape(hornA, d.main);
        shape(cap, d.main);
        // The bells repeat the wind terms of the horn tips above, which keeps them attached as the
        // horns sway.
        for (Vec u : {Vec{1.6, -1.72 + wind * 0.3}, Vec{-1.9 - wind * 0.4, -1.2 + wind * 0.3}}) {
            const Vec c = OnHead(s, r, {u})[0];
            pt.Part([&](cairo_t* x) { CapsulePath(x, c, r * 0.24, c, r * 0.24); }, d.accent);
        }
        shape({{-1.05, -0.3}, {1.05, -0.32}, {1.0, -0.55}, {-1.0, -0.52}}, d.accent);
    } else if (Is(h, "helmet")) {
        shape({{-1.12, 0.3}, {-1.08, -0.75}, {-0.3, -1.22}, {0.6, -1.06}, {1.1, -0.5}, {1.08, -0.36}, {0.3, -0.42},
               {-0.2, -0.2}, {-0.5, 0.5}},
              d.metal);
        shape({{-0.4, -1.08}, {0.1, -1.3}, {0.5, -1.08}, {0.1, -1.0}}, d.accent);
    } else if (Is(h, "band")) {
        shape({{-1.02, -0.4}, {1.0, -0.55}, {1.0, -0.3}, {-1.02, -0.15}}, d.accent);
        // Both tails start from one knot, but the wind moves their ends by different amounts, so
        // they spread as it rises.
        const std::vector<Vec> tie = OnHead(s, r, {{-0.95, -0.3}, {-1.7 - wind, 0.1 - wind * 0.5},
                                                    {-1.55 - wind * 0.8, 0.55 - wind * 0.6}});
        pt.Part([&](cairo_t* x) {
            CapsulePath(x, tie[0], r * 0.16, tie[1], r * 0.12);
            CapsulePath(x, tie[0], r * 0.14, tie[2], r * 0.1);
        }, d.accent);
    } else if (Is(h, "tophat")) {
        shape({{-1.2, -0.62}, {0.2, -0.9}, {1.3, -0.78}, {0.9, -0.5}, {-0.8, -0.42}}, d.main);
        // The crown follows the brim and hides its middle; the ribbon then covers the join.
        shape({{-0.72, -0.75}, {0.72, -0.86}, {0.82, -2.0}, {-0.5, -2.05}}, d.main);
        shape({{-0.72, -0.78}, {0.73, -0.88}, {0.76, -1.12}, {-0.7, -1.02}}, d.accent);
    } else if (Is(h, "crown")) {
        shape({{-0.7, -0.8}, {-0.8, -1.45}, {-0.35, -1.1}, {0.0, -1.6}, {0.35, -1.1}, {0.8, -1.45}, {0.7, -0.8}},
              d.accent);
    }
}

}  // namespace

void DrawNeckwear(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    const double H = p.height;
    if (Is(d.neck, "scarf")) {
        // Just the wrap round the neck. The loose ends come from DrawBackCloth, which starts them
        // at the same point 0.55 chest widths behind the neck.
        pt.Part([&](cairo_t* x) {
            CapsulePath(x, s.neck - s.forward * (p.chestW * 0.55), H * 0.05, s.neck + s.forward * (p.chestW * 0.45),
                        H * 0.045);
        }, d.accent);
    } else if (Is(d.neck, "collar")) {
        const std::vector<Vec> pts = {s.neck - s.forward * (p.chestW * 0.75), s.neck - s.forward * (p.chestW * 0.6) + s.up * (H * 0.13),
                                      s.neck + s.up * (H * 0.05), s.neck + s.forward * (p.chestW * 0.45),
                                      s.neck - s.up * (H * 0.03)};
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, d.second);
    } else if (Is(d.neck, "ruff")) {
        std::vector<Vec> pts;
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // Twelve points 30 degrees apart alternate between long and short. At height 100 these
            // are 10 and 6.2, then stretched by 1.25 across and squashed to 0.55 down, so the ruff
            // looks seen from the side.
            const double rr = (i % 2 == 0 ? 1.0 : 0.62) * H * 0.1;
            pts.push_back(s.neck + Vec{std::cos(a) * rr * 1.25, std::sin(a) * rr * 0.55});
        }
        pt.Part([&](cairo_t* x) {
            cairo_new_sub_path(x);
            cairo_move_to(x, pts[0].x, pts[0].y);
            for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(x, pts[i].x, pts[i].y);
            cairo_close_path(x);
        }, d.accent);
    }
}

// Works from back to front: rear of the hat, neck, head, ear, hood shadow, hair, face, front of
// the hat. Each step covers edges left by earlier ones, so the order matters.
void DrawHead(const Painter& pt) {
    const Skeleton& s = pt.s;
    const double r = pt.p.headR;
    DrawHat(pt, true);
    pt.Part([&](cairo_t* x) { CapsulePath(x, s.neck, r * 0.34, s.head, r * 0.3); }, pt.d.skin);
    // The head, with the jaw a little forward and down.
    const std::vector<Vec> head = OnHead(s, r, {{0.0, -1.0}, {0.78, -0.68}, {1.02, 0.0}, {0.82, 0.62},
                                                 {0.25, 0.98}, {-0.55, 0.82}, {-0.98, 0.15}, {-0.8, -0.6}});
    pt.Part([&](cairo_t* x) { SmoothClosedPath(x, head); }, pt.d.skin);
    // The same test as in DrawHair. A new hat that encloses the head has to be added to both, or
    // its ear and hair will disagree.
    const bool covered = Is(pt.d.hat, "hood") || Is(pt.d.hat, "helmet");
    if (!covered) {
        const Vec ear = OnHead(s, r, {{-0.22, 0.12}})[0];
        pt.Part([&](cairo_t* x) { CapsulePath(x, ear, r * 0.2, ear, r * 0.2); }, pt.d.skin);
    }
    if (Is(pt.d.hat, "hood")) {
        // The hood's shadow over the brow: the eyes shine out of it above a
        // pale chin.
        cairo_t* cr = pt.cr;
        cairo_save(cr);
        SmoothClosedPath(cr, head);
        // Keeps the shadow band, which is wider than the head, within the head's outline.
        cairo_clip(cr);
        cairo_new_path(cr);
        // The lower edge lies between 0.12 and 0.3, while the head reaches down to 0.98, so mouth
        // and chin stay clear.
        const std::vector<Vec> band = OnHead(s, r, {{-1.2, -1.3}, {1.3, -1.3}, {1.3, 0.12}, {0.4, 0.2}, {-1.2, 0.3}});
        cairo_move_to(cr, band[0].x, band[0].y);
        for (std::size_t i = 1; i < band.size(); ++i) cairo_line_to(cr, band[i].x, band[i].y);
        cairo_close_path(cr);
        const art::Rgba shade = art::TonesOf(pt.d.second).shade;
        // At 0.82 opacity some of the skin still shows through.
        cairo_set_source_rgba(cr, shade.r, shade.g, shade.b, 0.82);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    DrawHair(pt);
    // The face goes on after the shadow and hair, so neither dims nor hides the eyes.
    DrawFace(pt);
    DrawHat(pt, false);
}

}  // namespace fighter
