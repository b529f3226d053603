// Where draws change the frame (see gl_coverage.h).
#include "host/sdl/gl_coverage.h"

#include <algorithm>
#include <cmath>

#include "host/d3dx_math.h"
#include "host/graphics.h"
#include "host/sdl/gl_opacity.h"

namespace host {

namespace {

// How far a pixel's texel coordinate may lie from where it is computed here:
// the rasteriser interpolates in single precision and filters with
// coordinates in fixed point.
constexpr double TEXEL_SLACK = 1.0 / 32;
// And how far a pixel's centre may lie from a primitive's edge as computed
// here and fall on the other side of it: the rasteriser snaps corners to
// 1/256 of a pixel.
constexpr double PIXEL_SLACK = 1.0 / 64;

// At most this many painted-over rectangles are kept while walking a batch.
constexpr std::size_t COVER_LIMIT = 32;

struct Corner {
    double x, y, u, v, w;  // screen pixels (centres on whole numbers), texels, clip w
};

// Texel coordinate along one axis as a function of the pixel coordinate
// along the same axis: the draw maps texels onto the screen without
// turning them.
struct AxisMap {
    double at0, perPixel;  // texel coordinate at pixel 0, texels per pixel
    double At(double pixel) const { return at0 + perPixel * pixel; }
};

bool AlphaTestRejectsAll(std::uint32_t function, std::uint32_t ref, std::uint32_t alpha) {
    return function != 0 && !AlphaTestPassesAll(function, ref, alpha, alpha);
}

// The texels a filter may read for pixels first..last on one axis, within
// the picture (false when it would wrap round): a filter of reach 0.5
// (linear) or 0 (nearest) reads those within it of the coordinate.
bool TexelSpan(const AxisMap& map, int first, int last, double reach, int side, int* t0, int* t1) {
    const double a = map.At(first), b = map.At(last);
    const double lo = std::min(a, b) - reach - TEXEL_SLACK, hi = std::max(a, b) + reach + TEXEL_SLACK;
    if (!(lo >= 0) || !(hi < side)) return false;
    *t0 = static_cast<int>(std::floor(lo));
    *t1 = static_cast<int>(std::floor(hi)) + 1;
    return true;
}

// The texels a filter may read for the pixels of a rectangle, within the
// picture (false when it would wrap round).
bool TexelRect(const GlCoverageStates& states, const AxisMap& u, const AxisMap& v, const GlRect& pixels,
               double reach, GlRect* texels) {
    return TexelSpan(u, pixels.x0, pixels.x1 - 1, reach, states.textureWidth, &texels->x0, &texels->x1) &&
           TexelSpan(v, pixels.y0, pixels.y1 - 1, reach, states.textureHeight, &texels->y0, &texels->y1);
}

// The pixels on one axis whose texel coordinate lies within lo..hi: all
// that may (grow) or only those that surely do.
void PixelSpan(const AxisMap& map, double lo, double hi, bool grow, int* p0, int* p1) {
    // Far outside the screen is as good as infinitely far.
    const double far = 1e7;
    double a = std::clamp((lo - map.at0) / map.perPixel, -far, far);
    double b = std::clamp((hi - map.at0) / map.perPixel, -far, far);
    if (a > b) std::swap(a, b);
    if (grow) {
        *p0 = static_cast<int>(std::floor(a)) - 1;
        *p1 = static_cast<int>(std::ceil(b)) + 2;
    } else {
        *p0 = static_cast<int>(std::ceil(a));
        *p1 = static_cast<int>(std::floor(b)) + 1;
    }
}

// The alphas of the texels a draw reads for the pixels of box.
enum class TexelAlphas { UNKNOWN, OPAQUE, OPAQUE_OR_CLEAR };

TexelAlphas AlphasRead(const GlCoverageStates& states, const AxisMap& u, const AxisMap& v, const GlRect& box,
                       double reach) {
    GlRect texels;
    if (!TexelRect(states, u, v, box, reach, &texels)) return TexelAlphas::UNKNOWN;
    const GlRect opaque = states.opacity->OpaquePart(texels);
    if (opaque == texels) return TexelAlphas::OPAQUE;
    // Beyond the opaque rectangle every texel is clear.
    if (opaque.Contains(states.opacity->UnclearPart(texels))) return TexelAlphas::OPAQUE_OR_CLEAR;
    return TexelAlphas::UNKNOWN;
}

// One affine map from pixels to texels that every corner obeys, with u
// depending on x alone and v on y alone; false otherwise.
bool AlignedMap(const std::vector<Corner>& corners, AxisMap* u, AxisMap* v) {
    if (corners.size() < 3) return false;
    const Corner &a = corners[0], &b = corners[1], &c = corners[2];
    const double ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
    const double area = ex * fy - ey * fx;
    if (!(std::fabs(area) > 1e-6)) return false;
    const double dudx = ((b.u - a.u) * fy - (c.u - a.u) * ey) / area, dudy = ((c.u - a.u) * ex - (b.u - a.u) * fx) / area;
    const double dvdx = ((b.v - a.v) * fy - (c.v - a.v) * ey) / area, dvdy = ((c.v - a.v) * ex - (b.v - a.v) * fx) / area;
    if (std::fabs(dudy) > 1e-7 || std::fabs(dvdx) > 1e-7 || !(std::fabs(dudx) > 1e-7) || !(std::fabs(dvdy) > 1e-7))
        return false;
    for (const Corner& p : corners) {
        if (p.w != a.w) return false;  // perspective: not affine on the screen
        const double pu = a.u + dudx * (p.x - a.x), pv = a.v + dvdy * (p.y - a.y);
        if (!(std::fabs(pu - p.u) <= 1e-3) || !(std::fabs(pv - p.v) <= 1e-3)) return false;
    }
    *u = {a.u - dudx * a.x, dudx};
    *v = {a.v - dvdy * a.y, dvdy};
    return true;
}

// The corners make one rectangle of the screen's axes that the primitives
// fill: a strip or fan of four whose diagonals join opposite corners.
bool FillsRectangle(const std::vector<Corner>& corners, D3DPRIMITIVETYPE type) {
    if (corners.size() != 4) return false;
    int diagonal[2][2];
    if (type == D3DPT_TRIANGLESTRIP) {
        diagonal[0][0] = 0, diagonal[0][1] = 3, diagonal[1][0] = 1, diagonal[1][1] = 2;
    } else if (type == D3DPT_TRIANGLEFAN) {
        diagonal[0][0] = 0, diagonal[0][1] = 2, diagonal[1][0] = 1, diagonal[1][1] = 3;
    } else {
        return false;
    }
    double xs[2] = {corners[0].x, NAN}, ys[2] = {corners[0].y, NAN};
    for (const Corner& p : corners) {
        if (p.x != xs[0]) {
            if (!std::isnan(xs[1]) && p.x != xs[1]) return false;
            xs[1] = p.x;
        }
        if (p.y != ys[0]) {
            if (!std::isnan(ys[1]) && p.y != ys[1]) return false;
            ys[1] = p.y;
        }
    }
    if (std::isnan(xs[1]) || std::isnan(ys[1])) return false;
    for (auto& d : diagonal)
        if (corners[d[0]].x == corners[d[1]].x || corners[d[0]].y == corners[d[1]].y) return false;
    return true;
}

// Cuts from part what cover paints over, where what is left stays a rectangle.
GlRect Cut(GlRect part, const GlRect& cover) {
    if (cover.Contains(part)) return {};
    if (cover.x0 <= part.x0 && cover.x1 >= part.x1) {
        if (cover.y0 <= part.y0 && cover.y1 > part.y0) part.y0 = cover.y1;
        if (cover.y1 >= part.y1 && cover.y0 < part.y1) part.y1 = cover.y0;
    }
    if (cover.y0 <= part.y0 && cover.y1 >= part.y1) {
        if (cover.x0 <= part.x0 && cover.x1 > part.x0) part.x0 = cover.x1;
        if (cover.x1 >= part.x1 && cover.x0 < part.x1) part.x1 = cover.x0;
    }
    return part;
}

// Adds a painted-over rectangle, joined with one it extends into a larger
// rectangle (a row of tiles becomes one).
void AddCover(std::vector<GlRect>* covers, GlRect rect) {
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = covers->begin(); it != covers->end(); ++it) {
            const GlRect& c = *it;
            const bool sameColumns = c.x0 == rect.x0 && c.x1 == rect.x1 && c.y0 <= rect.y1 && rect.y0 <= c.y1;
            const bool sameRows = c.y0 == rect.y0 && c.y1 == rect.y1 && c.x0 <= rect.x1 && rect.x0 <= c.x1;
            if (c.Contains(rect)) return;
            if (sameColumns || sameRows || rect.Contains(c)) {
                rect = {std::min(c.x0, rect.x0), std::min(c.y0, rect.y0), std::max(c.x1, rect.x1),
                        std::max(c.y1, rect.y1)};
                covers->erase(it);
                joined = true;
                break;
            }
        }
    }
    covers->push_back(rect);
    if (covers->size() > COVER_LIMIT) {
        auto smallest = std::min_element(covers->begin(), covers->end(),
                                         [](const GlRect& a, const GlRect& b) { return a.Area() < b.Area(); });
        covers->erase(smallest);
    }
}

}  // namespace

