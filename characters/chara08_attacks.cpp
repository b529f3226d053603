// Character 08's rocks and the ring of boxes around its full-charge rush.
#include "characters/chara08_attacks.h"

#include <cmath>

#include "app/random.h"
#include "characters/chara08.h"
#include "characters/chara_pattern.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "world/chara.h"

namespace {

// Builds two kinds of attack object for a fighter: a rock with random size, picture, angle and
// speed, and a ring of 36 boxes. Each constructor loads an attack record first and then sets its
// own boxes. The rock flies under its own downward acceleration, while Behave turns its quad and
// ends it below the floor line. A landed hit sets bounced, which makes IsActive false and moves
// the drawing from Draw to DrawLate.
constexpr int SMALL_ROCK_ATTACK = 29;
constexpr int BIG_ROCK_ATTACK = 30;
constexpr int RING_ATTACK = 33;

constexpr float ROCK_GRAVITY = -0.8f;  // attack objects feel no stage gravity
constexpr float ROCK_FLOOR = -32;      // under the stage
constexpr float ROCK_SPIN_STEP = 20;
constexpr float BOUNCE_SPEED = 20;
constexpr int BOUNCE_ALPHA = 128;

constexpr int RING_BOXES = 36;
constexpr float RING_RADIUS = 192;
constexpr float RING_BOX_HALF = 64;

constexpr float PI = 3.14159265358979f;
float Radians(float degrees) { return degrees * PI / 180; }

}  // namespace

CChara08Rock::CChara08Rock(CChara* fighter) {
    const bool small = static_cast<int>(RandomRange(0, 2)) == 0;
    const float half = small ? 16 : 24;
    LoadParams(fighter, small ? SMALL_ROCK_ATTACK : BIG_ROCK_ATTACK);
    MakeCharaQuad(sprite, fighter, small ? C08_TEXTURE_SMALL_ROCK : C08_TEXTURE_BIG_ROCK, -half,
                  half, half, -half, static_cast<int>(half), static_cast<int>(half));
    sprite->SetCell(static_cast<int>(small ? RandomRange(0, 14) : RandomRange(0, 10)));
    SetSingleBox(-half, half, half, -half);

    facing = fighter->GetFacing();
    SetPos(fighter->GetX(), fighter->GetY() - 16, 0);
    // The left range mirrors the right one (180 - 35 = 145), so both throws rise and the sign of
    // the cosine gives the direction.
    const float degrees =
        facing == DIR_LEFT ? RandomRange(115, 145) : RandomRange(35, 65);
    const float speed = RandomRange(10, 15);
    SetVX(speed * std::cos(Radians(degrees)));
    SetVY(speed * std::sin(Radians(degrees)));
    SetAY(ROCK_GRAVITY);
    spin = RandomRange(0, 360);
}

CChara08Rock::~CChara08Rock() = default;

void CChara08Rock::Behave() {
    if (GetY() < ROCK_FLOOR) {
        Kill();
        return;
    }
    if (sprite && sprite->drawable) sprite->drawable->RotateZ(spin);
    spin += GetFacing() == DIR_LEFT ? ROCK_SPIN_STEP : -ROCK_SPIN_STEP;
}

bool CChara08Rock::IsActive() const { return !bounced; }

void CChara08Rock::OnHitLanded() {
    bounced = 1;
    if (sprite) sprite->SetAlpha(BOUNCE_ALPHA);
    // Only the vertical speed is replaced. The sideways speed and the gravity stay, so the rock
    // arcs on until Behave finds it under the floor.
    SetVY(BOUNCE_SPEED);
}

void CChara08Rock::Draw() {
    if (!bounced && sprite) sprite->DrawCell(GetX(), GetY(), -0.05f, false);
}

void CChara08Rock::DrawLate() {
    if (bounced && sprite) sprite->DrawCell(GetX(), GetY(), -0.05f, false);
}

CChara08RingHit::CChara08RingHit(CChara* fighter) {
    LoadParams(fighter, RING_ATTACK);
    AllocBoxes(RING_BOXES);
    for (int i = 0; i < RING_BOXES; ++i) {
        // Box 9, at 90 degrees, is centred on (0, 192). Neighbouring centres are about 33 units
        // apart, so the 128 wide boxes overlap without gaps.
        const float angle = Radians(10.0f * static_cast<float>(i));
        boxes[i].Set(this, RING_RADIUS * std::cos(angle), RING_RADIUS * std::sin(angle),
                     -RING_BOX_HALF, RING_BOX_HALF, RING_BOX_HALF, -RING_BOX_HALF, true);
    }
}
