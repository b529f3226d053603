// Texture creation from pictures (see texture_file.h).
#include "host/texture_file.h"

#include <vector>

#include "host/resources.h"

namespace host {

// Turns a picture into a mipmapped A8R8G8B8 texture. The file and resource loaders only fetch and
// decode their bytes, then pass the picture here, where it is colour-keyed, padded and written
// level by level. Each failure yields null, and a finished texture is the caller's to delete.
Texture* CreateTextureFromImage(GraphicsDevice* device, const Image& picture, std::uint32_t colorKey,
                                std::uint32_t mipLevels) {
    if (!device || picture.width <= 0 || picture.height <= 0) return nullptr;
    Image level = picture;
    ApplyColorKey(&level, colorKey);
    level = PadToPowerOfTwo(level);
    // Counted from the padded size, since that is the size the texture is created with.
    int full = FullMipCount(level.width, level.height);
    int levels = full;
    // Where the full chain has 9 levels, a request for 4 gives 4, while 0 or 12 gives 9.
    if (mipLevels != D3DX_DEFAULT && mipLevels != 0 && mipLevels < static_cast<std::uint32_t>(full))
        levels = static_cast<int>(mipLevels);
    Texture* texture = device->CreateTexture(level.width, level.height, levels, D3DFMT_A8R8G8B8);
    if (!texture) return nullptr;
    for (int i = 0; i < levels; ++i) {
        // Each level is halved from the one before, so the levels must be written in ascending
        // order.
        if (i > 0) level = HalveImage(level);
        if (!texture->WriteLevel(i, level.pixels.data())) {
            delete texture;
            return nullptr;
        }
    }
    return texture;
}

Texture* CreateTextureFromFile(GraphicsDevice* device, const char* path, std::uint32_t colorKey,
                               std::uint32_t mipLevels) {
    std::vector<unsigned char> bytes;
    Image picture;
    // The checks run left to right, so decoding starts only once the whole file has been read.
    if (!path || !ReadWholeFile(path, &bytes) || !DecodeImage(bytes.data(), bytes.size(), &picture))
        return nullptr;
    return CreateTextureFromImage(device, picture, colorKey, mipLevels);
}

Texture* CreateTextureFromResource(GraphicsDevice* device, int resourceId, std::uint32_t colorKey,
                                   std::uint32_t mipLevels) {
    const Resource* resource = FindResource(resourceId);
    Image picture;
    if (!resource || !DecodeImage(resource->data, resource->size, &picture)) return nullptr;
    return CreateTextureFromImage(device, picture, colorKey, mipLevels);
}

}  // namespace host
