// The benchmark programs' entry: the game's hooks installed as the program's
// own start-up installs them, then every benchmark.
#include <benchmark/benchmark.h>

#include "game/game_hooks.h"

int main(int argc, char** argv) {
    InstallGameHooks();
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    RemoveGameHooks();
    return 0;
}
