// Character 07's magic pictures: the sparkles that circle it, the four
// kinds of fireball (and the chain's own, a fifth) with the glow each
// trails, and the sparks they burst into, one colour row per kind.
#include <cmath>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/chara_effects.h"

namespace art {
namespace {

// The mage's own light in five tones: violet, magenta, indigo and the pale
// gold of its eyes; the fifth is the chain's lilac.
const Rgba kKinds[5] = {{0.62, 0.26, 1, 1}, {1, 0.3, 0.78, 1}, {0.34, 0.42, 1, 1}, {1, 0.84, 0.48, 1}, {0.82, 0.58, 1, 1}};

// The direction a fireball's flames trail in the picture: it flies down
// and forward, so they stream up and back.
constexpr double kTrailX = -0.7071, kTrailY = -0.7071;

}  // namespace

void PaintSparkle(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const double x = c.w / 2.0, y = c.h / 2.0;
    SoftGlow(cr, x, y, 6.5, {0.78, 0.55, 1, 0.8});
    switch (c.cell % 4) {
        case 0: StarPath(cr, x, y, 6.5, 1.3, 4, -M_PI / 2); break;
        case 1:
            StarPath(cr, x, y, 6.5, 1.2, 4, -M_PI / 2);
            StarPath(cr, x, y, 4, 1.0, 4, -M_PI / 4);
            break;
        case 2: StarPath(cr, x, y, 5.5, 2.4, 4, 0); break;
        default: StarPath(cr, x, y, 6, 1.2, 4, -M_PI / 4); break;
    }
    SetSource(cr, {0.95, 0.9, 1, 1});
    cairo_fill(cr);
    SoftGlow(cr, x, y, 2.5, {1, 1, 1, 1});
}

// A ball of coloured fire, white at its heart, its flames streaming back.
void PaintFireball(const CellCanvas& c) {
    const Rgba kind = kKinds[c.cell % 5];
    const double cx = 18.5, cy = 18.5;
    PaintField(c.surface, [&](double x, double y) -> Rgba {
        const double dx = x - cx, dy = y - cy;
        const double s = dx * kTrailX + dy * kTrailY;        // along the trail
        const double t = -dx * kTrailY + dy * kTrailX;       // across it
        const double n = Noise2(x / 3.5, y / 3.5, 30 + static_cast<unsigned>(c.cell));
        double radius = 7.5;
        if (s > 0) radius = 7.5 * std::sqrt(Clamp01(1 - s / (15 + 3 * n)));
        if (radius < 0.6) return {0, 0, 0, 0};
        const double d = s > 0 ? std::fabs(t) / std::max(radius, 0.01) : std::sqrt(s * s + t * t) / 7.5;
        const double body = 1 - SmoothStep(0.6 + 0.25 * n, 1.05, d);
        if (body <= 0.004) return {0, 0, 0, 0};
        const double heat = Clamp01(1.3 - std::sqrt(dx * dx + dy * dy) / 6.5);
        const Rgba col = Mix(Mix(kind, {0.15, 0.05, 0.1, 1}, 0.35 * (1 - body)), {1, 1, 0.92, 1}, heat * heat);
        return {col.r, col.g, col.b, body};
    });
}

// The glow a fireball trails: the fireball sits at (88, 88), the light
// streams up and back from it like a comet's tail.
void PaintFireballGlow(const CellCanvas& c) {
    const Rgba kind = kKinds[std::min(4, c.cell / 2)];
    const double hx = 88, hy = 88;
    // The two frames of a kind flicker: the second's tail sways and
    // reaches further, its head burns smaller and hotter.
    const bool second = c.cell % 2 != 0;
    const double wobble = second ? 1 : 0;
    PaintField(c.surface, [&](double x, double y) -> Rgba {
        const double dx = x - hx, dy = y - hy;
        const double s = dx * kTrailX + dy * kTrailY, t = -dx * kTrailY + dy * kTrailX;
        const double headR = second ? 9.0 : 11.0;
        const double head = std::exp(-(dx * dx + dy * dy) / (2 * headR * headR)) * (second ? 1.1 : 1);
        const double width = (second ? 6.5 : 8) + std::max(0.0, s) * (second ? 0.36 : 0.3);
        const double sway = s > 0 ? wobble * 7 * std::sin(s / 11) : 0;
        const double fall = s > 0 ? std::exp(-s / (second ? 62 : 46)) : std::exp(-std::pow(s / 7, 2));
        const double tail = std::exp(-std::pow((t - sway) / width, 2)) * fall;
        const double edge = (1 - SmoothStep(0.85, 1.0, std::fabs(x - 64) / 64)) *
                            (1 - SmoothStep(0.85, 1.0, std::fabs(y - 64) / 64));
        const double level = Clamp01((0.6 * head + 0.55 * tail) * edge);
        const Rgba col = Whiten(kind, head * 0.45);
        return {col.r * level, col.g * level, col.b * level, 1};
    });
}

// Sparks: row by kind colour, eight shapes per row; cell 40 (the rare
// pick past the last row) is one more violet spark.
void PaintSpark(const CellCanvas& c) {
    cairo_t* cr = c.cr;
    const Rgba kind = kKinds[std::min(4, c.cell / 8)];
    const int shape = c.cell % 8;
    const double x = c.w / 2.0, y = c.h / 2.0;
    SoftGlow(cr, x, y, 13, {kind.r, kind.g, kind.b, 0.75});
    const double turn = shape * 0.39;
    switch (shape % 4) {
        case 0: StarPath(cr, x, y, 12, 2.2, 4, turn); break;
        case 1: StarPath(cr, x, y, 11, 3.5, 6, turn); break;
        case 2:
            StarPath(cr, x, y, 12, 2, 4, turn);
            StarPath(cr, x, y, 7, 1.6, 4, turn + M_PI / 4);
            break;
        default: StarPath(cr, x, y, 9, 4.5, 5, turn); break;
    }
    FillThenStroke(cr, Whiten(kind, 0.45), Whiten(kind, 0.1), 1);
    SoftGlow(cr, x, y, 5, {1, 1, 1, 1});
}

}  // namespace art
