// The match runner's report: one line per match, then the run's summary.
#include "bench/match_runner/summary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// Formats results as text and gathers them into statistics. PrintMatchLine handles one match by
// itself, while PrintSummary makes one pass over all results, filling counters, level duels and
// two ComboStats, and prints them afterwards. Win shares take a separate path: SharesBy goes over
// the same lists once per key and PrintShares writes its rows. Specs and results are matched by
// index, so both lists must be in the same order. The tables are sized by the constants below, and
// levels run from 0 to LEVELS inclusive.
constexpr int CHARACTERS = 8;
constexpr int LEVELS = 5;
constexpr int DEFAULT_HP = 10000;

// Indexed by a combo's source, so the order must follow the source values. A source added without
// a name here would leave a null pointer in the table.
const char* const SOURCE_NAMES[SOURCE_COUNT] = {"light", "strong", "throw", "special", "super", "full super",
                                                 "other"};

// A fighter without a team is a side of its own, numbered by its slot. The result is compared with
// winnerTeam, which therefore has to use the same numbering.
int SideOf(const MatchSpec& spec, int slot) {
    const int team = spec.fighters[slot].team;
    return team >= 0 ? team : slot;
}

const char* EndName(MatchEnd end) {
    switch (end) {
    case END_WON: return "won";
    case END_CAP: return "cap";
    case END_LOST: return "lost";
    default: return "broken";
    }
}

// Takes a copy because nth_element reorders it. With an even count it returns the upper of the two
// middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double Share(int won, int played) { return played ? 100.0 * won / played : 0.0; }

// Combo damage per attacking level, the largest per attacker and main move.
struct ComboStats {
    // One more entry than LEVELS, since level 0, the idle player, has its own row.
    std::vector<int> damage[LEVELS + 1];
    // hitsAtMax and matchAtMax describe the combo that set largest, so the three change together.
    int hitsAtMax[LEVELS + 1] = {};
    int matchAtMax[LEVELS + 1] = {};
    int largest[LEVELS + 1] = {};
    int overHalf[LEVELS + 1] = {};
    int overHalfBySource[LEVELS + 1][SOURCE_COUNT] = {};
    int largestBy[LEVELS + 1][CHARACTERS][SOURCE_COUNT] = {};

    void Add(const std::vector<Combo>& combos, int match) {
        for (const Combo& c : combos) {
            // Level and source are clamped, so an out-of-range value is counted in the nearest row
            // instead of writing outside the arrays.
            const int l = std::clamp(c.attackerLevel, 0, LEVELS);
            const int s = std::clamp(c.source, 0, SOURCE_COUNT - 1);
            // The strict comparison keeps the earliest match when two combos tie for the largest.
            if (c.damage > largest[l]) {
                largest[l] = c.damage;
                hitsAtMax[l] = c.hits;
                matchAtMax[l] = match;
            }
            damage[l].push_back(c.damage);
            // The comparison adds 0 or 1. Exactly half of DEFAULT_HP is not over it: 5000 adds
            // nothing, 5001 adds one.
            overHalf[l] += c.damage > DEFAULT_HP / 2;
            overHalfBySource[l][s] += c.damage > DEFAULT_HP / 2;
            // An unknown character is skipped rather than clamped, as clamping would credit its
            // damage to a real one. The combo still counts in the level's figures.
            if (c.attackerChara >= 0 && c.attackerChara < CHARACTERS) {
                int& most = largestBy[l][c.attackerChara][s];
                most = std::max(most, c.damage);
            }
        }
    }

