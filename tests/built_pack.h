// The pack the build made, for tests that load the game's real data.
#pragma once

#include <filesystem>

// Links the built pack into the working directory as "quorvenix2.dat";
// false when the build made none.
inline bool LinkBuiltPack() {
    const std::filesystem::path pack = std::filesystem::path(QX_DATA_DIR) / "quorvenix2.dat";
    if (!std::filesystem::exists(pack)) return false;
    if (!std::filesystem::exists("quorvenix2.dat")) std::filesystem::create_symlink(pack, "quorvenix2.dat");
    return true;
}
