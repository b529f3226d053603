// Rings and aura (see rings.h).
#include "battle/rings.h"

#include <algorithm>

#include "app/random.h"
#include "platform/direct3d.h"
#include "platform/vertex_list.h"

namespace {

// Draws glowing rings and a pulsing disc, either at a fixed point or following an object. Build
// makes the ring mesh once; after that each Behave only turns age into progress, and the base
// DrawLate turns progress into a scale. CEffectRing also rewrites the vertex colours before
// handing over to the base, while CEffectRingLoop rewinds its age instead of ending. The aura
// stands apart, with its own mesh and a countdown in place of age. Anchors and owners are raw
// pointers read in every draw.
constexpr int RING_SEGMENTS = 50;
constexpr int AURA_SEGMENTS = 20;

// Each component keeps its low eight bits. The casts come before the shifts so that an alpha of
// 128 or more does not run into the sign bit of an int.
D3DCOLOR Argb(int a, int r, int g, int b) {
    return static_cast<D3DCOLOR>(a & 255) << 24 | static_cast<D3DCOLOR>(r & 255) << 16 |
           static_cast<D3DCOLOR>(g & 255) << 8 | static_cast<D3DCOLOR>(b & 255);
}

void BindLinear(CD3Dtexture* texture) {
    if (!g_direct3d) return;
    g_direct3d->SetTexture(0, texture);
    g_direct3d->SetFilter(0, D3DTEXF_LINEAR);
}

// x of an attachment: the offset lies on the side the object faces.
float AttachedX(const CGameObject* object, float offsetX) {
    // With the object at 100 and an offset of 30, the result is 70 when it faces left and 130
    // otherwise.
    return object->GetFacing() == DIR_LEFT ? object->GetX() - offsetX : object->GetX() + offsetX;
}

}  // namespace

CEffectRingBase::~CEffectRingBase() = default;

