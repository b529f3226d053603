// Sprites: a textured quad of four vertices with a cell grid over its
// texture, showing one cell at a time, optionally mirrored. CD3Dsprite2D is
// placed in screen pixels, CD3Dsprite3D in world units.
#pragma once

#include <cstdint>
#include <memory>

#include "host/d3d_types.h"
#include "platform/d3d_object.h"

class CD3Dtexture;

class CD3Dsprite {
public:
    virtual ~CD3Dsprite();
    CD3Dsprite(const CD3Dsprite&) = delete;
    CD3Dsprite& operator=(const CD3Dsprite&) = delete;

    // Borrows a texture (a bank's); callers then set the cell size again.
    virtual void SetTexture(CD3Dtexture* texture);
    // Loads a texture the sprite owns; false (and no texture) on failure.
    virtual bool LoadTexture(const char* name, D3DCOLOR colorKey, std::uint32_t mipLevels);
    virtual bool LoadTextureResource(int resourceId, D3DCOLOR colorKey, std::uint32_t mipLevels);
    // Texture coordinates of the texel rectangle; nothing without a texture.
    virtual void SetUV(float x1, float y1, float x2, float y2) = 0;
    // Lays a grid of w x h texel cells over the texture and shows cell 0.
    virtual void SetCellSize(int w, int h);
    virtual void SetBlendAlpha();
    virtual void SetBlendAdd();
    virtual void SetSmooth(bool smooth) { smooth_ = smooth; }
    // Chooses the cell the next DrawCell shows.
    virtual void SetCell(int index) { cell_ = index; }
    // Draws the quad with its texture coordinates as they stand.
    virtual void Draw(float x, float y, float z) = 0;
    // Draws the current cell; coordinates are rewritten only when the cell
    // or the mirroring changed.
    virtual void DrawCell(float x, float y, float z, bool mirror);
    virtual void ReleaseTexture();

    CD3Dtexture* GetTexture() const { return texture_; }
    int GetCellsPerRow() const { return cellsPerRow_; }

    // The quad; callers turn and scale it right before a draw.
    CD3Dobject* drawable = nullptr;

protected:
    CD3Dsprite() = default;
    // Builds the quad with its corners, white, and the whole texture.
    void InitQuad(float x1, float y1, float x2, float y2);
    // A texture with a picture and a size, so coordinates can be computed.
    bool HasUsableTexture() const;
    void WriteCorners(float x1, float y1, float x2, float y2);
    void WriteUV(float u1, float v1, float u2, float v2);
    void WriteNormal(float x, float y, float z);
    // Replaces the bits of mask in every vertex's colour with those of color.
    void WriteColor(std::uint32_t mask, std::uint32_t color);
    // Runs edit on the drawable's vertices between a lock and an unlock;
    // nothing when it has no buffer.
    template <class Edit>
    static void EditVertices(CD3Dobject* drawable, Edit edit) {
        D3Dvertex* v;
        if (!drawable || !drawable->vb_lock(&v)) return;
        edit(v);
        drawable->vb_unlock();
    }
    // Takes a texture it loaded itself when the load succeeded.
    bool Adopt(std::unique_ptr<CD3Dtexture> texture, bool loaded);
    // Filter and texture of stage 0 for this sprite.
    void BindTexture();

    bool ownsTexture_ = false;
    CD3Dtexture* texture_ = nullptr;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int cellsPerRow_ = 1;
    int cell_ = 0;
    int lastCell_ = 0;
    bool lastMirror_ = false;
    bool smooth_ = false;
};

// Draws through the screen camera: pixels, origin top left, y down.
class CD3Dsprite2Dbase : public CD3Dsprite {
public:
    void Draw(float x, float y, float z) override;
};

// Draws under the view and projection in force (the battle camera).
class CD3Dsprite3Dbase : public CD3Dsprite {
public:
    void Draw(float x, float y, float z) override;
};

class CD3Dsprite2D : public CD3Dsprite2Dbase {
public:
    CD3Dsprite2D() : CD3Dsprite2D(0, 0, 0, 0) {}
    CD3Dsprite2D(float x1, float y1, float x2, float y2);

    // Texel centres: u = (x + 0.5) / width, v = (y + 0.5) / height.
    void SetUV(float x1, float y1, float x2, float y2) override;
    virtual void SetCorners(float x1, float y1, float x2, float y2);
    // Each argument's low 8 bits.
    virtual void SetColor(int r, int g, int b, int a);
    virtual void SetRGB(int r, int g, int b);
    virtual void SetAlpha(int a);
};

class CD3Dsprite3D : public CD3Dsprite3Dbase {
public:
    CD3Dsprite3D() : CD3Dsprite3D(0, 0, 0, 0) {}
    CD3Dsprite3D(float x1, float y1, float x2, float y2);

    // Texel edges: u = x / width, v = y / height.
    void SetUV(float x1, float y1, float x2, float y2) override;
    virtual void SetCorners(float x1, float y1, float x2, float y2);
    virtual void SetNormal(float x, float y, float z);
    virtual void SetColor(int r, int g, int b, int a);
    virtual void SetRGB(int r, int g, int b);
    virtual void SetAlpha(int a);
};
