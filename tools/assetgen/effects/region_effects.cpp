// The overlay regions' own effects, drawn like the sprites: a dark outline
// of the figures' weight around flat bright shapes with a white-hot heart,
// in a soft glow of the character's light.
#include "tools/assetgen/effects/region_effects.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/attack_trail.h"
#include "tools/assetgen/effects/overlay_spark.h"

namespace art {
namespace {

constexpr double kRad = M_PI / 180;
constexpr double kLine = 0.9;  // the figures' outline weight, texels

struct Palette {
    Rgba deep, glow, core, rim;
    Rgba light;  // the glow colour as the character's own light
};

Palette PaletteOf(const fighter::Design& d) {
    const TrailColours t = TrailColoursOf(d.main, d.glowColour);
    // The body between the vivid light and the character's main colour,
    // so that it reads over a pale sky as well as a dark cave.
    const Rgba deep = Mix({t.deep.r, t.deep.g, t.deep.b, 1}, {d.main.r, d.main.g, d.main.b, 1}, 0.35);
    const Rgba rim = Mix(deep, {0.12, 0.04, 0.1, 1}, 0.66);
    return {deep, t.glow, {t.core.r, t.core.g, t.core.b, 1}, rim, d.glowColour};
}

struct Point {
    double x, y;
};

Point At(double cx, double cy, double degrees, double radius) {
    return {cx + radius * std::cos(degrees * kRad), cy + radius * std::sin(degrees * kRad)};
}

// The room inside the picture's one-texel border, kept by every shape.
struct Room {
    double left, top, right, bottom;

