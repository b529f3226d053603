// A fighter as data: its design (proportions, colours, costume, prop) and
// its poses, read from tools/data/fighter_poses.txt (the poses every
// character shares) and tools/data/fighterNN.txt (one character's design
// and the poses it draws its own way).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/art_paint.h"

namespace fighter {

// Where a drawn pose stands in its cell or region.
enum class Anchor {
    Ground,  // the soles on the body box's bottom row
    Centre,  // the drawing's middle at the fighter's position (rotated cells)
    Free,    // where the root offset puts it (in the air)
    Middle,  // the drawing's middle at the middle of its region
};

// Which parts a layered region keeps: the near arm and what it holds go in
// front of a held fighter, the rest behind it.
enum class Layer { All, Back, Front, Effect };

// A swoosh along a strike: centre, radius, start and end angle (degrees,
// 0 = forward, 90 = down), width in texels.
struct MotionArc {
    double x = 0, y = 0, radius = 20, from = -60, to = 40, width = 5;
};

// Joint angles are degrees, 0 pointing straight down and positive swinging
// forward (toward the facing); elbows and knees add to the bone above.
struct Pose {
    double rootX = 0, rootY = 0;  // pelvis offset from where it stands, texels, y down
    double lean = 0;              // torso tilt forward
    double head = 0;              // head tilt forward
    double spin = 0;              // whole figure turned forward (somersault)
    double shoulderN = 12, elbowN = 20;  // near arm
    double shoulderF = -12, elbowF = 20;  // far arm
    double hipN = 6, kneeN = -4, ankleN = 0;  // near leg
    double hipF = -6, kneeF = -4, ankleF = 0;  // far leg
    double breathe = 0;           // chest lift, texels
    double wind = 0;              // cloth trailing back, 0..1 (negative: blown up)
    double scale = 1;             // whole figure larger or smaller
    double outline = 1;           // outline weight; a cell the game enlarges draws it thinner
    std::string expression = "calm";  // calm, fierce, shout, hurt, closed, grin
    std::string hands = "fist";       // fist or open
    int prop = 1;                 // 0 hidden, 1 held, 2 held and shining, 3 raised high
    double propAngle = 0;         // the prop turned in the hand
    std::optional<double> propAim;  // the prop's own direction, whatever the forearm does
    Anchor anchor = Anchor::Ground;
    std::vector<MotionArc> arcs;
    double glow = 0;              // charge glow around the figure, 0..1
};

// A texel rectangle of the overlay sheet and the pose drawn in it; the
// fighter's position is (anchorX, anchorY) inside it.
struct Region {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    double anchorX = 0, anchorY = 0;
    std::string pose;  // pose name ("light") or cell number ("35")
    Layer layer = Layer::All;
};

struct Design {
    // Proportions: the standing height (feet to crown, headgear aside) as a
    // fraction of the body box's height, and widths against a default build.
    double height = 0.86, build = 1.0, headSize = 1.0, legLength = 1.0, armLength = 1.0;
    double belly = 0;    // a round trunk (0 none .. 1 barrel)
    double shoulders = 1.0;
    art::Rgba skin{0.96, 0.78, 0.62}, hair{0.3, 0.2, 0.15}, main{0.5, 0.5, 0.5}, second{0.25, 0.25, 0.3},
        accent{0.95, 0.8, 0.3}, metal{0.75, 0.78, 0.85}, boots{0.3, 0.2, 0.15}, gloves{0.4, 0.3, 0.2},
        eyes{0.1, 0.1, 0.2}, glowColour{0.5, 0.8, 1.0};
    std::string hairStyle = "short";  // short, spiky, long, bob, tail, none
    std::string hat = "none";         // wizard, hood, jester, helmet, band, crown, none
    std::string body = "tunic";       // tunic, robe, coat, armour, bare, jester
    double hem = 0.5;                 // skirt or coat length down the legs, 0..1
    std::string neck = "none";        // scarf, collar, ruff, none
    std::string fists = "glove";      // glove, gauntlet, rock, bare
    double fistSize = 1.0;
    std::string propKind = "none";    // staff, gun, lute, bomb, chain, none
    std::string extra = "none";       // cape, tails, chains, shell, none
    std::string feet = "boot";        // boot, shoe, curled
    std::string sleeves = "long";     // long, short, none
};

struct Fighter {
    Design design;
    std::map<std::string, Pose> poses;  // by cell number ("0".."47") or name ("light")
    std::vector<Region> regions;
};

// The shared pose set and regions, then one character's file over them: a
// character's pose of a cell starts from the shared pose of that cell (or
// the one named by `from=`) and changes only the keys it gives. Faults are
// added to `errors` with the file and line.
Fighter ReadFighter(const std::string& sharedText, const std::string& sharedName, const std::string& ownText,
                    const std::string& ownName, std::vector<std::string>& errors);

}  // namespace fighter