bool AlphaTestPassesAll(std::uint32_t function, std::uint32_t ref, std::uint32_t lo, std::uint32_t hi) {
    switch (function) {
    case D3DCMP_LESS: return hi < ref;
    case D3DCMP_EQUAL: return lo == ref && hi == ref;
    case D3DCMP_LESSEQUAL: return hi <= ref;
    case D3DCMP_GREATER: return lo > ref;
    case D3DCMP_NOTEQUAL: return ref < lo || ref > hi;
    case D3DCMP_GREATEREQUAL: return lo >= ref;
    case D3DCMP_ALWAYS: return true;
    default: return false;
    }
}

GlCoverage DrawCoverage(const GlCoverageStates& states, const D3DMATRIX& world, const D3DMATRIX& view,
                        const D3DMATRIX& projection, const unsigned char* vertices, int stride,
                        D3DPRIMITIVETYPE type, int count) {
    GlCoverage coverage;
    if (count < 3 || type == D3DPT_POINTLIST || type == D3DPT_LINELIST || type == D3DPT_LINESTRIP) return coverage;
    D3DMATRIX worldView, m;
    D3DXMatrixMultiply(&worldView, &world, &view);
    D3DXMatrixMultiply(&m, &worldView, &projection);
    std::vector<Corner> corners;
    corners.reserve(static_cast<std::size_t>(count));
    std::uint32_t alphaLo = 255;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < count; ++i) {
        const GameVertex vertex = GameVertexAt(vertices, stride, i);
        double c[4];
        for (int j = 0; j < 4; ++j)
            c[j] = vertex.x * m.m[0][j] + vertex.y * m.m[1][j] + vertex.z * m.m[2][j] + m.m[3][j];
        const Corner corner{(c[0] / c[3] + 1) * 0.5 * states.width, (1 - c[1] / c[3]) * 0.5 * states.height,
                            vertex.u * double(states.textureWidth), vertex.v * double(states.textureHeight), c[3]};
        // Behind the eye a clipped primitive reaches past its corners.
        if (!(c[3] > 0) || !std::isfinite(corner.x) || !std::isfinite(corner.y)) return coverage;
        alphaLo = std::min(alphaLo, vertex.diffuse >> 24);
        x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y), y1 = std::max(y1, corner.y);
        corners.push_back(corner);
    }
    const double limit = 1e6;
    if (x0 < -limit || y0 < -limit || x1 > limit || y1 > limit) return coverage;
    const GlRect screen{0, 0, states.width, states.height};
    // Pixel centres lie on whole coordinates: these are all it may hit.
    coverage.box = GlRect{static_cast<int>(std::ceil(x0 - PIXEL_SLACK)), static_cast<int>(std::ceil(y0 - PIXEL_SLACK)),
                          static_cast<int>(std::floor(x1 + PIXEL_SLACK)) + 1,
                          static_cast<int>(std::floor(y1 + PIXEL_SLACK)) + 1}
                       .Intersect(screen);
    coverage.reach = coverage.box;
    if (coverage.reach.IsEmpty()) return coverage;
    AxisMap u{}, v{};
    const double reach = states.linear ? 0.5 : 0.0;
    const double inside = reach + TEXEL_SLACK;
    const bool textured = states.opacity != nullptr;
    const bool mapped = textured && states.baseLevelOnly && AlignedMap(corners, &u, &v);

    // Blending and the alpha test matter only where the draw may touch: every
    // pixel of the box, those its edges run through too, whatever the fill
    // rule does with them.
    if ((!states.blend || states.blendOver) && alphaLo == 255 &&
        (!states.alphaFunc || AlphaTestPassesAll(states.alphaFunc, states.alphaRef, 255, 255))) {
        TexelAlphas alphas = TexelAlphas::OPAQUE;
        if (textured) alphas = mapped ? AlphasRead(states, u, v, coverage.box, reach) : TexelAlphas::UNKNOWN;
        coverage.opaqueWhereTouched = alphas == TexelAlphas::OPAQUE;
        // A nearest filter reads one texel for a pixel, so takes its alpha
        // as it is; a linear one mixes opaque and clear texels.
        coverage.opaqueWherePassing =
            coverage.opaqueWhereTouched ||
            (alphas == TexelAlphas::OPAQUE_OR_CLEAR && !states.linear &&
             AlphaTestRejectsAll(states.alphaFunc, states.alphaRef, 0));
    }

    // Texels of alpha zero blended by alpha, or failing the alpha test,
    // leave the frame as it was.
    const bool clearKeeps = states.blendOver || AlphaTestRejectsAll(states.alphaFunc, states.alphaRef, 0);
    if (mapped && clearKeeps) {
        GlRect texels;
        if (TexelRect(states, u, v, coverage.reach, reach, &texels)) {
            const GlRect unclear = states.opacity->UnclearPart(texels);
            if (unclear.IsEmpty()) {
                coverage.reach = {};
                return coverage;
            }
            GlRect pixels;
            PixelSpan(u, unclear.x0 - inside, unclear.x1 + inside, true, &pixels.x0, &pixels.x1);
            PixelSpan(v, unclear.y0 - inside, unclear.y1 + inside, true, &pixels.y0, &pixels.y1);
            coverage.reach = coverage.reach.Intersect(pixels);
        }
    }

    // Painting over: the draw's colour must not depend on the frame's.
    if (!FillsRectangle(corners, type)) return coverage;
    if (states.blend && !states.blendOver) return coverage;
    const bool needsFullAlpha = states.blend || states.alphaFunc != 0;
    if (needsFullAlpha && (alphaLo != 255 || (states.alphaFunc && !AlphaTestPassesAll(states.alphaFunc, states.alphaRef, 255, 255))))
        return coverage;
    // The pixels whose centres lie inside the rectangle.
    GlRect inner{static_cast<int>(std::ceil(x0 + PIXEL_SLACK)), static_cast<int>(std::ceil(y0 + PIXEL_SLACK)),
                 static_cast<int>(std::floor(x1 - PIXEL_SLACK)) + 1, static_cast<int>(std::floor(y1 - PIXEL_SLACK)) + 1};
    inner = inner.Intersect(screen);
    if (inner.IsEmpty()) return coverage;
    if (needsFullAlpha && textured) {
        GlRect texels;
        if (!mapped || !TexelRect(states, u, v, inner, reach, &texels)) return coverage;
        const GlRect opaque = states.opacity->OpaquePart(texels);
        if (opaque.IsEmpty()) return coverage;
        GlRect pixels;
        PixelSpan(u, opaque.x0 + inside, opaque.x1 - inside, false, &pixels.x0, &pixels.x1);
        PixelSpan(v, opaque.y0 + inside, opaque.y1 - inside, false, &pixels.y0, &pixels.y1);
        inner = inner.Intersect(pixels);
    }
    if (!inner.IsEmpty()) coverage.cover = inner;
    return coverage;
}

std::vector<GlVisiblePart> VisibleParts(const std::vector<GlCoverage>& coverage, const std::vector<bool>& free,
                                        const GlRect& screen, long minSaved) {
    std::vector<GlVisiblePart> parts(coverage.size());
    std::vector<GlRect> covers;
    for (std::size_t i = coverage.size(); i-- > 0;) {
        if (!free[i]) continue;
        GlRect part = coverage[i].reach.Intersect(screen);
        for (bool cut = true; cut && !part.IsEmpty();) {
            cut = false;
            for (const GlRect& c : covers) {
                const GlRect next = Cut(part, c);
                if (!(next == part)) {
                    part = next;
                    cut = true;
                }
            }
        }
        GlVisiblePart& visible = parts[i];
        if (part.IsEmpty()) {
            visible.skip = true;
        } else if (coverage[i].box.Intersect(screen).Area() - part.Area() >= minSaved) {
            visible.scissor = true;
            visible.rect = part;
        }
        if (!coverage[i].cover.IsEmpty()) AddCover(&covers, coverage[i].cover.Intersect(screen));
    }
    return parts;
}

}  // namespace host
