// The one colour type of the generator, shared by the canvas and the art.
#pragma once

namespace tools {

// A colour with straight (not premultiplied) channels in 0..1.
struct Rgba {
    double r, g, b, a = 1.0;
};

}  // namespace tools
