// Pictures of the three stages: the map chips (32 x 32 tiles drawn twice
// their size with point filtering, black key) and the whole-stage backdrop
// bg.png (270 x 210 texels in a 512 x 256 picture, magenta key, smoothed).
// Chip pictures follow the stage files' chip table: 0 ground top, 1 ground
// fill, 2 to 4 platform left end, middle and right end, 5 the edge wall,
// 6 and up decorations. Stage 1 is a mountain valley, stage 2 a temple
// court at dusk, stage 3 a crystal cave.
#include "tools/assetgen/battle_art.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/assetgen/art_paint.h"

namespace art {

namespace {

constexpr int kTile = 32;

struct StageTheme {
    int number;
    int chipCount;
    Rgba fillLight, fillDark;   // ground body
    Rgba topLight, topDark;     // the walking surface (grass, tiles, rock crust)
    Rgba ledgeLight, ledgeDark; // platforms
    Rgba wallLight, wallDark;   // the edge walls
    Rgba accent;                // flowers, lanterns, crystals
    unsigned seed;
};

const StageTheme kThemes[3] = {
    {1, 13, {0.55, 0.4, 0.26, 1}, {0.3, 0.2, 0.12, 1}, {0.55, 0.85, 0.3, 1}, {0.2, 0.5, 0.15, 1},
     {0.75, 0.55, 0.32, 1}, {0.42, 0.27, 0.14, 1}, {0.6, 0.6, 0.58, 1}, {0.32, 0.32, 0.33, 1},
     {1.0, 0.85, 0.3, 1}, 101},
    {2, 12, {0.62, 0.55, 0.45, 1}, {0.38, 0.32, 0.27, 1}, {0.85, 0.75, 0.6, 1}, {0.55, 0.45, 0.36, 1},
     {0.8, 0.35, 0.22, 1}, {0.45, 0.15, 0.1, 1}, {0.78, 0.7, 0.58, 1}, {0.45, 0.4, 0.34, 1},
     {1.0, 0.6, 0.2, 1}, 202},
    {3, 10, {0.3, 0.28, 0.4, 1}, {0.13, 0.12, 0.2, 1}, {0.45, 0.55, 0.75, 1}, {0.2, 0.25, 0.4, 1},
     {0.55, 0.6, 0.7, 1}, {0.22, 0.25, 0.33, 1}, {0.38, 0.36, 0.5, 1}, {0.16, 0.15, 0.25, 1},
     {0.4, 0.95, 1.0, 1}, 303},
};

// No visible pixel may be exact black in a black-keyed picture.
Rgba Visible(Rgba c) {
    const double floor = 0.02;
    c.r = std::max(c.r, floor);
    c.g = std::max(c.g, floor);
    c.b = std::max(c.b, floor);
    return c;
}

using PixelFn = std::function<Rgba(int x, int y)>;

cairo_surface_t* PaintTile(const PixelFn& fn) {
    cairo_surface_t* s = NewCanvas(kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            Rgba c = fn(x, y);
            if (c.a > 0.02) PutPixel(s, x, y, Visible(c));
        }
    }
    return s;
}

// Earth or stone that tiles in both directions, with a few embedded
// pebbles (wrapped at the tile's edges so the tiles join).
Rgba GroundFillAt(const StageTheme& t, int x, int y) {
    double n = 0.6 * Noise2Wrap(x / 8.0, y / 8.0, 4, t.seed) +
               0.4 * Noise2Wrap(x / 4.0, y / 4.0, 8, t.seed + 1);
    Rgba c = Mix(t.fillDark, t.fillLight, n);
    static const double pebbles[4][4] = {{6, 7, 3.5, 2.5}, {22, 4, 2.5, 2}, {15, 20, 4, 2.8}, {28, 26, 3, 2.2}};
    for (const auto& p : pebbles) {
        double dx = std::remainder(x + 0.5 - p[0], kTile) / p[2];
        double dy = std::remainder(y + 0.5 - p[1], kTile) / p[3];
        double r = dx * dx + dy * dy;
        if (r <= 1) {
            Rgba stone = Mix(Mix(t.wallLight, t.fillLight, 0.4), t.wallDark, Clamp01(0.35 + 0.45 * dx + 0.5 * dy));
            c = r > 0.75 ? Mix(stone, t.fillDark, 0.5) : stone;
        }
    }
    if (t.number == 2) {
        // Stage 2's ground is laid in courses of dressed stone.
        bool joint = (y % 16 == 15) || ((x + (y / 16) * 16) % 32 == 31);
        if (joint) c = Mix(c, t.fillDark, 0.75);
    }
    if (t.number == 3 && Noise2Wrap(x / 3.0, y / 3.0, 11, t.seed + 9) > 0.86)
        c = Mix(c, t.accent, 0.45);  // glints of crystal in the rock
    c.a = 1;
    return c;
}

cairo_surface_t* GroundFill(const StageTheme& t) {
    return PaintTile([&](int x, int y) { return GroundFillAt(t, x, y); });
}

// The walking surface over the ground body: grass, paving or a rock crust,
// with a ragged lower edge that blends into the fill below.
cairo_surface_t* GroundTop(const StageTheme& t) {
    return PaintTile([&](int x, int y) {
        double edge = 8 + 4 * Noise2Wrap(x / 4.0, 0.5, 8, t.seed + 3);
        if (y < edge) {
            double k = y / edge;
            Rgba c = Mix(t.topLight, t.topDark, k);
            if (t.number == 1 && y < 3 && Noise2Wrap(x / 2.0, 1.5, 16, t.seed + 4) > 0.55)
                c = Mix(t.topLight, {1, 1, 0.8, 1}, 0.35);  // sunlit blade tips
            if (t.number == 2 && (x % 16 == 15)) c = Mix(c, t.topDark, 0.6);
            if (y == 0) c = Mix(c, {1, 1, 1, 1}, 0.3);
            c.a = 1;
            return c;
        }
        Rgba c = GroundFillAt(t, x, y);
        if (y < edge + 2) c = Mix(c, t.fillDark, 0.5);  // shadow under the surface
        return c;
    });
}

// A one-row platform: a ledge in the top 14 texels of the cell; part 0 the
// left end, 1 the middle, 2 the right end. The rest stays transparent.
cairo_surface_t* Platform(const StageTheme& t, int part) {
    return PaintTile([&, part](int x, int y) -> Rgba {
        const int thick = 12;
        int leftInset = part == 0 ? 2 : 0, rightInset = part == 2 ? 2 : 0;
        // The ends taper underneath.
        int bottom = thick;
        if (part == 0) bottom = std::min(thick, 6 + x);
        if (part == 2) bottom = std::min(thick, 6 + (kTile - 1 - x));
        if (x < leftInset || x >= kTile - rightInset || y > bottom) {
            // A small hanging support under the middle pieces.
            if (part == 1 && y > thick && y < thick + 8 && (x == 15 || x == 16))
                return Mix(t.ledgeDark, t.wallDark, 0.5);
            return {0, 0, 0, 0};
        }
        double n = Noise2Wrap(x / 6.0, y / 3.0, 16, t.seed + 5);
        Rgba c = Mix(t.ledgeLight, t.ledgeDark, SmoothStep(0, thick, y) * 0.8 + n * 0.2);
        if (y == 0) c = Mix(c, {1, 1, 1, 1}, 0.45);
        if (y == 1) c = Mix(c, {1, 1, 1, 1}, 0.2);
        if (y == bottom) c = Mix(c, {0.05, 0.05, 0.05, 1}, 0.5);
        if (t.number == 1 && x % 11 == 10) c = Mix(c, t.ledgeDark, 0.6);   // plank seams
        if (t.number == 2 && x % 16 == 0) c = Mix(c, t.ledgeDark, 0.5);    // slab joints
        if (t.number == 3 && (x + y) % 8 == 0) c = Mix(c, t.accent, 0.25); // beam rivets
        if ((part == 0 && x == leftInset) || (part == 2 && x == kTile - 1 - rightInset))
            c = Mix(c, t.ledgeDark, 0.5);
        c.a = 1;
        return c;
    });
}

// The edge wall at the stage's outer columns: stacked blocks, tiling upward.
cairo_surface_t* EdgeWall(const StageTheme& t) {
    return PaintTile([&](int x, int y) {
        int course = y / 8;
        int offset = (course % 2) * 8;
        bool joint = (y % 8 == 7) || ((x + offset) % 16 == 15);
        double n = Noise2Wrap(x / 5.0, y / 5.0, 6, t.seed + 6);
        Rgba c = Mix(t.wallDark, t.wallLight, 0.35 + 0.5 * n);
        if ((y % 8) == 0) c = Mix(c, {1, 1, 1, 1}, 0.15);
        if (joint) c = Mix(c, t.wallDark, 0.8);
        c.a = 1;
        return c;
    });
}

// --- Decorations ---------------------------------------------------------

double Dist(double x, double y, double cx, double cy) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

// A rounded lump (rock, bush, urn body) with light from the upper left.
Rgba Lump(double x, double y, double cx, double cy, double rx, double ry, const Rgba& light,
          const Rgba& dark) {
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    double r = dx * dx + dy * dy;
    if (r > 1) return {0, 0, 0, 0};
    double lit = Clamp01(0.6 - 0.5 * dx - 0.6 * dy);
    Rgba c = Mix(dark, light, lit);
    if (r > 0.8) c = Mix(c, dark, 0.6);
    c.a = 1;
    return c;
}

cairo_surface_t* Vine(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        double sway = 16 + 5 * std::sin(y * 0.35);
        if (std::fabs(x - sway) < 1.6) return Mix(t.topDark, {0.1, 0.25, 0.08, 1}, 0.4);
        // Leaves in pairs along the stem.
        for (int k = 2; k < kTile; k += 6) {
            double lx = 16 + 5 * std::sin(k * 0.35);
            if (Dist(x, y, lx - 3.5, k) < 2.6 || Dist(x, y, lx + 3.5, k + 3) < 2.6)
                return Mix(t.topLight, t.topDark, Clamp01((y - k + 2) / 5.0));
        }
        return {0, 0, 0, 0};
    });
}

