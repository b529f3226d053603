// The vesk bottle (see vesk_bottle.h).
#include "battle/vesk_bottle.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/shatter_effect.h"
#include "platform/sprite.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

// Runs a bottle from its entry to one of two ends. A knock-out breaks it into shards and a pick-up
// leaves a rising, fading empty bottle; both first go through OnRemoved, which lowers the stage's
// count. One random size sets the picture, body, weight, HP and MP.
constexpr int EMPTY_LIFETIME = 50;
constexpr int EMPTY_FADE_START = 25;

}  // namespace

CVeskBottle::CVeskBottle(int mode)
    : size(std::clamp(static_cast<int>(RandomRange(0, 3)), 0, 2)) {
    quad = NewStageObjectQuad(TEX_VESK + size);
    // Half widths are 31, 47 and 63, just inside the 128 unit quad.
    const float half = 16.0f * size + 31;
    CreateBodyBox(-half, half, half, -half);
    weight = 100.0f * size + 100;
    hp = hpMax = 200 * size + 200;
    mp = mpMax = size;
    itemType = ITEM_BOTTLE;
    // Comes after the body box, whose edges it reads.
    Launch(mode);
}

CVeskBottle::~CVeskBottle() = default;

void CVeskBottle::Draw() {
    quad->Draw(GetX(), GetY(), GetZ());
}

void CVeskBottle::OnKnockout() {
    OnRemoved();
    Shatter();
    PlaySound3D(SOUND3D_BOTTLE_BREAK, GetX(), GetY(), GetZ(), GetVX(), GetVY(), 0, false);
}

void CVeskBottle::Shatter() {
    // The emptied picture holds the bottle in each 64 x 64 quadrant.
    const float left = (size % 2) * 64.0f, top = (size / 2) * 64.0f;
    RegisterObject(std::make_unique<CEffectShatter>(false, 1, GetTexture(TEX_VESK_EMPTY + size), left, top,
                                      left + 64, top + 64, GetX(), GetY(), 0, 128, 128, 4, 4,
                                      40, 4.0f, 20.0f, 0));
}

void CVeskBottle::OnPickedUp() {
    OnRemoved();
    SpawnEmpty();
}

void CVeskBottle::SpawnEmpty() { RegisterObject(std::make_unique<CVeskEmpty>(GetX(), GetY(), size)); }

void CVeskBottle::OnRemoved() {
    Kill();
    if (g_stageMap) g_stageMap->OnBottleGone();
}

CVeskEmpty::CVeskEmpty(float x, float y, int size) {
    quad = NewStageObjectQuad(TEX_VESK_EMPTY + size);
    SetPos(x, y, 0);
    SetVY(4.0f);
}

CVeskEmpty::~CVeskEmpty() = default;

void CVeskEmpty::Behave() {
    if (age >= EMPTY_LIFETIME) Kill();
}

void CVeskEmpty::DrawLate() {
    if (age >= EMPTY_FADE_START) {
        // EMPTY_FADE_START is also the length of the fade, which fits because the lifetime is
        // twice as long. Age 25 is opaque, age 40 has alpha of about 102 and age 50 has 0.
        float fade = 1 - static_cast<float>(age - EMPTY_FADE_START) / EMPTY_FADE_START;
        quad->SetAlpha(std::max(0, static_cast<int>(fade * 255)));
    }
    quad->Draw(GetX(), GetY(), GetZ());
}
