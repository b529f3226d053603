// The test programs' entry: the game's hooks installed as the program's own
// start-up installs them, then every test.
#include <gtest/gtest.h>

#include "game/game_hooks.h"

int main(int argc, char** argv) {
    InstallGameHooks();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    RemoveGameHooks();
    return result;
}