    double Reach(Point p) const { return std::min({p.x - left, right - p.x, p.y - top, bottom - p.y}); }
};

// A band along an arc, full in the middle and tapering to points at both
// ends: a wave of sound or of shock.
void BandPath(cairo_t* cr, Point c, double radius, double from, double to, double width) {
    constexpr int kSteps = 24;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double half = width / 2 * std::pow(std::sin(M_PI * t), 0.6);
        const Point p = At(c.x, c.y, from + (to - from) * t, radius + half);
        i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps;
        const double half = width / 2 * std::pow(std::sin(M_PI * t), 0.6);
        const Point p = At(c.x, c.y, from + (to - from) * t, radius - half);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// A glowing band: halo, outlined body, hot core.
void PaintBand(cairo_t* cr, Point c, double radius, double from, double to, double width, const Palette& p) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, radius, std::min(from, to) * kRad, std::max(from, to) * kRad);
    SetSource(cr, {p.glow.r, p.glow.g, p.glow.b, 0.28});
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    BandPath(cr, c, radius, from, to, width);
    FillThenStroke(cr, p.deep, p.rim, kLine);
    const double span = to - from;
    BandPath(cr, c, radius + width * 0.1, from + span * 0.15, to - span * 0.15, width * 0.3);
    SetSource(cr, p.core);
    cairo_fill(cr);
}

// A burst of `points` jagged spikes with a white heart.
void PaintBurst(cairo_t* cr, Point c, double radius, int points, double turn, const Palette& p) {
    PaintGlow(cr, c.x, c.y, radius * 1.15, radius * 1.15, p.light, 0.7);
    StarPath(cr, c.x, c.y, radius, radius * 0.5, points, turn);
    FillThenStroke(cr, p.deep, p.rim, kLine);
    StarPath(cr, c.x, c.y, radius * 0.7, radius * 0.36, points, turn + M_PI / points);
    SetSource(cr, Mix(p.deep, p.core, 0.6));
    cairo_fill(cr);
    cairo_arc(cr, c.x, c.y, radius * 0.26, 0, 2 * M_PI);
    SetSource(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

// A wedge of light from `from` to `to`, `width` across at its base.
void PaintRay(cairo_t* cr, Point from, Point to, double width, const Palette& p) {
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    if (len < 1) return;
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, from.x + nx, from.y + ny);
    cairo_line_to(cr, to.x, to.y);
    cairo_line_to(cr, from.x - nx, from.y - ny);
    cairo_close_path(cr);
    FillThenStroke(cr, p.deep, p.rim, kLine);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, from.x + dx * 0.8, from.y + dy * 0.8);
    SetSource(cr, p.core);
    cairo_set_line_width(cr, std::max(0.8, width * 0.3));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Strokes the current path as a line of light: an optional dark rim, the
// body `width` wide, a hot core down its middle.
void StrokeLit(cairo_t* cr, const Palette& p, double width, bool rim) {
    if (rim) {
        SetSource(cr, p.rim);
        cairo_set_line_width(cr, width + 1.6);
        cairo_stroke_preserve(cr);
    }
    SetSource(cr, p.deep);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    SetSource(cr, p.core);
    cairo_set_line_width(cr, std::max(0.7, width * 0.45));
    cairo_stroke(cr);
}

void SoundWaves(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room) {
    for (const fighter::MotionArc& a : arcs) {
        const double width = std::max(5.0, a.width * 1.6);
        // Drawn no further out than the room allows, ends and halo included.
        double radius = a.radius;
        for (; radius > 4; radius -= 1) {
            bool fits = true;
            for (double deg : {a.from, (a.from + a.to) / 2, a.to})
                fits = fits && room.Reach(At(a.x, a.y, deg, radius)) >= width / 2 + 2;
            if (fits) break;
        }
        PaintBand(cr, {a.x, a.y}, radius, a.from, a.to, width, p);
        // A wave alone on its side gets a smaller echo inside it.
        const double mid = (a.from + a.to) / 2;
        const bool alone = std::none_of(arcs.begin(), arcs.end(), [&](const fighter::MotionArc& b) {
            return &b != &a && std::fabs((b.from + b.to) / 2 - mid) < 10;
        });
        if (alone && radius > 16) {
            const double span = (a.to - a.from) * 0.36;
            PaintBand(cr, {a.x, a.y}, radius * 0.7, mid - span, mid + span, width * 0.7, p);
        }
    }
    // A note over the outermost wave of each side.
    auto outward = [](const fighter::MotionArc& a) {
        const double mid = (a.from + a.to) / 2 * kRad;
        return a.x * std::cos(mid) + a.y * std::sin(mid) + a.radius;
    };
    for (const fighter::MotionArc& a : arcs) {
        const double mid = (a.from + a.to) / 2;
        const bool outermost = std::none_of(arcs.begin(), arcs.end(), [&](const fighter::MotionArc& b) {
            return std::fabs((b.from + b.to) / 2 - mid) < 10 && outward(b) > outward(a);
        });
        if (!outermost) continue;
        const Point n = At(a.x, a.y, mid - 50 * (std::cos(mid * kRad) >= 0 ? 1 : -1), a.radius * 0.6);
        const double r = std::min(6.5, room.Reach(n) - 1.5);
        if (r >= 3) PaintOverlaySpark(cr, n.x, n.y, r, p.light, SparkShape::Note);
    }
}

void Impact(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room,
            bool strong) {
    const fighter::MotionArc& a = arcs.front();
    const Point c{a.x, a.y};
    const double reach = room.Reach(c) - 1;
    const double radius = std::min(a.radius + a.width * (strong ? 0.6 : 0.3), reach / (strong ? 1.2 : 1.1));
    if (strong) {
        cairo_arc(cr, c.x, c.y, radius * 1.08, 0, 2 * M_PI);
        SetSource(cr, {p.glow.r, p.glow.g, p.glow.b, 0.5});
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetSource(cr, p.core);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Streaks thrown out between the spikes.
    const int points = strong ? 10 : 8;
    for (int k = 0; k < points; k += 2) {
        const double deg = 360.0 * k / points + 360.0 / points / 2 + 8;
        PaintRay(cr, At(c.x, c.y, deg, radius * 0.5), At(c.x, c.y, deg, radius * (strong ? 1.12 : 1.05)), 2.6, p);
    }
    PaintBurst(cr, c, radius * 0.82, points, 0.2, p);
}

void UpwardImpact(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room) {
    const fighter::MotionArc& a = arcs.front();
    const Point c{a.x, a.y};
    const double top = std::min(a.radius + a.width * 0.5, c.y - room.top - 1);
    const Point burst{c.x, c.y - top * 0.7};
    // Rays shooting up from under the blow, fanned over the middle of the
    // sweep, the middle ones the longest.
    const int rays = arcs.size() > 1 ? 7 : 5;
    const double spread = std::min(42.0, std::fabs(a.to - a.from) / 2);
    for (int k = 0; k < rays; ++k) {
        const double t = static_cast<double>(k) / (rays - 1);
        const double deg = -90 - spread + 2 * spread * t;
        const double len = top * (0.75 + 0.3 * std::sin(M_PI * t));
        Point end = At(c.x, c.y + top * 0.15, deg, len);
        end.x = std::clamp(end.x, room.left + 1, room.right - 1);
        end.y = std::max(end.y, room.top + 1);
        // Bold at the head, fading to a point below.
        PaintRay(cr, end, At(c.x, c.y + top * 0.15, deg, len * 0.3), arcs.size() > 1 ? 3.6 : 3.0, p);
    }
    PaintBurst(cr, burst, std::min(top * 0.36, room.Reach(burst) - 1), 8, 0, p);
}

void Rumble(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room,
            double groundY) {
    const fighter::MotionArc& a = arcs.back();
    const double ground = std::min(groundY - 2, room.bottom - 3);
    const double spread = std::min(a.radius + a.width, (room.right - room.left) / 2 - 3.5);
    const double cx = std::clamp(a.x, room.left + spread, room.right - spread);
    // Shock rings flattened along the ground, one for each arc.
    for (const fighter::MotionArc& ring : arcs) {
        const double rx = std::min(ring.radius, spread), ry = rx * 0.32;
        cairo_save(cr);
        cairo_translate(cr, cx, ground);
        cairo_scale(cr, 1, ry / rx);
        PaintBand(cr, {0, 0}, rx, 190, 350, std::max(4.0, ring.width * 1.3) * rx / ry * 0.5, p);
        cairo_restore(cr);
    }
    // Dust thrown up along the outer ring, pebbles above it.
    const Rgba dust{0.74, 0.62, 0.46, 1}, dustDark{0.36, 0.26, 0.17, 1};
    const double big = a.radius > 28 ? 1.2 : 1.0;
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            const double r = (5.2 - k * 1.3) * big;
            const double x = cx + side * (spread - 5.2 * big - 1 - k * 6.5 * big), y = ground - r * 0.55 - k * 1.5;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            FillThenStroke(cr, Mix(dust, {1, 1, 1, 1}, 0.12 * k), dustDark, kLine);
            cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.4, 0, 2 * M_PI);
            SetSource(cr, Mix(dust, {1, 1, 1, 1}, 0.45));
            cairo_fill(cr);
        }
    }
    const double lift = std::min(a.radius * 0.7 * big, ground - room.top - 5);
    for (int k = 0; k < 4; ++k) {
        const double x = cx + (k - 1.5) * spread * 0.38, y = ground - lift * (0.45 + 0.3 * (k % 2));
        PaintRock(cr, x, y, 2.8, 2.3, 5, 71 + k, k * 0.7, dust, dustDark, kLine);
    }
}

