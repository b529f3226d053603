// What the match runner prints: a line per match and the summary of a run.
#pragma once

#include <cstdio>
#include <vector>

#include "bench/match_runner/match.h"

// "match 12 seed 13 stage 2 | 01 L5 vs 03 L5 | won by slot 0 (01) | 5234 frames ..."
void PrintMatchLine(std::FILE* out, int number, const MatchSpec& spec, const MatchResult& r);

// What a share is counted by.
enum ShareKey {
    SHARE_CHARA = 0,
    SHARE_LEVEL = 1,
    SHARE_SLOT = 2,  // the start place
};

// Wins per appearance of one character, level or slot over the matches won:
// every fighter is an appearance, wherever others of its kind stood, and wins
// when its side won; an appearance's even share is one over its match's sides.
struct ShareRow {
    int key = 0;
    int appearances = 0;
    int wins = 0;
    double evenWins = 0;  // the wins an even share would give
    // Wins over the even share: 1 is even.
    double Ratio() const;
    // The ratio's 95 % interval.
    void Interval(double& low, double& high) const;
};

// One row per key that appears, in key order.
std::vector<ShareRow> SharesBy(ShareKey key, const std::vector<MatchSpec>& specs,
                               const std::vector<MatchResult>& results);

// Win shares per character and per level, the matches that ended at the cap
// (and those of them that had gone stallFrames without damage), frames, and
// combo damage per attacking level.
void PrintSummary(std::FILE* out, const std::vector<MatchSpec>& specs, const std::vector<MatchResult>& results,
                  int firstNumber, int stallFrames);
