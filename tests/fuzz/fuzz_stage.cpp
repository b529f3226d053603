// The stage file "data\stage01.dat" as a round start reads it, then the
// first moments of the round: spawning, the spawn timers and map queries.
#include "battle/stage.h"
#include "fuzz_dir.h"
#include "world/world_registry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    InitWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("data/stage01.dat", data, size);
    {
        CStage stage;
        stage.Load();
        stage.StartSpawning();
        for (int frame = 0; frame < 3; ++frame) stage.Update();
        long long cells = 0;
        for (int column = -1; column <= MAP_COLUMNS; ++column)
            for (int row = -1; row <= MAP_ROWS; ++row) cells += stage.GetCell(column, row);
        if (cells == -1) std::abort();  // keeps the queries from being optimised away
        ClearObjectPools();
    }
    return 0;
}