void Crack(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room) {
    const fighter::MotionArc& a = arcs.front();
    const Point c{a.x, a.y};
    const double top = room.top + 1, bottom = room.bottom - 1;
    const double reachX = std::min(c.x - room.left, room.right - c.x) - 2;
    PaintGlow(cr, c.x, c.y, std::min(reachX, 14.0), (bottom - top) / 2, p.light, 0.65);
    // One jagged fissure of light from top to bottom, two short forks off it.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double kinks[7] = {0, 4, -3, 2, -4, 3, -1};
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
        const double y = top + 1 + (bottom - top - 2) * k / 6.0;
        k == 0 ? cairo_move_to(cr, c.x + kinks[k], y) : cairo_line_to(cr, c.x + kinks[k], y);
    }
    StrokeLit(cr, p, 2.4, true);
    const double forkY[2] = {top + (bottom - top) * 0.33, top + (bottom - top) * 0.66};
    const double forkX[2] = {-1, 1};
    for (int f = 0; f < 2; ++f) {
        const double x0 = c.x + (f ? -3.0 : 2.0), y0 = forkY[f];
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + forkX[f] * reachX * 0.35, y0 - 3);
        cairo_line_to(cr, x0 + forkX[f] * reachX * 0.6, y0 + 1);
        StrokeLit(cr, p, 1.5, true);
    }
    PaintBurst(cr, c, std::min(5.0, (bottom - top) * 0.2), 6, 0.3, p);
}

