// Runs a list of matches side by side. The game keeps its world in globals,
// so each worker is a process of its own with its own platform and world.
#pragma once

#include <string>
#include <vector>

#include "bench/match_runner/match.h"

// One result as a line of text and back, for the pipe from a worker.
std::string EncodeResult(int index, const MatchResult& r);
bool DecodeResult(const std::string& line, int& index, MatchResult& r);

// Runs every match with the pack at packPath in jobs worker processes (in
// this process when jobs is 1) and returns the results in list order;
// onResult sees each result as it comes in. False when a worker failed: its
// matches without a result are END_LOST, the one it was running named so in
// its problem.
bool RunMatches(const std::vector<MatchSpec>& matches, const std::string& packPath, int jobs,
                std::vector<MatchResult>& results, void (*onResult)(int index, const MatchResult&));
