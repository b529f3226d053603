// A textured rectangle cut into triangles that fly apart, spin and fade:
// the round letters' burst in screen pixels and a broken bottle's in world
// units.
#pragma once

#include <memory>

#include "world/game_object.h"

class CD3Dobj_unlit;
class CD3Dtexture;

// One triangle of a shatter.
struct CShatterShard {
    std::unique_ptr<CD3Dobj_unlit> mesh;     // 3 vertices, a list of one triangle
    float offset[3] = {0, 0, 0};       // reference point at age 0
    float velocity[3] = {0, 0, 0};     // units per frame
};

class CEffectShatter : public CEffectObject {
public:
    // The texel rectangle left..bottom of texture (may be null) is cut into
    // rows x (2 half + 1) pieces over a width x height rectangle centred on
    // (x, y, z). fadeMode 2 fades over the first half of the life, any other
    // value over the second half.
    CEffectShatter(bool screenPixels, int fadeMode, CD3Dtexture* texture, float left, float top,
                   float right, float bottom, float x, float y, float z, float width,
                   float height, int rows, int half, int lifetime, float speed, float spin,
                   float growth);
    ~CEffectShatter() override;
    CEffectShatter(const CEffectShatter&) = delete;
    CEffectShatter& operator=(const CEffectShatter&) = delete;

    void DrawLate() override;
    // Kills the effect once its age reaches the lifetime.
    void Behave() override;

    // The alpha of the pieces at the current age.
    int CurrentAlpha() const;

    std::unique_ptr<CShatterShard[]> shards;
    CD3Dtexture* texture = nullptr;  // not owned
    int fadeMode = 0;
    int lifetime = 0;
    float growth = 0;
    float centerX = 0, centerY = 0;
    float width = 0, height = 0;
    float uMin = 0, vMin = 0, uMax = 0, vMax = 0;
    float du = 0, dv = 0;
    float rot[3] = {0, 0, 0};  // spin rate on the spin axis, fixed angles on the others
    int spinAxis = 0;
    int shardCount = 0;
};