    void Print(std::FILE* out, const char* title) const {
        std::fprintf(out, "%s\n", title);
        for (int l = 0; l <= LEVELS; ++l) {
            const std::vector<int>& v = damage[l];
            // Levels that landed no combo are left out of the report.
            if (v.empty()) continue;
            std::fprintf(out, "  L%d  %d combos, median %d, largest %d (%d hits, match %d), over %d: %d", l,
                         static_cast<int>(v.size()), Median(v), largest[l], hitsAtMax[l], matchAtMax[l],
                         DEFAULT_HP / 2, overHalf[l]);
            if (overHalf[l] > 0) {
                std::fprintf(out, " (mostly by");
                for (int s = 0; s < SOURCE_COUNT; ++s) {
                    if (overHalfBySource[l][s]) std::fprintf(out, " %s %d", SOURCE_NAMES[s], overHalfBySource[l][s]);
                }
                std::fprintf(out, ")");
            }
            std::fprintf(out, "\n");
            std::fprintf(out, "      largest per character by the move that did most of it:");
            for (int s = 0; s < SOURCE_COUNT; ++s) std::fprintf(out, " %s", SOURCE_NAMES[s]);
            std::fprintf(out, "\n");
            for (int c = 0; c < CHARACTERS; ++c) {
                std::fprintf(out, "      %02d", c + 1);
                // A 0 in this table means no damaging combo was recorded for that character and
                // source at this level.
                for (int s = 0; s < SOURCE_COUNT; ++s) std::fprintf(out, " %6d", largestBy[l][c][s]);
                std::fprintf(out, "\n");
            }
        }
    }
};

// Whatever is not character or level is counted by slot.
int KeyOf(ShareKey key, const FighterSpec& f, int slot) {
    switch (key) {
    case SHARE_CHARA: return f.chara;
    case SHARE_LEVEL: return f.level;
    default: return slot;
    }
}

// The rows with their keys shown from shownFirst on (characters count from 1).
void PrintShares(std::FILE* out, const char* title, const char* format, int shownFirst,
                 const std::vector<ShareRow>& rows) {
    std::fprintf(out, "%s\n", title);
    for (const ShareRow& row : rows) {
        double low = 0, high = 0;
        row.Interval(low, high);
        std::fprintf(out, "  ");
        // format is used as a printf format, so it must contain exactly one int conversion, such
        // as "L%d".
        std::fprintf(out, format, row.key + shownFirst);
        // The first figure is relative to the even share, the percentage is plain wins per
        // appearance. In a free-for-all of four, winning 25 % of the time shows as 1.00.
        std::fprintf(out, "  %4.2f (%4.2f-%4.2f)  %5.1f %%  %d wins in %d appearances, %.1f even\n", row.Ratio(), low,
                     high, Share(row.wins, row.appearances), row.wins, row.appearances, row.evenWins);
    }
}

}  // namespace

double ShareRow::Ratio() const { return evenWins > 0 ? wins / evenWins : 0.0; }

// Example: 10 wins in 20 appearances, all in matches of two sides, give evenWins 10, p 0.5 and
// scale 2. The share's interval of about 0.30 to 0.70 becomes 0.60 to 1.40 around a ratio of 1.00.
void ShareRow::Interval(double& low, double& high) const {
    low = high = 0;
    if (appearances <= 0 || evenWins <= 0) return;
    // Wilson's interval for the share of appearances won, scaled as the ratio is.
    constexpr double Z = 1.96;
    const double n = appearances;
    const double p = wins / n;
    const double centre = (p + Z * Z / (2 * n)) / (1 + Z * Z / n);
    const double half = Z * std::sqrt(p * (1 - p) / n + Z * Z / (4 * n * n)) / (1 + Z * Z / n);
    // wins / evenWins equals (wins / n) * (n / evenWins), so this factor turns a share of
    // appearances into the ratio.
    const double scale = n / evenWins;
    // With no wins centre and half are equal in theory, and rounding could leave a tiny negative
    // number.
    low = std::max(0.0, centre - half) * scale;
    high = (centre + half) * scale;
}

