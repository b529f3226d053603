// Sprites with a soft lower edge (see fading_sprite.h).
#include "platform/fading_sprite.h"

#include <algorithm>

#include "platform/texture.h"

// Builds a strip of three vertex rows whose lowest row has zero alpha, so the sprite fades out
// over its bottom band. The constructor fixes solid_, the share of the height above that band;
// positions, texture coordinates and colours are then written separately into the same vertices.
// Corners and texture rows both split at solid_, so the picture is not stretched at the split.
CD3DfadingSprite2D::CD3DfadingSprite2D(float x1, float y1, float x2, float y2, float fadeHeight) {
    // A strip of four triangles in place of the quad's two.
    delete drawable;
    drawable = new CD3Dobj_translit(VERTICES, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    drawable->SetZEnable(false);
    drawable->SetZFunc(D3DCMP_ALWAYS);
    drawable->SetPrimitiveType(D3DPT_TRIANGLESTRIP);
    drawable->SetPrimitiveCount(VERTICES - 2);
    const float height = y2 - y1;
    // Must be set before SetCorners, which places the middle row with it. A height of 200 with a
    // fade of 44 gives 0.78, so that row lies 156 pixels down. A fade taller than the quad clamps
    // to 0; zero height skips the division.
    solid_ = height != 0 ? std::clamp(1 - fadeHeight / height, 0.0f, 1.0f) : 1.0f;
    EditVertices(drawable, [&](D3Dvertex* v) {
        for (int i = 0; i < VERTICES; ++i) v[i] = D3Dvertex{0, 0, 0, 0, 1, 0, 0xFFFFFFFFu, 0, 0, 0};
    });
    SetCorners(x1, y1, x2, y2);
    WriteColours();
    // The whole texture, as a new quad shows it.
    EditVertices(drawable, [&](D3Dvertex* v) {
        const float rows[3] = {0, solid_, 1};
        for (int i = 0; i < VERTICES; ++i) {
            v[i].u = static_cast<float>(i % 2);
            v[i].v = rows[i / 2];
        }
    });
}

void CD3DfadingSprite2D::SetUV(float x1, float y1, float x2, float y2) {
    if (!drawable || !HasUsableTexture()) return;
    const float w = static_cast<float>(texture_->GetWidth()), h = static_cast<float>(texture_->GetHeight());
    // The half texel aims at texel centres: x1 = 32 in a texture 64 wide gives 32.5 / 64, about
    // 0.508.
    const float u[2] = {(x1 + 0.5f) / w, (x2 + 0.5f) / w};
    const float top = (y1 + 0.5f) / h, bottom = (y2 + 0.5f) / h;
    const float rows[3] = {top, top + (bottom - top) * solid_, bottom};
    EditVertices(drawable, [&](D3Dvertex* v) {
        for (int i = 0; i < VERTICES; ++i) {
            v[i].u = u[i % 2];
            v[i].v = rows[i / 2];
        }
    });
}

void CD3DfadingSprite2D::SetCorners(float x1, float y1, float x2, float y2) {
    const float x[2] = {x1, x2};
    const float rows[3] = {y1, y1 + (y2 - y1) * solid_, y2};
    EditVertices(drawable, [&](D3Dvertex* v) {
        for (int i = 0; i < VERTICES; ++i) {
            v[i].x = x[i % 2];
            v[i].y = rows[i / 2];
            v[i].z = 0;
        }
    });
}

void CD3DfadingSprite2D::SetColor(int r, int g, int b, int a) {
    r_ = r, g_ = g, b_ = b, a_ = a;
    WriteColours();
}

void CD3DfadingSprite2D::SetRGB(int r, int g, int b) { SetColor(r, g, b, a_); }
void CD3DfadingSprite2D::SetAlpha(int a) { SetColor(r_, g_, b_, a); }

void CD3DfadingSprite2D::WriteColours() {
    const std::uint32_t rgb = static_cast<std::uint32_t>(r_ & 0xFF) << 16 |
                              static_cast<std::uint32_t>(g_ & 0xFF) << 8 | static_cast<std::uint32_t>(b_ & 0xFF);
    const std::uint32_t opaque = static_cast<std::uint32_t>(a_ & 0xFF) << 24 | rgb;
    // The bottom row clear: the band above it fades out.
    EditVertices(drawable, [&](D3Dvertex* v) {
        // Vertices 0 to 3 form the upper two rows. The last two keep the same rgb, so only alpha
        // changes down the band, from 128 to 0 when a_ is 128.
        for (int i = 0; i < VERTICES; ++i) v[i].diffuse = i < 4 ? opaque : rgb;
    });
}
