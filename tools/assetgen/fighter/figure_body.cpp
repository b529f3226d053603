// Body parts on the rig: limbs, hands, feet, pelvis, torso and the clothes
// that follow them (skirts, coat tails, cape, shell, chains).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/fighter/figure_parts.h"

namespace fighter {
namespace {

const art::Rgba kWood{0.5, 0.33, 0.2};
const art::Rgba kStone{0.56, 0.53, 0.5};

// Exact, case-sensitive match, so a style name that no branch tests for falls through to whatever
// default the calling function has.
bool Is(const std::string& a, const char* b) { return a == b; }
// Extras combine with '+', e.g. "cape+chains".
bool Has(const std::string& list, const char* item) { return ("+" + list + "+").find(std::string("+") + item + "+") != std::string::npos; }

// The point a fraction of the way down a leg, hip 0 to ankle 1.
Vec AlongLeg(const Skeleton& s, const Proportions& p, int side, double f) {
    // The knee sits at fraction k of the leg's whole length. With thigh 12 and shin 8, k is 0.6,
    // so f = 0.8 gives (0.8 - 0.6) / 0.4 = 0.5, halfway down the shin. The two lengths must not
    // add up to zero, and f above 1 runs on past the ankle.
    const double k = p.thigh / (p.thigh + p.shin);
    if (f <= k) return s.hip[side] + (s.knee[side] - s.hip[side]) * (f / k);
    return s.knee[side] + (s.ankle[side] - s.knee[side]) * ((f - k) / (1 - k));
}

// Whether a is further forward than b in the figure's upright frame.
bool Ahead(const Skeleton& s, Vec a, Vec b) {
    // The sign of the dot product with the forward axis decides, so the answer holds when the
    // figure is tilted. Points exactly level give false, and callers then treat the second leg as
    // the leading one.
    const Vec f = Upright(s, 1, 0);
    return (a.x - b.x) * f.x + (a.y - b.y) * f.y > 0;
}

// Expects no path to be pending on the context, since the stroke would take that in too. Save and
// restore keep the colour and width from leaking into later drawing, and the stroke itself clears
// the path.
void Line(cairo_t* cr, Vec a, Vec b, double width, const art::Rgba& c) {
    cairo_save(cr);
    art::SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// Draws one hand from the design's fist style and the pose's hand shape. DrawArm calls it for the
// far side and DrawProp for the near side, so the near hand can be layered with what it holds.
void DrawHand(const Painter& pt, int side) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const bool far = side == 1;
    const Vec dir = Down(s.foreArmAngle[side]);
    const double r = pt.p.handR;
    // The palm's centre lies 0.45 hand radii beyond the wrist along the forearm. DrawProp uses the
    // same 0.45 to find its grip, so change both together or props drift out of the hand.
    const Vec c = s.hand[side] + dir * (r * 0.45);
    cairo_t* cr = pt.cr;
    if (Is(d.fists, "rock")) {
        // A craggy boulder of a fist.
        std::vector<Vec> pts;
        // One radius factor for each 45 degree step. With r = 10 the first corner lies 10.5 out
        // and the second 8.61, which makes the outline uneven.
        const double jag[8] = {1.0, 0.82, 1.05, 0.88, 1.0, 0.8, 1.08, 0.9};
        // The first corner points along the forearm, so the boulder turns with the arm.
        const double turn = std::atan2(dir.y, dir.x);
        for (int i = 0; i < 8; ++i) {
            const double a = turn + i * M_PI / 4;
            pts.push_back(c + Vec{std::cos(a), std::sin(a)} * (r * 1.05 * jag[i]));
        }
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, d.gloves, far);
        // This stroke and the next share the point (0.1r, 0.15r), which joins them into one bent
        // crack. Their offsets are in drawing axes and do not turn with the forearm.
        Line(cr, c + Vec{-0.4 * r, -0.2 * r}, c + Vec{0.1 * r, 0.15 * r}, pt.line * 0.8,
             art::TonesOf(d.gloves).line);
        Line(cr, c + Vec{0.1 * r, 0.15 * r}, c + Vec{0.2 * r, 0.6 * r}, pt.line * 0.8,
             art::TonesOf(d.gloves).line);
        // Rock fists and gauntlets return before the pose's hand shape is read, so an "open" pose
        // leaves them closed.
        return;
    }
    if (Is(d.fists, "gauntlet")) {
        // The capsule starts 0.9 radii back from the wrist, so the cuff overlaps the end of the
        // forearm and leaves no gap at the joint.
        pt.Part([&](cairo_t* x) { CapsulePath(x, s.hand[side] - dir * (r * 0.9), r * 0.78, c, r * 1.02); },
                d.metal, far);
        // {-dir.y, dir.x} is the forearm direction turned a quarter, so the band runs straight
        // across the cuff at any arm angle.
        Line(cr, s.hand[side] - dir * (r * 0.35) + Vec{-dir.y, dir.x} * (r * 0.75),
             s.hand[side] - dir * (r * 0.35) - Vec{-dir.y, dir.x} * (r * 0.75), pt.line * 1.2, d.accent);
        return;
    }
    const art::Rgba colour = Is(d.fists, "bare") ? d.skin : d.gloves;
    // An open hand is a capsule reaching 1.5 radii out from the wrist; any other value gives a
    // fist, a capsule whose two ends coincide and so form a disc.
    if (Is(pt.pose.hands, "open")) {
        pt.Part([&](cairo_t* x) { CapsulePath(x, s.hand[side], r * 0.75, s.hand[side] + dir * (r * 1.5), r * 0.62); },
                colour, far);
    } else {
        pt.Part([&](cairo_t* x) { CapsulePath(x, c, r, c, r); }, colour, far);
    }
}

// Paints from the shoulder outwards: upper arm, forearm, then the pauldron over the joint. The far
// arm also paints its hand, the near arm does not.
void DrawArm(const Painter& pt, int side) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    const bool far = side == 1;
    // The near sleeve a shade lighter than the coat, so an arm across the
    // body still reads against it.
    const art::Rgba sleeve = side == 0 ? art::Mix(d.main, {1, 1, 1, 1}, 0.14) : d.main;
    // Two tests cover three lengths: "none" leaves both parts skin, "long" covers both, and any
    // other value covers the upper arm only.
    const art::Rgba upper = Is(d.sleeves, "none") ? d.skin : sleeve;
    const art::Rgba lower = Is(d.sleeves, "long") ? sleeve : d.skin;
    // The elbow end has radius 1.05 foreR here and in both forearm versions below, so the two
    // capsules meet without a step.
    pt.Part([&](cairo_t* x) { CapsulePath(x, s.shoulder[side], p.armR * 1.1, s.elbow[side], p.foreR * 1.05); }, upper,
            far);
    if (Is(d.body, "robe")) {
        // A sleeve that flares toward the wrist.
        pt.Part([&](cairo_t* x) { CapsulePath(x, s.elbow[side], p.foreR * 1.05, s.hand[side], p.foreR * 1.75); },
                lower, far);
        // The trim reaches 1.6 foreR to each side of the wrist, just inside the sleeve's 1.75
        // foreR end, so it does not stick out past the cloth.
        Line(pt.cr, s.hand[side] + Vec{-Down(s.foreArmAngle[side]).y, Down(s.foreArmAngle[side]).x} * (p.foreR * 1.6),
             s.hand[side] - Vec{-Down(s.foreArmAngle[side]).y, Down(s.foreArmAngle[side]).x} * (p.foreR * 1.6),
             pt.line * 1.3, d.accent);
    } else {
        pt.Part([&](cairo_t* x) { CapsulePath(x, s.elbow[side], p.foreR * 1.05, s.hand[side], p.foreR * 0.95); },
                lower, far);
    }
    if (Is(d.body, "armour") || Has(d.extra, "shell")) {
        // A round pauldron over the shoulder.
        const Vec c = s.shoulder[side] + Down(s.upperArmAngle[side]) * (p.armR * 0.5);
        pt.Part([&](cairo_t* x) { CapsulePath(x, c, p.armR * 1.45, c, p.armR * 1.45); }, d.main, far);
    }
    // The near hand is left to DrawProp, which draws it once on every path through it. Drawing it
    // here as well would paint it twice, the first time beneath the prop.
    if (side == 1) DrawHand(pt, 1);
}