std::vector<ShareRow> SharesBy(ShareKey key, const std::vector<MatchSpec>& specs,
                               const std::vector<MatchResult>& results) {
    // The map's ordering is what gives the rows their key order.
    std::map<int, ShareRow> rows;
    for (size_t m = 0; m < results.size() && m < specs.size(); ++m) {
        const MatchSpec& spec = specs[m];
        const MatchResult& r = results[m];
        // Matches without a winner are left out altogether, so they lower nobody's share.
        if (r.end != END_WON || r.winnerTeam < 0) continue;
        // Counts distinct sides, not fighters: four fighters in two teams make two sides, and each
        // of them gets an even share of 0.5.
        std::set<int> sides;
        for (size_t i = 0; i < spec.fighters.size(); ++i) sides.insert(SideOf(spec, static_cast<int>(i)));
        for (size_t i = 0; i < spec.fighters.size(); ++i) {
            const int slot = static_cast<int>(i);
            // Two fighters with the same key in one match feed the same row. A mirror duel adds
            // two appearances, one win and 1.0 even wins, which pulls the row towards 1.
            ShareRow& row = rows[KeyOf(key, spec.fighters[i], slot)];
            row.key = KeyOf(key, spec.fighters[i], slot);
            ++row.appearances;
            row.wins += SideOf(spec, slot) == r.winnerTeam;
            row.evenWins += 1.0 / static_cast<double>(sides.size());
        }
    }
    std::vector<ShareRow> list;
    for (const auto& [k, row] : rows) list.push_back(row);
    return list;
}

void PrintMatchLine(std::FILE* out, int number, const MatchSpec& spec, const MatchResult& r) {
    std::string sides;
    for (size_t i = 0; i < spec.fighters.size(); ++i) {
        char one[48];
        // The separator depends on the fighter about to be added: " vs " before one without a
        // team, ", " before one with a team, whose number follows its level.
        std::snprintf(one, sizeof one, "%s%02d L%d", i ? (spec.fighters[i].team >= 0 ? ", " : " vs ") : "",
                      spec.fighters[i].chara + 1, spec.fighters[i].level);
        sides += one;
        if (spec.fighters[i].team >= 0) sides += " t" + std::to_string(spec.fighters[i].team);
    }
    int best = 0;
    for (const Combo& c : r.combos) best = std::max(best, c.damage);
    std::string winner = "no winner";
    // A negative slot means nobody won and must not be used as an index.
    if (r.winnerSlot >= 0) {
        winner = "won by slot " + std::to_string(r.winnerSlot) + " (" +
                 std::to_string(spec.fighters[r.winnerSlot].chara + 1) + ")";
    }
    std::fprintf(out, "match %d seed %u stage %d | %s | %s | %d frames, %d rounds (%d drawn) | end %s | "
                      "longest quiet %d, quiet at end %d | best combo %d%s%s\n",
                 number, spec.seed, spec.stage + 1, sides.c_str(), winner.c_str(), r.frames, r.rounds,
                 r.drawnRounds, EndName(r.end), r.longestQuiet, r.quietAtEnd, best, r.problem.empty() ? "" : " | ",
                 r.problem.c_str());
}

