// The spawners of hit effects: each creates its effects and registers them.
#pragma once

// A burst of light streaks in the given colour.
void SpawnHitSpark(float x, float y, float z, int r, int g, int b);
// The smaller blue burst of a guarded hit.
void SpawnGuardSpark(float x, float y, float z);
// n two-coloured star flashes.
void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centreR,
                   int centreG, int centreB);
// n smoke puffs in the given colour.
void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b);
