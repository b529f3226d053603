// Decoded pictures in memory and the steps that turn one into texture
// levels: colour key, power-of-two padding, box-filtered mip levels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// ARGB pixels (alpha in the top byte), rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// PNG of any colour type and depth, expanded to 8-bit ARGB.
bool DecodePng(const unsigned char* data, std::size_t size, Image* out);
// Uncompressed BMP of 8 (palettised), 24 or 32 bits, bottom-up or top-down.
bool DecodeBmp(const unsigned char* data, std::size_t size, Image* out);
// Either of the two, told apart by the file's signature.
bool DecodeImage(const unsigned char* data, std::size_t size, Image* out);
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out);

// Pixels whose full ARGB equals the key become transparent black; key 0
// keys nothing.
void ApplyColorKey(Image* image, std::uint32_t key);
int NextPowerOfTwo(int value);
// The picture at the top left of a power-of-two image, the rest transparent black.
Image PadToPowerOfTwo(const Image& image);
// Levels of a full chain down to 1 x 1.
int FullMipCount(int width, int height);
// The next smaller level: each pixel the average of a 2 x 2 block, its
// colour weighted by alpha.
Image HalveImage(const Image& image);

}  // namespace host