// A column shaft that stacks seamlessly: dressed stone, fluted stone or
// rough rock by stage.
Rgba ShaftAt(const StageTheme& t, int x, int y) {
    const double half = 9;
    double dx = (x + 0.5 - 16) / half;
    if (std::fabs(dx) > 1) return {0, 0, 0, 0};
    Rgba c = Mix(t.wallDark, t.wallLight, Clamp01(0.75 - 0.7 * dx));
    if (t.number == 2 && x % 4 == 0) c = Mix(c, t.wallDark, 0.35);  // fluting
    if (t.number != 2 && Noise2Wrap(x / 2.0, y / 4.0, 8, t.seed + 8) > 0.68) c = Mix(c, t.wallDark, 0.45);
    if (t.number == 1 && y % 16 == 15) c = Mix(c, t.wallDark, 0.6);  // stone drums
    c.a = 1;
    return c;
}

cairo_surface_t* Pillar(const StageTheme& t) {
    return PaintTile([&](int x, int y) { return ShaftAt(t, x, y); });
}

// The top of a column: the shaft below, a wider capital (or, in the cave,
// a broken rock top with a crystal growing out of it).
cairo_surface_t* PillarTop(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        if (t.number == 3) {
            double top = 10 + 5 * Noise2(x / 3.0, 0.5, t.seed + 13);
            if (y >= top) return ShaftAt(t, x, y);
            double dx = std::fabs(x + 0.5 - 19);
            if (y >= 2 && dx < (y - 2) * 0.35) return Mix({0.9, 1, 1, 1}, t.accent, Clamp01(dx / 3));
            return {0, 0, 0, 0};
        }
        if (y >= 22) return ShaftAt(t, x, y);
        double dx = std::fabs(x + 0.5 - 16);
        bool slab = y >= 12 && y < 17 && dx < 14;
        bool neck = y >= 17 && y < 22 && dx < 11 - (y - 17) * 0.4;
        if (!slab && !neck) return {0, 0, 0, 0};
        Rgba c = Mix(t.wallLight, t.wallDark, Clamp01((x - 2) / 30.0 + (y - 12) / 30.0));
        if (y == 12) c = Mix(c, {1, 1, 1, 1}, 0.35);
        if (y == 16) c = Mix(c, t.wallDark, 0.6);
        c.a = 1;
        return c;
    });
}

