// The halo behind the title's drink and ring is drawn scaled and smooth on
// the title and the main menu: it must fade to nothing inside its picture,
// or the picture's square edge shows.
#include <gtest/gtest.h>

#include "host/image.h"
#include "tests/tools/shipped_pack.h"

namespace {

TEST(ShippedTitleHalo, FadesToNothingBeforeTheEdgeOfItsPicture) {
    const auto file = testing_tools::ShippedFile("graphic\\title_vesk.png");
    ASSERT_TRUE(file.has_value());
    host::Image image;
    ASSERT_TRUE(host::DecodePng(file->data(), file->size(), &image));
    host::ApplyColorKey(&image, 0xFF000000u);
    constexpr int kMargin = 4;
    int shown = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool nearEdge = x < kMargin || y < kMargin || x >= image.width - kMargin || y >= image.height - kMargin;
            if (nearEdge) shown += (image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24) != 0;
        }
    }
    EXPECT_EQ(shown, 0) << "texels of the halo within " << kMargin << " of the picture's edge";
}

}  // namespace
