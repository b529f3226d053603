// PNG and BMP pictures as the texture loader decodes them, and the steps
// that turn a decoded picture into texture levels.
#include "fuzz_dir.h"
#include "host/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Image image;
    if (!host::DecodeImage(data, size, &image)) return 0;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        std::abort();
    // Mip steps only for pictures of a sensible size, to keep each run short.
    if (image.pixels.size() > (1u << 16)) return 0;
    host::ApplyColorKey(&image, 0xFFFF00FF);
    host::Image level = host::PadToPowerOfTwo(image);
    for (int i = 1; i < host::FullMipCount(level.width, level.height); ++i) level = host::HalveImage(level);
    return 0;
}