// A window pane that tiles in both directions: a frame at the chip's edge,
// a cross of mullions and warm light behind the glass.
cairo_surface_t* WindowPane(const StageTheme& t) {
    return PaintTile([&](int x, int y) {
        bool frame = x < 2 || x > 29 || y < 2 || y > 29;
        bool mullion = x == 15 || x == 16 || y == 15 || y == 16;
        Rgba c;
        if (frame) c = Mix(t.wallLight, t.wallDark, (x < 2 || y < 2) ? 0.2 : 0.7);
        else if (mullion) c = Mix(t.wallDark, t.ledgeDark, 0.5);
        else c = Mix({1, 0.95, 0.7, 1}, t.accent, Clamp01(Dist(x, y, 16, 16) / 22.0));
        c.a = 1;
        return c;
    });
}

// Stones set in the ground, for the front layer below the floor line.
cairo_surface_t* Stones(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        Rgba light = Mix(t.wallLight, t.fillLight, 0.3);
        if (t.number == 3 && Noise2(x / 3.0, y / 3.0, t.seed + 11) > 0.55) light = t.accent;
        Rgba c = Lump(x, y, 12, 18, 9, 6, light, t.wallDark);
        if (c.a == 0) c = Lump(x, y, 24, 9, 5, 4, light, t.wallDark);
        return c;
    });
}

