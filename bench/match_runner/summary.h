// What the match runner prints: a line per match and the summary of a run.
#pragma once

#include <cstdio>
#include <vector>

#include "bench/match_runner/match.h"

// "match 12 seed 13 stage 2 | 01 L5 vs 03 L5 | won by slot 0 (01) | 5234 frames ..."
void PrintMatchLine(std::FILE* out, int number, const MatchSpec& spec, const MatchResult& r);

// Win shares per character and per level, the matches that ended at the cap
// (and those of them that had gone stallFrames without damage), frames, and
// combo damage per attacking level.
void PrintSummary(std::FILE* out, const std::vector<MatchSpec>& specs, const std::vector<MatchResult>& results,
                  int firstNumber, int stallFrames);
