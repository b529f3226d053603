// Test version of the stage: a fixed map, recorded dust, the base start table.
// Map: row 5 solid across (ground top y 384), a platform run on row 9,
// columns 12..22 (top y 640), and one solid cell at column 23 beside it.
#include "battle/stage.h"

#include <algorithm>

#include "app/match_settings.h"
#include "tests/world/fakes/world_recorders.h"
#include "world/chara.h"

// Gives the world a fixed map that Load fills and GetCell reads, so Load has to run before
// collisions mean anything. Load also sets the friction, PlaceFighter lines fighters up on the
// ground, and foot and trail dust go to the shared record. Drawing, spawning and timer calls do
// nothing.
CStage* g_stage = nullptr;
float g_groundFriction = 0.5f;

CStage::CStage() = default;
CStage::~CStage() = default;

void CStage::Load() {
    for (auto& column : collision) std::fill(std::begin(column), std::end(column), CELL_EMPTY);
    for (auto& column : collision) column[5] = CELL_SOLID;
    for (int c = 12; c <= 22; ++c) collision[c][9] = CELL_PLATFORM;
    collision[23][9] = CELL_SOLID;
    g_groundFriction = 0.5f;
}

void CStage::Update() {}
void CStage::DrawBackground() {}
void CStage::StartSpawning() {}
void CStage::ApplyGravity(CGameObject* object) { object->SetAY(-1.0f); }

void CStage::SpawnFootDust(CActor* body) {
    worldfake::Record().dust.push_back({true, body});
}

void CStage::SpawnTrailDust(CActor* body) {
    worldfake::Record().dust.push_back({false, body});
}

void CStage::SpawnObstacle() {}
void CStage::SpawnBottle() {}
void CStage::OnObstacleGone() {}
void CStage::OnBottleGone() {}

// Slots stand 128 apart in a row centred on x 1068: two fighters at 1004 and 1132, four from 876
// to 1260, eight from 620 to 1516. The lower half of the slots faces right and the upper half
// left, so both sides look inwards.
void CStage::PlaceFighter(int slot, CChara* fighter) {
    float base = g_lastPlayerSlot <= 1 ? 1004.0f : g_lastPlayerSlot <= 3 ? 876.0f : 620.0f;
    int facingRight = g_lastPlayerSlot <= 1 ? 1 : g_lastPlayerSlot <= 3 ? 2 : 4;
    fighter->PlaceOnFloor(128.0f * static_cast<float>(slot) + base, 384.0f, 0);
    fighter->facing = slot < facingRight ? DIR_RIGHT : DIR_LEFT;
}

void CStage::RearmObstacleTimer() {}
void CStage::RearmBottleTimer() {}
void CStage::DrawBackLayer() {}
void CStage::DrawFrontLayer() {}

// Clamping makes cells outside the map repeat its edge, so row 5 is solid at column -3 too.
int CStage::GetCell(int column, int row) const {
    return collision[std::clamp(column, 0, MAP_COLUMNS - 1)][std::clamp(row, 0, MAP_ROWS - 1)];
}

void CStage::SetChipType(int, int, int) {}
void CStage::LoadObjectGraphics() {}
void CStage::LoadMapChips(int) {}
int CStage::GetMusic() const { return music; }
