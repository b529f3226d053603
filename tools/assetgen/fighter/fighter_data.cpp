// Reads fighter designs and poses from their text files. Each line is a
// keyword and `key=value` words; values with several numbers are comma
// separated:
//   design hat=wizard main=#4073f2 height=0.8
//   pose 0 lean=3 armN=10,25 legN=4,-3,0
//   pose 1 from=0 breathe=1
//   region light 0 0 128 80 32 40 pose=light layer=all
//   region grab_front none
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "tools/assetgen/fighter/fighter_design.h"

namespace fighter {
namespace {

// Faults are collected here and reading goes on, so one run can report several. `file` and
// `errors` are references that must outlive the reader; that is also why the const Fail can still
// append.
struct LineReader {
    const std::string& file;
    int line;
    std::vector<std::string>& errors;
    void Fail(const std::string& why) const { errors.push_back(file + ":" + std::to_string(line) + ": " + why); }
};

// Gives an empty list for empty text as well as after a fault, so callers judge by the count.
// "4,-3,0" gives three numbers; "4,,0" fails on its empty middle part.
std::vector<double> Numbers(const std::string& text, const LineReader& at) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        char* end = nullptr;
        const double v = std::strtod(part.c_str(), &end);
        // strtod stops at once on an empty part, where *end is already '\0', so without the
        // separate test a missing number would pass as 0.
        if (part.empty() || *end != '\0') {
            at.Fail("not a number: " + part);
            return {};
        }
        out.push_back(v);
    }
    return out;
}

// All or nothing: the targets are written only once the count matches, so a bad value leaves the
// earlier ones standing. A part that isn't a number is reported twice, by Numbers and again by the
// count.
bool Fill(const std::string& text, std::initializer_list<double*> targets, const LineReader& at) {
    const std::vector<double> v = Numbers(text, at);
    if (v.size() != targets.size()) {
        at.Fail("expected " + std::to_string(targets.size()) + " numbers in " + text);
        return false;
    }
    std::size_t i = 0;
    for (double* t : targets) *t = v[i++];
    return true;
}

std::optional<art::Rgba> Colour(std::string text) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6) return std::nullopt;
    unsigned value = 0;
    if (std::sscanf(text.c_str(), "%6x", &value) != 1) return std::nullopt;
    // Shifts bind tighter than &, so each byte is moved down and then masked. For 4073f2 red is
    // 0x40 = 64, stored as 64 / 255, about 0.25; alpha is always 1.
    return art::Rgba{(value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0, 1};
}

// Changes only what the key names, so everything else stays as the starting pose had it. Keys
// apply in the order of the line, which matters for `arc`.
void SetPose(Pose& p, const std::string& key, const std::string& value, const LineReader& at) {
    auto number = [&](double& target) { Fill(value, {&target}, at); };
    if (key == "root") Fill(value, {&p.rootX, &p.rootY}, at);
    else if (key == "lean") number(p.lean);
    else if (key == "head") number(p.head);
    else if (key == "spin") number(p.spin);
    else if (key == "armN") Fill(value, {&p.shoulderN, &p.elbowN}, at);
    else if (key == "armF") Fill(value, {&p.shoulderF, &p.elbowF}, at);
    else if (key == "legN") Fill(value, {&p.hipN, &p.kneeN, &p.ankleN}, at);
    else if (key == "legF") Fill(value, {&p.hipF, &p.kneeF, &p.ankleF}, at);
    else if (key == "breathe") number(p.breathe);
    else if (key == "wind") number(p.wind);
    else if (key == "scale") number(p.scale);
    else if (key == "outline") number(p.outline);
    else if (key == "glow") number(p.glow);
    else if (key == "face") p.expression = value;
    else if (key == "hands") p.hands = value;
    else if (key == "prop") {
        // Fill writes doubles only, so the number goes through a local and is cut toward zero: 2.7
        // becomes 2.
        double v = 0;
        Fill(value, {&v}, at);
        p.prop = static_cast<int>(v);
    } else if (key == "propAngle") number(p.propAngle);
    else if (key == "propAim") {
        // An aim inherited from the starting pose can't be undone by a number, since any number is
        // itself an aim; `none` takes it away.
        if (value == "none") {
            p.propAim.reset();
            return;
        }
        double v = 0;
        if (Fill(value, {&v}, at)) p.propAim = v;
    }
    else if (key == "anchor") {
        if (value == "ground") p.anchor = Anchor::Ground;
        else if (value == "centre") p.anchor = Anchor::Centre;
        else if (value == "free") p.anchor = Anchor::Free;
        else if (value == "middle") p.anchor = Anchor::Middle;
        else at.Fail("unknown anchor " + value);
    } else if (key == "arc") {
        // Each `arc` adds to the arcs already there, inherited ones included. To replace them,
        // `arc=none` has to come before the new arcs on the line.
        if (value == "none") {
            p.arcs.clear();
            return;
        }
        MotionArc a;
        if (Fill(value, {&a.x, &a.y, &a.radius, &a.from, &a.to, &a.width}, at)) p.arcs.push_back(a);
    } else at.Fail("unknown pose key " + key);
}

