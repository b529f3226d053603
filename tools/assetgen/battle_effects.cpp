// Pictures of the hit effects, dust and rings: light streaks and glow bands
// for additive drawing (light on black), soft white puffs and the aura disc
// with real alpha for alpha blending. All are white where the tint shows.
// The second streak, the second band and the point of light are in the
// pack though the battle draws none of them yet.
#include "tools/assetgen/battle_art.h"

#include <cmath>

#include "tools/assetgen/art_paint.h"

namespace art {

namespace {

// The light streak of a hit spark: u 0 at the centre end, 1 at the tip,
// v across. A spindle that is widest a third of the way out, with a hot
// white core and a soft halo, fading to black (additive adds nothing there).
cairo_surface_t* MakeCrash() {
    const int w = 128, h = 32;
    cairo_surface_t* s = NewCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double t = (x + 0.5) / w;
            double halfWidth = 15.0 * std::pow(std::sin(M_PI * std::pow(t, 0.62)), 0.8);
            double d = std::fabs(y + 0.5 - h / 2.0);
            double core = halfWidth > 0.01 ? std::exp(-std::pow(d / (halfWidth * 0.35), 2)) : 0;
            double halo = halfWidth > 0.01 ? std::exp(-std::pow(d / halfWidth, 2) * 2.2) : 0;
            double along = SmoothStep(0.0, 0.12, t) * (1 - SmoothStep(0.82, 1.0, t) * 0.85);
            double v = Clamp01((0.85 * core + 0.45 * halo) * along);
            PutPixel(s, x, y, {v, v, v, 1});
        }
    }
    return s;
}

// A soft round puff: alpha falls off toward the rim and is broken up by
// noise so the puffs do not look like discs; lit slightly from above.
cairo_surface_t* MakePuff(int size, int lumps, unsigned seed) {
    cairo_surface_t* s = NewCanvas(size, size);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5 - c) / c, dy = (y + 0.5 - c) / c;
            double r = std::sqrt(dx * dx + dy * dy);
            double n = Noise2(x * lumps / static_cast<double>(size), y * lumps / static_cast<double>(size), seed);
            double edge = 0.78 + 0.22 * n;
            double a = (1 - SmoothStep(edge * 0.35, edge, r)) * (0.75 + 0.25 * n);
            double shade = 0.82 + 0.18 * Clamp01(0.5 - dy * 0.6 - dx * 0.2);
            if (a < 0.03) a = 0;
            PutPixel(s, x, y, {shade, shade, shade, a});
        }
    }
    return s;
}

cairo_surface_t* MakeSmoke1() { return MakePuff(16, 3, 11); }
cairo_surface_t* MakeSmoke2() { return MakePuff(32, 4, 23); }

// The ring band: v 0 is the outer rim (top row), v 1 the inner rim (bottom
// row), the same on every column so u = cos t may run anywhere. Bright just
// inside the outer rim, a softer glow trailing inward, black at both rims.
cairo_surface_t* MakeWave() {
    const int w = 64, h = 32;
    cairo_surface_t* s = NewCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        double v = (y + 0.5) / h;
        double bright = std::exp(-std::pow((v - 0.32) / 0.11, 2));
        double glow = std::exp(-std::pow((v - 0.5) / 0.28, 2)) * 0.45;
        double rims = SmoothStep(0.0, 0.1, v) * (1 - SmoothStep(0.88, 1.0, v));
        double level = Clamp01((bright + glow) * rims);
        for (int x = 0; x < w; ++x) PutPixel(s, x, y, {level, level, level, 1});
    }
    return s;
}

// The aura disc, mapped as a circle inscribed in the square: a faint body,
// a bright soft ring near the rim and nothing outside the circle.
cairo_surface_t* MakeWave3() {
    const int size = 128;
    cairo_surface_t* s = NewCanvas(size, size);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5 - c) / c, dy = (y + 0.5 - c) / c;
            double r = std::sqrt(dx * dx + dy * dy);
            double ring = std::exp(-std::pow((r - 0.84) / 0.09, 2));
            double body = 0.28 * (1 - SmoothStep(0.2, 0.9, r)) + 0.12;
            double a = Clamp01(ring + body) * (1 - SmoothStep(0.93, 1.0, r));
            if (a < 0.035) a = 0;
            PutPixel(s, x, y, {1, 1, 1, a});
        }
    }
    return s;
}

