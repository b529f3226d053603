// The running stage map and the cells, gravity and friction it gives.
#include "world/stage_map.h"

#include <algorithm>

#include "world/game_object.h"

CStageMap* g_stageMap = nullptr;
float g_groundFriction = 0.5f;

CStageMap::CStageMap() { g_stageMap = this; }

CStageMap::~CStageMap() {
    if (g_stageMap == this) g_stageMap = nullptr;
}

int CStageMap::GetCell(int column, int row) const {
    return collision[std::clamp(column, 0, MAP_COLUMNS - 1)][std::clamp(row, 0, MAP_ROWS - 1)];
}

void CStageMap::ApplyGravity(CGameObject* obj) {
    if (obj) obj->SetAY(-1.0f);
}
