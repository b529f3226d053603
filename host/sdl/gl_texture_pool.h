// Small pictures of one size, level count and format share a
// GL_TEXTURE_2D_ARRAY, one layer each. Draws of different pictures then
// name the same GL texture and can go to GL in one call, where separate
// textures would cost a change of texture between calls. An array that is
// full gets a sibling; an array whose last picture goes is deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sdl/gl_shader.h"

namespace host {

// A new texture bound on the active unit: a 2D one of the size, or with
// layers a 2D array of that many; its levels allocated and no others
// sampled. 0 when GL refuses.
GLuint GlMakeTexture(int width, int height, int levels, bool alpha, int layers);

// Where a pooled picture's texels live.
struct GlTextureLayer {
    GLuint array = 0;  // 0: none
    int layer = 0;
};

class GlTexturePool {
public:
    // Pictures with no side longer than this share arrays; larger ones
    // would waste too much memory in the layers an array keeps free.
    static constexpr int MAX_SIDE = 64;
    // Layers an array is made with.
    static constexpr int LAYERS = 64;

    GlTexturePool() = default;
    ~GlTexturePool() = default;
    GlTexturePool(const GlTexturePool&) = delete;
    GlTexturePool& operator=(const GlTexturePool&) = delete;

    static bool Takes(int width, int height) { return width <= MAX_SIDE && height <= MAX_SIDE; }

    // A free layer of an array of the kind, made when none has one; the
    // array stays bound to GL_TEXTURE_2D_ARRAY. False when GL refuses.
    bool Acquire(int width, int height, int levels, bool alpha, GlTextureLayer* out);
    // The layer is free for the next picture of its kind. True when it was
    // its array's last, and the array is deleted.
    bool Release(const GlTextureLayer& layer);
    // Deletes every array (the context is going).
    void DeleteAll();

private:
    struct Array {
        int width, height, levels;
        bool alpha;
        GLuint name;
        std::vector<bool> used;  // per layer
        int usedCount;
    };
    // A new array of the kind, or nullptr when GL refuses.
    Array* Add(int width, int height, int levels, bool alpha);

    std::vector<Array> arrays_;
};

}  // namespace host
