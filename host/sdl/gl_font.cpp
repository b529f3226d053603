// Text with FreeType and fontconfig (see gl_font.h).
#include "host/sdl/gl_font.h"

#include <fontconfig/fontconfig.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "host/sdl/gl_device.h"

namespace host {

namespace {

// The next code point of UTF-8 text; a broken sequence yields U+FFFD.
std::uint32_t NextCodepoint(const unsigned char*& p) {
    unsigned char c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t code = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((*p & 0xC0) != 0x80) return 0xFFFD;
        code = code << 6 | (*p++ & 0x3F);
    }
    return code;
}

// The text canvas is at most this big; larger rectangles are clipped to it.
constexpr int MAX_TEXT_SIDE = 4096;

}  // namespace

std::string GlFont::FindFontFile() {
    static const std::string path = MatchFontFile();
    return path;
}

// A private configuration, destroyed after the one match: the process-wide
// one would stay allocated to the end.
std::string GlFont::MatchFontFile() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    FcPattern* pattern = FcPatternCreate();
    // The game's face is served by IPA P Gothic, else any Japanese sans-serif.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("IPAPGothic"));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

GlFont* GlFont::Create(GlDevice* device, const FontDesc& desc) {
    if (desc.height <= 0) return nullptr;
    std::string path = FindFontFile();
    if (path.empty()) return nullptr;
    FT_Library library;
    if (FT_Init_FreeType(&library)) return nullptr;
    FT_Face face;
    if (FT_New_Face(library, path.c_str(), 0, &face)) {
        FT_Done_FreeType(library);
        return nullptr;
    }
    return new GlFont(device, library, face, desc.height);
}

GlFont::GlFont(GlDevice* device, FT_Library library, FT_Face face, int height)
    : device_(device), library_(library), face_(face), ascent_(height) {
    // The height is the cell: ascent plus descent of the face's metrics.
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    long ascender = os2 ? os2->usWinAscent : face->ascender;
    long descender = os2 ? os2->usWinDescent : -face->descender;
    long cell = ascender + descender > 0 ? ascender + descender : face->units_per_EM;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(height * 64.0 * face->units_per_EM / cell), 72, 72);
    ascent_ = static_cast<int>(height * static_cast<double>(ascender) / cell + 0.5);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    device_->RestoreTextureBinding();
}

GlFont::~GlFont() {
    if (device_) {
        device_->Forget(this);
        glDeleteTextures(1, &texture_);
    }
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void GlFont::Orphan() {
    device_ = nullptr;
    texture_ = 0;
}

bool GlFont::Begin() {
    if (!device_) return false;
    begun_ = true;
    return true;
}

bool GlFont::End() {
    begun_ = false;
    return device_ != nullptr;
}

const GlFont::Glyph& GlFont::GetGlyph(std::uint32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    Glyph glyph;
    if (FT_Load_Char(face_, codepoint, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face_->glyph;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.advance = slot->advance.x;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, glyph.width,
                        glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return glyphs_.emplace(codepoint, std::move(glyph)).first->second;
}

// One line from the top left of the rectangle, clipped to it. Vertical
// centring needs a single-line flag the game never passes, so the text
// always sits at the top.
bool GlFont::DrawText(const char* text, const RECT& rect, std::uint32_t, D3DCOLOR color) {
    if (!device_ || !text) return device_ != nullptr;
    int width = std::min(rect.right - rect.left, MAX_TEXT_SIDE);
    int height = std::min(rect.bottom - rect.top, MAX_TEXT_SIDE);
    if (width <= 0 || height <= 0 || !*text) return true;
    canvas_.assign(static_cast<std::size_t>(width) * height, 0x00FFFFFFu);
    long penX = 0;  // 26.6
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        const Glyph& glyph = GetGlyph(NextCodepoint(p));
        int originX = static_cast<int>((penX + 32) >> 6) + glyph.left;
        int originY = ascent_ - glyph.top;
        for (int y = 0; y < glyph.height; ++y) {
            int cy = originY + y;
            if (cy < 0 || cy >= height) continue;
            for (int x = 0; x < glyph.width; ++x) {
                int cx = originX + x;
                if (cx < 0 || cx >= width) continue;
                unsigned coverage = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
                std::uint32_t& pixel = canvas_[static_cast<std::size_t>(cy) * width + cx];
                pixel = std::max(pixel >> 24, coverage) << 24 | 0x00FFFFFFu;
            }
        }
        penX += glyph.advance;
        if ((penX >> 6) > width) break;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (width != textureWidth_ || height != textureHeight_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, canvas_.data());
        textureWidth_ = width;
        textureHeight_ = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, canvas_.data());
    }
    RECT drawn{rect.left, rect.top, rect.left + width, rect.top + height};
    device_->DrawTextImage(texture_, drawn, color);
    return true;
}

}  // namespace host
