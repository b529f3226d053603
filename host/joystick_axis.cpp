// Stick scaling with a dead zone.
#include "host/joystick_axis.h"

#include <cmath>

namespace host {

// Clamps the reading to -1..1, rescales the part past the dead zone to 0..1, then applies it to
// the half of the range on the stick's side.
int ScaleStickAxis(int raw, int min, int max, int deadZone) {
    const int centre = min + (max - min) / 2;
    double deflection = raw / 32767.0;
    if (deflection > 1.0) deflection = 1.0;
    if (deflection < -1.0) deflection = -1.0;
    const double dead = deadZone / 10000.0;
    const double magnitude = std::fabs(deflection);
    if (magnitude <= dead || dead >= 1.0) return centre;
    const double beyond = (magnitude - dead) / (1.0 - dead);
    // The halves can differ: 0..255 has centre 127, so 127 below and 128 above.
    const int span = deflection < 0 ? centre - min : max - centre;
    int offset = static_cast<int>(std::ceil(beyond * span));
    if (offset > span) offset = span;
    return deflection < 0 ? centre - offset : centre + offset;
}

}  // namespace host
