// A PNG file from straight-alpha RGBA rows, written with zlib: every row
// filtered by its left neighbour, at the compression level asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/common/file_io.h"

namespace tools {

// `rgba` holds w x h pixels of four bytes, rows top to bottom; `level` is
// zlib's 1 (fast) to 9 (small). Empty when zlib fails.
Bytes EncodeRgbaPng(const std::vector<std::uint8_t>& rgba, int w, int h, int level);

}  // namespace tools
