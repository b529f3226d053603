// Sprites (see sprite.h).
#include "platform/sprite.h"

#include <memory>

#include "platform/direct3d.h"
#include "platform/texture.h"

namespace {

// Builds, textures and draws four-vertex quads that show one cell of a texture at a time. Vertex
// changes go through EditVertices, so corners, texture coordinates, normals and colours are each
// rewritten without disturbing the rest. A sprite either borrows its texture or owns one it loaded
// through Adopt, and taking a new one first lets go of the old. SetCellSize has to follow a
// texture change, because the grid and the coordinates come from the texture's size. SetCell then
// picks a cell, and DrawCell refreshes the coordinates before Draw binds the texture and draws.
std::uint32_t PackColor(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(a & 0xFF) << 24 | static_cast<std::uint32_t>(r & 0xFF) << 16 |
           static_cast<std::uint32_t>(g & 0xFF) << 8 | static_cast<std::uint32_t>(b & 0xFF);
}

// Masks for WriteColor over a colour packed as alpha, red, green, blue from the top byte down:
// SetRGB leaves the alpha byte alone, SetAlpha the three others.
constexpr std::uint32_t RGB_BITS = 0x00FFFFFFu;
constexpr std::uint32_t ALPHA_BITS = 0xFF000000u;

}  // namespace

// The sprite owns its drawable, which the subclass constructors create. In a destructor the
// virtual ReleaseTexture call runs this class's version, whatever a subclass overrides.
CD3Dsprite::~CD3Dsprite() {
    delete drawable;
    drawable = nullptr;
    ReleaseTexture();
}

// The strip's two triangles share the edge between vertices 1 and 2. WriteCorners and WriteUV use
// the same vertex order, so a change of order has to be made in all three.
void CD3Dsprite::InitQuad(float x1, float y1, float x2, float y2) {
    drawable->SetPrimitiveType(D3DPT_TRIANGLESTRIP);
    drawable->SetPrimitiveCount(2);
    EditVertices(drawable, [&](D3Dvertex* v) {
        const float corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (int i = 0; i < 4; ++i)
            v[i] = D3Dvertex{corners[i][0], corners[i][1], 0, 0, 1, 0, 0xFFFFFFFFu, 0,
                             static_cast<float>(i % 2), static_cast<float>(i / 2)};
    });
}

// The picture is tested besides the size because CD3Dtexture::Release clears the pointer but
// leaves width and height as they were.
bool CD3Dsprite::HasUsableTexture() const {
    return texture_ && texture_->GetTexture() && texture_->GetWidth() > 0 && texture_->GetHeight() > 0;
}

void CD3Dsprite::WriteCorners(float x1, float y1, float x2, float y2) {
    EditVertices(drawable, [&](D3Dvertex* v) {
        const float corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
        for (int i = 0; i < 4; ++i) {
            v[i].x = corners[i][0];
            v[i].y = corners[i][1];
            v[i].z = 0;
        }
    });
}

void CD3Dsprite::WriteUV(float u1, float v1, float u2, float v2) {
    EditVertices(drawable, [&](D3Dvertex* v) {
        const float uv[4][2] = {{u1, v1}, {u2, v1}, {u1, v2}, {u2, v2}};
        for (int i = 0; i < 4; ++i) {
            v[i].u = uv[i][0];
            v[i].v = uv[i][1];
        }
    });
}

void CD3Dsprite::WriteNormal(float x, float y, float z) {
    EditVertices(drawable, [&](D3Dvertex* v) {
        for (int i = 0; i < 4; ++i) {
            v[i].nx = x;
            v[i].ny = y;
            v[i].nz = z;
        }
    });
}

void CD3Dsprite::WriteColor(std::uint32_t mask, std::uint32_t color) {
    EditVertices(drawable, [&](D3Dvertex* v) {
        // With mask 0xFF000000 and color 0x80000000, a white vertex 0xFFFFFFFF becomes 0x80FFFFFF.
        for (int i = 0; i < 4; ++i) v[i].diffuse = (v[i].diffuse & ~mask) | (color & mask);
    });
}

// The texture's owner must keep it alive for as long as this sprite may draw with it.
void CD3Dsprite::SetTexture(CD3Dtexture* texture) {
    ReleaseTexture();
    texture_ = texture;
    ownsTexture_ = false;
}

bool CD3Dsprite::Adopt(std::unique_ptr<CD3Dtexture> texture, bool loaded) {
    // The unique_ptr deletes the failed texture on return; texture_ is already null because both
    // callers release first.
    if (!loaded) return false;
    texture_ = texture.release();
    ownsTexture_ = true;
    return true;
}

bool CD3Dsprite::LoadTexture(const char* name, D3DCOLOR colorKey, std::uint32_t mipLevels) {
    ReleaseTexture();
    auto texture = std::make_unique<CD3Dtexture>();
    // Loaded in a statement of its own: argument order is not fixed, so inside the Adopt call the
    // pointer could already have been moved from.
    bool loaded = texture->Load(name, colorKey, mipLevels);
    return Adopt(std::move(texture), loaded);
}

bool CD3Dsprite::LoadTextureResource(int resourceId, D3DCOLOR colorKey, std::uint32_t mipLevels) {
    ReleaseTexture();
    auto texture = std::make_unique<CD3Dtexture>();
    bool loaded = texture->CreateFromResource(resourceId, colorKey, mipLevels);
    return Adopt(std::move(texture), loaded);
}

