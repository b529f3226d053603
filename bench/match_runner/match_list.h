// The runner's options and the list of matches they ask for.
#pragma once

#include <string>
#include <vector>

#include "bench/match_runner/match.h"

// The default frame cap per fighter of a match: two fighters get the ten
// minutes that one against one always ends in, eight get enough for the
// longest free-for-alls.
constexpr int CAP_PER_FIGHTER = 18000;

// One fighter as the options give it; -1 means drawn by the match's seed.
struct FighterChoice {
    FighterSpec spec;
    bool randomChara = false;
    bool randomLevel = false;
};

struct RunnerOptions {
    int matches = 10;
    int first = 0;                   // number of the first match
    unsigned int seed = 1;           // match i plays with seed + i
    std::vector<FighterChoice> fighters;
    bool pairs = false;              // every ordered pair of different characters in turn
    bool noMirror = false;           // drawn characters differ from one another
    int stage = -1;                  // 0..2, -1 drawn
    int roundsToWin = 2;
    int frameCap = 0;                // 0: CAP_PER_FIGHTER for each fighter
    int jobs = 6;
    bool check = false;
    int traceEvery = 0;
    bool traceStalls = false;
    bool requireEnd = false;
    bool perMatch = true;
    int stallFrames = 3600;          // frames without damage that make a stall
    std::string pack;
};

// Reads "C:L[:tT][:hHP][:aATK][:mMOB][:gGUARD][:pGAIN],..." with C a character
// 1..8 and L a level 1..5 or 0 (LEVEL_IDLE), either of them "?" to draw it;
// false on a bad list.
bool ParseFighters(const std::string& text, std::vector<FighterChoice>& out);

// The options from the command line; false (with a message) on a bad one.
bool ParseOptions(int argc, char** argv, RunnerOptions& options);

// Match i of the run; everything drawn comes from its own seed, so a match
// is replayed by running it alone with that seed (and the same options).
MatchSpec BuildMatch(const RunnerOptions& options, int index);
