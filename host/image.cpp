// PNG and BMP decoding and the texture-level steps (see image.h).
#include "host/image.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace host {

namespace {

// Turns PNG or BMP bytes into 32-bit ARGB pixels, top row first, and prepares such images as
// texture levels. DecodeImage picks the decoder from the first two bytes; both decoders limit the
// sides to MAX_IMAGE_SIDE and write to the output only after their checks pass, so a refused
// picture leaves it as it was. FullMipCount and HalveImage share one halving rule, so halving an
// image one time fewer than the count ends at 1x1.
std::uint32_t ReadLe32(const unsigned char* p) {
    // The top byte is widened to unsigned first, because 0x80 or more shifted by 24 does not fit
    // in an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t ReadLe16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Caps a decoded picture at 2^28 pixels, which is 1 GiB at four bytes each.
constexpr int MAX_IMAGE_SIDE = 16384;

}  // namespace

bool DecodePng(const unsigned char* data, std::size_t size, Image* out) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng requires the structure to be zeroed and its version set before reading begins.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    if (png.width == 0 || png.height == 0 || png.width > MAX_IMAGE_SIDE ||
        png.height > MAX_IMAGE_SIDE) {
        // A successful begin leaves libpng holding read state, so leaving before the finish has to
        // free it.
        png_image_free(&png);
        return false;
    }
    // 16-bit channels are scaled down as they stand; by default libpng takes
    // them for linear light and gamma-encodes them, brightening the picture.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // BGRA bytes in memory are ARGB words on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(png.width) * png.height);
    // A row stride of 0 asks for tightly packed rows, which matches the size of the vector.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    out->width = static_cast<int>(png.width);
    out->height = static_cast<int>(png.height);
    out->pixels = std::move(pixels);
    return true;
}

bool DecodeBmp(const unsigned char* data, std::size_t size, Image* out) {
    // 54 bytes cover the 14-byte file header and the smallest accepted info header of 40, so the
    // fixed-offset reads below stay in range.
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return false;
    std::uint32_t pixelOffset = ReadLe32(data + 10);
    std::uint32_t headerSize = ReadLe32(data + 14);
    if (headerSize < 40 || headerSize > size - 14) return false;
    // A stored width above INT_MAX turns negative here and is refused by the range check.
    int width = static_cast<int>(ReadLe32(data + 18));
    int rawHeight = static_cast<int>(ReadLe32(data + 22));
    int bits = ReadLe16(data + 28);
    std::uint32_t compression = ReadLe32(data + 30);
    std::uint32_t paletteCount = ReadLe32(data + 46);
    // A negative height means rows top first; a height out of range is
    // refused before it is negated (INT_MIN has no positive).
    if (width <= 0 || width > MAX_IMAGE_SIDE || rawHeight == 0 || rawHeight < -MAX_IMAGE_SIDE ||
        rawHeight > MAX_IMAGE_SIDE)
        return false;
    bool bottomUp = rawHeight > 0;
    int height = bottomUp ? rawHeight : -rawHeight;
    if (compression != 0 || (bits != 8 && bits != 24 && bits != 32)) return false;
    // Entries the file does not supply stay 0, so an index beyond its palette decodes to
    // transparent black.
    std::uint32_t palette[256] = {};
    if (bits == 8) {
        // A count of 0 means the full 256 entries in this format; larger counts are cut to fit the
        // array.
        if (paletteCount == 0 || paletteCount > 256) paletteCount = 256;
        std::size_t paletteStart = std::size_t{14} + headerSize;
        if (paletteStart + paletteCount * 4 > size) return false;
        for (std::uint32_t i = 0; i < paletteCount; ++i)
            palette[i] = 0xFF000000u | (ReadLe32(data + paletteStart + i * 4) & 0xFFFFFF);
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes, so the stride
    // is 16.
    std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~static_cast<std::size_t>(3);
    // The offset is tested first so that the subtraction cannot wrap around.
    if (pixelOffset > size || stride * height > size - pixelOffset) return false;
    out->width = width;
    out->height = height;
    out->pixels.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file of 4 rows, output row 0 comes from file row 3.
        const unsigned char* row = data + pixelOffset + stride * (bottomUp ? height - 1 - y : y);
        std::uint32_t* dest = &out->pixels[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            if (bits == 8) {
                dest[x] = palette[row[x]];
            } else {
                const unsigned char* p = row + x * (bits / 8);
                // Bytes are stored blue, green, red. The fourth byte of a 32-bit pixel is ignored
                // and the result is opaque.
                dest[x] = 0xFF000000u | p[2] << 16 | p[1] << 8 | p[0];
            }
        }
    }
    return true;
}

