// The rig: proportions, joint solving and the drawing order.
#include "tools/assetgen/fighter/figure_rig.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/effects/overlay_spark.h"
#include "tools/assetgen/fighter/figure_parts.h"

namespace fighter {
namespace {

constexpr double kRad = M_PI / 180.0;

// Positive degrees turn clockwise on screen because y grows downward: {1, 0} about the origin by
// 90 gives {0, 1}.
Vec Rotate(Vec v, Vec about, double degrees) {
    const double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    const Vec d = v - about;
    return about + Vec{d.x * c - d.y * s, d.x * s + d.y * c};
}

}  // namespace

// Down(90) is {1, 0} and Down(-90) is {-1, 0}, so a growing limb angle turns the opposite way to
// Rotate.
Vec Down(double degrees) { return {std::sin(degrees * kRad), std::cos(degrees * kRad)}; }

Proportions ProportionsOf(const Design& d, double standingHeight) {
    // Raw lengths in parts of the height, then scaled so they add up to it.
    const double head = 0.118 * d.headSize, neck = 0.028, torso = 0.27 * (1 + d.belly * 0.15);
    const double legs = 0.42 * d.legLength, footH = 0.035;
    const double k = standingHeight / (2 * head + neck + torso + legs + footH);
    Proportions p;
    p.height = standingHeight;
    p.headR = head * k;
    p.neck = neck * k;
    p.torso = torso * k;
    // The two shares must add up to 1, since Solve sets the pelvis height from thigh plus shin.
    p.thigh = legs * k * 0.52;
    p.shin = legs * k * 0.48;
    p.footH = footH * k;
    const double h = standingHeight;
    p.foot = 0.105 * h * (d.feet == "curled" ? 1.2 : 1.0);
    p.upperArm = 0.18 * h * d.armLength;
    p.foreArm = 0.165 * h * d.armLength;
    p.chestW = 0.135 * h * d.build * d.shoulders * (1 + d.belly * 0.4);
    p.waistW = 0.1 * h * d.build * (1 + d.belly * 0.7);
    p.thighR = 0.058 * h * d.build;
    p.shinR = 0.047 * h * d.build;
    // The square root softens the effect: shoulders of 1.44 widen the chest by 1.44 but the arms
    // by only 1.2.
    p.armR = 0.044 * h * d.build * std::sqrt(d.shoulders);
    p.foreR = 0.04 * h * d.build * std::sqrt(d.shoulders);
    p.handR = 0.052 * h * d.fistSize * std::sqrt(d.build);
    return p;
}

// Works outward from the pelvis, each joint placed from the one before, and applies the spin last
// to the finished figure. Nothing pins the feet to the ground: a bent knee lifts the ankle unless
// the pose's rootY lowers the pelvis to match.
Skeleton Solve(const Proportions& p, const Pose& pose) {
    Skeleton s;
    const double legLength = p.thigh + p.shin;
    s.pelvis = {pose.rootX, -(legLength + p.footH) + pose.rootY};
    s.torsoAngle = pose.lean;
    s.up = {std::sin(pose.lean * kRad), -std::cos(pose.lean * kRad)};
    s.forward = {std::cos(pose.lean * kRad), std::sin(pose.lean * kRad)};
    // Breathing stretches the torso, so the head, shoulders and arms move with it while the hips
    // and legs stay still.
    s.neck = s.pelvis + s.up * (p.torso + pose.breathe);
    s.headAngle = pose.lean + pose.head;
    const Vec headUp{std::sin(s.headAngle * kRad), -std::cos(s.headAngle * kRad)};
    s.head = s.neck + headUp * (p.neck + p.headR * 0.92);
    // The near shoulder a little forward, the far one back and higher: a
    // three-quarter view that shows both arms.
    const double shoulderDrop = p.headR * 0.35;
    s.shoulder[0] = s.neck - s.up * shoulderDrop + s.forward * (p.chestW * 0.12);
    s.shoulder[1] = s.neck - s.up * (shoulderDrop * 0.7) - s.forward * (p.chestW * 0.42);
    // Elbows and knees bend one way only.
    const double shoulderAngle[2] = {pose.shoulderN, pose.shoulderF};
    const double elbowAngle[2] = {std::max(0.0, pose.elbowN), std::max(0.0, pose.elbowF)};
    for (int i = 0; i < 2; ++i) {
        s.upperArmAngle[i] = shoulderAngle[i] + pose.lean;
        // Angles add up along the limb: shoulder 30, lean 10 and elbow 40 give an upper arm at 40
        // and a forearm at 80.
        s.foreArmAngle[i] = s.upperArmAngle[i] + elbowAngle[i];
        s.elbow[i] = s.shoulder[i] + Down(s.upperArmAngle[i]) * p.upperArm;
        s.hand[i] = s.elbow[i] + Down(s.foreArmAngle[i]) * p.foreArm;
    }
    const double hipAngle[2] = {pose.hipN, pose.hipF};
    // A knee of 15 becomes 0, a straight leg, while -50 passes through; the elbows are clamped the
    // opposite way.
    const double kneeAngle[2] = {std::min(0.0, pose.kneeN), std::min(0.0, pose.kneeF)};
    const double ankleAngle[2] = {pose.ankleN, pose.ankleF};
    s.hip[0] = s.pelvis + s.forward * (p.waistW * 0.3);
    s.hip[1] = s.pelvis - s.forward * (p.waistW * 0.3);
    for (int i = 0; i < 2; ++i) {
        // The lean is left out here, so tilting the torso shifts the hip points but keeps the
        // legs' directions as posed.
        s.thighAngle[i] = hipAngle[i];
        s.shinAngle[i] = hipAngle[i] + kneeAngle[i];
        // The 90 makes a foot level when shin and ankle are at 0. Hip 30 with knee -50 gives a
        // shin at -20 and a foot at 70, toe pointing down.
        s.footAngle[i] = s.shinAngle[i] + 90 + ankleAngle[i];
        s.knee[i] = s.hip[i] + Down(s.thighAngle[i]) * p.thigh;
        s.ankle[i] = s.knee[i] + Down(s.shinAngle[i]) * p.shin;
        s.toe[i] = s.ankle[i] + Down(s.footAngle[i]) * p.foot + Down(s.shinAngle[i]) * (p.footH * 0.6);
    }
    s.spin = pose.spin;
    if (pose.spin != 0) {
        // Taken as a copy before the pelvis and neck move, so that every joint turns about the
        // same point.
        const Vec centre = (s.pelvis + s.neck) * 0.5;
        for (Vec* v : {&s.pelvis, &s.neck, &s.head}) *v = Rotate(*v, centre, pose.spin);
        for (int i = 0; i < 2; ++i)
            for (Vec* v : {&s.shoulder[i], &s.elbow[i], &s.hand[i], &s.hip[i], &s.knee[i], &s.ankle[i], &s.toe[i]})
                *v = Rotate(*v, centre, pose.spin);
        s.torsoAngle += pose.spin;
        s.headAngle += pose.spin;
        for (int i = 0; i < 2; ++i) {
            for (double* a : {&s.upperArmAngle[i], &s.foreArmAngle[i], &s.thighAngle[i], &s.shinAngle[i],
                              &s.footAngle[i]})
                *a -= pose.spin;  // limb angles turn the other way round
        }
        // The axes are rebuilt from lean plus spin; otherwise parts offset along them would still
        // follow the unspun torso.
        s.up = {std::sin(s.torsoAngle * kRad), -std::cos(s.torsoAngle * kRad)};
        s.forward = {std::cos(s.torsoAngle * kRad), std::sin(s.torsoAngle * kRad)};
    }
    return s;
}

// Returns an offset, not a place: the caller adds it to a joint. At a spin of 90, {0, -10} becomes
// {10, 0}.
Vec Upright(const Skeleton& s, double x, double y) {
    const double c = std::cos(s.spin * kRad), sn = std::sin(s.spin * kRad);
    return {x * c - y * sn, x * sn + y * c};
}

void CapsulePath(cairo_t* cr, Vec a, double ra, Vec b, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // When one circle lies inside the other there are no outer tangents and the acos below would
    // leave its range, so the larger circle stands for the whole limb. This also covers two equal
    // circles at one point.
    if (len < std::fabs(ra - rb) + 1e-3) {
        const Vec c = ra > rb ? a : b;
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, std::max(ra, rb), 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    // alpha is how far from the axis the tangents touch: 90 degrees for equal radii, 60 for radii
    // 10 and 5 at a distance of 10.
    const double angle = std::atan2(dy, dx), alpha = std::acos((ra - rb) / len);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, rb, angle - alpha, angle + alpha);
    // cairo_arc first draws a line from the current point to its start, which makes one tangent
    // side; closing the path makes the other.
    cairo_arc(cr, a.x, a.y, ra, angle + alpha, angle - alpha + 2 * M_PI);
    cairo_close_path(cr);
}

// Fewer than three points add nothing to the path.
void SmoothClosedPath(cairo_t* cr, const std::vector<Vec>& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Indices wrap round to close the curve; adding n before subtracting 1 keeps the unsigned
        // index from underflowing at i = 0.
        const Vec p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // The handles on both sides of a point lie along the line between its neighbours, so the
        // curve passes through it without a kink. For p0 {0, 0}, p1 {6, 0} and p2 {12, 6}, c1 is
        // {8, 1}.
        const Vec c1 = p1 + (p2 - p0) * (1.0 / 6.0), c2 = p2 - (p3 - p1) * (1.0 / 6.0);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Units have y down, so {0, -1} is the top of an upright head. The angle already includes lean and
// spin.
std::vector<Vec> OnHead(const Skeleton& s, double r, const std::vector<Vec>& units) {
    std::vector<Vec> out;
    const double c = std::cos(s.headAngle * kRad), sn = std::sin(s.headAngle * kRad);
    for (Vec u : units) out.push_back(s.head + Vec{(u.x * c - u.y * sn) * r, (u.x * sn + u.y * c) * r});
    return out;
}

void Painter::Glow(Vec c, double rx, double ry, const art::Rgba& colour, double strength) const {
    rx = std::min({rx, c.x - room.left, room.right - c.x});
    ry = std::min({ry, c.y - room.top, room.bottom - c.y});
    // A centre outside the room, or a room with left beyond right, makes a radius negative, and no
    // glow is drawn.
    if (rx < 1 || ry < 1) return;
    art::PaintGlow(cr, c.x, c.y, rx, ry, colour, strength);
}

void DrawGlow(const Painter& pt, Layer layer) {
    const Vec c = (pt.s.pelvis + pt.s.neck) * 0.5;
    const double r = pt.p.height * 0.62;
    // A glow drawn on its own is a spark (a note from the lute) with a solid
    // heart; around a body it fades out inside the room.
    if (layer == Layer::Effect) {
        // Here the pose's glow only switches the spark on; around a body it is the strength.
        if (pt.pose.glow > 0)
            art::PaintOverlaySpark(pt.cr, c.x, c.y, r, pt.d.glowColour,
                                   pt.d.propKind == "lute" ? art::SparkShape::Note : art::SparkShape::Star);
        return;
    }
    pt.Glow(c, r * 0.8, r, pt.d.glowColour, pt.pose.glow);
}

void DrawArcs(const Painter& pt, Layer layer) {
    // An empty room (a probe that places the figure) leaves the swings as posed.
    const art::TrailRoom room = pt.room.left <= pt.room.right
                                    ? art::TrailRoom{pt.room.left, pt.room.top, pt.room.right, pt.room.bottom}
                                    : art::TrailRoom{};
    // Swings start at a fist or along what the near hand holds; an effect
    // drawn on its own, away from any body, stays where its arcs put it.
    std::vector<art::TrailHold> holds;
    if (layer != Layer::Effect || pt.pose.anchor != Anchor::Free) {
        const bool holding = pt.pose.prop != 0 && pt.d.propKind != "none" && pt.d.propKind != "bomb";
        for (int side = 0; side < 2; ++side) {
            // Only the near hand, side 0, gets the long reach: 55 at a height of 100.
            const double reach = side == 0 && holding ? pt.p.height * 0.55 : pt.p.handR * 1.2;
            holds.push_back({{pt.s.hand[side].x, pt.s.hand[side].y}, reach});
        }
    }
    const art::TrailColours colours = art::TrailColoursOf(pt.d.main, pt.d.glowColour);
    for (const MotionArc& a : pt.pose.arcs) art::PaintAttackTrail(pt.cr, art::FitTrail(a, holds, room), colours, pt.line);
}

void DrawFigure(cairo_t* cr, const Design& d, const Proportions& p, const Skeleton& s, const Pose& pose,
                Layer layer, double lineWidth, const Box& room) {
    // The painter keeps references to the arguments, so it must not outlive this call.
    const Painter pt{cr, d, p, s, pose, lineWidth, room};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (layer == Layer::Effect) {
        DrawGlow(pt, layer);
        DrawArcs(pt, layer);
        cairo_restore(cr);
        return;
    }
    // A layer that is neither Front nor Back paints both halves; drawing Back and then Front gives
    // the same order of parts.
    const bool back = layer != Layer::Front, front = layer != Layer::Back;
    if (back) {
        // Glow and trails come first so that the body covers them.
        DrawGlow(pt, layer);
        DrawArcs(pt, layer);
        DrawBackCloth(pt);
        DrawArm(pt, 1);
        DrawBackShell(pt);
        DrawLeg(pt, 1);
        DrawPelvis(pt);
        DrawLeg(pt, 0);
        DrawSkirt(pt);
        DrawTorso(pt);
        DrawChains(pt);
        DrawNeckwear(pt);
        DrawHead(pt);
    }
    if (front) {
        DrawArm(pt, 0);
        DrawProp(pt);
    }
    cairo_restore(cr);
}

}  // namespace fighter
