// Textures (see texture.h).
#include "platform/texture.h"

#include <cstdio>
#include <string>

#include "host/texture_file.h"
#include "platform/data_path_hooks.h"
#include "platform/direct3d.h"

namespace {

// The load failure line is formatted into 128 bytes with its terminator.
constexpr std::size_t LOAD_MESSAGE_BYTES = 127;

host::GraphicsDevice* Device() { return g_direct3d ? g_direct3d->device : nullptr; }

}  // namespace

CD3Dtexture::~CD3Dtexture() { Release(); }

// A failed load leaves no texture and no size, so nothing divides by a
// size that no longer has a texture behind it.
void CD3Dtexture::Forget() {
    texture_ = nullptr;
    width_ = 0;
    height_ = 0;
    owned_ = false;
}

void CD3Dtexture::Take(host::Texture* texture, bool owned) {
    texture_ = texture;
    width_ = texture->GetWidth();
    height_ = texture->GetHeight();
    owned_ = owned;
}

bool CD3Dtexture::Load(const char* name, D3DCOLOR colorKey, std::uint32_t mipLevels) {
    Release();
    if (!name) return true;
    const char* path = ResolveLoadPath(name);
    host::Texture* texture =
        path ? host::CreateTextureFromFile(Device(), path, colorKey, mipLevels) : nullptr;
    if (!texture) {
        std::string message = std::string("CD3Dtexture::Load:テクスチャ") + name + "が作成できません。";
        ReportGraphicsError(CutUtf8(message, LOAD_MESSAGE_BYTES).c_str());
        Forget();
        ReleaseLoadPath();
        return false;
    }
    Take(texture, true);
    ReleaseLoadPath();
    return true;
}

bool CD3Dtexture::CreateFromResource(int resourceId, D3DCOLOR colorKey, std::uint32_t mipLevels) {
    Release();
    if (resourceId == 0) return true;
    host::Texture* texture = host::CreateTextureFromResource(Device(), resourceId, colorKey, mipLevels);
    if (!texture) {
        ReportGraphicsError("CD3Dtexture::CreateFromResource:リソースからテクスチャが作成できません。");
        Forget();
        return false;
    }
    Take(texture, true);
    return true;
}

void CD3Dtexture::Attach(host::Texture* texture) {
    Release();
    if (texture) Take(texture, false);
}

// A texture taken over by Attach is left for its owner to release, but no
// longer named here either.
bool CD3Dtexture::Release() {
    if (texture_ && owned_) ReleaseDeviceTexture(texture_);
    texture_ = nullptr;
    owned_ = false;
    return true;
}
