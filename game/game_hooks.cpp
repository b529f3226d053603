// The hooks installed at start-up (see game_hooks.h).
#include "game/game_hooks.h"

#include "app/data_file.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "platform/camera.h"
#include "platform/data_path_hooks.h"

// Passes the data path functions, the shake option and RandomRange down to the platform code; the
// option goes by address, so it must outlive the installation.
void InstallGameHooks() {
    InstallDataPathHooks({ResolveDataPath, ReleaseDataPath});
    SetCameraShakeOption(&g_optCameraShake);
    SetCameraShakeRandom(RandomRange);
}

void RemoveGameHooks() {
    SetCameraShakeRandom(nullptr);
    SetCameraShakeOption(nullptr);
    InstallDataPathHooks({});
}
