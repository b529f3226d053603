// Drawing a posed fighter into its cell or region by the game's anchors.
#include "tools/assetgen/fighter/fighter_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/fighter/figure_rig.h"

namespace fighter {
namespace {

// Room around the target while drawing, so that nothing is cut before it
// is placed.
constexpr int kMargin = 40;

struct Bounds {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    int solidBottom = -1;                            // lowest row with a pixel at least half opaque
};

Bounds Measure(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Bounds b{w, h, -1, -1, -1};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned a = row[x] >> 24;
            if (a == 0) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            if (a >= 128) b.solidBottom = std::max(b.solidBottom, y);
        }
    }
    return b;
}

double StandingHeight(const Character& c) { return (2.0 * c.bodyY - 1) * c.fighter.design.height; }

// Draws the pose with the rig's ground point at (originX, originY); its
// attack trails keep `inset` texels inside the picture's edges.
cairo_surface_t* Draw(const Character& c, const Pose& pose, Layer layer, int w, int h, double originX,
                      double originY, double scale, double inset = 0) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Design& d = c.fighter.design;
    const Proportions p = ProportionsOf(d, StandingHeight(c));
    const Skeleton sk = Solve(p, pose);
    cairo_translate(cr, originX, originY);
    cairo_scale(cr, scale * pose.scale, scale * pose.scale);
    const double k = scale * pose.scale;
    const art::TrailRoom room{(inset - originX) / k, (inset - originY) / k, (w - 1 - inset - originX) / k,
                              (h - 1 - inset - originY) / k};
    DrawFigure(cr, d, p, sk, pose, layer, 0.8 + 0.05 * std::min(scale, 4.0), room);
    cairo_destroy(cr);
    return s;
}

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
                       double anchorY, bool mayShrink);

}  // namespace

const Pose& PoseOf(const Character& c, const std::string& name) {
    static const Pose standing;
    const auto& poses = c.fighter.poses;
    if (auto it = poses.find(name); it != poses.end()) return it->second;
    if (auto it = poses.find("0"); it != poses.end()) return it->second;
    return standing;
}

cairo_surface_t* RenderPlaced(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                              double anchorY) {
    return Place(c, pose, layer, w, h, anchorX, anchorY, true);
}

namespace {

cairo_surface_t* Place(const Character& c, const Pose& pose, Layer layer, int w, int h, double anchorX,
                       double anchorY, bool mayShrink) {
    const int m = kMargin;
    const double groundY = anchorY + c.bodyY;
    cairo_surface_t* whole = Draw(c, pose, Layer::All, w + 2 * m, h + 2 * m, m + anchorX, m + groundY, 1.0, m + 2);
    const Bounds b = Measure(whole);
    int dx = 0, dy = 0;
    if (b.right >= b.left) {
        if (pose.anchor == Anchor::Ground) {
            dy = (m + static_cast<int>(groundY) - 1) - b.solidBottom;
        } else if (pose.anchor == Anchor::Centre || pose.anchor == Anchor::Middle) {
            const bool middle = pose.anchor == Anchor::Middle;
            dx = static_cast<int>(std::lround(m + (middle ? w / 2.0 : anchorX) - (b.left + b.right + 1) / 2.0));
            dy = static_cast<int>(std::lround(m + (middle ? h / 2.0 : anchorY) - (b.top + b.bottom + 1) / 2.0));
        }
        // A drawing that would be cut by the border is drawn again a little
        // smaller (by a tenth at most), shrunk toward the fighter's feet.
        const double left = b.left + dx - m, right = b.right + dx - m, top = b.top + dy - m, bottom = b.bottom + dy - m;
        if (mayShrink && (left < 1 || right > w - 2 || top < 1 || bottom > h - 2)) {
            double fit = 1;
            auto limit = [&fit](double room, double reach) {
                if (reach > 0 && room < reach) fit = std::min(fit, room / reach);
            };
            limit(groundY - 1, groundY - top);
            limit(h - 2 - groundY, bottom - groundY);
            limit(anchorX - 1, anchorX - left);
            limit(w - 2 - anchorX, right - anchorX);
            Pose smaller = pose;
            smaller.scale *= std::max(0.9, fit * 0.97);
            cairo_surface_destroy(whole);
            return Place(c, smaller, layer, w, h, anchorX, anchorY, false);
        }
    }
    cairo_surface_t* drawn = whole;
    if (layer != Layer::All) {
        drawn = Draw(c, pose, layer, w + 2 * m, h + 2 * m, m + anchorX, m + groundY, 1.0, m + 2);
        cairo_surface_destroy(whole);
    }
    cairo_surface_t* out = Crop(drawn, w, h, dx - m, dy - m);
    cairo_surface_destroy(drawn);
    return out;
}

}  // namespace

cairo_surface_t* RenderFitted(const Character& c, const Pose& pose, int w, int h, double x, double y, double bw,
                              double bh) {
    const int tw = 192, th = 192;
    cairo_surface_t* probe = Draw(c, pose, Layer::All, tw, th, tw / 2.0, th * 0.75, 1.0);
    const Bounds b = Measure(probe);
    cairo_surface_destroy(probe);
    if (b.right < b.left) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const double scale = std::min(bw / (b.right - b.left + 1), bh / (b.bottom - b.top + 1));
    // Where the probe's ground point lands once its extent fills the box.
    const double originX = x + bw / 2 - ((b.left + b.right + 1) / 2.0 - tw / 2.0) * scale;
    const double originY = y + bh - (b.bottom + 1 - th * 0.75) * scale;
    cairo_surface_t* drawn = Draw(c, pose, Layer::All, w, h, originX, originY, scale);
    cairo_surface_t* out = Crop(drawn, w, h, 0, 0);
    cairo_surface_destroy(drawn);
    return out;
}

cairo_surface_t* RenderBust(const Character& c, const Pose& pose, int w, int h, double headX, double headY,
                            double headRadius) {
    const Design& d = c.fighter.design;
    const Proportions p = ProportionsOf(d, StandingHeight(c));
    const Skeleton sk = Solve(p, pose);
    const double scale = headRadius / p.headR;
    const double originX = headX - sk.head.x * scale * pose.scale;
    const double originY = headY - sk.head.y * scale * pose.scale;
    cairo_surface_t* drawn = Draw(c, pose, Layer::All, w, h, originX, originY, scale);
    cairo_surface_t* out = Crop(drawn, w, h, 0, 0);
    cairo_surface_destroy(drawn);
    return out;
}

}  // namespace fighter
