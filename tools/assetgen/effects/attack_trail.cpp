// Attack swooshes: each a mesh of patches along its arc, so that thickness,
// colour and alpha change smoothly from the faint tail to the hot head.
#include "tools/assetgen/effects/attack_trail.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art_paint.h"

namespace art {
namespace {

constexpr double kRad = M_PI / 180;
constexpr int kSegments = 28;

// Arcs centred on straight ahead or straight back are waves that spread
// both ways: thin at both ends. Any other arc is a swing toward `to`.
bool IsWave(const fighter::MotionArc& a) {
    const double mid = std::fmod((a.from + a.to) / 2 + 720, 180);
    return std::fabs(mid) < 1 || std::fabs(mid - 180) < 1;
}

// How thick the swoosh is and how much of it shows at t (0 tail .. 1 head).
double Thickness(double t, bool wave) {
    if (wave) return std::pow(std::sin(M_PI * t), 0.7);
    const double grow = std::pow(std::sin(M_PI / 2 * std::min(t / 0.74, 1.0)), 1.1);
    const double head = t > 0.74 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.74) / 0.26, 2))) : 1;
    return grow * head;
}
double Showing(double t, bool wave) { return wave ? 1 : SmoothStep(0, 0.55, t) * 0.85 + 0.15 * (t > 0.02); }

double Halo(const fighter::MotionArc& a) { return a.width * 0.5 + 2; }

TrailPoint At(const fighter::MotionArc& a, double degrees, double radius) {
    return {a.x + radius * std::cos(degrees * kRad), a.y + radius * std::sin(degrees * kRad)};
}

// The box the drawn trail covers, halo included.
TrailRoom Extent(const fighter::MotionArc& a) {
    TrailRoom box{1e18, 1e18, -1e18, -1e18};
    const double halo = Halo(a);
    for (int i = 0; i <= kSegments; ++i) {
        const double deg = a.from + (a.to - a.from) * i / kSegments;
        for (double r : {a.radius + halo, std::max(0.0, a.radius - a.width - halo)}) {
            const TrailPoint p = At(a, deg, r);
            box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
            box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
        }
    }
    return box;
}

bool Fits(const fighter::MotionArc& a, const TrailRoom& room) {
    const TrailRoom box = Extent(a);
    return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
}

// One band of patches across the swoosh, between the fractions `outer`
// and `inner` of its thickness, each edge in its own colour and alpha.
void AddBand(cairo_pattern_t* mesh, const fighter::MotionArc& a, bool wave, double outer, double inner,
             double outerExtra, double innerExtra, const Rgba& outerColour, const Rgba& innerColour) {
    auto point = [&](double t, double fraction, double extra) {
        const double thick = a.width * Thickness(t, wave);
        return At(a, a.from + (a.to - a.from) * t, a.radius - fraction * thick + extra);
    };
    for (int i = 0; i < kSegments; ++i) {
        const double t0 = static_cast<double>(i) / kSegments, t1 = static_cast<double>(i + 1) / kSegments;
        const TrailPoint p[4] = {point(t0, outer, outerExtra), point(t1, outer, outerExtra),
                                 point(t1, inner, innerExtra), point(t0, inner, innerExtra)};
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, p[0].x, p[0].y);
        for (int k = 1; k < 4; ++k) cairo_mesh_pattern_line_to(mesh, p[k].x, p[k].y);
        const double show[4] = {Showing(t0, wave), Showing(t1, wave), Showing(t1, wave), Showing(t0, wave)};
        for (int k = 0; k < 4; ++k) {
            const Rgba& c = k < 2 ? outerColour : innerColour;
            cairo_mesh_pattern_set_corner_color_rgba(mesh, k, c.r, c.g, c.b, c.a * show[k]);
        }
        cairo_mesh_pattern_end_patch(mesh);
    }
}

Rgba Saturated(const Rgba& c, double k) {
    const double grey = (c.r + c.g + c.b) / 3;
    return {Clamp01(grey + (c.r - grey) * k), Clamp01(grey + (c.g - grey) * k), Clamp01(grey + (c.b - grey) * k), c.a};
}

}  // namespace

