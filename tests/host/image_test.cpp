// Picture decoding into ARGB for every PNG colour type and the BMP
// resource form, bad files, and the level steps of texture creation.
#include "host/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

namespace {

// A 2 x 2 picture written with the given libpng format and decoded back.
host::Image RoundTrip(png_uint_32 format, const std::vector<unsigned char>& pixels,
                      const std::vector<unsigned char>& colormap = {}, int colormapEntries = 0) {
    // Zeroing leaves the structure's opaque pointer null, which libpng's simplified API requires,
    // along with the version, before it accepts a write.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = format;
    image.colormap_entries = colormapEntries;
    png_alloc_size_t size = 0;
    // This macro is a write with no buffer that reports the bytes needed in size. The second write
    // takes size as the room available and sets it to the bytes used, so DecodePng gets that
    // count. The row stride of 0 means tightly packed rows.
    png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                    colormap.empty() ? nullptr : colormap.data());
    std::vector<unsigned char> file(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0,
                                          colormap.empty() ? nullptr : colormap.data()));
    host::Image decoded;
    EXPECT_TRUE(host::DecodePng(file.data(), size, &decoded));
    return decoded;
}

TEST(ImageTest, EveryPngColourTypeDecodesToArgb) {
    EXPECT_EQ(RoundTrip(PNG_FORMAT_GRAY, {0, 255, 128, 7}).pixels,
              (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF070707}));
    EXPECT_EQ(RoundTrip(PNG_FORMAT_RGB, {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3}).pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF010203}));
    // Colour is not premultiplied by alpha: 9, 8, 7 at alpha 128 must come back as 0x80090807,
    // with its channels undimmed.
    EXPECT_EQ(RoundTrip(PNG_FORMAT_RGBA, {255, 0, 255, 255, 0, 0, 0, 0, 9, 8, 7, 128, 1, 1, 1, 255}).pixels,
              (std::vector<std::uint32_t>{0xFFFF00FF, 0x00000000, 0x80090807, 0xFF010101}));
    EXPECT_EQ(RoundTrip(PNG_FORMAT_GA, {255, 255, 10, 0, 0, 255, 100, 64}).pixels[0], 0xFFFFFFFFu);
    // Palette with transparency.
    host::Image palette = RoundTrip(PNG_FORMAT_RGBA_COLORMAP, {0, 1, 1, 0},
                                    {255, 0, 255, 255, 0, 255, 0, 0}, 2);
    // The indices 0, 1, 1, 0 pick opaque magenta and fully clear green. The clear entry keeps its
    // green, 0x0000FF00, so a decoder that blanks transparent pixels fails here.
    EXPECT_EQ(palette.pixels, (std::vector<std::uint32_t>{0xFFFF00FF, 0x0000FF00, 0x0000FF00, 0xFFFF00FF}));
    // 16 bits per channel.
    std::vector<unsigned char> wide(2 * 2 * 4 * 2, 0xFF);
    // This format holds linear light, but full scale stays full scale under any gamma curve and
    // 0xFFFF reads the same in either byte order, so white is expected whatever conversion is
    // applied.
    EXPECT_EQ(RoundTrip(PNG_FORMAT_LINEAR_RGB_ALPHA, wide).pixels[3], 0xFFFFFFFFu);
}

// libpng calls this repeatedly with successive pieces of the file, so each is appended. The I/O
// pointer is the vector given to png_set_write_fn, which must outlive the writing.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    file->insert(file->end(), data, data + length);
}

