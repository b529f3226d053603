// The shatter effect (see shatter_effect.h).
#include "battle/shatter_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/random.h"
#include "platform/d3d_object.h"
#include "platform/direct3d.h"
#include "platform/texture.h"

namespace {

// The constructor cuts a rectangle into rows of interlocking triangles and gives each its own
// small mesh, texture coordinates and straight-line velocity. From then on the motion depends on
// age alone: DrawLate works out position, angle and scale afresh from it and takes the fade from
// CurrentAlpha. The pieces share one rotation, while offset and velocity belong to the single
// piece. Neither Behave nor DrawLate advances age.
constexpr D3DCOLOR OPAQUE_WHITE = 0xFFFFFFFFu;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The three corners of piece j of a row of c pieces, relative to its offset.
void ShardCorners(int j, int c, float sx, float a, float b, float out[3][2]) {
    // The two end pieces are right-angled halves, which gives the row straight vertical sides.
    // With width 64 and half 1, sx is 32 and the three offsets lie 0, 32 and 64 from the left
    // edge.
    if (j == 0) {
        const float k[3][2] = {{0, b}, {sx, -a}, {0, -a}};
        std::copy(&k[0][0], &k[0][0] + 6, &out[0][0]);
    } else if (j == c - 1) {
        const float k[3][2] = {{-sx, -a}, {0, b}, {0, -a}};
        std::copy(&k[0][0], &k[0][0] + 6, &out[0][0]);
    } else if (j % 2 == 0) {
        const float k[3][2] = {{0, b}, {-sx, -a}, {sx, -a}};
        std::copy(&k[0][0], &k[0][0] + 6, &out[0][0]);
    } else {
        // Odd pieces hang point down and fill the gaps between their neighbours. The reference
        // point stays a third of the height from the flat side, so a and b change places.
        const float k[3][2] = {{-sx, a}, {sx, a}, {0, -b}};
        std::copy(&k[0][0], &k[0][0] + 6, &out[0][0]);
    }
}

}  // namespace