void DrawLeg(const Painter& pt, int side) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    const bool far = side == 1;
    art::Rgba legColour = d.second;
    // A jester's legs are parti-coloured: near leg in the main colour, far leg in the second.
    if (Is(d.body, "jester")) legColour = side == 0 ? d.main : d.second;
    if (Is(d.body, "bare")) legColour = d.second;
    pt.Part([&](cairo_t* x) { CapsulePath(x, s.hip[side], p.thighR, s.knee[side], p.shinR * 1.1); }, legColour, far);
    pt.Part([&](cairo_t* x) { CapsulePath(x, s.knee[side], p.shinR * 1.1, s.ankle[side], p.shinR * 0.85); },
            legColour, far);
    // The boot or shoe: a shaft up the shin and the foot.
    const Vec shinDir = Down(s.shinAngle[side]);
    // The shaft's height as a share of the shin. With a shin of 20, a boot rises 10 above the
    // ankle and any other footwear 2.4.
    const double shaft = Is(d.feet, "boot") ? 0.5 : 0.12;
    const Vec top = s.ankle[side] - shinDir * (p.shin * shaft);
    const art::Rgba boot = d.boots;
    pt.Part(
        [&](cairo_t* x) {
            // Shaft and foot go into one path, so Part receives the footwear as a single shape.
            // Both are wider at the ankle than the leg's 0.85 shinR and cover its end.
            CapsulePath(x, top, p.shinR * 1.12, s.ankle[side], p.shinR * 1.08);
            CapsulePath(x, s.ankle[side], p.shinR * 1.05, s.toe[side], p.shinR * 0.72);
        },
        boot, far);
    if (Is(d.feet, "curled")) {
        // The curl leaves the toe at an angle 80 less than the foot's own, so it keeps its shape
        // relative to the foot however the foot is turned.
        const Vec tip = s.toe[side] + Down(s.footAngle[side] - 80) * (p.foot * 0.45);
        pt.Part([&](cairo_t* x) { CapsulePath(x, s.toe[side], p.shinR * 0.6, tip, p.shinR * 0.35); }, boot, far);
        // The bobble's 0.55 shinR radius is larger than the curl's 0.35 end, so it hides the tip
        // and must be drawn after it.
        pt.Part([&](cairo_t* x) { CapsulePath(x, tip, p.shinR * 0.55, tip, p.shinR * 0.55); }, d.accent, far);
    } else if (Is(d.feet, "boot")) {
        Line(pt.cr, top + Vec{-shinDir.y, shinDir.x} * (p.shinR * 1.1), top - Vec{-shinDir.y, shinDir.x} * (p.shinR * 1.1),
             pt.line * 1.1, d.accent);
    }
}