void CEffectRingBase::Build(int tiltMode, int shrinkArg, float tiltXArg, float tiltYArg,
                            float x, float y, float z, float maxScaleArg,
                            CGameObject* anchorArg, int r, int g, int b, int a,
                            CD3Dtexture* textureArg, float offsetX, float offsetY,
                            float offsetZ) {
    anchor = anchorArg;
    anchorOffset[0] = offsetX;
    anchorOffset[1] = offsetY;
    anchorOffset[2] = offsetZ;
    // With an anchor, x, y and z are ignored and the offsets are applied at draw time, so the ring
    // follows the object.
    if (!anchor) SetPos(x + offsetX, y + offsetY, z + offsetZ);
    // Kept besides the vertex colours because CEffectRing computes its fade from these starting
    // values.
    color[0] = r, color[1] = g, color[2] = b, color[3] = a;
    CVertexRing ring(RING_SEGMENTS, 0.5f, 0, 1.0f, 0, 360);
    mesh.reset();
    mesh = std::make_unique<CD3Dobj_unlit>(ring.GetCount(), D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    D3Dvertex* v = nullptr;
    if (mesh->vb_lock(&v)) {
        for (int k = 0; k < ring.GetCount(); ++k) {
            v[k] = ring.vertices[k];
            v[k].diffuse = Argb(a, r, g, b);
        }
        mesh->vb_unlock();
    }
    mesh->SetZEnable(false);
    // Additive blending makes black invisible, which is why darkening the colour is enough to fade
    // a ring out.
    mesh->SetBlendAdd();
    mesh->SetPrimitiveType(D3DPT_TRIANGLESTRIP);
    mesh->SetPrimitiveCount(RING_SEGMENTS);
    texture = textureArg;
    if (tiltMode == 1) {
        tiltX = RandomRange(30, 85);
        tiltY = RandomRange(-30, 30);
    } else {
        tiltX = tiltXArg;
        tiltY = tiltYArg;
    }
    maxScale = maxScaleArg;
    shrink = shrinkArg;
}

void CEffectRingBase::DrawLate() {
    if (!mesh) return;
    // With maxScale 200 and progress 0.25, a shrinking ring is drawn at 150 and a growing one at
    // 50.
    float s = shrink == 1 ? maxScale * (1 - progress) : maxScale * progress;
    mesh->ScaleX(s);
    mesh->ScaleY(s);
    mesh->RotateX(tiltX);
    mesh->RotateY(tiltY);
    BindLinear(texture);
    if (anchor) {
        mesh->DrawAt(AttachedX(anchor, anchorOffset[0]), anchor->GetY() + anchorOffset[1],
                     anchor->GetZ() + anchorOffset[2]);
    } else {
        mesh->DrawAt(GetX(), GetY(), GetZ());
    }
}

CEffectRing::CEffectRing(int tiltMode, int shrinkArg, float tiltXArg, float tiltYArg, float x,
                         float y, float z, int lifetimeArg, float maxScaleArg,
                         CGameObject* anchorArg, int r, int g, int b, int a,
                         CD3Dtexture* textureArg, float offsetX, float offsetY, float offsetZ) {
    Build(tiltMode, shrinkArg, tiltXArg, tiltYArg, x, y, z, maxScaleArg, anchorArg, r, g, b, a,
          textureArg, offsetX, offsetY, offsetZ);
    lifetime = lifetimeArg;
}

void CEffectRing::Behave() {
    if (age >= lifetime) Kill();
    // Runs even in the frame that kills the ring, so progress reaches 1 at age equal to lifetime.
    progress = lifetime > 0 ? static_cast<float>(age) / lifetime : 1.0f;
}

void CEffectRing::DrawLate() {
    // Half the life in whole frames; at least 1 so a ring of lifetime
    // below 2 divides by nothing.
    int half = std::max(1, lifetime / 2);
    if (mesh && age >= half) {
        // For lifetime 40, half is 20 and age 30 gives t 0.5. An odd lifetime needs the clamp:
        // with 5, half is 2 and age 5 would give -0.5.
        float t = std::clamp(1 - static_cast<float>(age - half) / half, 0.0f, 1.0f);
        D3Dvertex* v = nullptr;
        if (mesh->vb_lock(&v)) {
            // Scales the stored colour, not the one in the vertices, so the darkening does not
            // compound from frame to frame. Alpha stays as given.
            D3DCOLOR c = Argb(color[3], static_cast<int>(color[0] * t),
                              static_cast<int>(color[1] * t), static_cast<int>(color[2] * t));
            for (int k = 0; k < mesh->GetVertexCount(); ++k) v[k].diffuse = c;
            mesh->vb_unlock();
        }
    }
    CEffectRingBase::DrawLate();
}

CEffectRingLoop::CEffectRingLoop(float offsetX, float offsetY, float offsetZ, int lifetimeArg,
                                 float maxScaleArg, CGameObject* anchorArg, int r, int g, int b,
                                 int a, CD3Dtexture* textureArg) {
    // Mode 0 with zero tilts keeps the ring flat, and shrink 1 makes age 0 the full size.
    Build(0, 1, 0, 0, 0, 0, 0, maxScaleArg, anchorArg, r, g, b, a, textureArg, offsetX, offsetY,
          offsetZ);
    lifetime = lifetimeArg;
}

void CEffectRingLoop::Behave() {
    // The loop never kills itself here. A lifetime of 0 or less resets age on every call and holds
    // progress at 0, so the ring stays at full size.
    if (age >= lifetime) age = 0;
    progress = lifetime > 0 ? static_cast<float>(age) / lifetime : 0.0f;
}

CEffectAura::CEffectAura(CGameObject* ownerArg, CD3Dtexture* textureArg, float offsetX,
                         float offsetY, float offsetZ, float radius, int periodArg, int r, int g,
                         int b)
    : owner(ownerArg) {
    // Without an owner the aura dies at once and mesh stays null, which DrawLate checks.
    if (!owner) {
        Kill();
        return;
    }
    CVertexDisc disc(AURA_SEGMENTS, radius, 360);
    mesh = std::make_unique<CD3Dobj_unlit>(disc.GetCount(), D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    D3Dvertex* v = nullptr;
    if (mesh->vb_lock(&v)) {
        for (int k = 0; k < disc.GetCount(); ++k) {
            v[k] = disc.vertices[k];
            // White in the centre blends into the given colour at the rim, both at about half
            // opacity.
            v[k].diffuse = k == 0 ? Argb(128, 255, 255, 255) : Argb(128, r, g, b);
        }
        mesh->vb_unlock();
    }
    mesh->SetZEnable(false);
    mesh->SetPrimitiveType(D3DPT_TRIANGLEFAN);
    mesh->SetPrimitiveCount(AURA_SEGMENTS);
    texture = textureArg;
    auraOffset[0] = offsetX;
    auraOffset[1] = offsetY;
    auraOffset[2] = offsetZ;
    period = periodArg;
    countdown = period;
}

CEffectAura::~CEffectAura() = default;

void CEffectAura::Behave() {
    // Zero is a step of its own, so a period of 30 runs from 30 down to 0 and repeats after 31
    // calls.
    if (--countdown < 0) countdown = period;
}

void CEffectAura::DrawLate() {
    if (!mesh || !owner) return;
    BindLinear(texture);
    // A period of 0 does not pulse: the disc stays at full size.
    float s = period > 0 ? static_cast<float>(countdown) / period : 1.0f;
    mesh->ScaleX(s);
    mesh->ScaleY(s);
    mesh->DrawAt(AttachedX(owner, auraOffset[0]), owner->GetY() + auraOffset[1],
                 owner->GetZ() + auraOffset[2]);
}
