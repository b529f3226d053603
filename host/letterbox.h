// Where a frame goes in a window of another size: scaled to fit, keeping
// its shape, centred, with bars on the two sides that are left over.
#pragma once

#include "host/d3d_types.h"

namespace host {

RECT LetterboxRect(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

}  // namespace host
