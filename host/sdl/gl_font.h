// One face at one pixel height, drawn with FreeType: each line of text is
// composed on the CPU from cached glyphs and drawn as one textured quad.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/graphics.h"
#include "host/sdl/gl_shader.h"

namespace host {

class GlDevice;

class GlFont : public Font {
public:
    // Null when no font file serves the face or FreeType refuses it.
    static GlFont* Create(GlDevice* device, const FontDesc& desc);
    ~GlFont() override;

    bool Begin() override;
    bool End() override;
    bool DrawText(const char* text, const RECT& rect, std::uint32_t format, D3DCOLOR color) override;

    void Orphan();

    // The file fontconfig picks for the game's face (a Japanese sans-serif).
    static std::string FindFontFile();

private:
    static std::string MatchFontFile();
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        long advance = 0;  // 26.6 fixed point
        std::vector<unsigned char> coverage;
    };

    GlFont(GlDevice* device, FT_Library library, FT_Face face, int height);
    const Glyph& GetGlyph(std::uint32_t codepoint);

    GlDevice* device_;
    FT_Library library_;
    FT_Face face_;
    int ascent_;  // pixels from the cell's top to the baseline
    std::map<std::uint32_t, Glyph> glyphs_;
    GLuint texture_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::vector<std::uint32_t> canvas_;
    bool begun_ = false;
};

}  // namespace host