CEffectShatter::CEffectShatter(bool screenPixels, int fadeModeArg, CD3Dtexture* textureArg,
                               float left, float top, float right, float bottom, float x,
                               float y, float z, float widthArg, float heightArg, int rows,
                               int half, int lifetimeArg, float speed, float spin,
                               float growthArg)
    : texture(textureArg), fadeMode(fadeModeArg), lifetime(lifetimeArg), growth(growthArg),
      centerX(x), centerY(y), width(widthArg), height(heightArg) {
    if (texture) {
        uMin = texture->GetU(left);
        vMin = texture->GetV(top);
        uMax = texture->GetU(right);
        vMax = texture->GetV(bottom);
        du = uMax - uMin;
        dv = vMax - vMin;
    }
    // No rows or no half would divide the rectangle by nothing.
    if (rows < 1 || half < 1 || width == 0 || height == 0) return;
    const int c = 2 * half + 1;
    shardCount = rows * c;
    shards = std::make_unique<CShatterShard[]>(shardCount);
    const float sx = width / (2 * half);
    const float sy = height / rows;
    const float a = sy * 0.33333f;
    const float b = sy * 0.66667f;
    // std::clamp needs its bounds in order, and a mirrored texel rectangle has uMin above uMax.
    const float uLow = std::min(uMin, uMax), uHigh = std::max(uMin, uMax);
    const float vLow = std::min(vMin, vMax), vHigh = std::max(vMin, vMax);
    for (int i = 0; i < rows; ++i) {
        const float rowTop = height / 2 - i * sy;
        for (int j = 0; j < c; ++j) {
            CShatterShard& shard = shards[i * c + j];
            shard.offset[0] = x - width / 2 + j * sx;
            // This brings the top of both kinds to rowTop. With sy 30 the reference lies 20 below
            // it for even pieces and 10 for odd ones, and both end 30 below it.
            shard.offset[1] = y + rowTop - (j % 2 == 0 ? b : a);
            shard.offset[2] = z;
            if (screenPixels) {
                shard.mesh = std::make_unique<CD3Dobj_translit>(3, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
            } else {
                shard.mesh = std::make_unique<CD3Dobj_unlit>(3, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
            }
            shard.mesh->SetPrimitiveType(D3DPT_TRIANGLELIST);
            shard.mesh->SetPrimitiveCount(1);
            float corners[3][2];
            ShardCorners(j, c, sx, a, b, corners);
            D3Dvertex* v = nullptr;
            if (shard.mesh->vb_lock(&v)) {
                for (int k = 0; k < 3; ++k) {
                    float cx = corners[k][0], cy = corners[k][1];
                    float u = uMin + ((cx + shard.offset[0] - x) / width + 0.5f) * du;
                    // v runs against y: the top edge gives vMax - dv, which is vMin.
                    float vv = vMax - ((cy + shard.offset[1] - y) / height + 0.5f) * dv;
                    v[k] = D3Dvertex{cx, cy, 0, 0, 1, 0, OPAQUE_WHITE, 0,
                                     std::clamp(u, uLow, uHigh), std::clamp(vv, vLow, vHigh)};
                }
                shard.mesh->vb_unlock();
            }
            // The two angles give a direction of length 1, so each piece flies at exactly speed.
            // The sine of q is negative throughout its range, so with a positive speed z only
            // decreases.
            const float p = Radians(RandomRange(10, 170));
            const float q = Radians(RandomRange(190, 350));
            shard.velocity[0] = speed * std::cos(p);
            shard.velocity[1] = speed * std::sin(p) * std::cos(q);
            shard.velocity[2] = speed * std::sin(p) * std::sin(q);
            // One rotation for the whole effect, drawn again for every piece
            // so the last piece's draw stands.
            spinAxis = std::min(2, static_cast<int>(RandomRange(0, 3)));
            for (int k = 0; k < 3; ++k) {
                if (k == spinAxis) {
                    float rate = RandomRange(spin / 2, spin);
                    rot[k] = RandomRange(0, 1) < 0.5f ? rate : -rate;
                } else {
                    rot[k] = RandomRange(0, 360);
                }
            }
        }
    }
}

// Defined here because the header only declares the mesh class, and unique_ptr needs the complete
// type to delete it.
CEffectShatter::~CEffectShatter() = default;

void CEffectShatter::Behave() {
    if (age >= lifetime) Kill();
}

int CEffectShatter::CurrentAlpha() const {
    const int half = lifetime / 2;
    // A lifetime of 0 or 1 halves to zero, which must not reach the divisions below.
    if (half <= 0) return 255;
    if (fadeMode == 2) {
        // With lifetime 60, age 15 gives 127; in the other modes age 45 does.
        if (age < half) return static_cast<int>((1 - static_cast<float>(age) / half) * 255);
    } else if (age >= half) {
        // Beyond the lifetime the fade would turn negative.
        return std::max(0, static_cast<int>((1 - static_cast<float>(age - half) / half) * 255));
    }
    return 255;
}

void CEffectShatter::DrawLate() {
    const int alpha = CurrentAlpha();
    // growth is the age at which the size has doubled; 0 keeps it constant.
    const float scale = growth != 0 ? age / growth + 1 : 1.0f;
    for (int i = 0; i < shardCount; ++i) {
        CShatterShard& shard = shards[i];
        if (!shard.mesh) continue;
        // At 255 the buffer is left alone, so the alpha written last stays in it.
        if (alpha < 255) {
            D3Dvertex* v = nullptr;
            if (shard.mesh->vb_lock(&v)) {
                const D3DCOLOR c = static_cast<D3DCOLOR>(alpha & 255) << 24 | 0x00FFFFFFu;
                for (int k = 0; k < 3; ++k) v[k].diffuse = c;
                shard.mesh->vb_unlock();
            }
        }
        const float turn[3] = {spinAxis == 0 ? age * rot[0] : rot[0],
                               spinAxis == 1 ? age * rot[1] : rot[1],
                               spinAxis == 2 ? age * rot[2] : rot[2]};
        shard.mesh->RotateX(turn[0]);
        shard.mesh->RotateY(turn[1]);
        shard.mesh->RotateZ(turn[2]);
        shard.mesh->ScaleX(scale);
        shard.mesh->ScaleY(scale);
        if (g_direct3d) g_direct3d->SetTexture(0, texture);
        shard.mesh->DrawAt(shard.offset[0] + age * shard.velocity[0],
                           shard.offset[1] + age * shard.velocity[1],
                           shard.offset[2] + age * shard.velocity[2]);
    }
}