void CD3Dsprite::SetCellSize(int w, int h) {
    cellWidth_ = w;
    cellHeight_ = h;
    // Without a sized texture, or with cells of no size, there is no grid.
    if (!HasUsableTexture() || w <= 0 || h <= 0) {
        // Zero makes DrawCell leave the texture coordinates alone and keeps it from dividing by
        // zero.
        cellsPerRow_ = 0;
        return;
    }
    // Whole cells only: a 256 texel wide texture with w = 48 gives 5 per row and leaves 16 texels
    // unused. A cell wider than the texture gives 0.
    cellsPerRow_ = texture_->GetWidth() / w;
    SetUV(0, 0, static_cast<float>(w), static_cast<float>(h));
    // The remembered state matches the coordinates just written, so a first DrawCell of cell 0
    // unmirrored has nothing to rewrite.
    cell_ = 0;
    lastCell_ = 0;
    lastMirror_ = false;
}

void CD3Dsprite::SetBlendAlpha() {
    if (drawable) drawable->SetBlendAlpha();
}

void CD3Dsprite::SetBlendAdd() {
    if (drawable) drawable->SetBlendAdd();
}

void CD3Dsprite::DrawCell(float x, float y, float z, bool mirror) {
    // A SetUV made from outside is not noticed here; it stays in force until the cell or the
    // mirroring changes.
    if ((cell_ != lastCell_ || mirror != lastMirror_) && cellsPerRow_ != 0) {
        // With 5 cells of 48 x 48 per row, cell 7 is column 2, row 1: left 96, top 48. Mirrored, u
        // runs from 144 back to 96.
        float left = static_cast<float>(cell_ % cellsPerRow_ * cellWidth_);
        float top = static_cast<float>(cell_ / cellsPerRow_ * cellHeight_);
        if (mirror)
            SetUV(left + cellWidth_, top, left, top + cellHeight_);
        else
            SetUV(left, top, left + cellWidth_, top + cellHeight_);
        lastCell_ = cell_;
        lastMirror_ = mirror;
    }
    Draw(x, y, z);
}

void CD3Dsprite::ReleaseTexture() {
    // A borrowed texture is only forgotten; its owner deletes it.
    if (ownsTexture_) delete texture_;
    texture_ = nullptr;
    ownsTexture_ = false;
}

// Stage 0 is shared by whatever is drawn, so filter and texture are set again before each sprite
// draw.
void CD3Dsprite::BindTexture() {
    if (!g_direct3d) return;
    g_direct3d->SetFilter(0, smooth_ ? D3DTEXF_LINEAR : D3DTEXF_POINT);
    g_direct3d->SetTexture(0, texture_);
}

void CD3Dsprite2Dbase::Draw(float x, float y, float z) {
    if (!drawable) return;
    BindTexture();
    drawable->DrawAt(x, y, z);
}

void CD3Dsprite3Dbase::Draw(float x, float y, float z) {
    if (!drawable) return;
    BindTexture();
    if (g_direct3d && g_direct3d->device)
        g_direct3d->device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_POINT);
    drawable->DrawAt(x, y, z);
}

CD3Dsprite2D::CD3Dsprite2D(float x1, float y1, float x2, float y2) {
    drawable = new CD3Dobj_translit(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    // Without a depth test, a later sprite covers an earlier one whatever their z.
    drawable->SetZEnable(false);
    drawable->SetZFunc(D3DCMP_ALWAYS);
    InitQuad(x1, y1, x2, y2);
}

void CD3Dsprite2D::SetUV(float x1, float y1, float x2, float y2) {
    if (!drawable || !HasUsableTexture()) return;
    float w = static_cast<float>(texture_->GetWidth()), h = static_cast<float>(texture_->GetHeight());
    // The half texel makes up for Direct3D placing pixel centres on whole coordinates. Texels 0 to
    // 32 of a 64 wide texture give u from 0.5 / 64 to 32.5 / 64.
    WriteUV((x1 + 0.5f) / w, (y1 + 0.5f) / h, (x2 + 0.5f) / w, (y2 + 0.5f) / h);
}

void CD3Dsprite2D::SetCorners(float x1, float y1, float x2, float y2) { WriteCorners(x1, y1, x2, y2); }
void CD3Dsprite2D::SetColor(int r, int g, int b, int a) { WriteColor(~0u, PackColor(r, g, b, a)); }
void CD3Dsprite2D::SetRGB(int r, int g, int b) { WriteColor(RGB_BITS, PackColor(r, g, b, 0)); }
void CD3Dsprite2D::SetAlpha(int a) { WriteColor(ALPHA_BITS, PackColor(0, 0, 0, a)); }

CD3Dsprite3D::CD3Dsprite3D(float x1, float y1, float x2, float y2) {
    drawable = new CD3Dobj_unlit(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    InitQuad(x1, y1, x2, y2);
}

void CD3Dsprite3D::SetUV(float x1, float y1, float x2, float y2) {
    if (!drawable || !HasUsableTexture()) return;
    float w = static_cast<float>(texture_->GetWidth()), h = static_cast<float>(texture_->GetHeight());
    // No half texel here: 0 to 32 of 64 gives exactly 0 to 0.5.
    WriteUV(x1 / w, y1 / h, x2 / w, y2 / h);
}

void CD3Dsprite3D::SetCorners(float x1, float y1, float x2, float y2) { WriteCorners(x1, y1, x2, y2); }
void CD3Dsprite3D::SetNormal(float x, float y, float z) { WriteNormal(x, y, z); }
void CD3Dsprite3D::SetColor(int r, int g, int b, int a) { WriteColor(~0u, PackColor(r, g, b, a)); }
void CD3Dsprite3D::SetRGB(int r, int g, int b) { WriteColor(RGB_BITS, PackColor(r, g, b, 0)); }
void CD3Dsprite3D::SetAlpha(int a) { WriteColor(ALPHA_BITS, PackColor(0, 0, 0, a)); }
