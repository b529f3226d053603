// Every drawing of the shipped fighters keeps the figure at its full size:
// none had to be drawn smaller to keep inside its cell or region, so a
// fighter never shrinks from one frame to the next.
#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/shipped_fighter_sheets.h"
#include "tools/assetgen/fighter/fighter_render.h"

namespace {

std::string SourceText(const std::string& path) {
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FighterFullSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(FighterFullSizeTest, EveryCellAndRegionIsDrawnAtFullSize) {
    const int chara = GetParam();
    const std::string own = "tools/data/fighter0" + std::to_string(chara) + ".txt";
    std::vector<std::string> errors;
    fighter::Character c;
    c.fighter = fighter::ReadFighter(SourceText("tools/data/fighter_poses.txt"), "fighter_poses.txt",
                                     SourceText(own), own, errors);
    c.bodyY = testing_tools::BodyHeights().at(chara - 1);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::ostringstream shrunk;
    auto check = [&](const std::string& name, const fighter::Pose& pose, fighter::Layer layer, int w, int h,
                     double anchorX, double anchorY) {
        double drawnAt = 0;
        cairo_surface_destroy(fighter::RenderPlaced(c, pose, layer, w, h, anchorX, anchorY, &drawnAt));
        if (drawnAt < 1 - 1e-9) shrunk << " " << name << " (" << drawnAt << ")";
    };
    for (int cell = 0; cell < 48; ++cell)
        check("cell " + std::to_string(cell), fighter::PoseOf(c, std::to_string(cell)), fighter::Layer::All, 64, 80,
              32, 40);
    for (const fighter::Region& r : c.fighter.regions)
        check(r.name, fighter::PoseOf(c, r.pose), r.layer, r.w, r.h, r.anchorX, r.anchorY);
    EXPECT_EQ(shrunk.str(), "") << "drawn smaller than the figure to fit";
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, FighterFullSizeTest, ::testing::Range(1, 9));

}  // namespace
