// The load report scene.
#include "app/report_scene.h"

#include <cstdio>

#include "app/game_app.h"
#include "app/game_data.h"
#include "app/loading_scene.h"
#include "app/resource_banks.h"
#include "platform/direct3d.h"
#include "platform/direct_music.h"
#include "platform/sound_buffer.h"
#include "platform/font.h"

namespace {

// Tallies how much of the game data is in memory and shows the result until Escape is pressed. The
// constructor takes the counts once, so Draw only formats stored numbers and later changes to the
// banks do not show. Escape sets a flag that the next Update turns into EXIT_BACK. The clear
// colour is global state that the scene changes on construction and sets to opaque black on
// destruction.
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFFFFu;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFD860u;
constexpr int TITLE_FONT = 8;  // 32 pixels
constexpr int LINE_FONT = 6;   // 20 pixels
constexpr int LEFT = 64;
constexpr int LINE_STEP = 32;

// Serves both sound banks. Only instance 0 is tested, so an id with several instances counts once,
// and a buffer that exists but is not loaded does not count. ids must not exceed SOUND_BANK_SIZE.
template <typename Buffer>
int CountLoadedIds(Buffer* (&bank)[SOUND_BANK_SIZE][SOUND_INSTANCE_SLOTS], int ids) {
    int loaded = 0;
    for (int id = 0; id < ids; ++id) {
        if (bank[id][0] != nullptr && bank[id][0]->IsLoaded()) {
            ++loaded;
        }
    }
    return loaded;
}

}  // namespace

LoadCounts CountLoadedData() {
    LoadCounts counts;
    counts.sounds = CountLoadedIds(g_sounds, LOADED_SOUND_IDS);
    counts.sounds3D = CountLoadedIds(g_sounds3D, LOADED_SOUND3D_IDS);
    for (int slot = 0; slot < LOADED_MUSIC_SLOTS; ++slot) {
        if (g_directMusic != nullptr && g_directMusic->HasPiece(slot)) {
            ++counts.music;
        }
    }
    for (CCharaData* record : g_charaData) {
        counts.charas += record != nullptr ? 1 : 0;
    }
    for (CAtkData* record : g_atkData) {
        counts.attacks += record != nullptr ? 1 : 0;
    }
    return counts;
}

CSceneReport::CSceneReport() : counts(CountLoadedData()) {
    g_clearColor = REPORT_SCENE_CLEAR_COLOR;
}

CSceneReport::~CSceneReport() {
    g_clearColor = 0xFF000000u;
}

int CSceneReport::Update() {
    return leaving ? EXIT_BACK : EXIT_STAY;
}

void CSceneReport::Draw() {
    // When Begin fails, End is skipped as well.
    if (g_font == nullptr || !g_font->Begin()) {
        return;
    }
    char lines[6][96];
    std::snprintf(lines[0], sizeof lines[0], "効果音 %d / %d", counts.sounds, LOADED_SOUND_IDS);
    std::snprintf(lines[1], sizeof lines[1], "3D効果音 %d / %d", counts.sounds3D, LOADED_SOUND3D_IDS);
    std::snprintf(lines[2], sizeof lines[2], "音楽 %d / %d", counts.music, LOADED_MUSIC_SLOTS);
    std::snprintf(lines[3], sizeof lines[3], "キャラクター %d / %d", counts.charas, CHARA_COUNT);
    std::snprintf(lines[4], sizeof lines[4], "技データ %d", counts.attacks);
    std::snprintf(lines[5], sizeof lines[5], "Escキーで終了します");

    g_font->Select(TITLE_FONT);
    g_font->DrawText("データの読み込みが終わりました", LEFT, 64, g_screenWidth - LEFT, 32, DT_VCENTER, TITLE_COLOR);
    g_font->Select(LINE_FONT);
    for (int i = 0; i < 6; ++i) {
        // The key hint drops one extra step to stand apart: row 4 is at 144 + 128 = 272, row 5 at
        // 144 + 160 + 32 = 336.
        int top = 144 + i * LINE_STEP + (i == 5 ? LINE_STEP : 0);
        g_font->DrawText(lines[i], LEFT, top, g_screenWidth - LEFT, 20, DT_VCENTER, TEXT_COLOR);
    }
    g_font->End();
}