TrailColours TrailColoursOf(const Rgba& main, const Rgba& glow) {
    // The character's glow colour made vivid, a touch of its main colour
    // in the body; a white-hot core.
    const Rgba vivid = Saturated(glow, 2.2);
    const Rgba deep = Mix(vivid, Saturated(main, 1.4), 0.2);
    return {{deep.r * 0.9, deep.g * 0.9, deep.b * 0.9, 0.95}, {vivid.r, vivid.g, vivid.b, 0.6}, Whiten(vivid, 0.8)};
}

fighter::MotionArc FitTrail(fighter::MotionArc a, const std::vector<TrailHold>& holds, const TrailRoom& room) {
    // A swing starts where the hand or what it holds is: its middle line
    // brought to the nearest hold. Waves spread from where they are.
    if (!holds.empty() && !IsWave(a)) {
        double best = 1e18;
        TrailPoint from{}, to{};
        for (int i = 0; i <= kSegments; ++i) {
            const TrailPoint p = At(a, a.from + (a.to - a.from) * i / kSegments, a.radius - a.width / 2);
            for (const TrailHold& h : holds) {
                const double d = std::hypot(p.x - h.hand.x, p.y - h.hand.y);
                if (d - h.reach >= best) continue;
                best = d - h.reach;
                const double k = d > 0 ? h.reach / d : 0;
                from = p, to = {h.hand.x + (p.x - h.hand.x) * k, h.hand.y + (p.y - h.hand.y) * k};
            }
        }
        if (best > 3) a.x += to.x - from.x, a.y += to.y - from.y;
    }
    if (Fits(a, room)) return a;
    const bool wave = IsWave(a);
    // A swing loses some of its tail first, keeping at least half its sweep.
    fighter::MotionArc trimmed = a;
    for (double keep = 0.95; !wave && keep >= 0.5; keep -= 0.05) {
        trimmed.from = a.to - (a.to - a.from) * keep;
        if (Fits(trimmed, room)) return trimmed;
    }
    // Then it is drawn smaller toward its head (a wave toward its centre),
    // and at last moved inside.
    const TrailPoint pivot = wave ? TrailPoint{a.x, a.y} : At(trimmed, trimmed.to, trimmed.radius - trimmed.width / 2);
    fighter::MotionArc smaller = trimmed;
    for (double k = 0.95; k >= 0.6; k -= 0.05) {
        smaller.x = pivot.x + (trimmed.x - pivot.x) * k;
        smaller.y = pivot.y + (trimmed.y - pivot.y) * k;
        smaller.radius = trimmed.radius * k;
        smaller.width = std::max(2.5, trimmed.width * std::sqrt(k));
        if (Fits(smaller, room)) return smaller;
    }
    const TrailRoom box = Extent(smaller);
    const double left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    if (left < room.left) smaller.x += room.left - left;
    else if (right > room.right) smaller.x -= right - room.right;
    if (top < room.top) smaller.y += room.top - top;
    else if (bottom > room.bottom) smaller.y -= bottom - room.bottom;
    return smaller;
}

void PaintAttackTrail(cairo_t* cr, const fighter::MotionArc& a, const TrailColours& c, double line) {
    if (a.radius <= 0 || a.width <= 0 || a.to == a.from) return;
    const bool wave = IsWave(a);
    const double halo = Halo(a);
    const Rgba none{c.glow.r, c.glow.g, c.glow.b, 0};
    const Rgba rim = Mix(c.deep, c.core, 0.4);
    const Rgba edge{c.deep.r * 0.7, c.deep.g * 0.7, c.deep.b * 0.75, 0.85};
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    // The halo outside and inside, then the body from its lit outer rim
    // through the hot core to the deep inner edge.
    AddBand(mesh, a, wave, 0, 0, halo, 0, none, c.glow);
    AddBand(mesh, a, wave, 1, 1, 0, -halo, c.glow, none);
    AddBand(mesh, a, wave, 0, 0.02, std::min(0.8, line * 0.6), 0, edge, rim);
    AddBand(mesh, a, wave, 0.02, 0.3, 0, 0, rim, {c.core.r, c.core.g, c.core.b, 1});
    AddBand(mesh, a, wave, 0.3, 1, 0, 0, {c.core.r, c.core.g, c.core.b, 1}, c.deep);
    cairo_save(cr);
    cairo_set_source(cr, mesh);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(mesh);
}

}  // namespace art