// firstNumber is added to list positions so that the match numbers printed with the largest combos
// can be passed to --first.
void PrintSummary(std::FILE* out, const std::vector<MatchSpec>& specs, const std::vector<MatchResult>& results,
                  int firstNumber, int stallFrames) {
    std::map<std::pair<int, int>, std::pair<int, int>> duels;  // (higher, lower) level: (higher won, played)
    int won = 0, capped = 0, cappedQuiet = 0, broken = 0, lost = 0, stalled = 0;
    std::vector<int> frames;
    ComboStats shown, unbroken;
    long long sourceDamage[CHARACTERS][SOURCE_COUNT] = {};
    long long sourceHits[CHARACTERS][SOURCE_COUNT] = {};
    for (size_t m = 0; m < results.size(); ++m) {
        const MatchSpec& spec = specs[m];
        const MatchResult& r = results[m];
        won += r.end == END_WON;
        broken += r.end == END_BROKEN;
        // A lost match has no measurements, so it is counted and then kept out of the frame,
        // stall, duel and combo figures.
        if (r.end == END_LOST) {
            ++lost;
            continue;
        }
        if (r.end == END_CAP) {
            ++capped;
            cappedQuiet += r.quietAtEnd >= stallFrames;
        }
        // Unlike cappedQuiet, this looks at the longest quiet stretch anywhere in the match,
        // however the match ended.
        stalled += r.longestQuiet >= stallFrames;
        frames.push_back(r.frames);
        // Duels need exactly two fighters of different levels; equal levels would say nothing
        // about which level is stronger.
        if (spec.fighters.size() == 2 && spec.fighters[0].level != spec.fighters[1].level) {
            const int hi = spec.fighters[0].level > spec.fighters[1].level ? 0 : 1;
            auto& d = duels[{spec.fighters[hi].level, spec.fighters[1 - hi].level}];
            // A capped or broken duel still counts as played, so the percentage here can be lower
            // than one taken over won matches.
            d.first += r.end == END_WON && r.winnerTeam == SideOf(spec, hi);
            ++d.second;
        }
        shown.Add(r.combos, firstNumber + static_cast<int>(m));
        unbroken.Add(r.unbrokenCombos, firstNumber + static_cast<int>(m));
        for (int c = 0; c < CHARACTERS; ++c) {
            for (int s = 0; s < SOURCE_COUNT; ++s) {
                sourceDamage[c][s] += r.sourceDamage[c][s];
                sourceHits[c][s] += r.sourceHits[c][s];
            }
        }
    }

    std::fprintf(out, "\n%zu matches: %d won, %d at the frame cap (%d of them after %d frames or more without "
                      "damage), %d broken, %d lost with their worker\n",
                 results.size(), won, capped, cappedQuiet, stallFrames, broken, lost);
    std::fprintf(out, "matches with a stretch of %d frames or more without damage: %d\n", stallFrames, stalled);
    // max_element returns the end iterator for an empty list, which must not be read; both figures
    // are 0 then.
    std::fprintf(out, "frames per match: median %d, largest %d\n", Median(frames),
                 frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()));
    std::fprintf(out, "\nwins per appearance over the even share (1.00 even, 95 %% interval), matches won only:\n");
    // Characters are stored from 0 and shown from 1, hence the offset; levels and slots are shown
    // as stored.
    PrintShares(out, "per character:", "%02d", 1, SharesBy(SHARE_CHARA, specs, results));
    PrintShares(out, "per level (L0 presses nothing):", "L%d", 0, SharesBy(SHARE_LEVEL, specs, results));
    PrintShares(out, "per start slot:", "slot %d", 0, SharesBy(SHARE_SLOT, specs, results));
    for (const auto& [pair, d] : duels) {
        std::fprintf(out, "  L%d against L%d: L%d won %5.1f %% (%d of %d)\n", pair.first, pair.second, pair.first,
                     Share(d.first, d.second), d.first, d.second);
    }
    shown.Print(out, "damage per combo as the status panel shows it, by the attacker's level (L0: not clear):");
    unbroken.Print(out, "damage per combo landed before the victim was free again:");
    std::fprintf(out, "damage dealt one against one per character and move (share of its damage, damage per hit):\n   ");
    for (int s = 0; s < SOURCE_COUNT; ++s) std::fprintf(out, " %15s", SOURCE_NAMES[s]);
    std::fprintf(out, "\n");
    for (int c = 0; c < CHARACTERS; ++c) {
        long long total = 0;
        for (int s = 0; s < SOURCE_COUNT; ++s) total += sourceDamage[c][s];
        // Skips characters that dealt no damage and keeps total from being a zero divisor below.
        if (total == 0) continue;
        std::fprintf(out, "  %02d", c + 1);
        for (int s = 0; s < SOURCE_COUNT; ++s) {
            // The share is computed in floating point, damage per hit in whole numbers: 2500 of
            // 10000 damage in 7 hits prints 25.0 % and 357. A move without hits prints 0.
            std::fprintf(out, "  %4.1f %% %6lld", 100.0 * sourceDamage[c][s] / total,
                         sourceHits[c][s] ? sourceDamage[c][s] / sourceHits[c][s] : 0);
        }
        std::fprintf(out, "\n");
    }
}