void DrawPelvis(const Painter& pt) {
    const Skeleton& s = pt.s;
    // Spans both hip joints at slightly more than thigh radius, which bridges the gap between the
    // legs when they are apart.
    pt.Part([&](cairo_t* x) { CapsulePath(x, s.hip[1], pt.p.thighR * 1.12, s.hip[0], pt.p.thighR * 1.12); },
            pt.d.second);
}

void DrawSkirt(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    const bool robe = Is(d.body, "robe"), tunic = Is(d.body, "tunic"), jester = Is(d.body, "jester");
    const bool armour = Is(d.body, "armour");
    // Bare, coat and unrecognised bodies get no skirt here; the coat's tails are made in
    // DrawBackCloth.
    if (!robe && !tunic && !jester && !armour) return;
    // A fraction down the leg for AlongLeg. A design hem of 0.8 puts a robe's hem at 0.8 and a
    // tunic's or jester's at 0.48, while armour keeps 0.22 whatever the design says.
    const double hem = robe ? d.hem : (armour ? 0.22 : d.hem * 0.6);
    const double flare = p.height * (robe ? 0.09 : 0.045);
    const Vec n = AlongLeg(s, p, 0, hem), f = AlongLeg(s, p, 1, hem);
    // The legs swap places during a stride. Sorting them keeps the front hem ahead of the back
    // one, without which the outline would cross itself.
    const bool nearAhead = Ahead(s, n, f);
    const Vec frontPt = nearAhead ? n : f, backPt = nearAhead ? f : n;
    const double t = p.torso;
    const Vec waistBack = s.pelvis - s.forward * (p.waistW * 1.05) + s.up * (0.2 * t);
    const Vec waistFront = s.pelvis + s.forward * (p.waistW * 1.05) + s.up * (0.2 * t);
    const Vec hemFront = frontPt + Upright(s, flare, p.height * 0.01);
    // Wind moves only the back of the hem. For a robe of height 100, wind 0 sets it 9 behind the
    // rear leg, and wind 1 sets it 31 behind and 8 higher.
    const Vec hemBack = backPt + Upright(s, -flare - pt.pose.wind * p.height * 0.22, -pt.pose.wind * p.height * 0.08);
    std::vector<Vec> pts;
    if (jester) {
        // A zigzag hem of points.
        pts = {waistBack, waistFront};
        // Five hem points run from front to back, following on from waistFront so that the outline
        // closes without crossing. At height 100 the even ones hang 4 below the hem line and the
        // odd ones sit 2 above it, giving three points and two notches.
        for (int i = 0; i <= 4; ++i) {
            const Vec on = hemFront + (hemBack - hemFront) * (i / 4.0);
            pts.push_back(on + Upright(s, 0, i % 2 == 0 ? p.height * 0.04 : -p.height * 0.02));
        }
        // Straight segments keep the points sharp; the smooth path used for the other skirts would
        // round them off.
        auto path = [&](cairo_t* x) {
            cairo_new_sub_path(x);
            cairo_move_to(x, pts[0].x, pts[0].y);
            for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(x, pts[i].x, pts[i].y);
            cairo_close_path(x);
        };
        pt.Part(path, d.accent);
        return;
    }
    // The middle of the hem sags by 2.5% of the height, so the cloth hangs in a curve between the
    // legs.
    const Vec hemMid = (hemFront + hemBack) * 0.5 + Upright(s, 0, p.height * 0.025);
    const Vec sideFront = (waistFront + hemFront) * 0.5 + Upright(s, flare * 0.15, 0);
    const Vec sideBack = (waistBack + hemBack) * 0.5 + Upright(s, -flare * 0.15, 0);
    // The points go round the outline in order: across the waist, down the front, along the hem
    // and up the back. A point added out of order would make the curve loop.
    pts = {waistBack, waistFront, sideFront, hemFront, hemMid, hemBack, sideBack};
    pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, armour ? d.metal : d.main);
    if (robe) {
        // Trim along the hem and one fold down the front.
        cairo_t* cr = pt.cr;
        cairo_save(cr);
        art::SetSource(cr, d.accent);
        cairo_set_line_width(cr, pt.line * 1.4);
        cairo_move_to(cr, hemFront.x - pt.line, hemFront.y - pt.line);
        // Both control points coincide, so the trim bends toward hemMid without touching it.
        // Everything is inset by one line width to keep the trim off the skirt's own outline.
        cairo_curve_to(cr, hemMid.x, hemMid.y - pt.line, hemMid.x, hemMid.y - pt.line, hemBack.x + pt.line,
                       hemBack.y - pt.line);
        cairo_stroke(cr);
        cairo_restore(cr);
        Line(cr, s.pelvis + s.forward * (p.waistW * 0.3), hemMid + Upright(s, 0, -p.height * 0.03), pt.line * 0.9,
             art::TonesOf(d.main).shade);
    }
}

