// Stick readings in the units the input object asks for.
#pragma once

namespace host {

// Scales a raw stick reading (-32768..32767) to min..max. Within deadZone /
// 10000 of full deflection it reads as the centre of the range; beyond it the
// value moves off the centre by at least one unit, so its sign always shows.
int ScaleStickAxis(int raw, int min, int max, int deadZone);

}  // namespace host
