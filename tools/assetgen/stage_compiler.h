// Stage files ("data\stage01.dat".."stage03.dat") compiled from text grids.
#pragma once

#include <string>

#include "tools/common/file_io.h"

namespace tools {

constexpr int kMapColumns = 35;
constexpr int kMapRows = 27;

struct CompiledStage {
    Bytes bytes;
    int pictureCount = 0;  // map-chip pictures the stage needs
    std::string error;
    bool ok = false;
};

// The source: "pictures P", one "chip C attribute picture" line per chip type
// in chip-number order (C is the grid character), "bottles max low high",
// "obstacles max low high", "dust r g b", "friction f", "music slot", then
// "back" and "front" each followed by 27 grid lines of 35 characters, the
// top map row first. '#' starts a comment outside the grids.
CompiledStage CompileStage(const std::string& sourceName, const std::string& text);

}  // namespace tools
