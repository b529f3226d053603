// The installed music implementation.
#include "host/music.h"

namespace host {

namespace {
Music* g_music = nullptr;
}  // namespace

void SetMusic(Music* music) { g_music = music; }
Music* GetMusic() { return g_music; }

}  // namespace host
