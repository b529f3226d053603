// The frame-rate line over a battle of four computer players on the real
// backend: drawn last as the root draws it, it shows whole over the
// bottom-left player's panel (its badge and win stars lie under the line).
#include <memory>

#include "app/random.h"
#include "battle/battle_scene.h"
#include "battle_frame_fixture.h"
#include "characters/character_factory.h"
#include "platform/font.h"

namespace {

// As the root draws it: the 16-pixel size, white, along the bottom edge.
constexpr int FPS_FONT = 5;
constexpr const char* FPS_TEXT = "FPS 200.00";

void DrawFpsLine() {
    g_font->Begin();
    g_font->Select(FPS_FONT);
    g_font->DrawText(FPS_TEXT, 0, 480 - 16, 640, 16, DT_VCENTER, 0xFFFFFFFF);
    g_font->End();
}

bool IsWhite(std::uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

class FpsLineTest : public RealBattleFrameTest {
protected:
    void SetUp() override {
        SetUpMatch();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 4; ++i) {
            g_players[i].control = CONTROL_COM_LOWEST + 2;
            g_players[i].chara = i;
        }
        g_lastPlayerSlot = 3;
        SeedRandom(3);
        ASSERT_NE(g_font, nullptr);
    }
};

TEST_F(FpsLineTest, TheLineShowsWholeOverTheBottomLeftPanel) {
    // The line's own lit pixels, over black.
    BeginFrame(0xFF000000);
    DrawFpsLine();
    const std::vector<std::uint32_t> alone = EndFrame();
    Device()->Present();

    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    for (int i = 0; i < 120; ++i) Step();
    // The root's order: the scene, the fader, then the line.
    scene_->Update();
    BeginFrame(0xFF000000);
    scene_->Draw();
    g_fader->Draw();
    g_fader->Update();
    DrawFpsLine();
    const std::vector<std::uint32_t> frame = EndFrame();
    Device()->Present();
    WritePng("fps_line.png", 640, 480, frame);

    int lit = 0, hidden = 0;
    for (int y = 464; y < 480; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (!IsWhite(At(alone, x, y))) continue;
            ++lit;
            hidden += !IsWhite(At(frame, x, y));
        }
    }
    ASSERT_GT(lit, 20);
    EXPECT_EQ(hidden, 0) << "of " << lit << " pixels of the line";
}

}  // namespace
