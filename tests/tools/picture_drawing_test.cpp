// Drawing a registry entry: a finished picture is pasted whole at its plan's
// size, and an entry that cannot be drawn as planned is a fault naming the
// picture and both sizes, never a placeholder in the pack.
#include <gtest/gtest.h>

#include <cairo.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/image.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace {

using tools::DrawnPicture;
using tools::PictureEntry;
using tools::Whole;

// A finished picture of w x h, opaque red.
tools::PictureMaker RedPicture(int w, int h) {
    // The sizes are captured by value because the maker runs after RedPicture has returned. Each
    // call makes a new surface.
    return [w, h] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        cairo_paint(cr);
        // This drops the context and its hold on the surface; the surface lives on through the
        // reference that is returned to the caller.
        cairo_destroy(cr);
        return s;
    };
}

// The text in what becomes part of the test's name, so it must be unique among the cases and made
// of letters and digits, without spaces.
struct FaultCase {
    const char* what;  // the case's name
    PictureEntry entry;
    std::vector<std::string> mentions;  // all must appear in the fault
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FaultCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

class PictureFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(PictureFaultTest, IsReportedWithThePictureAndNothingIsDrawn) {
    const DrawnPicture drawn = tools::DrawPicture(GetParam().entry);
    EXPECT_TRUE(drawn.png.empty());
    // Each part is searched for separately, so the fault's wording may change around them as long
    // as the name and sizes stay.
    for (const std::string& part : GetParam().mentions) EXPECT_NE(drawn.fault.find(part), std::string::npos)
        << "fault \"" << drawn.fault << "\" lacks \"" << part << "\"";
}

// The first case differs from its plan in width alone and the second in height alone, so a check
// of just one side would let one of them through. The last two differ in where the picture is
// lost: a maker that runs and returns null, and a drawer that holds no function to run.
INSTANTIATE_TEST_SUITE_P(
    Entries, PictureFaultTest,
    testing::Values(
        FaultCase{"WrongSize", {Whole("graphic\\crash.png", 128, 32, tools::kKeyBlack, "streak"), RedPicture(64, 32)},
                  {"graphic\\crash.png", "planned at 128x32", "drawn at 64x32"}},
        FaultCase{"WrongHeightOnly",
                  {Whole("graphic\\hit.png", 64, 32, tools::kKeyBlack, "HIT"), RedPicture(64, 64)},
                  {"graphic\\hit.png", "planned at 64x32", "drawn at 64x64"}},
        FaultCase{"MakerMadeNothing",
                  {Whole("graphic\\num.png", 256, 32, tools::kKeyMagenta, "digits"),
                   tools::PictureMaker([]() -> cairo_surface_t* { return nullptr; })},
                  {"graphic\\num.png", "256x32", "made nothing"}},
        FaultCase{"NoDrawing",
                  {Whole("graphic\\pause.png", 256, 64, tools::kKeyBlack, "PAUSE"), tools::PictureDrawer()},
                  {"graphic\\pause.png", "256x64", "no drawing"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

TEST(PictureDrawing, FinishedPictureAtItsPlannedSizeIsShippedAsDrawn) {
    const DrawnPicture drawn =
        tools::DrawPicture({Whole("graphic\\hit.png", 64, 32, tools::kKeyBlack, "HIT"), RedPicture(64, 32)});
    // An empty fault is required first, as the PNG bytes mean nothing after a failed drawing.
    ASSERT_EQ(drawn.fault, "");
    host::Image image;
    ASSERT_TRUE(host::DecodePng(drawn.png.data(), drawn.png.size(), &image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    // Pixels are ARGB, so opaque red reads FFFF0000. The first and last pixels are opposite
    // corners, which a picture pasted off its place or cut short would not both fill.
    EXPECT_EQ(image.pixels.front(), 0xFFFF0000u);
    EXPECT_EQ(image.pixels.back(), 0xFFFF0000u);
}

TEST(PictureDrawing, CanvasDrawingGetsACanvasOfThePlannedSize) {
    // Starting from 0 makes the size checks fail if the drawer is never called.
    int seenW = 0, seenH = 0;
    const DrawnPicture drawn = tools::DrawPicture(
        {Whole("graphic\\guard.png", 64, 16, tools::kKeyBlack, "GUARD"),
         tools::PictureDrawer([&](tools::Canvas& canvas, const tools::PicturePlan&) {
             seenW = canvas.width();
             seenH = canvas.height();
             canvas.FillKey(tools::ColourKey::Black);
         })});
    ASSERT_EQ(drawn.fault, "");
    EXPECT_EQ(seenW, 64);
    EXPECT_EQ(seenH, 16);
    host::Image image;
    ASSERT_TRUE(host::DecodePng(drawn.png.data(), drawn.png.size(), &image));
    EXPECT_EQ(image.width, 64);
    // The key colour arrives as opaque black, alpha FF, and not as a transparent pixel.
    EXPECT_EQ(image.pixels.front(), 0xFF000000u);
}

}  // namespace
