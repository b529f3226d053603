// The one audio device the sound and music backends share: opened by the
// first that needs it, closed when the last lets it go.
#pragma once

#include <functional>

namespace host {

class MixBus;

constexpr int MIXER_RATE = 44100;

// The music is rendered at this fraction of its level, so that the
// synthesiser's own 16-bit output has room; the mixing stage gives the level
// back in floats.
constexpr float MIX_HEADROOM = 0.5f;

bool AcquireMixerDevice();
void ReleaseMixerDevice();

// The device's mixing stage; null while the device is closed.
MixBus* GetMixBus();

// Waits, on the game thread, until `done` holds or `limitMs` has passed:
// long enough for the mixer to play a fade, never for ever.
bool WaitForMixer(const std::function<bool(MixBus&)>& done, unsigned limitMs);

}  // namespace host
