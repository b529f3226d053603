// Rings and aura for the characters' charges, specials and supers: an
// expanding (or shrinking) tilted ring that fades out, the same ring looping
// on an object, and a translucent disc pulsing on its owner.
#pragma once

#include <memory>

#include "world/game_object.h"

class CD3Dobj_unlit;
class CD3Dtexture;

class CEffectRingBase : public CEffectObject {
public:
    ~CEffectRingBase() override;

    // Scales by progress, tilts and draws at the anchor or the position.
    void DrawLate() override;

    // Shared set-up. Tilt mode 0 takes the tilts given, mode 1 draws random
    // ones; shrink 1 shrinks from full size, otherwise it grows to it.
    void Build(int tiltMode, int shrinkArg, float tiltXArg, float tiltYArg, float x, float y,
               float z, float maxScaleArg, CGameObject* anchorArg, int r, int g, int b, int a,
               CD3Dtexture* textureArg, float offsetX, float offsetY, float offsetZ);

    CGameObject* anchor = nullptr;  // not owned; must outlive the ring
    float anchorOffset[3] = {0, 0, 0};
    std::unique_ptr<CD3Dobj_unlit> mesh;
    CD3Dtexture* texture = nullptr;  // not owned
    int shrink = 0;
    int color[4] = {0, 0, 0, 0};  // red, green, blue, alpha of every vertex
    float tiltX = 0, tiltY = 0;   // degrees about x and y
    float progress = 0;           // 0..1 of the life
    float maxScale = 0;           // full size, world units
};

// Grows (or shrinks) once and darkens over the second half of its life.
class CEffectRing : public CEffectRingBase {
public:
    CEffectRing(int tiltMode, int shrinkArg, float tiltXArg, float tiltYArg, float x, float y,
                float z, int lifetimeArg, float maxScaleArg, CGameObject* anchorArg, int r,
                int g, int b, int a, CD3Dtexture* textureArg, float offsetX, float offsetY,
                float offsetZ);

    void DrawLate() override;
    void Behave() override;

    int lifetime = 0;
};

// A shrinking ring on an object, starting over at full size forever.
class CEffectRingLoop : public CEffectRingBase {
public:
    CEffectRingLoop(float offsetX, float offsetY, float offsetZ, int lifetimeArg,
                    float maxScaleArg, CGameObject* anchorArg, int r, int g, int b, int a,
                    CD3Dtexture* textureArg);

    void Behave() override;
    // The ring starts again at full size.
    void Restart() { age = 0; }

    int lifetime = 0;
};

// A translucent disc on its owner, shrinking from full size to nothing over
// and over.
class CEffectAura : public CEffectObject {
public:
    CEffectAura(CGameObject* ownerArg, CD3Dtexture* textureArg, float offsetX, float offsetY,
                float offsetZ, float radius, int periodArg, int r, int g, int b);
    ~CEffectAura() override;

    void DrawLate() override;
    void Behave() override;
    void RestartPulse() { countdown = period; }

    CGameObject* owner = nullptr;  // not owned; must outlive the aura
    std::unique_ptr<CD3Dobj_unlit> mesh;
    CD3Dtexture* texture = nullptr;
    float auraOffset[3] = {0, 0, 0};
    int period = 0;
    int countdown = 0;
};
