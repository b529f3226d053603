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
    // A lead byte announces one to three more bytes. A byte from 0x80 to 0xBF cannot lead, so it
    // is consumed alone and yields U+FFFD.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The shift drops the length marker from the lead byte: 0xE3 has two followers, so the mask is
    // 0x0F and leaves 3. With 0x81 and 0x82 after it the code grows to 0xC1 and then 0x3042.
    std::uint32_t code = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call reads it as a lead byte. The
        // terminating zero fails this test too, which keeps a truncated sequence from running past
        // the end of the text.
        if ((*p & 0xC0) != 0x80) return 0xFFFD;
        code = code << 6 | (*p++ & 0x3F);
    }
    return code;
}

// Text is clipped to at most this much of its rectangle.
constexpr int MAX_TEXT_SIDE = 4096;

// Whether two boxes (x, y, w, h) share a pixel.
bool Overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    // Right and bottom edges are exclusive: a box at x 0 of width 5 and one at x 5 do not overlap.
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

}  // namespace

std::string GlFont::FindFontFile() {
    // The match runs on the first call only. An empty result is kept as well, so a failed search
    // is not repeated.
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
    // FcFontMatch expects a pattern that has been through both substitutions, so they come before
    // it.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

// Yields null for a height of zero or less, when no font file is found, or when FreeType cannot
// start or open the file. On success the new font owns the library and the face.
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
    : device_(device), library_(library), face_(face), height_(height), ascent_(height) {
    // The height is the cell: ascent plus descent of the face's metrics.
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    long ascender = os2 ? os2->usWinAscent : face->ascender;
    // FreeType's own descender is negative below the baseline, whereas usWinDescent counts
    // downwards as positive, hence the sign change.
    long descender = os2 ? os2->usWinDescent : -face->descender;
    long cell = ascender + descender > 0 ? ascender + descender : face->units_per_EM;
    // The size FreeType takes is the em, not the cell, so the height is scaled by em over cell.
    // With 1000 units per em and a cell of 1250, a height of 20 gives 1024, which is 16 pixels in
    // 26.6; at 72 dpi a point is one pixel.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(height * 64.0 * face->units_per_EM / cell), 72, 72);
    ascent_ = static_cast<int>(height * static_cast<double>(ascender) / cell + 0.5);
}

GlFont::~GlFont() {
    if (device_) {
        device_->Forget(this);
        if (atlas_) glDeleteTextures(1, &atlas_);
    }
    // The face goes before its library, because FT_Done_FreeType also frees the faces still open
    // in it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

// Afterwards drawing reports failure and the destructor leaves GL alone. MeasureText goes on
// working, as it needs only the face and the cached glyphs.
void GlFont::Orphan() {
    device_ = nullptr;
    atlas_ = 0;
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

// Glyphs are rendered once and cached, failed loads included. DrawText holds pointers to them
// while more are added, so the container must not move its elements.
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
        // Rows are copied one at a time because the pitch may differ from the width, and copied at
        // all because the next load overwrites the slot.
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, glyph.width,
                        glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return glyphs_.emplace(codepoint, std::move(glyph)).first->second;
}

// The atlas is made on the first text of this size: one coverage channel,
// read as white with that alpha, like the pictures the shader multiplies.
bool GlFont::MakeAtlas() {
    atlasSide_ = height_ <= 32 ? 512 : height_ <= 64 ? 1024 : 2048;
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // The bind above went past the device's record of unit 0, which would otherwise skip a bind it
    // still needs.
    device_->ForgetTextureBinding();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSide_, atlasSide_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists; without this limit a mipmapping filter would find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    return atlas_ != 0;
}

// Shelves from the top, left to right. When the atlas is full every entry
// goes and the next lines fill it again.
bool GlFont::Allocate(int w, int h, int* x, int* y) {
    // A piece larger than the whole atlas is refused before any shelf moves. This also guarantees
    // that whatever passes fits once the atlas is emptied below.
    if (w > atlasSide_ || h > atlasSide_) return false;
    if (shelfX_ + w > atlasSide_) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > atlasSide_) {
        // Quads still waiting in the batch read the old entries.
        device_->Submit();
        // This ends the life of references GetEntry returned earlier, so a caller must finish with
        // one entry before asking for the next, as DrawText does.
        entries_.clear();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    *x = shelfX_;
    *y = shelfY_;
    shelfX_ += w;
    // The tallest piece on a shelf decides how far down the next one starts.
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const GlFont::AtlasEntry& GlFont::GetEntry(const Placed* first, int count) {
    // The key holds the code points and each x offset from the first glyph, so a cluster is reused
    // wherever it stands on a line: glyphs at 10 and 15 share an entry with the same two at 40 and
    // 45. Rows are left out because they follow from the code point alone.
    std::vector<std::int32_t> key;
    key.reserve(static_cast<std::size_t>(2 * count));
    key.push_back(static_cast<std::int32_t>(first[0].codepoint));
    for (int i = 1; i < count; ++i) {
        key.push_back(static_cast<std::int32_t>(first[i].codepoint));
        key.push_back(first[i].x - first[0].x);
    }
    auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;

    int x0 = first[0].x, y0 = first[0].y, x1 = x0, y1 = y0;
    for (int i = 0; i < count; ++i) {
        x0 = std::min(x0, first[i].x);
        y0 = std::min(y0, first[i].y);
        x1 = std::max(x1, first[i].x + first[i].glyph->width);
        y1 = std::max(y1, first[i].y + first[i].glyph->height);
    }
    AtlasEntry entry;
    entry.width = x1 - x0;
    entry.height = y1 - y0;
    // The column is kept relative to the first glyph, the row relative to the top of the line. If
    // the second glyph starts at 8 and the first at 10, dx is -2.
    entry.dx = x0 - first[0].x;
    entry.y = y0;
    scratch_.assign(static_cast<std::size_t>(entry.width) * entry.height, 0);
    for (int i = 0; i < count; ++i) {
        const Glyph& g = *first[i].glyph;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                unsigned char& pixel =
                    scratch_[static_cast<std::size_t>(first[i].y - y0 + y) * entry.width + (first[i].x - x0 + x)];
                pixel = std::max(pixel, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
            }
    }
    if (Allocate(entry.width, entry.height, &entry.atlasX, &entry.atlasY)) {
        glBindTexture(GL_TEXTURE_2D, atlas_);
        device_->ForgetTextureBinding();
        // The rows are packed without padding; under the default alignment of 4, a row 5 bytes
        // wide would be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, entry.atlasX, entry.atlasY, entry.width, entry.height, GL_RED,
                        GL_UNSIGNED_BYTE, scratch_.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        entry.drawn = true;
    }
    // Insertion has to follow Allocate, which may empty the map. A cluster that got no room is
    // stored too, so it is not composed again.
    return entries_.emplace(std::move(key), entry).first->second;
}

// One line from the top left of the rectangle, clipped to it. Vertical
// centring needs a single-line flag the game never passes, so the text
// always sits at the top. Where glyph bitmaps overlap the brighter
// coverage wins, so overlapping glyphs share one atlas entry.
bool GlFont::DrawText(const char* text, const RECT& rect, std::uint32_t, D3DCOLOR color) {
    if (!device_ || !text) return device_ != nullptr;
    int width = std::min(rect.right - rect.left, MAX_TEXT_SIDE);
    int height = std::min(rect.bottom - rect.top, MAX_TEXT_SIDE);
    if (width <= 0 || height <= 0 || !*text) return true;
    if (!atlas_ && !MakeAtlas()) return true;
    line_.clear();
    long penX = 0;  // 26.6
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        std::uint32_t codepoint = NextCodepoint(p);
        const Glyph& glyph = GetGlyph(codepoint);
        // The pen is rounded to the nearest pixel: 100 in 26.6 is about 1.56 and becomes 2. The
        // pen itself keeps its fraction, so rounding errors do not add up along the line.
        int x = static_cast<int>((penX + 32) >> 6) + glyph.left;
        int y = ascent_ - glyph.top;
        bool visible = glyph.width > 0 && glyph.height > 0 && x < width && x + glyph.width > 0 && y < height &&
                       y + glyph.height > 0;
        // Glyphs wholly outside are left out but still advance the pen. Those partly inside are
        // kept whole and cut when their quad is made.
        if (visible) line_.push_back({codepoint, &glyph, x, y});
        penX += glyph.advance;
        if ((penX >> 6) > width) break;
    }
    // Clusters of overlapping bitmaps, each a run of the line.
    std::size_t begin = 0;
    while (begin < line_.size()) {
        std::size_t end = begin + 1;
        // Separate quads would blend shared pixels twice. A later glyph that touches the cluster
        // brings in all those between, since a cluster must be a run: if 0 overlaps 2, it becomes
        // 0 to 2. The scan then restarts, because the new members may reach further glyphs.
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t next = end; next < line_.size(); ++next) {
                const Placed& n = line_[next];
                for (std::size_t i = begin; i < end && !grown; ++i) {
                    const Placed& m = line_[i];
                    if (Overlap(m.x, m.y, m.glyph->width, m.glyph->height, n.x, n.y, n.glyph->width,
                                n.glyph->height)) {
                        end = next + 1;
                        grown = true;
                    }
                }
                if (grown) break;
            }
        }
        const AtlasEntry& entry = GetEntry(&line_[begin], static_cast<int>(end - begin));
        if (entry.drawn) {
            int x = line_[begin].x + entry.dx, y = entry.y;
            int left = std::max(x, 0), top = std::max(y, 0);
            int right = std::min(x + entry.width, width), bottom = std::min(y + entry.height, height);
            if (left < right && top < bottom) {
                const float side = static_cast<float>(atlasSide_);
                const float xy[4] = {static_cast<float>(rect.left + left), static_cast<float>(rect.top + top),
                                     static_cast<float>(rect.left + right), static_cast<float>(rect.top + bottom)};
                // The texture rectangle is cut by the same amounts as the quad: with x at -3 and
                // left at 0, sampling starts 3 texels into the entry.
                const float uv[4] = {(entry.atlasX + left - x) / side, (entry.atlasY + top - y) / side,
                                     (entry.atlasX + right - x) / side, (entry.atlasY + bottom - y) / side};
                device_->DrawTextQuad(atlas_, xy, uv, color);
            }
        }
        begin = end;
    }
    return true;
}

// Measures to the rightmost pixel column of any bitmap, not to the final pen position, so trailing
// blanks add nothing. Positions are rounded as in DrawText, so the two agree.
int GlFont::MeasureText(const char* text) {
    if (!text) return 0;
    int right = 0;
    long penX = 0;  // 26.6
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        const Glyph& glyph = GetGlyph(NextCodepoint(p));
        if (glyph.width > 0 && glyph.height > 0)
            right = std::max(right, static_cast<int>((penX + 32) >> 6) + glyph.left + glyph.width);
        penX += glyph.advance;
    }
    return right;
}

}  // namespace host
