// Moving particles: the base that launches them by a spread mode and fades
// and scales them over a lifetime, textured puffs (smoke and dust) and
// untextured star-shaped flashes; plus the two smoke factories.
#pragma once

#include <memory>

#include "world/game_object.h"

class CD3Dobj_unlit;
class CD3Dsprite3D;
class CD3Dtexture;

class CEffectParticle : public CEffectObject {
public:
    // Fades alpha from 1 to 0 and moves the scale from start to end over
    // the lifetime, then kills the particle.
    void Behave() override;

    // Position, lifetime, scales and the velocity of a spread mode:
    // 0 every direction, 1 a cone to the right, 3 one to the left,
    // 5 sideways both ways. The angle takes no part in these modes.
    void Launch(int spread, float angle, float startScale, float endScale, float speed,
                int lifetime, float x, float y, float z);

    int lifetime = 0;
    float alpha = 1;
    float startScale = 1, endScale = 1;
    float scale = 0;  // 0 until the first Behave
};

// A textured particle quad in the plane z = 0.
class CEffectSprite : public CEffectParticle {
public:
    CEffectSprite(int spread, float angle, float startScale, float endScale, float speed,
                  int lifetime, float x, float y, float z, float halfWidth, float halfHeight,
                  int cellWidth, int cellHeight, CD3Dtexture* texture, int r, int g, int b);
    // For subclasses that make their own quad.
    CEffectSprite() = default;
    ~CEffectSprite() override;

    void DrawLate() override;

    std::unique_ptr<CD3Dsprite3D> quad;
};

// A flash shaped like an irregular ten-pointed star, centre and rim coloured.
class CEffectStar : public CEffectParticle {
public:
    CEffectStar(int spread, float angle, float startScale, float endScale, float speed,
                int lifetime, float x, float y, float z, float radius, int rimR, int rimG,
                int rimB, int centerR, int centerG, int centerB);
    ~CEffectStar() override;

    void DrawLate() override;

    std::unique_ptr<CD3Dobj_unlit> mesh;
    int centerColor[3] = {0, 0, 0};
    int rimColor[3] = {0, 0, 0};
};

// Dust: a 32 x 32 puff of the small smoke picture. Not registered.
std::unique_ptr<CEffectSprite> CreateSmokeSmall(int spread, float angle, float startScale,
                                                float endScale, float speed, int lifetime, float x,
                                                float y, float z, int r, int g, int b);
// Smoke: a 128 x 128 puff of the large smoke picture. Not registered.
std::unique_ptr<CEffectSprite> CreateSmoke(int spread, float angle, float startScale, float endScale,
                                           float speed, int lifetime, float x, float y, float z,
                                           int r, int g, int b);
