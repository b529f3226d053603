// The obstacle (see obstacle.h).
#include "battle/obstacle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/bank_ids.h"
#include "app/random.h"
#include "battle/particles.h"
#include "platform/sprite.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

// Builds a breakable block in one of two sizes, and the chips that fly off it. The size fixes
// texture, box, weight and hit points, and later the amount of smoke. Landing and three kinds of
// reaction throw a pair of chips; a knockout adds smoke and ends in OnRemoved, which kills the
// block and tells the stage map.
constexpr float CHIP_GONE_BELOW = -64.0f;
constexpr int BURST_SMOKE_LIFETIME = 50;
// Dust colour without a stage.
constexpr int DEFAULT_DUST = 128;

}  // namespace

// The random value is cut to an integer, and the clamp turns an upper end of exactly 2 into 1.
// Size 0 gives half 31, weight 100 and 1000 hit points; size 1 gives 63, 200 and 3000.
CObstacle::CObstacle(int mode) : size(std::clamp(static_cast<int>(RandomRange(0, 2)), 0, 1)) {
    quad = NewStageObjectQuad(TEX_OBSTACLE + size);
    const float half = 32.0f * size + 31;
    CreateBodyBox(-half, half, half, -half);
    weight = 100.0f * size + 100;
    hp = hpMax = 2000 * size + 1000;
    mp = mpMax = 0;
    Launch(mode);
}

CObstacle::~CObstacle() = default;

void CObstacle::Draw() {
    quad->Draw(GetX(), GetY(), GetZ());
}

void CObstacle::OnLanded() {
    CActor::OnLanded();
    SpawnChips();
}

void CObstacle::OnReaction() {
    if (reaction == REACT_HIT || reaction == REACT_BLOWN || reaction == REACT_SPIN) SpawnChips();
}

void CObstacle::SpawnChips() {
    RegisterObject(std::make_unique<CObstacleChip>(GetX(), GetY(), size, DIR_RIGHT));
    RegisterObject(std::make_unique<CObstacleChip>(GetX(), GetY(), size, DIR_LEFT));
}

void CObstacle::OnKnockout() {
    const int r = g_stageMap ? g_stageMap->dustR : DEFAULT_DUST;
    const int g = g_stageMap ? g_stageMap->dustG : DEFAULT_DUST;
    const int b = g_stageMap ? g_stageMap->dustB : DEFAULT_DUST;
    // Size 0 gives 12 puffs and size 1 gives 16; their speed is the same number.
    const int puffs = 4 * size + 12;
    for (int i = 0; i < puffs; ++i) {
        RegisterObject(CreateSmoke(0, 0, 1.0f, 1.0f, 4.0f * size + 12, BURST_SMOKE_LIFETIME,
                                   GetX(), GetY(), 0, r, g, b));
    }
    SpawnChips();
    SpawnChips();
    OnRemoved();
}

void CObstacle::OnRemoved() {
    Kill();
    if (g_stageMap) g_stageMap->OnObstacleGone();
}

CObstacleChip::CObstacleChip(float x, float y, int size, int direction) {
    quad = NewStageObjectQuad(TEX_CHIP + size);
    SetPos(x, y, 0);
    const float speed = RandomRange(8, 16);
    // Both ranges have a positive sine, so a chip starts upwards, and the sign of the cosine picks
    // the side. Speed 10 at 60 degrees gives 5 across and about 8.7 up.
    const float degrees = direction == DIR_RIGHT ? RandomRange(45, 85) : RandomRange(95, 135);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    SetVX(speed * std::cos(radians));
    SetVY(speed * std::sin(radians));
}

CObstacleChip::~CObstacleChip() = default;

void CObstacleChip::Draw() {
    quad->Draw(GetX(), GetY(), GetZ());
}

bool CObstacleChip::UsesGravity() const { return true; }

void CObstacleChip::Behave() {
    if (GetY() < CHIP_GONE_BELOW) Kill();
}
