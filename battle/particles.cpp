// Particles, smoke puffs and star flashes (see particles.h).
#include "battle/particles.h"

#include <cmath>

#include "app/bank_ids.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "platform/vertex_list.h"

namespace {

// Launches short-lived particles and draws them as textured quads or star-shaped meshes. Both
// constructors build their geometry and then call Launch, which sets the position, the lifetime
// and a random velocity. Behave turns age into alpha and scale, and the DrawLate methods apply
// those two values to the quad or mesh. Age is only read here, so the fade depends on it being
// advanced between frames.
constexpr float DEG_TO_RAD = 3.1415927f / 180.0f;
constexpr int STAR_SEGMENTS = 20;

}  // namespace

void CEffectParticle::Launch(int spread, float, float startScaleArg, float endScaleArg,
                             float speed, int lifetimeArg, float x, float y, float z) {
    SetPos(x, y, z);
    lifetime = lifetimeArg;
    startScale = startScaleArg;
    endScale = endScaleArg;
    scale = 0;
    alpha = 1;
    SetAX(0);
    SetAY(0);
    SetAZ(0);
    // o leaves the plane, a turns within it.
    float o = 0, a = 0;
    // A spread value without a case leaves both angles at 0, which sends the particle along +x at
    // full speed.
    switch (spread) {
        case 0:
            o = RandomRange(0, 360);
            a = RandomRange(0, 360);
            break;
        case 1:
            o = RandomRange(-45, 45);
            a = RandomRange(-45, 45);
            break;
        case 3:
            o = RandomRange(-45, 45);
            a = RandomRange(135, 225);
            break;
        case 5:
            o = RandomRange(0, 360);
            // The first draw picks a side, the second an angle within 20 degrees of it. Since o
            // covers the full circle, its cosine may be negative and swap the side again, which
            // still leaves the motion mostly sideways.
            a = RandomRange(0, 1) >= 0.5f ? RandomRange(-20, 20) : RandomRange(160, 200);
            break;
        default:
            break;
    }
    o *= DEG_TO_RAD;
    a *= DEG_TO_RAD;
    // The three factors form a unit vector, so speed is the length of the velocity in space.
    // Drawing ignores z, so a particle with a large o seems slower on the screen.
    SetVX(speed * std::cos(o) * std::cos(a));
    SetVY(speed * std::cos(o) * std::sin(a));
    SetVZ(speed * std::sin(o));
}

void CEffectParticle::Behave() {
    // A lifetime of 0 or less is over at once (and divides by nothing).
    float p = lifetime > 0 ? static_cast<float>(age) / lifetime : 1.0f;
    if (p < 0) p = 0;
    if (p > 1) p = 1;
    alpha = 1 - p;
    // At age 25 of 50, p is 0.5: alpha is 0.5 and the scale lies halfway between start and end.
    scale = startScale + (endScale - startScale) * p;
    if (age >= lifetime) Kill();
}

CEffectSprite::CEffectSprite(int spread, float angle, float startScaleArg, float endScaleArg,
                             float speed, int lifetimeArg, float x, float y, float z,
                             float halfWidth, float halfHeight, int cellWidth, int cellHeight,
                             CD3Dtexture* texture, int r, int g, int b) {
    quad = std::make_unique<CD3Dsprite3D>(-halfWidth, halfHeight, halfWidth, -halfHeight);
    quad->SetTexture(texture);
    quad->SetNormal(0, 1, 0);
    quad->SetRGB(r, g, b);
    quad->drawable->SetZEnable(false);
    quad->SetCellSize(cellWidth, cellHeight);
    quad->SetCell(0);
    Launch(spread, angle, startScaleArg, endScaleArg, speed, lifetimeArg, x, y, z);
}

CEffectSprite::~CEffectSprite() = default;

void CEffectSprite::DrawLate() {
    // The default constructor leaves quad null until a subclass makes one.
    if (!quad) return;
    // Alpha 0.5 becomes 127. At full alpha the quad keeps the opacity it already has.
    if (alpha < 1) quad->SetAlpha(static_cast<int>(alpha * 255));
    quad->drawable->ScaleX(scale);
    quad->drawable->ScaleY(scale);
    // Particles lie in the plane z = 0 whatever their own z.
    quad->DrawCell(GetX(), GetY(), 0, false);
}

