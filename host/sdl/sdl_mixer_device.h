// The one audio device the sound and music backends share: opened by the
// first that needs it, closed when the last lets it go.
#pragma once

namespace host {

constexpr int MIXER_RATE = 44100;

bool AcquireMixerDevice();
void ReleaseMixerDevice();

}  // namespace host
