// The installed audio implementation.
#include "host/audio.h"

namespace host {

namespace {
Audio* g_audio = nullptr;
}  // namespace

void SetAudio(Audio* audio) { g_audio = audio; }
Audio* GetAudio() { return g_audio; }

}  // namespace host
