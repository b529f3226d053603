// Damage and guard popups: their 147-frame life, pop-in scale and fade, and
// the exaggeration of shown damage by the option.
#include "battle/damage_popups.h"

#include "app/match_settings.h"
#include "battle/number_sprite.h"
#include "battle_fixture.h"
#include "platform/sprite.h"

namespace {

class PopupTest : public BattleTest {
protected:
    void TearDown() override {
        g_optDamageBluff = 0;
        BattleTest::TearDown();
    }
    // One battle frame of a registered effect: update, then motion.
    static void Frame(CGameObject* popup) {
        popup->Update();
        popup->Move();
    }
};

TEST_F(PopupTest, APopupLives147FramesAndFadesFrom238) {
    auto* popup = new CEffectDamageNum(500, 400, 0, 30, NUMBER_WHITE);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(popup)), 0);
    int frames = 0;
    int firstFadeAlpha = -1;
    float yAtRise = 0;
    while (!popup->IsDead() && frames < 300) {
        Frame(popup);
        ++frames;
        if (popup->phase == POPUP_FADE && popup->age == 1) firstFadeAlpha = popup->alpha;
        if (frames == 11 + 80) yAtRise = popup->GetY();
    }
    EXPECT_EQ(frames, 147);
    EXPECT_EQ(firstFadeAlpha, 238);
    EXPECT_EQ(popup->alpha, 0);  // the fifteenth fade frame left it invisible
    EXPECT_FLOAT_EQ(popup->GetY() - yAtRise, 4.0f * 40 + 4 * 16);  // rising 4 a frame
}

TEST_F(PopupTest, PopInShrinksFromNearlyFiveToOne) {
    auto* popup = new CEffectGuard(500, 400, 0);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(popup)), 0);
    EXPECT_FLOAT_EQ(popup->scale, 1);  // drawn before any update at scale 1
    popup->Update();
    EXPECT_FLOAT_EQ(popup->scale, 4.6f);
    for (int i = 0; i < 9; ++i) popup->Update();
    EXPECT_FLOAT_EQ(popup->scale, 1);
    EXPECT_EQ(popup->phase, POPUP_POP_IN);
    popup->Update();
    EXPECT_EQ(popup->phase, POPUP_HOLD);
}

TEST_F(PopupTest, FadingPopupsDrawInTheLatePassOnly) {
    auto* popup = new CEffectDamageNum(500, 400, 0, 5, NUMBER_GREEN);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(popup)), 0);
    size_t before = DrawCount();
    popup->Draw();
    popup->DrawLate();
    EXPECT_EQ(DrawCount(), before + 1);
    while (popup->phase != POPUP_FADE) popup->Update();
    before = DrawCount();
    popup->Draw();
    EXPECT_EQ(DrawCount(), before);
    popup->DrawLate();
    EXPECT_EQ(DrawCount(), before + 1);
}

TEST_F(PopupTest, ExaggerationByOption) {
    struct Case {
        int option;
        int value;
        int forced;  // the generator's draw
        int shown;
    } cases[] = {
        {0, 37, 32767, 37}, {0, 0, 0, 0},
        {1, 37, 0, 370},    {1, 37, 32767, 380},
        {2, 0, 0, 0},       {2, 0, 32767, 100}, {2, 5, 16383, 549},
        {7, 37, 0, 37},  // an unknown option value from the settings file
    };
    for (const Case& c : cases) {
        g_optDamageBluff = c.option;
        ForceRandomResults({c.forced});
        EXPECT_EQ(ExaggerateDamage(c.value), c.shown) << "option " << c.option;
        ClearForcedRandomResults();
    }
}

}  // namespace
