// A device texture with the size of its top level, loaded from a picture
// in the packed data file or from the program's own resources.
#pragma once

#include <cstdint>

#include "host/d3d_types.h"
#include "host/graphics.h"

class CD3Dtexture {
public:
    CD3Dtexture() = default;
    virtual ~CD3Dtexture();
    CD3Dtexture(const CD3Dtexture&) = delete;
    CD3Dtexture& operator=(const CD3Dtexture&) = delete;

    // Loads a picture of the packed data file; pixels of exactly the colour
    // key (0: none) become transparent. A null name releases and succeeds.
    bool Load(const char* name, D3DCOLOR colorKey, std::uint32_t mipLevels);
    // The same from a picture compiled into the program (host/resources.h);
    // resource id 0 releases and succeeds.
    bool CreateFromResource(int resourceId, D3DCOLOR colorKey, std::uint32_t mipLevels);
    // Takes a texture made elsewhere without owning it.
    void Attach(host::Texture* texture);
    bool Release();

    host::Texture* GetTexture() const { return texture_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Texel position to texture coordinate; 0 for a texture of no size.
    float GetU(float x) const { return width_ > 0 ? x / width_ : 0.0f; }
    float GetV(float y) const { return height_ > 0 ? y / height_ : 0.0f; }

private:
    void Take(host::Texture* texture, bool owned);
    void Forget();

    host::Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool owned_ = false;
};