void DrawTorso(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    // Measured between the posed joints, not taken from p.torso, so the fractions of t below stay
    // in place when a pose brings neck and pelvis closer or further apart.
    const double t = std::hypot(s.neck.x - s.pelvis.x, s.neck.y - s.pelvis.y);
    const Vec P = s.pelvis, N = s.neck, u = s.up, f = s.forward;
    // The belly pushes the front out by the whole bulge and the back by 0.3 of it. With belly 0.4
    // and a half chest width of 10, that is 2 in front and 0.6 behind.
    const double cw = p.chestW, ww = p.waistW, bulge = d.belly * cw * 0.5;
    // Goes round from the front of the waist up the chest, over the neck, down the back and under
    // the pelvis. The curve depends on this order.
    const std::vector<Vec> pts = {
        P + f * ww,
        P + u * (0.45 * t) + f * (cw * 0.92 + bulge),
        N + f * (cw * 0.62) - u * (0.1 * t),
        N + f * (cw * 0.05) + u * (0.05 * t),
        N - f * (cw * 0.8) - u * (0.12 * t),
        P + u * (0.55 * t) - f * (cw * 0.88 + bulge * 0.3),
        P - f * ww,
        P - u * (0.1 * t),
    };
    const bool bare = Is(d.body, "bare");
    // Under a coat the torso is the shirt, so it takes the second colour; the panel drawn later
    // lays the main colour over it.
    const art::Rgba colour = bare ? d.skin : (Is(d.body, "coat") ? d.second : d.main);
    auto torso = [&](cairo_t* x) { SmoothClosedPath(x, pts); };
    pt.Part(torso, colour);
    cairo_t* cr = pt.cr;
    if (Is(d.body, "jester")) {
        // The back half in the second colour.
        cairo_save(cr);
        torso(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        const Vec a = N + f * (cw * 0.05) - u * t, b = P + f * (ww * 0.1) + u * (-0.3 * t);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x - p.height, b.y);
        cairo_line_to(cr, a.x - p.height, a.y);
        cairo_close_path(cr);
        art::SetSource(cr, art::TonesOf(d.second).base);
        cairo_fill(cr);
        // Restoring also drops the clip. Without it the seam, belt and everything painted
        // afterwards would be cut to the torso.
        cairo_restore(cr);
        Line(cr, N + f * (cw * 0.05), P + f * (ww * 0.1), pt.line * 0.9, art::TonesOf(d.second).line);
    }
    if (Is(d.body, "coat")) {
        // The open coat over the shirt: a panel each side of the opening.
        const std::vector<Vec> back = {N - f * (cw * 0.85) - u * (0.1 * t), N + f * (cw * 0.15) + u * (0.02 * t),
                                       N + f * (cw * 0.45) - u * (0.3 * t), P + f * (ww * 0.45) + u * (0.05 * t),
                                       P - f * (ww * 1.02), P + u * (0.55 * t) - f * (cw * 0.9)};
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, back); }, d.main);
        Line(cr, N + f * (cw * 0.3) - u * (0.05 * t), N + f * (cw * 0.55) - u * (0.45 * t), pt.line * 1.3, d.accent);
    }
    if (Is(d.body, "armour")) {
        // Two plate seams, at 35% and 62% of the way up from pelvis to neck. Their front ends move
        // out with the belly.
        for (double k : {0.35, 0.62}) {
            const Vec a = P + u * (k * t) - f * (cw * 0.85), b = P + u * (k * t) + f * (cw * 0.9 + bulge * 0.8);
            Line(cr, a, b, pt.line * 1.2, art::TonesOf(d.main).line);
        }
        const Vec boss = P + u * (0.5 * t) + f * (cw * 0.3);
        pt.Part([&](cairo_t* x) { CapsulePath(x, boss, cw * 0.22, boss, cw * 0.22); }, d.accent);
    }
    if (bare) {
        // A strap across the chest.
        pt.Part([&](cairo_t* x) {
            // One capsule from the front of the neck to the back of the waist, so the strap
            // crosses the chest diagonally and leans with the spine.
            CapsulePath(x, N + f * (cw * 0.35) - u * (0.05 * t), t * 0.07, P - f * (ww * 0.7) + u * (0.25 * t), t * 0.07);
        }, d.main);
        Line(cr, N + f * (cw * 0.2) - u * (0.38 * t), N + f * (cw * 0.75) - u * (0.42 * t), pt.line * 0.9,
             art::TonesOf(d.skin).shade);
    }
    // The belt.
    const Vec bl = P - f * (ww * 1.0) + u * (0.16 * t), br = P + f * (ww * 1.02 + bulge * 0.1) + u * (0.16 * t);
    // The belt comes after all the body styles so that it lies over coat, strap and seams. A robe
    // takes the accent colour for it, matching its hem trim.
    pt.Part([&](cairo_t* x) { CapsulePath(x, bl, t * 0.08, br, t * 0.08); }, Is(d.body, "robe") ? d.accent : d.second);
    // Measured back from the belt's front end, so the buckle moves forward with the belly.
    const Vec buckle = br - f * (ww * 0.45);
    pt.Part([&](cairo_t* x) { CapsulePath(x, buckle, t * 0.075, buckle, t * 0.075); }, d.accent);
}

