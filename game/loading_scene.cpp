// The loading scene.
#include "game/loading_scene.h"

#include <cstdio>

#include "app/config_file.h"
#include "app/data_file.h"
#include "game/game_app.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "world/world_registry.h"
#include "host/resources.h"
#include "platform/direct_music.h"
#include "platform/sprite.h"

namespace {

// Shows a picture, then does the whole load inside one Update call. The drawn flag ties the two
// together: Update returns EXIT_STAY until Draw has run, so the picture is presented before the
// long blocking load begins.
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
constexpr std::uint32_t BLACK = 0xFF000000u;

// Instances per sound id: one for the round calls, five for the rest.
int SoundInstances(int id) {
    return id == SOUND_FIGHT_CALL || id == SOUND_FIGHT_CALL_2 || id == SOUND_ROUND_OVER ? 1 : 5;
}

}  // namespace

CSceneLoad::CSceneLoad() : picture(std::make_unique<CD3Dsprite2D>(-160.0f, -96.0f, 160.0f, 96.0f)) {
    picture->LoadTextureResource(host::RESOURCE_LOADING_PICTURE, KEY_BLACK, D3DX_DEFAULT);
    // 195 rows, not 192: the rows below the picture are transparent padding.
    picture->SetUV(0.0f, 0.0f, 320.0f, 195.0f);
    g_clearColor = WHITE;
}

CSceneLoad::~CSceneLoad() = default;

void CSceneLoad::Draw() {
    drawn = true;
    // The sprite's corners lie around this point, so on a 640 x 480 screen the picture covers x
    // 160 to 480 and y 144 to 336.
    picture->Draw(320.0f, 240.0f, 0.0f);
}

int CSceneLoad::Update() {
    if (!drawn) {
        return EXIT_STAY;
    }
    OpenDataFile();
    InitWorld();
    LoadGameData();
    SetDefaultPlayerSetups(g_padCount);
    SetDefaultOptions();
    ResetHandicaps();
    // Must follow the calls that set defaults, or they would overwrite the settings it reads.
    LoadConfig();

    char name[32];
    for (int id = 0; id < LOADED_SOUND_IDS; ++id) {
        // Ids are padded to three digits: id 7 becomes 007.wav.
        std::snprintf(name, sizeof name, "wave\\%03d.wav", id);
        LoadSound(id, name, SoundInstances(id));
    }
    for (int id = 0; id < LOADED_SOUND3D_IDS; ++id) {
        std::snprintf(name, sizeof name, "wave\\3d_%03d.wav", id);
        LoadSound3D(id, name, 1);
    }
    if (g_directMusic != nullptr) {
        for (int slot = 0; slot < LOADED_MUSIC_SLOTS; ++slot) {
            std::snprintf(name, sizeof name, "midi\\%03d.mid", slot);
            g_directMusic->Play(slot, name);
        }
    }
    g_clearColor = BLACK;
    g_stageIndex = 0;
    g_stagePlayed = false;
    return EXIT_FINISHED;
}