// The second streak: a thinner, longer needle of light whose core splits
// into two strands toward the tip, for a sharper hit.
cairo_surface_t* MakeCrash2() {
    const int w = 128, h = 32;
    cairo_surface_t* s = NewCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double t = (x + 0.5) / w;
            const double halfWidth = 9.0 * std::pow(std::sin(M_PI * std::pow(t, 0.5)), 1.2);
            const double d = std::fabs(y + 0.5 - h / 2.0);
            const double split = 2.6 * SmoothStep(0.35, 0.9, t);
            double level = 0;
            if (halfWidth > 0.01) {
                const double strands = std::exp(-std::pow((d - split) / (halfWidth * 0.22 + 0.5), 2));
                const double halo = std::exp(-std::pow(d / halfWidth, 2) * 2.5);
                const double along = SmoothStep(0.0, 0.08, t) * (1 - SmoothStep(0.8, 0.98, t));
                level = Clamp01((0.95 * strands + 0.4 * halo) * along);
            }
            PutPixel(s, x, y, {level, level, level, 1});
        }
    }
    return s;
}

// The second ring band (v 0 the outer rim, v 1 the inner): two bright
// rims with a faint glow between them, black at both edges.
cairo_surface_t* MakeWave2() {
    const int w = 64, h = 32;
    cairo_surface_t* s = NewCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        const double v = (y + 0.5) / h;
        const double rims = std::exp(-std::pow((v - 0.25) / 0.07, 2)) + 0.7 * std::exp(-std::pow((v - 0.68) / 0.08, 2));
        const double glow = 0.3 * std::exp(-std::pow((v - 0.46) / 0.2, 2));
        const double ends = SmoothStep(0.0, 0.1, v) * (1 - SmoothStep(0.88, 1.0, v));
        const double level = Clamp01((rims + glow) * ends);
        for (int x = 0; x < w; ++x) PutPixel(s, x, y, {level, level, level, 1});
    }
    return s;
}

// A point of light: a round white-hot core, a soft halo and four short
// rays, falling to black well inside the picture.
cairo_surface_t* MakePoint() {
    const int size = 32;
    cairo_surface_t* s = NewCanvas(size, size);
    const double c = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double core = 1 - SmoothStep(2.0, 4.0, r);
            const double halo = 0.55 * std::exp(-std::pow(r / 6.5, 2));
            const double rays = 0.6 * (std::exp(-std::pow(dx / 1.1, 2)) + std::exp(-std::pow(dy / 1.1, 2))) *
                                std::exp(-std::pow(r / 10.0, 2));
            const double fade = 1 - SmoothStep(12.0, 15.0, r);
            const double level = Clamp01((core + halo + rays) * fade);
            PutPixel(s, x, y, {level, level, level, 1});
        }
    }
    return s;
}

}  // namespace

}  // namespace art

namespace tools {

void AddBattleEffectPictures(std::vector<PictureEntry>& out) {
    out.push_back({Whole("graphic\\crash.png", 128, 32, kKeyBlack, "streak"), art::MakeCrash});
    out.push_back({Cells("graphic\\smoke1.png", 16, 16, kKeyBlack, 16, 16, 1, "dust"), art::MakeSmoke1});
    out.push_back({Cells("graphic\\smoke2.png", 32, 32, kKeyBlack, 32, 32, 1, "smoke"), art::MakeSmoke2});
    out.push_back({Whole("graphic\\wave.png", 64, 32, kKeyBlack, "ring band"), art::MakeWave});
    out.push_back({Whole("graphic\\wave3.png", 128, 128, kKeyBlack, "aura"), art::MakeWave3});
    out.push_back({Whole("graphic\\crash2.png", 128, 32, kKeyBlack, "streak 2"), art::MakeCrash2});
    out.push_back({Whole("graphic\\wave2.png", 64, 32, kKeyBlack, "ring band 2"), art::MakeWave2});
    out.push_back({Whole("graphic\\point.png", 32, 32, kKeyBlack, "point"), art::MakePoint});
}

}  // namespace tools