// Each piece has its own test, so one design can have cape, coat tails, scarf and hair together,
// later ones overlapping earlier ones. The pose's wind streams them all backwards and upwards.
void DrawBackCloth(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    const double H = p.height, wind = pt.pose.wind;
    if (Has(d.extra, "cape")) {
        const Vec top = s.neck - s.forward * (p.chestW * 0.4) + s.up * (-0.05 * p.torso);
        // At height 100 the cape's rear corner is 22 behind and 34 below the pelvis in still air,
        // and 52 behind and 12 below at wind 1. The front corner ignores wind, so the cape swings
        // out from the body.
        const Vec lowBack = s.pelvis + Upright(s, -H * (0.22 + 0.3 * wind), H * (0.34 - 0.22 * wind));
        const Vec lowFront = s.pelvis + Upright(s, -H * 0.02, H * 0.36);
        const std::vector<Vec> pts = {top + s.forward * (p.chestW * 0.5), top - s.forward * (p.chestW * 0.9),
                                      lowBack, (lowBack + lowFront) * 0.5 + Upright(s, 0, H * 0.04), lowFront};
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, d.second);
    }
    if (Is(d.body, "coat")) {
        // Long coat tails from the waist down the back of the legs.
        const Vec n = AlongLeg(s, p, 0, d.hem), f = AlongLeg(s, p, 1, d.hem);
        // The rear of the tails follows whichever leg is behind, so a long stride does not poke
        // out through the cloth.
        const Vec backPt = Ahead(s, n, f) ? f : n;
        const Vec waistBack = s.pelvis - s.forward * (p.waistW * 1.1) + s.up * (0.3 * p.torso);
        const Vec waistFront = s.pelvis + s.forward * (p.waistW * 0.5) + s.up * (0.25 * p.torso);
        // The front edge hangs midway between the legs, not on the leading one, which leaves the
        // coat open in front.
        const Vec hemFront = (n + f) * 0.5 + Upright(s, H * 0.04, H * 0.02);
        const Vec hemBack = backPt + Upright(s, -H * (0.1 + 0.28 * wind), -H * 0.12 * wind);
        const std::vector<Vec> pts = {waistBack, waistFront, hemFront, (hemFront + hemBack) * 0.5 + Upright(s, 0, H * 0.03),
                                      hemBack, (waistBack + hemBack) * 0.5 - Upright(s, H * 0.03, 0)};
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, d.main);
    }
    if (Is(d.neck, "scarf")) {
        // Two scarf ends streaming back from the neck.
        const Vec start = s.neck - s.forward * (p.chestW * 0.55);
        for (int i = 0; i < 2; ++i) {
            // Separates the two ends: at height 100 the first rides 6 higher and the second 5
            // lower, and wind lifts both by 12 per unit.
            const double lift = (i == 0 ? -0.06 : 0.05) * H - wind * 0.12 * H;
            const Vec mid = start + Upright(s, -H * (0.14 + 0.1 * wind), H * (0.1 - 0.06 * wind) + lift * 0.5);
            // For the first end at height 100, still air gives 22 back and 22 - 6 = 16 below the
            // start; wind 1 gives 44 back and 16 above it.
            const Vec end = start + Upright(s, -H * (0.22 + 0.22 * wind), H * (0.22 - 0.2 * wind) + lift);
            pt.Part(
                [&](cairo_t* x) {
                    // The two capsules share the middle point and its radius, so the scarf bends
                    // and tapers without a step.
                    CapsulePath(x, start, H * 0.035, mid, H * 0.03);
                    CapsulePath(x, mid, H * 0.03, end, H * 0.022);
                },
                i == 0 ? d.accent : art::Mix(d.accent, {0.2, 0.1, 0.2, 1}, 0.25));
        }
    }
    if (Is(d.hairStyle, "long")) {
        const double r = p.headR;
        // Points in head units, scaled by the head radius. Only the two rearmost shift with wind,
        // so the hair stays attached at the crown. DrawHair adds the cap over the front.
        const std::vector<Vec> hair = OnHead(s, r, {{-0.2, -1.0}, {-1.1, -0.6}, {-1.35 - wind * 0.6, 0.6},
                                                     {-1.2 - wind * 0.9, 1.55 - wind * 0.6}, {-0.3, 1.35}, {0.1, 0.2}});
        pt.Part([&](cairo_t* x) { SmoothClosedPath(x, hair); }, d.hair);
    }
    if (Is(d.hairStyle, "tail")) {
        const double r = p.headR;
        // The root is fixed and the shift grows toward the tip: at wind 1 the last point goes from
        // (-1.75, 1.2) to (-2.65, 0.3).
        const std::vector<Vec> a = OnHead(s, r, {{-0.85, -0.55}, {-1.6 - wind * 0.5, 0.2 - wind * 0.5},
                                                  {-1.75 - wind * 0.9, 1.2 - wind * 0.9}});
        pt.Part(
            [&](cairo_t* x) {
                CapsulePath(x, a[0], r * 0.38, a[1], r * 0.34);
                CapsulePath(x, a[1], r * 0.34, a[2], r * 0.12);
            },
            d.hair);
    }
}