// Grass roots and tufts hanging under the ground's surface.
cairo_surface_t* GrassRoots(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        double length = 6 + 14 * Noise2(x / 2.0, 0.5, t.seed + 14);
        if (y < length && (x % 3 != 2 || y < 3)) {
            return Mix(t.topDark, t.fillDark, Clamp01(y / length));
        }
        return {0, 0, 0, 0};
    });
}

// A lamp standing on the floor: a post with a glowing head at the top.
cairo_surface_t* StandingLamp(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        double dx = std::fabs(x + 0.5 - 16);
        if (y >= 13 && dx < 1.6) return Mix(t.wallLight, t.wallDark, 0.5);   // the post
        if (y >= 28 && dx < 5) return t.wallDark;                            // the foot
        if (y >= 3 && y < 13 && dx < 5) {
            Rgba glow = Mix({1, 0.98, 0.8, 1}, t.accent, Clamp01(dx / 5 + std::fabs(y - 8) / 8.0));
            if (y == 3 || y == 12 || dx >= 4) return t.wallDark;             // the cage
            return glow;
        }
        if (y == 2 && dx < 3) return t.wallDark;
        return {0, 0, 0, 0};
    });
}

// A cave torch: a wooden stick with a flame.
cairo_surface_t* Torch(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        double dx = x + 0.5 - 16;
        if (y >= 14 && std::fabs(dx) < 1.8) return Mix({0.55, 0.35, 0.2, 1}, {0.3, 0.18, 0.1, 1}, y / 32.0);
        double flameY = (y - 4) / 10.0;
        double width = 5 * std::sin(Clamp01(flameY) * M_PI) * (0.8 + 0.2 * Noise2(y / 2.0, 0.5, t.seed));
        if (y >= 4 && y < 15 && std::fabs(dx) < width) {
            double core = std::fabs(dx) / (width + 0.01);
            return Mix({1, 1, 0.75, 1}, {1, 0.45, 0.1, 1}, Clamp01(core + (1 - flameY) * 0.3));
        }
        return {0, 0, 0, 0};
    });
}

// A cloth banner hanging from the platform above, with an emblem.
cairo_surface_t* Banner(const StageTheme& t) {
    return PaintTile([&](int x, int y) -> Rgba {
        if (y < 2 && x >= 6 && x < 26) return t.wallDark;  // the rod
        if (x < 8 || x >= 24) return {0, 0, 0, 0};
        int hem = 26 + (x % 4 < 2 ? 2 : 0);
        if (y > hem) return {0, 0, 0, 0};
        Rgba c = Mix(t.ledgeLight, t.ledgeDark, (x - 8) / 16.0 * 0.6);
        double d = Dist(x + 0.5, y, 16, 13);
        if (d < 4.5 && d > 2.5) c = t.accent;
        return c;
    });
}

cairo_surface_t* MakeChip(int stage, int index) {
    const StageTheme& t = kThemes[stage - 1];
    switch (index) {
        case 0: return GroundTop(t);
        case 1: return GroundFill(t);
        case 2: case 3: case 4: return Platform(t, index - 2);
        case 5: return EdgeWall(t);
        case 6: return Pillar(t);
        case 7: return PillarTop(t);
        default: break;
    }
    if (stage == 1) {
        switch (index) {
            case 8: return WindowPane(t);
            case 9: return Vine(t);
            case 10: return Stones(t);
            case 11: return GrassRoots(t);
            default: return StandingLamp(t);
        }
    }
    if (stage == 2) {
        switch (index) {
            case 8: return WindowPane(t);
            case 9: return Banner(t);
            case 10: return Stones(t);
            default: return StandingLamp(t);
        }
    }
    return index == 8 ? Stones(t) : Torch(t);
}

