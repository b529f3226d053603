// The one audio device the sound and music backends share: opened by the
// first that needs it, closed when the last lets it go.
#pragma once

namespace host {

constexpr int MIXER_RATE = 44100;

// Music and effects are mixed at this fraction of their level, so that a
// pile of them has room inside the mixer; the device's final stage gives
// the level back and rounds off what would pass full scale.
constexpr float MIX_HEADROOM = 0.5f;

bool AcquireMixerDevice();
void ReleaseMixerDevice();

}  // namespace host
