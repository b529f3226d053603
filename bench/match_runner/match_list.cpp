// Command-line options of the match runner and the matches they describe.
#include "bench/match_runner/match_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

namespace {

// Turns the command line into RunnerOptions and then turns those options, plus a match number,
// into one MatchSpec. ParseOptions walks the arguments and hands a fighter list to ParseFighters,
// which splits it at commas and gives each item to ParseFighter. Parsing draws nothing: a "?" is
// kept as a flag or as -1, and BuildMatch resolves it later from a generator seeded for that
// match. Text counts characters and stages from 1, while the parsed values count from 0.
constexpr int CHARACTERS = 8;

// Accepts the text when strtol consumes it to the end and the value lies in low..high, so "12x"
// and "" fail. The range test is done on the long, before the cast; a number too big for long is
// clamped by strtol and fails it too. out is untouched on failure.
bool ParseInt(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

// Fields are told apart by position first, then by letter: the first two are character and level,
// and later ones may come in any order. In "?:5:h12000" field 0 sets randomChara, field 1 gives
// level 5, and 'h' with "12000" sets maxHp.
bool ParseFighter(const std::string& text, FighterChoice& out) {
    std::stringstream parts(text);
    std::string part;
    int field = 0;
    while (std::getline(parts, part, ':')) {
        FighterSpec& s = out.spec;
        if (field == 0 || field == 1) {
            const bool drawn = part == "?";
            if (field == 0) {
                out.randomChara = drawn;
                if (!drawn && !ParseInt(part, 1, CHARACTERS, s.chara)) return false;
                // The text says 1..8, but the rest of the runner indexes characters from 0.
                if (!drawn) --s.chara;
            } else {
                out.randomLevel = drawn;
                if (!drawn && !ParseInt(part, LEVEL_IDLE, 5, s.level)) return false;
            }
        } else {
            // A letter needs at least one character of value after it; this also stops an empty
            // field before part[0] and substr(1) are used.
            if (part.size() < 2) return false;
            const std::string value = part.substr(1);
            bool ok = false;
            switch (part[0]) {
            case 't': ok = ParseInt(value, 0, 7, s.team); break;
            case 'h': ok = ParseInt(value, 1000, 100000, s.maxHp); break;
            case 'a': ok = ParseInt(value, 10, 1000, s.attack); break;
            case 'm': ok = ParseInt(value, 10, 200, s.mobility); break;
            case 'g': ok = ParseInt(value, 10, 1000, s.guard); break;
            case 'p': ok = ParseInt(value, 0, 4, s.mpGain); break;
            default: break;
            }
            if (!ok) return false;
        }
        ++field;
    }
    // Both character and level are required, so "3" alone or an empty item between two commas is
    // refused.
    return field >= 2;
}

// The values in parentheses repeat the defaults of RunnerOptions and the limits repeat the ranges
// in ParseOptions, so a change there has to be made here as well.
const char* USAGE =
    "usage: qx_match_runner [options]\n"
    "  --matches N        matches to run (10)\n"
    "  --first I          number of the first match (0); --first I --matches 1\n"
    "                     replays match I of a run with the same options\n"
    "  --seed S           match i plays with seed S + i (1)\n"
    "  --fighters LIST    C:L[:tT][:hHP][:aATK][:mMOB][:gGUARD][:pGAIN],... character 1..8,\n"
    "                     level 1..5 or 0 for a player who presses nothing, '?' draws\n"
    "                     the character or a level 1..5 (?:5,?:5)\n"
    "  --pairs            the first two fighters take every ordered pair of different\n"
    "                     characters in turn, over all three stages\n"
    "  --no-mirror        drawn characters differ from one another\n"
    "  --stage N          first stage 1..3, or ? to draw it (?)\n"
    "  --rounds N         won rounds needed, 1..6 (2)\n"
    "  --cap FRAMES       frame cap of a match (18000 per fighter)\n"
    "  --stall FRAMES     frames without damage that count as a stall (3600)\n"
    "  --jobs N           matches run side by side in worker processes (6)\n"
    "  --trace FRAMES     every so many frames, each fighter's state on stderr\n"
    "  --trace-stalls     the same once a round has gone --stall frames without damage\n"
    "  --check            check the world's invariants after every frame\n"
    "  --require-end      fail unless every match ends with a winner\n"
    "  --summary-only     no line per match\n"
    "  --pack PATH        the game's packed data file\n";

}  // namespace

// On failure out holds the items read before the bad one, so callers must drop it. The lower bound
// of two is what lets BuildMatch write fighters[0] and fighters[1] for pairs.
bool ParseFighters(const std::string& text, std::vector<FighterChoice>& out) {
    out.clear();
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        FighterChoice choice;
        if (!ParseFighter(item, choice)) return false;
        out.push_back(choice);
    }
    return out.size() >= 2 && out.size() <= MAX_MATCH_FIGHTERS;
}

