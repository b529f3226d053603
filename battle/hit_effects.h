// The effects of a hit: the burst of light streaks (hit spark, guard
// spark), star flashes and smoke, and the spawners attack objects call.
#pragma once

#include <memory>

#include "battle/particles.h"
#include "world/game_object.h"

class CD3Dsprite3D;

constexpr int BURST_STREAKS = 20;

// Twenty streaks flying out from a point, fading to black over ten frames.
class CEffectBurst : public CEffectObject {
public:
    CEffectBurst(float x, float y, float z, float length, float width, float reach, int r,
                 int g, int b);
    ~CEffectBurst() override;

    void DrawLate() override;
    // Drawn with ages 0 to 10, gone in the next frame.
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> streaks[BURST_STREAKS];
    float streakAngles[BURST_STREAKS] = {};   // degrees
    float streakOffsets[BURST_STREAKS] = {};  // extra distance from the centre
    float bend = 0;                           // -reach / 100
    float reach = 0;
    int color[3] = {0, 0, 0};
};

// Each creates its effects and registers them; a full pool drops them.
void SpawnHitSpark(float x, float y, float z, int r, int g, int b);
void SpawnGuardSpark(float x, float y, float z);
void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centerR,
                   int centerG, int centerB);
void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b);
