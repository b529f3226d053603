// The stage objects' common bases and their entry into the stage.
#include "battle/stage_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/random.h"
#include "app/resource_banks.h"
#include "platform/sprite.h"

namespace {
// Gives a new stage body its place, velocity and facing, and supplies the base constructors and
// the shared picture quad. A derived object sets up its body box first and then calls Launch,
// which turns a mode into an edge of the stage, a random point along it and a heading flown at
// ENTRY_SPEED. Y grows upward, so headings between 180 and 360 degrees lead down.
constexpr float ENTRY_SPEED = 16.0f;
// Foot height of an object dropped in from above: over the camera's range.
constexpr float ENTRY_TOP = 1599.0f;
constexpr float ENTRY_ABOVE_MARGIN = 80.0f;
constexpr float SIDE_ENTRY_LOW = 640.0f;
}  // namespace

CStageObject::CStageObject() = default;
CStageObject::~CStageObject() = default;
void CStageObject::OnRemoved() {}

void CStageObject::Launch(int mode) {
    if (mode == SPAWN_RANDOM) {
        // Rolls 3 to 6, clamped in case the range yields its upper end; 4 joins 3, so above gets
        // two of the four values.
        mode = std::clamp(static_cast<int>(RandomRange(3, 7)), 3, 6);
        if (mode == 4) mode = SPAWN_ABOVE;
    }
    float x, y, direction;
    if (mode == SPAWN_LEFT) {
        // The box's right edge starts exactly on the wall, so the body begins wholly outside.
        x = WALL_LEFT - GetBoxRight();
    } else if (mode == SPAWN_RIGHT) {
        x = WALL_RIGHT - GetBoxLeft();
    } else {
        x = RandomRange(WALL_LEFT - GetBoxLeft(), WALL_RIGHT - GetBoxRight());
    }
    if (mode == SPAWN_LEFT || mode == SPAWN_RIGHT) {
        y = RandomRange(SIDE_ENTRY_LOW, ENTRY_TOP);
    } else {
        // Puts the box's bottom at 1679: with GetBoxBottom() at -31, y is 1599 + 31 + 80 = 1710.
        y = ENTRY_TOP - GetBoxBottom() + ENTRY_ABOVE_MARGIN;
    }
    if (mode == SPAWN_LEFT) {
        direction = RandomRange(30, 45);
    } else if (mode == SPAWN_RIGHT) {
        direction = RandomRange(135, 150);
    } else {
        direction = RandomRange(225, 315);
    }
    const float radians = direction * std::numbers::pi_v<float> / 180.0f;
    SetVX(ENTRY_SPEED * std::cos(radians));
    SetVY(ENTRY_SPEED * std::sin(radians));
    SetVZ(0);
    if (GetVX() < 0) facing = DIR_LEFT;
    if (GetVX() > 0) facing = DIR_RIGHT;
    SetPos(x, y, 0);
}

std::unique_ptr<CD3Dsprite3D> NewStageObjectQuad(int texture) {
    auto quad = std::make_unique<CD3Dsprite3D>(-64, 64, 64, -64);
    quad->SetTexture(GetTexture(texture));
    quad->SetUV(0, 0, 64, 64);
    return quad;
}

CItemBase::CItemBase() { kind = KIND_ITEM; }
CItemBase::~CItemBase() = default;
int CItemBase::GetItemType() const { return itemType; }
void CItemBase::OnPickedUp() {}

CObstacleBase::CObstacleBase() { kind = KIND_OBSTACLE; }
CObstacleBase::~CObstacleBase() = default;