CEffectStar::CEffectStar(int spread, float angle, float startScaleArg, float endScaleArg,
                         float speed, int lifetimeArg, float x, float y, float z, float radius,
                         int rimR, int rimG, int rimB, int centerR, int centerG, int centerB)
    : centerColor{centerR, centerG, centerB}, rimColor{rimR, rimG, rimB} {
    // Vertex 0 is the centre and the others form the rim, the order a triangle fan needs.
    CVertexDisc disc(STAR_SEGMENTS, radius, 360);
    mesh = std::make_unique<CD3Dobj_unlit>(disc.GetCount(), D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    D3Dvertex* v = nullptr;
    if (mesh->vb_lock(&v)) {
        for (int k = 0; k < disc.GetCount(); ++k) {
            v[k] = disc.vertices[k];
            // Odd rim vertices are the notches between the ten points.
            float f = (k % 2 ? 0.5f : 1.0f) * RandomRange(0.7f, 1.3f);
            // Even rim vertices end at 0.7 to 1.3 times the radius, odd ones at 0.35 to 0.65,
            // drawn anew for each vertex.
            v[k].x *= f;
            v[k].y *= f;
            const int* c = k == 0 ? centerColor : rimColor;
            // Packs opaque ARGB: 255, 128, 0 gives 0xFFFF8000. The masks keep a component from
            // spilling into its neighbour, so 256 wraps to 0.
            v[k].diffuse = 0xFF000000u | (c[0] & 255) << 16 | (c[1] & 255) << 8 | (c[2] & 255);
        }
        mesh->vb_unlock();
    }
    mesh->SetZEnable(false);
    mesh->SetPrimitiveType(D3DPT_TRIANGLEFAN);
    mesh->SetPrimitiveCount(STAR_SEGMENTS);
    Launch(spread, angle, startScaleArg, endScaleArg, speed, lifetimeArg, x, y, z);
}

CEffectStar::~CEffectStar() = default;

void CEffectStar::DrawLate() {
    if (!mesh) return;
    if (alpha < 1) {
        D3Dvertex* v = nullptr;
        if (mesh->vb_lock(&v)) {
            // The fade counts down from 192, so alpha 0.5 gives 96. Only the top byte is replaced,
            // which keeps each vertex's colour.
            unsigned a = static_cast<unsigned>(static_cast<int>(alpha * 192)) & 255;
            for (int k = 0; k < mesh->GetVertexCount(); ++k)
                v[k].diffuse = (v[k].diffuse & 0x00FFFFFFu) | a << 24;
            mesh->vb_unlock();
        }
    }
    // A texture left bound by an earlier draw would otherwise be mixed into the vertex colours.
    if (g_direct3d) g_direct3d->ClearTexture(0);
    mesh->ScaleX(scale);
    mesh->ScaleY(scale);
    mesh->DrawAt(GetX(), GetY(), 0);
}

std::unique_ptr<CEffectSprite> CreateSmokeSmall(int spread, float angle, float startScale,
                                                float endScale, float speed, int lifetime, float x,
                                                float y, float z, int r, int g, int b) {
    // The half sizes of 16 make a quad of 32 units from a cell of 16 texels, two units per texel
    // at scale 1.
    return std::make_unique<CEffectSprite>(spread, angle, startScale, endScale, speed, lifetime, x, y, z, 16,
                             16, 16, 16, GetTexture(TEX_SMOKE_SMALL), r, g, b);
}

std::unique_ptr<CEffectSprite> CreateSmoke(int spread, float angle, float startScale, float endScale,
                                           float speed, int lifetime, float x, float y, float z,
                                           int r, int g, int b) {
    // Here 128 units show a cell of 32 texels, four units per texel at scale 1.
    return std::make_unique<CEffectSprite>(spread, angle, startScale, endScale, speed, lifetime, x, y, z, 64,
                             64, 32, 32, GetTexture(TEX_SMOKE), r, g, b);
}
