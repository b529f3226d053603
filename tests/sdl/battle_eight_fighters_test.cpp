// All eight characters fighting on the first stage on the real backend,
// played by the computer: frames written to battle_eight_*.png for a
// person to look at, each showing every fighter's body where the world has
// the fighter.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "built_pack.h"
#include "characters/character_factory.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "world/chara.h"
#include "battle_frame_fixture.h"
#include "tests/battle/two_player_match.h"

namespace {

// Colours clearly apart: a body against what lies behind it, not the small
// shifts of filtering that a draw's neighbours may bring.
bool Apart(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 48) return true;
    return false;
}

class BattleEightFightersTest : public RealBattleFrameTest {
protected:
    void SetUp() override {
        SetUpMatch();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 8; ++i) {
            g_players[i].control = CONTROL_COM_LOWEST + 4;
            g_players[i].chara = i;
        }
        g_lastPlayerSlot = 7;
        // A fixed view without shakes, so that the same state draws the
        // same frame twice.
        g_optView = 4;
        g_optCameraShake = 0;
        SeedRandom(11);
    }
    void TearDown() override {
        g_optView = 0;
        g_optCameraShake = 2;
        RealBattleFrameTest::TearDown();
    }

    // The state just drawn, drawn again, with the fighters' bodies (their
    // cells of 1.png) shown or made clear. A clear body is still drawn, in
    // the same states, so the draws after it see no change of state.
    std::vector<std::uint32_t> Redraw(bool withBodies) {
        for (int i = 0; i < 8; ++i) g_fighters[i]->bodySprite->SetAlpha(withBodies ? 255 : 0);
        BeginFrame(0xFF000000);
        scene_->Draw();
        g_fader->Update();
        std::vector<std::uint32_t> frame = EndFrame();
        for (int i = 0; i < 8; ++i) g_fighters[i]->bodySprite->SetAlpha(255);
        return frame;
    }
};

TEST_F(BattleEightFightersTest, EightCharactersFightInFrames) {
    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    for (int i = 0; i < 8; ++i) ASSERT_NE(g_fighters[i], nullptr) << "character " << i + 1;
    std::vector<std::uint32_t> previous;
    int frameNumber = 0;
    for (int shot : {240, 420, 600}) {
        std::vector<std::uint32_t> frame;
        while (frameNumber < shot) {
            frame = Frame();
            ++frameNumber;
        }
        WritePng("battle_eight_" + std::to_string(shot) + ".png", 640, 480, frame);
        // Where each fighter stands on the screen, from the world.
        std::vector<D3DXVECTOR3> places;
        std::vector<bool> bodyShown;
        std::vector<bool> inSuper;
        for (int i = 0; i < 8; ++i) {
            D3DXVECTOR3 p;
            g_camera->Project(&p, g_fighters[i]->GetX(), g_fighters[i]->GetY(), g_fighters[i]->GetZ());
            places.push_back(p);
            bodyShown.push_back(g_fighters[i]->bodyCell >= 0);
            const int action = g_fighters[i]->actionState;
            inSuper.push_back(action == ACT_SUPER || action == ACT_SUPER_MAX);
        }
        // The same state drawn again without the bodies, then with them:
        // some blinks turn at every drawing, so only drawings two apart are
        // compared, and what differs between the drawings with bodies
        // (effects and numbers that move on each drawing) is left out.
        // What moves on at each drawing may also cross a pixel on the bare
        // drawing alone (a hit spark's streaks turn a degree each time),
        // leaving the drawings with bodies either side alike there: the
        // bodies are made clear a second time, four drawings on, and what
        // differs between the two bare drawings is left out too.
        Redraw(true);
        const std::vector<std::uint32_t> bare = Redraw(false);
        Redraw(true);
        const std::vector<std::uint32_t> again = Redraw(true);
        Redraw(true);
        const std::vector<std::uint32_t> bareAgain = Redraw(false);
        // Every steady pixel the bodies change lies near a fighter, and every
        // shown body changes pixels near itself. The view shows the whole
        // stage at about a third of its size: a body is drawn within 128 x
        // 160 units around its fighter (twice that for a giant), and the
        // poses blended over it reach 240 units up and 192 ahead, all well
        // inside this reach, while a body drawn anywhere else is not.
        constexpr float REACH = 110;
        // A super's own pictures go further: 08's punches are drawn several
        // bodies tall or wide around the fighter.
        constexpr float SUPER_REACH = 240;
        std::vector<int> near(places.size(), 0);
        std::vector<int> strayPixels;
        // The players' panels (64 rows at the top and the bottom) keep blink
        // clocks of their own and are left out.
        for (int y = 64; y < 416; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool changed = Apart(At(frame, x, y), At(bare, x, y)) && Apart(At(again, x, y), At(bare, x, y));
                if (!changed) continue;
                bool placed = false;
                for (size_t f = 0; f < places.size(); ++f) {
                    const float reach = inSuper[f] ? SUPER_REACH : REACH;
                    if (std::fabs(x - places[f].x) <= reach && std::fabs(y - places[f].y) <= reach) {
                        ++near[f];
                        placed = true;
                    }
                }
                const bool steady = At(frame, x, y) == At(again, x, y) && At(bare, x, y) == At(bareAgain, x, y);
                if (steady && !placed) strayPixels.push_back(y * 640 + x);
            }
        }
        EXPECT_EQ(strayPixels.size(), 0u) << "frame " << shot << [&] {
            std::string where;
            for (size_t k = 0; k < strayPixels.size() && k < 6; ++k) {
                const int i = strayPixels[k];
                char text[96];
                std::snprintf(text, sizeof text, " (%d, %d) %08x over %08x", i % 640, i / 640, frame[i], bare[i]);
                where += text;
            }
            return where;
        }();
        for (size_t f = 0; f < places.size(); ++f) {
            if (bodyShown[f]) {
                EXPECT_GT(near[f], 20) << "frame " << shot << ", fighter at " << places[f].x << ", " << places[f].y;
            }
        }
        if (HasFailure()) {
            std::vector<std::uint32_t> marked = frame;
            for (int i : strayPixels) marked[i] = 0xFF00FFFF;
            for (const D3DXVECTOR3& p : places)
                for (int d = -4; d <= 4; ++d) {
                    const int x = static_cast<int>(p.x) + d, y = static_cast<int>(p.y);
                    if (x >= 0 && x < 640 && y >= 0 && y < 480) marked[y * 640 + x] = 0xFFFF00FF;
                }
            WritePng("battle_eight_" + std::to_string(shot) + "_places.png", 640, 480, marked);
        }
        // The fighters move between the pictures.
        if (!previous.empty()) {
            EXPECT_NE(frame, previous);
        }
        previous = frame;
    }
}

}  // namespace