// A 1 x 1 picture of 16 bits per channel, as paint programs write it: no
// gamma chunk, so its values are the colours themselves.
std::vector<unsigned char> SixteenBitPixel(int colourType, const std::vector<unsigned char>& channels) {
    std::vector<unsigned char> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, AppendToVector, nullptr);
    png_set_IHDR(png, info, 1, 1, 16, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The single row takes two bytes per channel: 6 for RGB, 8 for RGBA, 2 for gray.
    std::vector<unsigned char> row = channels;
    png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Both bytes of a channel are equal, so 0x8080 becomes 0x80 whether the decoder keeps the high
// byte or divides by 257. A gamma conversion would move the middle values and fail the test.
TEST(ImageTest, SixteenBitChannelsKeepTheirValues) {
    struct Case {
        int colourType;
        std::vector<unsigned char> channels;
        std::uint32_t argb;
    } cases[] = {
        {PNG_COLOR_TYPE_RGB, {0x80, 0x80, 0x40, 0x40, 0xC0, 0xC0}, 0xFF8040C0},
        {PNG_COLOR_TYPE_RGBA, {0x80, 0x80, 0x40, 0x40, 0xC0, 0xC0, 0x80, 0x80}, 0x808040C0},
        {PNG_COLOR_TYPE_GRAY, {0x33, 0x33}, 0xFF333333},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> file = SixteenBitPixel(c.colourType, c.channels);
        host::Image image;
        ASSERT_TRUE(host::DecodePng(file.data(), file.size(), &image));
        EXPECT_EQ(image.pixels[0], c.argb) << "colour type " << c.colourType;
    }
}

TEST(ImageTest, BadFilesAreRefusedWithoutCrashing) {
    host::Image image;
    // A valid signature and the start of a header chunk announcing 13 bytes, of which only the
    // literal's closing zero follows. The decoder gets past the signature and then runs out of
    // data.
    const unsigned char junk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    EXPECT_FALSE(host::DecodePng(junk, sizeof junk, &image));
    EXPECT_FALSE(host::DecodeImage(junk, 3, &image));
    const unsigned char shortBmp[] = "BM\0\0";
    EXPECT_FALSE(host::DecodeBmp(shortBmp, sizeof shortBmp, &image));
    EXPECT_FALSE(host::DecodeImage(nullptr, 0, &image));
}

// A 2 x 2, 8-bit palettised BMP; rows are stored bottom row first.
std::vector<unsigned char> SmallBmp(bool bottomUp) {
    // 14 bytes of file header and 40 of info header, two palette entries of 4 bytes, then two rows
    // of 4. Fields not set below stay zero, including the compression field, which means
    // uncompressed.
    std::vector<unsigned char> b(54 + 2 * 4 + 2 * 4, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(10, 54 + 8);
    put32(14, 40);
    put32(18, 2);
    // A negative height marks rows stored top first. The pixel bytes are the same in both forms,
    // so the two decoded pictures must be each other's rows swapped.
    put32(22, bottomUp ? 2u : static_cast<std::uint32_t>(-2));
    b[26] = 1;
    b[28] = 8;
    // The count of palette colours has to be given, since zero would mean 256 entries at 8 bits
    // per pixel.
    put32(46, 2);
    put32(54, 0x00112233);  // palette 0
    put32(58, 0x00FF0000);  // palette 1
    // Stored rows: first (1, 0), then (0, 1), each padded to 4 bytes.
    b[62] = 1;
    b[67] = 1;
    return b;
}

TEST(ImageTest, PalettisedBmpRowsComeOutTopToBottom) {
    host::Image up, down;
    std::vector<unsigned char> a = SmallBmp(true), b = SmallBmp(false);
    ASSERT_TRUE(host::DecodeImage(a.data(), a.size(), &up));
    ASSERT_TRUE(host::DecodeImage(b.data(), b.size(), &down));
    EXPECT_EQ(up.pixels, (std::vector<std::uint32_t>{0xFF112233, 0xFFFF0000, 0xFFFF0000, 0xFF112233}));
    EXPECT_EQ(down.pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF112233, 0xFF112233, 0xFFFF0000}));
    // The file drops from 70 bytes to 67 and so loses byte 67, a real pixel of the second row.
    // Cutting two bytes would have removed padding alone.
    a.erase(a.end() - 3, a.end());  // pixel rows cut short
    EXPECT_FALSE(host::DecodeBmp(a.data(), a.size(), &up));
}

TEST(ImageTest, BmpHeadersOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        int at;
        std::uint32_t value;
    };
    // Each value replaces one field of a valid file. The last one, added to the 14 bytes of file
    // header in 32 bits, wraps to 3, an offset that would seem to lie inside the file.
    const Case cases[] = {
        {"height INT_MIN, which has no positive", 22, 0x80000000u},
        {"height zero", 22, 0},
        {"top-first height past the largest side", 22, static_cast<std::uint32_t>(-16385)},
        {"header size that wraps past the file's end", 14, 0xFFFFFFF5u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> b = SmallBmp(true);
        for (int i = 0; i < 4; ++i) b[c.at + i] = (c.value >> (8 * i)) & 0xFF;
        host::Image image;
        EXPECT_FALSE(host::DecodeBmp(b.data(), b.size(), &image));
    }
}

TEST(ImageTest, MipStepsAverageBlocksWithColoursWeightedByAlphaAndCountTheChain) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> block;  // 2 x 2
        std::uint32_t half;
    };
    // Results round to nearest. In the half alpha case, alpha is (255 + 128) / 4 = 95.75, giving
    // 0x60, and colour is 255 x 128 / 383 = 85.2, giving 0x55. With every alpha zero there are no
    // weights to divide by, so the plain average is used: 510 / 4 = 127.5 gives 0x80.
    const Case cases[] = {
        {"opaque colours average", {0xFF000000, 0xFFFFFFFF, 0xFF204060, 0xFF204060}, 0xFF506070},
        {"a clear pixel lends no colour", {0xFF208040, 0x00000000, 0x00000000, 0x00FFFFFF}, 0x40208040},
        {"half alpha counts half", {0xFF000000, 0x80FFFFFF, 0x00000000, 0x00000000}, 0x60555555},
        {"all clear keeps the plain average", {0x00FF0000, 0x00000000, 0x00FF0000, 0x00000000}, 0x00800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Image half = host::HalveImage(host::Image{2, 2, c.block});
        EXPECT_EQ(half.width, 1);
        EXPECT_EQ(half.height, 1);
        EXPECT_EQ(half.pixels[0], c.half);
    }
    // The chain runs until both sides are 1: 128, 64, 32, 16, 8, 4, 2, 1 makes eight levels, with
    // the shorter side staying at 1 for the last two.
    EXPECT_EQ(host::FullMipCount(128, 64), 8);
    EXPECT_EQ(host::FullMipCount(1, 1), 1);
    EXPECT_EQ(host::NextPowerOfTwo(100), 128);
    EXPECT_EQ(host::NextPowerOfTwo(64), 64);
}

}  // namespace