bool ParseOptions(int argc, char** argv, RunnerOptions& o) {
    // The default list goes in first; a later --fighters replaces it whole, because ParseFighters
    // clears its output.
    ParseFighters("?:5,?:5", o.fighters);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        bool ok = true;
        bool usedValue = true;
        int stage = 0;
        if (arg == "--matches") ok = ParseInt(value, 1, 1000000, o.matches);
        else if (arg == "--first") ok = ParseInt(value, 0, 1000000, o.first);
        else if (arg == "--seed") {
            int s = 0;
            ok = ParseInt(value, 0, 2000000000, s);
            // The limit of 2000000000 fits an int, and adding the highest match number the options
            // allow still fits a 32-bit unsigned seed.
            o.seed = static_cast<unsigned int>(s);
        } else if (arg == "--fighters") ok = ParseFighters(value, o.fighters);
        else if (arg == "--stage") {
            ok = value == "?" || ParseInt(value, 1, 3, stage);
            // Stages 1..3 become 0..2, which leaves -1 free to mean drawn.
            o.stage = value == "?" ? -1 : stage - 1;
        } else if (arg == "--rounds") ok = ParseInt(value, 1, 6, o.roundsToWin);
        else if (arg == "--cap") ok = ParseInt(value, 1, 100000000, o.frameCap);
        else if (arg == "--stall") ok = ParseInt(value, 1, 100000000, o.stallFrames);
        else if (arg == "--trace") ok = ParseInt(value, 1, 100000000, o.traceEvery);
        else if (arg == "--jobs") ok = ParseInt(value, 1, 64, o.jobs);
        else if (arg == "--pack") o.pack = value;
        else {
            usedValue = false;
            if (arg == "--pairs") o.pairs = true;
            else if (arg == "--no-mirror") o.noMirror = true;
            else if (arg == "--check") o.check = true;
            else if (arg == "--trace-stalls") o.traceStalls = true;
            else if (arg == "--require-end") o.requireEnd = true;
            else if (arg == "--summary-only") o.perMatch = false;
            else ok = false;
        }
        // A missing value reaches the parsers as "", which --pack would accept, so its absence is
        // tested here separately.
        if (!ok || (usedValue && !hasValue)) {
            std::fprintf(stderr, "bad option %s\n%s", arg.c_str(), USAGE);
            return false;
        }
        if (usedValue) ++i;
    }
    return true;
}

// Replay depends on the order of the draws: stage, then for each fighter level before character. A
// fixed stage or level takes no draw and so shifts the ones after it.
MatchSpec BuildMatch(const RunnerOptions& o, int index) {
    MatchSpec m;
    m.seed = o.seed + static_cast<unsigned int>(index);
    m.roundsToWin = o.roundsToWin;
    // The default grows with the list: two fighters get 36000 frames.
    m.frameCap = o.frameCap > 0 ? o.frameCap : CAP_PER_FIGHTER * static_cast<int>(o.fighters.size());
    m.checkInvariants = o.check;
    m.traceEvery = o.traceEvery;
    m.traceStalls = o.traceStalls;
    m.stallFrames = o.stallFrames;
    // The choices have a generator of their own, so the game's sequence
    // starts from the seed alone.
    std::mt19937 draw(m.seed);
    auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned int>(n)); };
    m.stage = o.stage >= 0 ? o.stage : pick(3);
    for (const FighterChoice& c : o.fighters) {
        FighterSpec f = c.spec;
        if (c.randomLevel) f.level = 1 + pick(5);
        if (c.randomChara) {
            for (int tries = 0;; ++tries) {
                f.chara = pick(CHARACTERS);
                bool taken = false;
                // The comparison is with fighters already placed, whether their characters were
                // drawn or given.
                for (const FighterSpec& other : m.fighters) taken = taken || other.chara == f.chara;
                // The limit on tries ends the loop when the list has more fighters than there are
                // characters; a repeated character is then accepted.
                if (!o.noMirror || !taken || tries > 100) break;
            }
        }
        m.fighters.push_back(f);
    }
    if (o.pairs) {
        // 56 ordered pairs, each on the three stages in turn.
        const int pair = index % (CHARACTERS * (CHARACTERS - 1));
        const int first = pair / (CHARACTERS - 1);
        int second = pair % (CHARACTERS - 1);
        // second counts the seven characters other than first, so it steps over first. Index 9
        // gives first 1 and second 2, raised to 3; index 0 gives 0 and 1.
        if (second >= first) ++second;
        // This overwrites whatever the list gave or drew for the first two characters; their
        // levels and other values stay.
        m.fighters[0].chara = first;
        m.fighters[1].chara = second;
        // The stage changes after a full round of 56 pairs, so match 65 repeats the pair of match
        // 9 on the next stage, and 168 matches cover everything once.
        if (o.stage < 0) m.stage = index / (CHARACTERS * (CHARACTERS - 1)) % 3;
    }
    return m;
}
