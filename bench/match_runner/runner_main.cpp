// The headless match runner: computer players fight whole matches on the
// game's own code and data, without a window, to measure balance and to
// find matches that never end. Every match is replayable from its number.
#include <cstdio>
#include <vector>

#include "bench/match_runner/match_list.h"
#include "bench/match_runner/summary.h"
#include "bench/match_runner/worker_pool.h"

namespace {

const RunnerOptions* g_options = nullptr;
const std::vector<MatchSpec>* g_specs = nullptr;

void PrintAsItComes(int index, const MatchResult& r) {
    if (!g_options->perMatch) return;
    PrintMatchLine(stdout, g_options->first + index, (*g_specs)[index], r);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    options.pack = QX_DATA_DIR "/quorvenix2.dat";
    if (!ParseOptions(argc, argv, options)) return 2;
    std::vector<MatchSpec> specs;
    for (int i = 0; i < options.matches; ++i) specs.push_back(BuildMatch(options, options.first + i));
    g_options = &options;
    g_specs = &specs;

    std::vector<MatchResult> results;
    const bool ran = RunMatches(specs, options.pack, options.jobs, results, PrintAsItComes);
    PrintSummary(stdout, specs, results, options.first, options.stallFrames);
    if (!ran) {
        int lost = 0;
        for (size_t i = 0; i < results.size(); ++i) {
            if (results[i].end != END_LOST) continue;
            ++lost;
            if (results[i].problem.rfind("its worker", 0) == 0) {
                std::fprintf(stderr, "error: match %d: %s\n", options.first + static_cast<int>(i),
                             results[i].problem.c_str());
            }
        }
        std::fprintf(stderr, "error: a worker failed; %d matches have no result\n", lost);
        return 1;
    }
    if (options.requireEnd) {
        for (const MatchResult& r : results) {
            if (r.end != END_WON) return 1;
        }
    }
    return 0;
}