// --- Backdrops ----------------------------------------------------------

constexpr int kBgW = 270, kBgH = 210;

// Height (in texels from the top) of a ridge line at column x.
double Ridge(double x, double base, double amplitude, double scale, unsigned seed) {
    return base - amplitude * (0.65 * Noise2(x / scale, 0.5, seed) +
                               0.35 * Noise2(x / (scale * 0.4), 3.5, seed + 1));
}

cairo_surface_t* Backdrop(const std::function<Rgba(int, int)>& fn) {
    cairo_surface_t* s = NewCanvas(512, 256);
    for (int y = 0; y < kBgH; ++y) {
        for (int x = 0; x < kBgW; ++x) {
            Rgba c = fn(x, y);
            c.a = 1;
            // Keep clear of the exact key colour.
            if (c.r > 0.99 && c.g < 0.01 && c.b > 0.99) c.g = 0.02;
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

// A sunny mountain valley: sky, sun haze, two ranges of mountains, a green
// valley floor; the right side darkens toward the waterfall's cliff.
cairo_surface_t* MakeBg1() {
    return Backdrop([](int x, int y) {
        Rgba c = Mix({0.35, 0.6, 0.95, 1}, {0.8, 0.92, 1.0, 1}, y / 150.0);
        double sun = std::exp(-Dist(x, y, 70, 35) / 28.0);
        c = Mix(c, {1, 0.98, 0.85, 1}, Clamp01(sun));
        double cloud = Noise2(x / 30.0, y / 9.0, 5) * (1 - SmoothStep(40, 90, y));
        if (cloud > 0.58) c = Mix(c, {1, 1, 1, 1}, Clamp01((cloud - 0.58) * 4));
        if (y > Ridge(x, 120, 55, 60, 11)) c = Mix({0.55, 0.62, 0.8, 1}, {0.7, 0.75, 0.88, 1}, Noise2(x / 8.0, y / 8.0, 3) * 0.5);
        if (y > Ridge(x, 150, 35, 45, 21)) c = Mix({0.3, 0.45, 0.4, 1}, {0.4, 0.55, 0.45, 1}, Noise2(x / 6.0, y / 6.0, 4));
        if (y > Ridge(x, 175, 18, 30, 31)) c = Mix({0.25, 0.5, 0.2, 1}, {0.4, 0.65, 0.28, 1}, Noise2(x / 4.0, y / 4.0, 6));
        double mist = std::exp(-std::fabs(y - 150) / 10.0) * 0.35;
        c = Mix(c, {0.9, 0.95, 1, 1}, mist);
        if (x > 200) c = Mix(c, {0.2, 0.22, 0.25, 1}, SmoothStep(200, 270, x) * 0.45 * SmoothStep(60, 200, y));
        return c;
    });
}

// A temple court at dusk: an orange-to-violet sky, the low sun, and the
// silhouettes of roofs, towers and lanterns.
cairo_surface_t* MakeBg2() {
    return Backdrop([](int x, int y) {
        Rgba c = y < 100 ? Mix({0.3, 0.15, 0.4, 1}, {0.95, 0.45, 0.3, 1}, y / 100.0)
                         : Mix({0.95, 0.45, 0.3, 1}, {1.0, 0.75, 0.4, 1}, (y - 100) / 60.0);
        double sun = Dist(x, y, 135, 150);
        if (sun < 22) c = Mix({1, 0.95, 0.7, 1}, c, SmoothStep(16, 22, sun));
        c = Mix(c, {1, 0.8, 0.5, 1}, Clamp01(std::exp(-sun / 40.0) * 0.4));
        // Distant towers: stepped roofs.
        Rgba far{0.35, 0.18, 0.3, 1}, nearC{0.18, 0.08, 0.14, 1};
        auto building = [](int px, double centre, double width, double top) {
            return std::fabs(px - centre) < width && top;
        };
        const double towers[5][3] = {{30, 10, 70}, {85, 14, 95}, {190, 12, 80}, {240, 9, 100}, {140, 6, 118}};
        for (auto& tw : towers) {
            double centre = tw[0], width = tw[1], top = tw[2];
            for (int tier = 0; tier < 3; ++tier) {
                double ty = top + tier * 18;
                double w = width + tier * 4;
                double roof = w + 5 - (y - ty) * 0.5;
                if (y >= ty && y < ty + 6 && std::fabs(x - centre) < roof) c = far;
                if (y >= ty + 6 && y < ty + 18 && building(x, centre, w, true)) {
                    c = far;
                    if ((y - ty) > 9 && (y - ty) < 14 && static_cast<int>(x - centre + 40) % 6 < 2)
                        c = {1, 0.8, 0.35, 1};  // lit windows
                }
            }
            if (y >= top + 54 && std::fabs(x - centre) < width + 8) c = far;
        }
        // The near wall with its roofline.
        double wallTop = 168 + 3 * std::sin(x * 0.12);
        if (y > wallTop) c = Mix(nearC, far, Noise2(x / 5.0, y / 5.0, 9) * 0.3);
        if (y > wallTop - 2 && y <= wallTop) c = {0.5, 0.2, 0.15, 1};
        return c;
    });
}

// A crystal cave: deep violet darkness, hanging stalactites, glowing
// crystal veins and a faint light far away in the middle.
cairo_surface_t* MakeBg3() {
    return Backdrop([](int x, int y) {
        Rgba c = Mix({0.08, 0.06, 0.16, 1}, {0.15, 0.12, 0.28, 1}, Noise2(x / 25.0, y / 25.0, 2));
        double glow = std::exp(-Dist(x, y, 135, 120) / 45.0);
        c = Mix(c, {0.35, 0.45, 0.7, 1}, Clamp01(glow * 0.8));
        // Rock walls closing in at the sides and a ceiling of stalactites.
        double ceiling = 18 + 22 * std::pow(std::fabs(std::sin(x * 0.09 + Noise2(x / 10.0, 0, 4) * 2)), 3) +
                         8 * Noise2(x / 7.0, 1, 5);
        double leftWall = 25 + 15 * Noise2(0.5, y / 20.0, 6);
        double rightWall = kBgW - 25 - 15 * Noise2(1.5, y / 20.0, 7);
        bool rock = y < ceiling || x < leftWall || x > rightWall || y > 185 - 10 * Noise2(x / 12.0, 2, 8);
        if (rock) {
            c = Mix({0.1, 0.08, 0.18, 1}, {0.22, 0.2, 0.35, 1}, Noise2(x / 6.0, y / 6.0, 10));
            double vein = Noise2(x / 9.0, y / 9.0, 12);
            if (vein > 0.485 && vein < 0.5 && Noise2(x / 20.0, y / 20.0, 13) > 0.55)
                c = Mix(c, {0.4, 0.95, 1, 1}, 0.8);
        }
        // A few glowing crystals on the cave floor.
        double spark = Noise2(x / 4.0, y / 4.0, 14);
        if (y > 170 && spark > 0.85) c = Mix(c, {0.6, 1, 1, 1}, Clamp01((spark - 0.85) * 10));
        return c;
    });
}

}  // namespace

cairo_surface_t* MakeStageBackdrop(int stage) {
    switch (stage) {
        case 1: return MakeBg1();
        case 2: return MakeBg2();
        case 3: return MakeBg3();
        default: return nullptr;
    }
}

}  // namespace art

namespace tools {

void AddStageArtPictures(std::vector<PictureEntry>& out) {
    for (const art::StageTheme& theme : art::kThemes) {
        const int stage = theme.number;
        const std::string folder = std::string("graphic\\stage\\0") + std::to_string(stage) + "\\";
        out.push_back({Region(folder + "bg.png", 512, 256, kKeyMagenta, 270, 210, "backdrop"),
                       [stage] { return art::MakeStageBackdrop(stage); }});
        for (int k = 0; k < theme.chipCount; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "mapchip%03d.png", k);
            out.push_back({Whole(folder + name, 32, 32, kKeyBlack, std::to_string(k)),
                           [stage, k] { return art::MakeChip(stage, k); }});
        }
    }
}

}  // namespace tools