void ShoulderCharge(cairo_t* cr, const std::vector<fighter::MotionArc>& arcs, const Palette& p, const Room& room) {
    const fighter::MotionArc& a = arcs.front();
    const double mid = (a.from + a.to) / 2;
    const Point front = At(a.x, a.y, mid, a.radius - a.width);
    const double tipX = std::min(front.x + a.width, room.right - 2);
    const double half = std::min({a.radius * 0.7, front.y - room.top - 2, room.bottom - front.y - 2});
    const double depth = std::min(a.width * 1.6, tipX - room.left - 4);
    // A dome of air pressed ahead of the shoulder: pale inside, its front
    // a bright outlined rim with a second ring inside it.
    PaintGlow(cr, tipX - depth * 0.5, front.y, depth * 1.2, half * 1.05, p.light, 0.55);
    auto dome = [&](double x, double d, double hh) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x - d, front.y);
        cairo_scale(cr, d, hh);
        cairo_arc(cr, 0, 0, 1, -M_PI / 2, M_PI / 2);
        cairo_restore(cr);
    };
    dome(tipX, depth, half);
    cairo_close_path(cr);
    SetSource(cr, {p.glow.r, p.glow.g, p.glow.b, 0.45});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    dome(tipX, depth, half);
    StrokeLit(cr, p, 2.6, true);
    dome(tipX - depth * 0.45, depth * 0.55, half * 0.6);
    StrokeLit(cr, p, 1.6, false);
    // Speed lines streaming back along the body, behind it.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    const double lineBack = std::max(room.left + 2, tipX - depth - a.radius * 2.0);
    for (int k = -1; k <= 1; ++k) {
        const double y = front.y + k * half * 0.75;
        const double x0 = tipX - depth * (0.9 + 0.25 * std::abs(k));
        PaintRay(cr, {x0, y}, {lineBack + 4 * std::abs(k), y}, 2.6, p);
    }
    cairo_restore(cr);
}

}  // namespace

RegionEffect RegionEffectOf(const std::string& pose) {
    if (pose == "beat" || pose == "play" || pose == "play2") return RegionEffect::SoundWaves;
    if (pose == "lightfx") return RegionEffect::Impact;
    if (pose == "strongfx") return RegionEffect::StrongImpact;
    if (pose == "uplightfx" || pose == "upstrongfx") return RegionEffect::UpwardImpact;
    if (pose == "rumble" || pose == "rumble2") return RegionEffect::Rumble;
    if (pose == "crack") return RegionEffect::Crack;
    if (pose == "charge" || pose == "charge2") return RegionEffect::ShoulderCharge;
    return RegionEffect::None;
}

void PaintRegionEffect(cairo_surface_t* picture, RegionEffect effect, const fighter::Design& design,
                       const std::vector<fighter::MotionArc>& arcs, double originX, double originY) {
    if (effect == RegionEffect::None || arcs.empty()) return;
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const Room room{2, 2, w - 2, h - 2};
    std::vector<fighter::MotionArc> placed = arcs;
    for (fighter::MotionArc& a : placed) a.x += originX, a.y += originY;
    const Palette p = PaletteOf(design);
    cairo_surface_flush(picture);
    cairo_t* cr = cairo_create(picture);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (effect) {
    case RegionEffect::SoundWaves: SoundWaves(cr, placed, p, room); break;
    case RegionEffect::Impact: Impact(cr, placed, p, room, false); break;
    case RegionEffect::StrongImpact: Impact(cr, placed, p, room, true); break;
    case RegionEffect::UpwardImpact: UpwardImpact(cr, placed, p, room); break;
    case RegionEffect::Rumble: Rumble(cr, placed, p, room, originY); break;
    case RegionEffect::Crack: Crack(cr, placed, p, room); break;
    case RegionEffect::ShoulderCharge: ShoulderCharge(cr, placed, p, room); break;
    case RegionEffect::None: break;
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(picture);
}

}  // namespace art
