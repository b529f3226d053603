// Drawing a posed fighter into its cell or region by the game's anchors.
#include "tools/assetgen/fighter/fighter_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/assetgen/fighter/figure_rig.h"

namespace fighter {
namespace {

// Room around the target while drawing, so that nothing is cut before it
// is placed.
constexpr int kMargin = 40;

// No figure is drawn smaller than this against its body size: below it the
// texels no longer show a figure.
constexpr double kSmallestFigure = 0.6;

struct Bounds {
    int left = 0, top = 0, right = -1, bottom = -1;  // any ink, inclusive; empty when right < left
    int solidLeft = 0, solidTop = 0, solidRight = -1, solidBottom = -1;  // texels at least half opaque
};

Bounds Measure(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Bounds b{w, h, -1, -1, w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned a = row[x] >> 24;
            if (a == 0) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            if (a < 128) continue;
            b.solidLeft = std::min(b.solidLeft, x);
            b.solidRight = std::max(b.solidRight, x);
            b.solidTop = std::min(b.solidTop, y);
            b.solidBottom = std::max(b.solidBottom, y);
        }
    }
    return b;
}

// For bodyY 34 and height 0.86 this is 67 * 0.86, about 57.6 texels.
double StandingHeight(const Character& c) { return (2.0 * c.bodyY - 1) * c.fighter.design.height; }

// Draws the pose with the rig's ground point at (originX, originY).
// Glows fade out inside the surface's rectangle `room` (in its texels).
cairo_surface_t* Draw(const Character& c, const Pose& pose, Layer layer, int w, int h, double originX,
                      double originY, double scale, const Box& room = {}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Design& d = c.fighter.design;
    const Proportions p = ProportionsOf(d, StandingHeight(c));
    const Skeleton sk = Solve(p, pose);
    const double k = scale * pose.scale;
    cairo_translate(cr, originX, originY);
    cairo_scale(cr, k, k);
    const Box rigRoom{(room.left - originX) / k, (room.top - originY) / k, (room.right - originX) / k,
                      (room.bottom - originY) / k};
    DrawFigure(cr, d, p, sk, pose, layer, (0.8 + 0.05 * std::min(scale, 4.0)) * pose.outline, rigRoom);
    cairo_destroy(cr);
    return s;
}

// Copies a w x h window out of a larger drawing, whose top left corner lands at (dx, dy). The clip
// keeps the one-texel border clear. The source is not destroyed; the caller owns both surfaces.
cairo_surface_t* Crop(cairo_surface_t* drawn, int w, int h, double dx, double dy) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_clip(cr);
    cairo_set_source_surface(cr, drawn, dx, dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

cairo_surface_t* Place(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                       double anchorY, double* drawnAt);

}  // namespace

// The reference points into c or at a static default, so it is good while c lives and its poses
// stay unchanged.
const Pose& PoseOf(const Character& c, const std::string& name) {
    static const Pose standing;
    const auto& poses = c.fighter.poses;
    if (auto it = poses.find(name); it != poses.end()) return it->second;
    if (auto it = poses.find("0"); it != poses.end()) return it->second;
    return standing;
}

cairo_surface_t* RenderPlaced(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                              double anchorY, double* drawnAt) {
    return Place(c, pose, layer, w, h, anchorX, anchorY, drawnAt);
}

namespace {

// The layer of a pose drawn where the whole figure's anchor puts it in a
// w x h target, on a canvas kMargin wider all round; `dx`, `dy` move the
// canvas onto the target.
struct Placed {
    cairo_surface_t* whole = nullptr;
    int dx = 0, dy = 0;
    bool fits = false;  // nothing reaches the target's border, nothing opaque the ring inside it
};

Placed Lay(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX, double anchorY) {
    const int m = kMargin;
    const double groundY = anchorY + c.bodyY;
    const int cw = w + 2 * m, ch = h + 2 * m;
    Placed out;
    // Placed by the figure and its props alone (glows follow the placement);
    // a drawing centred in its region by what the region shows of it.
    const Box noGlow{1e9, 1e9, -1e9, -1e9};
    const Layer placedBy = pose.anchor == Anchor::Middle && layer != Layer::Effect ? layer : Layer::All;
    cairo_surface_t* probe = Draw(c, pose, placedBy, cw, ch, m + anchorX, m + groundY, 1.0, noGlow);
    const Bounds b = Measure(probe);
    cairo_surface_destroy(probe);
    if (b.right < b.left) {
        out.whole = Draw(c, pose, layer, cw, ch, m + anchorX, m + groundY, 1.0);
        out.fits = true;
        return out;
    }
    if (pose.anchor == Anchor::Ground) {
        out.dy = (m + static_cast<int>(groundY) - 1) - b.solidBottom;
    } else if (pose.anchor == Anchor::Centre || pose.anchor == Anchor::Middle) {
        const bool middle = pose.anchor == Anchor::Middle;
        out.dx = static_cast<int>(std::lround(m + (middle ? w / 2.0 : anchorX) - (b.left + b.right + 1) / 2.0));
        out.dy = static_cast<int>(std::lround(m + (middle ? h / 2.0 : anchorY) - (b.top + b.bottom + 1) / 2.0));
    }
    // The glows fade out a texel inside the ring next to the border.
    const Box room{m + 2.5 - out.dx, m + 2.5 - out.dy, m + w - 2.5 - out.dx, m + h - 2.5 - out.dy};
    out.whole = Draw(c, pose, layer, cw, ch, m + anchorX, m + groundY, 1.0, room);
    const Bounds e = Measure(out.whole);
    auto inside = [&](int left, int top, int right, int bottom, int edge) {
        return left + out.dx - m >= edge && top + out.dy - m >= edge && right + out.dx - m <= w - 1 - edge &&
               bottom + out.dy - m <= h - 1 - edge;
    };
    out.fits = inside(e.left, e.top, e.right, e.bottom, 1) &&
               inside(e.solidLeft, e.solidTop, e.solidRight, e.solidBottom, 2);
    return out;
}

// The poses to try, in order, when a drawing does not fit its target: the
// prop turned a little further each way, the arcs drawn tighter, and then
// the same on a slightly smaller figure (down to 0.85 of its size, and never
// below 0.6 of the body's size).
std::vector<Pose> Refits(const Pose& pose, bool holdsProp) {
    std::vector<Pose> out;
    const bool turnsProp = holdsProp && pose.prop != 0;
    for (double scale : {1.0, 0.96, 0.92, 0.88, 0.85}) {
        for (double arcs : {1.0, 0.85, 0.7}) {
            if (arcs < 1 && pose.arcs.empty()) continue;
            for (double turn : {0.0, 10.0, -10.0, 20.0, -20.0, 30.0, -30.0, 45.0, -45.0, 60.0, -60.0, 90.0, -90.0}) {
                if (turn != 0 && !turnsProp) continue;
                Pose p = pose;
                p.scale = std::max(pose.scale * scale, std::min(pose.scale, kSmallestFigure));
                if (p.propAim) *p.propAim += turn;
                else p.propAngle += turn;
                for (MotionArc& a : p.arcs) {
                    a.radius *= arcs;
                    a.width *= std::max(arcs, 0.8);
                }
                out.push_back(p);
            }
        }
    }
    return out;
}

cairo_surface_t* Place(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                       double anchorY, double* drawnAt) {
    Placed placed;
    for (const Pose& p : Refits(pose, c.fighter.design.propKind != "none")) {
        if (placed.whole) cairo_surface_destroy(placed.whole);
        placed = Lay(c, p, layer, w, h, anchorX, anchorY);
        if (drawnAt) *drawnAt = p.scale / pose.scale;
        if (placed.fits) break;
    }
    cairo_surface_t* out = Crop(placed.whole, w, h, placed.dx - kMargin, placed.dy - kMargin);
    cairo_surface_destroy(placed.whole);
    return out;
}

}  // namespace

// Works in two drawings: a probe at scale 1 shows the real extent with prop and cloth, then the
// figure is drawn at the scale that fits. Drawing afresh instead of enlarging the probe keeps the
// edges sharp.
cairo_surface_t* RenderFitted(const Character& c, const Pose& pose, int w, int h, double x, double y, double bw,
                              double bh) {
    const int tw = 192, th = 192;
    cairo_surface_t* probe = Draw(c, pose, Layer::All, tw, th, tw / 2.0, th * 0.75, 1.0);
    const Bounds b = Measure(probe);
    cairo_surface_destroy(probe);
    if (b.right < b.left) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // The smaller ratio keeps the proportions: an extent of 50 x 100 in a 40 x 60 box gives
    // min(0.8, 0.6) = 0.6.
    const double scale = std::min(bw / (b.right - b.left + 1), bh / (b.bottom - b.top + 1));
    // Where the probe's ground point lands once its extent fills the box.
    const double originX = x + bw / 2 - ((b.left + b.right + 1) / 2.0 - tw / 2.0) * scale;
    const double originY = y + bh - (b.bottom + 1 - th * 0.75) * scale;
    cairo_surface_t* drawn = Draw(c, pose, Layer::All, w, h, originX, originY, scale);
    cairo_surface_t* out = Crop(drawn, w, h, 0, 0);
    cairo_surface_destroy(drawn);
    return out;
}

// Solves the skeleton here just to learn where the head will be, then chooses the origin so that
// it lands on (headX, headY). The rest of the body is drawn as well and falls outside the picture
// where it does not fit.
cairo_surface_t* RenderBust(const Character& c, const Pose& pose, int w, int h, double headX, double headY,
                            double headRadius) {
    const Design& d = c.fighter.design;
    const Proportions p = ProportionsOf(d, StandingHeight(c));
    const Skeleton sk = Solve(p, pose);
    const double scale = headRadius / p.headR;
    // Draw multiplies by both scales, so the head's offset from the origin must be multiplied by
    // both as well.
    const double originX = headX - sk.head.x * scale * pose.scale;
    const double originY = headY - sk.head.y * scale * pose.scale;
    cairo_surface_t* drawn = Draw(c, pose, Layer::All, w, h, originX, originY, scale);
    cairo_surface_t* out = Crop(drawn, w, h, 0, 0);
    cairo_surface_destroy(drawn);
    return out;
}

}  // namespace fighter
