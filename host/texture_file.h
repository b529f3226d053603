// Texture creation from pictures, as the platform layer's loaders expect
// it: decode, colour key, power-of-two padding and a software mip chain.
#pragma once

#include <cstdint>

#include "host/graphics.h"
#include "host/image.h"

namespace host {

// mipLevels: D3DX_DEFAULT (or 0) for the full chain, else at most that many.
// Null when the device refuses the texture.
Texture* CreateTextureFromImage(GraphicsDevice* device, const Image& picture, std::uint32_t colorKey,
                                std::uint32_t mipLevels);
// Null when the file cannot be read or decoded, or the device refuses.
Texture* CreateTextureFromFile(GraphicsDevice* device, const char* path, std::uint32_t colorKey,
                               std::uint32_t mipLevels);
// A picture compiled into the program (host/resources.h).
Texture* CreateTextureFromResource(GraphicsDevice* device, int resourceId, std::uint32_t colorKey,
                                   std::uint32_t mipLevels);

}  // namespace host
