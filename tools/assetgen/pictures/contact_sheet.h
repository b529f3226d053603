// Contact sheets for people to look at: every cell of a character's effect
// sheets at twice its size, numbered beside it, on black for additive
// sheets and on a checkerboard for alpha ones, with the colour key applied.
#pragma once

#include <map>
#include <string>

#include "tools/common/file_io.h"

namespace tools {

// Writes NN_effects.png for characters 01 to 08 into the folder; false when
// a sheet could not be written.
bool WriteEffectContactSheets(const std::map<std::string, Bytes>& files, const std::string& folder);

}  // namespace tools
