// Arrays of small pictures (see gl_texture_pool.h).
#include "host/sdl/gl_texture_pool.h"

#include <algorithm>

namespace host {

// GlMakeTexture allocates empty storage, and the pool hands out single layers of the arrays it
// makes. Acquire reuses an array of the same size, level count and alpha that has room, or has Add
// make one; Release frees the layer and deletes the array once it is empty. An array's used flags
// and usedCount must change together, because Acquire relies on the count to promise a free flag.
// The destructor deletes no textures, so DeleteAll has to run while the context still exists.
GLuint GlMakeTexture(int width, int height, int levels, bool alpha, int layers) {
    // Drains older errors, so the check at the end sees only those raised here.
    while (glGetError() != GL_NO_ERROR) {}
    const GLenum target = layers ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    const GLint format = alpha ? GL_RGBA8 : GL_RGB8;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    int w = width, h = height;
    for (int level = 0; level < levels; ++level) {
        if (layers)
            glTexImage3D(target, level, format, w, h, layers, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        else
            glTexImage2D(target, level, format, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    // Complete with exactly the levels made.
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
    // GL's default maximum level is 1000, which would leave a shorter chain incomplete under
    // mipmap filtering.
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, levels - 1);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

GlTexturePool::Array* GlTexturePool::Add(int width, int height, int levels, bool alpha) {
    const GLuint name = GlMakeTexture(width, height, levels, alpha, LAYERS);
    if (!name) return nullptr;
    arrays_.push_back({width, height, levels, alpha, name, std::vector<bool>(LAYERS, false), 0});
    // The pointer holds only until arrays_ next grows or loses an entry.
    return &arrays_.back();
}

bool GlTexturePool::Acquire(int width, int height, int levels, bool alpha, GlTextureLayer* out) {
    if (!Takes(width, height) || levels <= 0) return false;
    auto fits = [&](const Array& a) {
        return a.width == width && a.height == height && a.levels == levels && a.alpha == alpha &&
               a.usedCount < LAYERS;
    };
    auto found = std::find_if(arrays_.begin(), arrays_.end(), fits);
    Array* array = found != arrays_.end() ? &*found : Add(width, height, levels, alpha);
    if (!array) return false;
    // A new array is already bound by GlMakeTexture.
    if (found != arrays_.end()) glBindTexture(GL_TEXTURE_2D_ARRAY, array->name);
    const auto slot = std::find(array->used.begin(), array->used.end(), false);
    *slot = true;
    ++array->usedCount;
    *out = {array->name, static_cast<int>(slot - array->used.begin())};
    return true;
}

bool GlTexturePool::Release(const GlTextureLayer& layer) {
    auto found = std::find_if(arrays_.begin(), arrays_.end(), [&](const Array& a) { return a.name == layer.array; });
    // Refusing a layer that is not in use keeps a second release from lowering the count twice.
    if (found == arrays_.end() || layer.layer < 0 || layer.layer >= LAYERS || !found->used[layer.layer])
        return false;
    found->used[layer.layer] = false;
    if (--found->usedCount > 0) return false;
    glDeleteTextures(1, &found->name);
    // Later entries move down, but layers handed out name their array by GL name, not by position,
    // so they still match.
    arrays_.erase(found);
    return true;
}

void GlTexturePool::DeleteAll() {
    for (const Array& a : arrays_) glDeleteTextures(1, &a.name);
    arrays_.clear();
}

}  // namespace host
