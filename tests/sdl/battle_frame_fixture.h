// A battle scene on the real backend with the shipped pack, stepped one frame
// at a time in the root's order (update, draw, the fader, present).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/fade.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "built_pack.h"
#include "graphics_fixture.h"
#include "tests/battle/two_player_match.h"

class RealBattleFrameTest : public RealGraphicsTest {
protected:
    // The pack linked and a two-player match set up; a test then adjusts
    // the players and makes `scene_`.
    void SetUpMatch() {
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        SetUpTwoPlayerMatch();
        ASSERT_NE(g_dataFile, nullptr);
    }
    void TearDown() override {
        scene_.reset();
        TearDownMatch();
        FreeTextures();
    }

    // A frame nobody looks at: drawn (the round banners need their frames
    // drawn) but not read back, which is the slow part.
    void Step() {
        scene_->Update();
        BeginFrame(0xFF000000);
        scene_->Draw();
        g_fader->Update();
        Device()->EndScene();
        Device()->Present();
    }

    // A frame drawn and read back.
    std::vector<std::uint32_t> Frame() {
        scene_->Update();
        BeginFrame(0xFF000000);
        scene_->Draw();
        g_fader->Update();
        std::vector<std::uint32_t> frame = EndFrame();
        Device()->Present();
        return frame;
    }

    std::unique_ptr<CSceneBattle> scene_;
};