// The tables map keys to members of this very `d`, so they are built anew on each call. A key must
// stand in one table only, as the first match wins: `hair` is the style word, `hairColour` the
// colour.
void SetDesign(Design& d, const std::string& key, const std::string& value, const LineReader& at) {
    const std::map<std::string, double*> numbers = {
        {"height", &d.height}, {"build", &d.build}, {"head", &d.headSize}, {"legs", &d.legLength},
        {"arms", &d.armLength}, {"belly", &d.belly}, {"shoulders", &d.shoulders}, {"hem", &d.hem},
        {"fistSize", &d.fistSize}};
    const std::map<std::string, art::Rgba*> colours = {
        {"skin", &d.skin}, {"hairColour", &d.hair}, {"main", &d.main}, {"second", &d.second},
        {"accent", &d.accent}, {"metal", &d.metal}, {"bootColour", &d.boots}, {"gloveColour", &d.gloves},
        {"eyes", &d.eyes}, {"glowColour", &d.glowColour}};
    const std::map<std::string, std::string*> words = {
        {"hair", &d.hairStyle}, {"hat", &d.hat}, {"body", &d.body}, {"neck", &d.neck},
        {"fists", &d.fists}, {"prop", &d.propKind}, {"extra", &d.extra}, {"feet", &d.feet},
        {"sleeves", &d.sleeves}};
    if (auto n = numbers.find(key); n != numbers.end()) {
        Fill(value, {n->second}, at);
    } else if (auto c = colours.find(key); c != colours.end()) {
        if (auto rgba = Colour(value)) *c->second = *rgba;
        else at.Fail("not a colour: " + value);
    } else if (auto w = words.find(key); w != words.end()) {
        *w->second = value;
    } else {
        at.Fail("unknown design key " + key);
    }
}

void ReadRegion(Fighter& f, std::istringstream& words, const LineReader& at) {
    Region r;
    double x = 0, y = 0, w = 0, h = 0;
    // "region NAME none" drops a shared region the character draws otherwise.
    if (words >> r.name && words.str().find(" none") != std::string::npos) {
        std::erase_if(f.regions, [&](const Region& old) { return old.name == r.name; });
        return;
    }
    if (!(words >> x >> y >> w >> h >> r.anchorX >> r.anchorY)) {
        at.Fail("a region needs a name, x y w h and the anchor");
        return;
    }
    r.x = static_cast<int>(x), r.y = static_cast<int>(y), r.w = static_cast<int>(w), r.h = static_cast<int>(h);
    // Set before the options are read, so that `pose=` can override it.
    r.pose = r.name;
    std::string word;
    while (words >> word) {
        const auto eq = word.find('=');
        // Without '=' the key is the whole word, because substr(0, npos) takes everything, and the
        // value is empty.
        const std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "pose") r.pose = value;
        else if (key == "layer") {
            if (value == "all") r.layer = Layer::All;
            else if (value == "back") r.layer = Layer::Back;
            else if (value == "front") r.layer = Layer::Front;
            else if (value == "effect") r.layer = Layer::Effect;
            else at.Fail("unknown layer " + value);
        } else at.Fail("unknown region key " + key);
    }
    // Names stay unique: a region given again replaces the old one whole, in its place in the
    // list, and takes over none of its values, unlike a pose.
    for (Region& old : f.regions)
        if (old.name == r.name) {
            old = r;
            return;
        }
    f.regions.push_back(r);
}

void ReadInto(Fighter& f, const std::string& text, const std::string& fileName, std::vector<std::string>& errors,
              const std::map<std::string, Pose>& shared) {
    std::istringstream lines(text);
    std::string line;
    LineReader at{fileName, 0, errors};
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file,
        // starting at 1.
        ++at.line;
        // A '#' opens a comment only at the start of the line or after a space, which lets
        // `main=#4073f2` through.
        if (const auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
            line.erase(hash);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) continue;
        if (keyword == "region") {
            ReadRegion(f, words, at);
            continue;
        }
        std::string name;
        // The name is read only for a pose; a design line keeps its first word for the pairs
        // below.
        if (keyword == "pose" && !(words >> name)) {
            at.Fail("a pose needs its cell or name");
            continue;
        }
        if (keyword != "pose" && keyword != "design") {
            at.Fail("unknown line " + keyword);
            continue;
        }
        // Gathered first so that `from=` works wherever it stands on the line; applied in passing,
        // it would wipe the keys before it.
        std::vector<std::pair<std::string, std::string>> pairs;
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos) at.Fail("expected key=value: " + word);
            else pairs.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        }
        if (keyword == "design") {
            for (const auto& [k, v] : pairs) SetDesign(f.design, k, v, at);
            continue;
        }
        // A pose starts from the one named by from=, else from the shared pose
        // of the same name, else from the pose already given to it here.
        Pose pose;
        auto start = shared.find(name);
        // In the second pass f begins as a copy of the shared fighter, so a cell's first line
        // finds the shared pose here and a further line for the same cell builds on the first.
        if (auto own = f.poses.find(name); own != f.poses.end()) pose = own->second;
        else if (start != shared.end()) pose = start->second;
        for (const auto& [k, v] : pairs) {
            if (k != "from") continue;
            // Takes the pose as it stands now, with changes from earlier lines; later changes to
            // it don't follow.
            if (auto own = f.poses.find(v); own != f.poses.end()) pose = own->second;
            else if (auto s = shared.find(v); s != shared.end()) pose = s->second;
            else at.Fail("no pose " + v + " to start from");
        }
        for (const auto& [k, v] : pairs)
            if (k != "from") SetPose(pose, k, v, at);
        f.poses[name] = pose;
    }
}

}  // namespace

Fighter ReadFighter(const std::string& sharedText, const std::string& sharedName, const std::string& ownText,
                    const std::string& ownName, std::vector<std::string>& errors) {
    Fighter shared;
    // With no shared poses to look in, `from=` here reaches only poses on earlier lines of the
    // same text.
    ReadInto(shared, sharedText, sharedName, errors, {});
    // A copy, so `shared` stays unchanged as the lookup while the character's own lines alter f.
    Fighter f = shared;
    ReadInto(f, ownText, ownName, errors, shared.poses);
    return f;
}

}  // namespace fighter
