// One face at one pixel height, drawn with FreeType: glyphs are rasterised
// once into an atlas texture and each line of text is drawn as quads from
// it through the device's batch.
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
    int MeasureText(const char* text) override;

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
    // A glyph placed on a line: its bitmap's top left from the line's.
    struct Placed {
        std::uint32_t codepoint;
        const Glyph* glyph;
        int x, y;
    };
    // Where a cluster of glyphs sits in the atlas; its box starts dx pixels
    // right of the first glyph's bitmap, y pixels below the line's top.
    struct AtlasEntry {
        int atlasX = 0, atlasY = 0, width = 0, height = 0;
        int dx = 0, y = 0;
        bool drawn = false;  // false: too big for the atlas
    };

    GlFont(GlDevice* device, FT_Library library, FT_Face face, int height);
    const Glyph& GetGlyph(std::uint32_t codepoint);
    // The entry of glyphs whose bitmaps overlap (one glyph most of the time),
    // composed as the brightest coverage of each pixel; made on first use.
    const AtlasEntry& GetEntry(const Placed* first, int count);
    bool MakeAtlas();
    // Room for a w x h box; false when even an empty atlas has none.
    bool Allocate(int w, int h, int* x, int* y);

    GlDevice* device_;
    FT_Library library_;
    FT_Face face_;
    int height_;
    int ascent_;  // pixels from the cell's top to the baseline
    std::map<std::uint32_t, Glyph> glyphs_;
    // Keyed by code points, each after the first with its offset from the first.
    std::map<std::vector<std::int32_t>, AtlasEntry> entries_;
    GLuint atlas_ = 0;
    int atlasSide_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::vector<Placed> line_;
    std::vector<unsigned char> scratch_;
    bool begun_ = false;
};

}  // namespace host