void DrawBackShell(const Painter& pt) {
    if (!Has(pt.d.extra, "shell")) return;
    const Skeleton& s = pt.s;
    const Proportions& p = pt.p;
    // Starts from the middle of the spine and moves back by 0.75 chest widths, so most of the
    // shell shows behind the torso.
    const Vec c = (s.pelvis + s.neck) * 0.5 - s.forward * (p.chestW * 0.75) - s.up * (p.torso * 0.02);
    const double r = p.torso * 0.66;
    const std::vector<Vec> pts = {c + s.up * r * 1.05, c - s.forward * r * 0.95 + s.up * r * 0.3,
                                  c - s.forward * r * 0.85 - s.up * r * 0.65, c - s.up * r * 1.0 + s.forward * r * 0.2,
                                  c + s.forward * r * 0.6, c + s.forward * r * 0.55 + s.up * r * 0.75};
    pt.Part([&](cairo_t* x) { SmoothClosedPath(x, pts); }, pt.d.second);
    // Plate seams across the shell.
    cairo_t* cr = pt.cr;
    cairo_save(cr);
    SmoothClosedPath(cr, pts);
    // Clipping uses up the outline path, so the stroke below holds just the seams. They run 1.2
    // radii each way, past the edge, and the clip trims them to the shell.
    cairo_clip(cr);
    art::SetSource(cr, pt.d.accent);
    cairo_set_line_width(cr, pt.line * 1.2);
    for (double k : {-0.35, 0.3}) {
        const Vec a = c + s.up * (r * k) - s.forward * (r * 1.2), b = c + s.up * (r * k) + s.forward * (r * 1.2);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawChains(const Painter& pt) {
    // Has compares whole items between '+' signs, so "cape+chains" passes here but "chain" alone
    // would not.
    if (!Has(pt.d.extra, "chains")) return;
    const Skeleton& s = pt.s;
    const Vec a = s.shoulder[0] + s.up * (pt.p.torso * 0.05), b = s.pelvis - s.forward * (pt.p.waistW * 0.8);
    const double link = pt.p.height * 0.045;
    // At least two steps, which keeps the division by n valid even when the ends coincide. At
    // height 100 a link is 4.5, so a span of 40 gives 8 steps and nine discs.
    const int n = std::max(2, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / link));
    for (int i = 0; i <= n; ++i) {
        const Vec c = a + (b - a) * (static_cast<double>(i) / n);
        // Alternating large and small discs suggest links seen face on and edge on.
        const double r = i % 2 == 0 ? link * 0.55 : link * 0.4;
        pt.Part([&](cairo_t* x) { CapsulePath(x, c, r, c, r); }, pt.d.metal);
    }
}

// Draws the near hand together with its prop, because the order differs: most props go under the
// fingers, the bomb goes over them. Every path must call DrawHand for side 0 exactly once, as
// DrawArm leaves it out.
void DrawProp(const Painter& pt) {
    const Design& d = pt.d;
    const Skeleton& s = pt.s;
    const Pose& pose = pt.pose;
    const double H = pt.p.height;
    if (pose.prop == 0 || Is(d.propKind, "none")) {
        DrawHand(pt, 0);
        return;
    }
    const Vec hand = s.hand[0] + Down(s.foreArmAngle[0]) * (pt.p.handR * 0.45);
    // A propAim on the pose replaces the forearm's angle and has the figure's spin taken off;
    // otherwise the prop turns with the forearm, offset by propAngle. The staff does not use this
    // direction.
    const Vec fore = Down(pose.propAim ? *pose.propAim - s.spin : s.foreArmAngle[0] + pose.propAngle);
    cairo_t* cr = pt.cr;
    auto shine = [&](Vec c, double r) {
        // Prop states below 2 draw the prop without any glow.
        if (pose.prop >= 2) pt.Glow(c, r, r, d.glowColour, 1);
    };
    if (Is(d.propKind, "staff")) {
        // Measured from vertical: 0 gives (0, -1), straight up, and 90 gives (1, 0). The staff
        // follows half the torso's lean and ignores the forearm, so it stays steadier than the
        // arm.
        const double a = (pose.propAngle + s.torsoAngle * 0.5) * M_PI / 180;
        const Vec up{std::sin(a), -std::cos(a)};
        // Raised high, the staff is held near its head so the orb stays close.
        const double below = pose.prop == 3 ? 0.62 : 0.3;
        // The length stays 0.85 of the height and just the grip slides. At height 100 there is 30
        // below the hand and 55 above, or 62 and 23 in state 3.
        const Vec bottom = hand - up * (H * below), top = hand + up * (H * (0.85 - below));
        pt.Part([&](cairo_t* x) { CapsulePath(x, bottom, H * 0.022, top, H * 0.026); }, kWood);
        DrawHand(pt, 0);
        const Vec orb = top + up * (H * 0.06);
        // The glow goes down before the cradle and orb so that both stay crisp on top of it.
        shine(orb, H * 0.28);
        // A crescent cradle holding the orb.
        pt.Part([&](cairo_t* x) { CapsulePath(x, top - up * (H * 0.01) - Vec{-up.y, up.x} * (H * 0.07), H * 0.022,
                                              top + Vec{-up.y, up.x} * (H * 0.05), H * 0.022); }, d.accent);
        pt.Part([&](cairo_t* x) { CapsulePath(x, orb, H * 0.062, orb, H * 0.062); }, d.glowColour);
        return;
    }
    if (Is(d.propKind, "gun")) {
        const Vec side{-fore.y, fore.x};
        const Vec muzzle = hand + fore * (H * 0.17);
        pt.Part([&](cairo_t* x) { CapsulePath(x, hand - fore * (H * 0.02) + side * (H * 0.01), H * 0.034, muzzle, H * 0.026); },
                d.metal);
        pt.Part([&](cairo_t* x) { CapsulePath(x, hand + fore * (H * 0.09) - side * (H * 0.02), H * 0.018,
                                              hand + fore * (H * 0.09) + side * (H * 0.09), H * 0.018); }, d.accent);
        // Drawn over the barrel and the cross piece, so the fist closes round them; the muzzle
        // glow then goes over everything.
        DrawHand(pt, 0);
        shine(muzzle + fore * (H * 0.03), H * 0.16);
        return;
    }
    if (Is(d.propKind, "lute")) {
        const Vec neckEnd = hand + fore * (H * 0.17);
        const Vec body = hand + fore * (H * 0.28);
        shine(body, H * 0.3);
        // The neck starts a little behind the palm, so it passes through the fist that is drawn
        // last.
        pt.Part([&](cairo_t* x) { CapsulePath(x, hand - fore * (H * 0.05), H * 0.018, neckEnd, H * 0.02); }, kWood);
        pt.Part([&](cairo_t* x) { CapsulePath(x, neckEnd, H * 0.06, body + fore * (H * 0.04), H * 0.095); }, d.accent);
        pt.Part([&](cairo_t* x) { CapsulePath(x, body, H * 0.032, body, H * 0.032); }, d.glowColour);
        DrawHand(pt, 0);
        return;
    }
    if (Is(d.propKind, "bomb")) {
        // The one prop drawn after the hand: the bomb rests on the palm and covers part of it. It
        // is lifted in drawing axes, so it stays above the hand however the arm is turned.
        DrawHand(pt, 0);
        const Vec c = hand + Vec{0, -H * 0.1} + fore * (H * 0.02);
        pt.Part([&](cairo_t* x) { CapsulePath(x, c, H * 0.085, c, H * 0.085); }, {0.2, 0.2, 0.32});
        const Vec fuse = c + Vec{H * 0.05, -H * 0.1};
        Line(cr, c + Vec{H * 0.03, -H * 0.07}, fuse, pt.line * 1.3, {0.55, 0.4, 0.25});
        shine(fuse, H * 0.12);
        pt.Part([&](cairo_t* x) { CapsulePath(x, fuse, H * 0.025, fuse, H * 0.025); }, d.accent);
        return;
    }
    if (Is(d.propKind, "chain")) {
        // State 3 swings the chain out to half the height instead of 0.32. The added downward
        // offset makes it droop whatever the aim.
        const Vec end = hand + fore * (H * (pose.prop == 3 ? 0.5 : 0.32)) + Vec{0, H * 0.05};
        const Vec mid = (hand + end) * 0.5 + Vec{0, H * 0.06};
        const int n = 7;
        for (int i = 0; i <= n; ++i) {
            const double k = static_cast<double>(i) / n;
            // A quadratic curve from hand to end with mid as its control point. At k = 0.5 the
            // weights are 0.25, 0.5 and 0.25, so the chain sags by half of mid's offset, 3% of the
            // height.
            const Vec c = hand * ((1 - k) * (1 - k)) + mid * (2 * k * (1 - k)) + end * (k * k);
            const double r = H * (i % 2 == 0 ? 0.026 : 0.019);
            pt.Part([&](cairo_t* x) { CapsulePath(x, c, r, c, r); }, d.metal);
        }
        shine(end, H * 0.2);
        pt.Part([&](cairo_t* x) { CapsulePath(x, end, H * 0.05, end, H * 0.05); }, d.glowColour);
        DrawHand(pt, 0);
        return;
    }
    // An unrecognised prop kind still gets its hand.
    DrawHand(pt, 0);
}

}  // namespace fighter
