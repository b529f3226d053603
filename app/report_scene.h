// The scene that follows the loading scene until the menus exist: it shows
// on a coloured screen how much of the data loaded, and Escape ends the
// program.
#pragma once

#include <cstdint>

#include "app/scene.h"

// The colour this scene clears the screen to.
constexpr std::uint32_t REPORT_SCENE_CLEAR_COLOR = 0xFF1E3250u;

// How much of what the loading scene loads is in place.
struct LoadCounts {
    int sounds = 0;    // sound ids whose first instance holds its sound
    int sounds3D = 0;  // the same for the 3D sound ids
    int music = 0;     // music slots holding a piece
    int charas = 0;    // character records read from the data file
    int attacks = 0;   // attack records
};

LoadCounts CountLoadedData();

class CSceneReport : public CScene {
public:
    CSceneReport();
    ~CSceneReport() override;
    // 20 once Escape was pressed, which ends the program.
    int Update() override;
    void Draw() override;
    void OnEscape() override { leaving = true; }

private:
    LoadCounts counts;
    bool leaving = false;
};
