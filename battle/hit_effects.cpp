// Hit sparks and the hit spawners (see hit_effects.h).
#include "battle/hit_effects.h"

#include <cmath>

#include "app/bank_ids.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "world/world_registry.h"

namespace {

constexpr float DEG_TO_RAD = 3.1415927f / 180.0f;
constexpr int BURST_LIFE = 10;

// The random part of a streak: its half width, its length and where it points.
struct StreakShape {
    float width, length, angle, offset;
};

// Every streak's shape, drawn in the order a burst always draws them.
void RollStreaks(float length, float width, StreakShape (&shapes)[BURST_STREAKS]) {
    for (int i = 0; i < BURST_STREAKS; ++i) {
        float w = RandomRange(4, width);
        float d = RandomRange(-4, 4);
        shapes[i].width = w;
        shapes[i].length = length + d;
        shapes[i].angle = 18.0f * i + RandomRange(-9, 9);
        shapes[i].offset = RandomRange(0, 64);
    }
}

// A full effect pool drops a new burst. Its draws are still made, so the game
// goes on the same, but its twenty streaks are not built only to be deleted.
void SpawnBurst(float x, float y, float z, float length, float width, float reach, int r, int g,
                int b) {
    if (g_effectHead == -1) {
        StreakShape dropped[BURST_STREAKS];
        RollStreaks(length, width, dropped);
        return;
    }
    RegisterObject(std::make_unique<CEffectBurst>(x, y, z, length, width, reach, r, g, b));
}

}  // namespace

CEffectBurst::CEffectBurst(float x, float y, float z, float length, float width,
                           float reachArg, int r, int g, int b)
    : bend(-reachArg / 100), reach(reachArg), color{r, g, b} {
    StreakShape shapes[BURST_STREAKS];
    RollStreaks(length, width, shapes);
    for (int i = 0; i < BURST_STREAKS; ++i) {
        const float w = shapes[i].width;
        // A bar lying along +x from the origin, showing the whole picture.
        auto streak = std::make_unique<CD3Dsprite3D>(0, w, shapes[i].length, -w);
        streak->SetTexture(GetTexture(TEX_CRASH));
        streak->SetRGB(r, g, b);
        streak->drawable->SetZEnable(false);
        // Linear filtering is asked of the device's filter cache, so the
        // cache stays true for the sprites drawn after the streaks.
        streak->SetSmooth(true);
        streak->SetBlendAdd();
        streaks[i] = std::move(streak);
        streakAngles[i] = shapes[i].angle;
        streakOffsets[i] = shapes[i].offset;
    }
    SetPos(x, y, z);
}

CEffectBurst::~CEffectBurst() = default;

void CEffectBurst::Behave() {
    if (age > BURST_LIFE) Kill();
}

void CEffectBurst::DrawLate() {
    float f = 1 - static_cast<float>(age) / BURST_LIFE;
    float t = static_cast<float>(age - BURST_LIFE);
    for (int i = 0; i < BURST_STREAKS; ++i) {
        CD3Dsprite3D* streak = streaks[i].get();
        // Fading to black, which adds nothing.
        streak->SetRGB(static_cast<int>(f * color[0]), static_cast<int>(f * color[1]),
                       static_cast<int>(f * color[2]));
        streak->drawable->RotateZ(streakAngles[i]);
        // Fast at first, coming to rest at reach + offset at age 10.
        float d = bend * t * t + reach + streakOffsets[i];
        float a = streakAngles[i] * DEG_TO_RAD;
        streak->Draw(GetX() + d * std::cos(a), GetY() + d * std::sin(a), GetZ());
        streakAngles[i] += 1;
    }
    if (g_direct3d) g_direct3d->SetFilter(0, D3DTEXF_POINT);
}

void SpawnHitSpark(float x, float y, float z, int r, int g, int b) {
    SpawnBurst(x, y, z, 192, 32, 256, r, g, b);
}

void SpawnGuardSpark(float x, float y, float z) { SpawnBurst(x, y, z, 64, 16, 128, 0, 0, 255); }

void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centerR,
                   int centerG, int centerB) {
    for (int i = 0; i < n; ++i) {
        RegisterObject(std::make_unique<CEffectStar>(0, 0, 1, 1, 12, 50, x, y, z, 64, rimR, rimG, rimB,
                                       centerR, centerG, centerB));
    }
}

void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) {
    for (int i = 0; i < n; ++i) RegisterObject(CreateSmoke(0, 0, 1, 1, 12, 50, x, y, z, r, g, b));
}