bool DecodeImage(const unsigned char* data, std::size_t size, Image* out) {
    // Data starting with BM that DecodeBmp refuses is not tried as PNG.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
    return DecodePng(data, size, out);
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    out->clear();
    unsigned char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out->insert(out->end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error, so the error flag decides, and it must be
    // read before fclose. After a failed read the output holds the part that arrived.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

void ApplyColorKey(Image* image, std::uint32_t key) {
    // Key 0 means no key. Other keys are compared with the whole ARGB word, so an opaque pixel
    // matches only a key whose alpha is FF.
    if (key == 0) return;
    for (std::uint32_t& pixel : image->pixels)
        if (pixel == key) pixel = 0;
}

// A power of two stays as it is: 5 gives 8, 8 gives 8, and 0 or less gives 1.
int NextPowerOfTwo(int value) {
    int result = 1;
    while (result < value) result *= 2;
    return result;
}

Image PadToPowerOfTwo(const Image& image) {
    Image padded;
    padded.width = NextPowerOfTwo(image.width);
    padded.height = NextPowerOfTwo(image.height);
    // The picture sits at the top left and the rest stays transparent black: 100x60 becomes
    // 128x64.
    padded.pixels.assign(static_cast<std::size_t>(padded.width) * padded.height, 0);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&padded.pixels[static_cast<std::size_t>(y) * padded.width],
                    &image.pixels[static_cast<std::size_t>(y) * image.width],
                    sizeof(std::uint32_t) * image.width);
    return padded;
}

int FullMipCount(int width, int height) {
    int levels = 1;
    while (width > 1 || height > 1) {
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
        ++levels;
    }
    return levels;
}

Image HalveImage(const Image& image) {
    Image half;
    // An odd last column or row is dropped: width 5 becomes 2, and source column 4 is not sampled.
    half.width = image.width > 1 ? image.width / 2 : 1;
    half.height = image.height > 1 ? image.height / 2 : 1;
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // Colours weighted by their alpha: a clear pixel (a colour key's
            // transparent black) gives the block none of its colour, so the
            // edges of a shape keep the shape's colours instead of darkening.
            unsigned weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0}, alpha = 0;
            int count = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = x * 2 + dx, sy = y * 2 + dy;
                    // Matters when a side is 1 pixel long. The block's first pixel is always
                    // inside, so count is at least 1 and can divide.
                    if (sx >= image.width || sy >= image.height) continue;
                    std::uint32_t p = image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
                    const unsigned a = p >> 24;
                    for (int c = 0; c < 3; ++c) {
                        weighted[c] += ((p >> (c * 8)) & 0xFF) * a;
                        plain[c] += (p >> (c * 8)) & 0xFF;
                    }
                    alpha += a;
                    ++count;
                }
            // Adding half the divisor rounds to nearest: two opaque and two clear pixels give (510
            // + 2) / 4 = 128.
            std::uint32_t result = static_cast<std::uint32_t>((alpha + count / 2) / count) << 24;
            // One opaque pixel with red 255 beside three clear black ones keeps red at (65025 +
            // 127) / 255 = 255, while the block's alpha falls to 64.
            for (int c = 0; c < 3; ++c) {
                // A block with no alpha at all keeps the plain average.
                const unsigned value = alpha ? (weighted[c] + alpha / 2) / alpha : (plain[c] + count / 2) / count;
                result |= static_cast<std::uint32_t>(value) << (c * 8);
            }
            half.pixels[static_cast<std::size_t>(y) * half.width + x] = result;
        }
    return half;
}

}  // namespace host
