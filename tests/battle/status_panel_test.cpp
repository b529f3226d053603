// The status panel: layout by the number of players, the won-round marks
// and their blink, bars growing in, the loss trail and the combo display,
// the hit count's reset, the knock-out greying and stamp.
#include "battle/status_panel.h"

#include <cmath>

#include "app/match_settings.h"
#include "battle/number_sprite.h"
#include "battle_fixture.h"
#include "world/chara.h"

namespace {

class StatusPanelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // One texture for each bank number the panel uses. Number 23, the round marks, is 128
        // wide, and the expected u values below are texels divided by that width.
        for (int id : {6, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 29, 33}) {
            textures_[id] = BankTexture(id, id == 23 ? 128 : 256, 32);
        }
        fighter_ = new CChara();
        SetFighter(1, fighter_);
        // With 10000 HP, one hundredth of the bar is 100 HP, which sets the speed at which the
        // loss trail shrinks.
        fighter_->hpMax = fighter_->hp = 10000;
        fighter_->mpMax = 100;
        fighter_->mp = 0;
    }
    // Puts back the globals that single tests change, so the order in which tests run does not
    // matter.
    void TearDown() override {
        g_lastPlayerSlot = 0;
        g_winPointsNeeded = 1;
        g_optTotalDamage = g_optHitCount = 0;
        for (PlayerSetup& p : g_players) p.winPoints = 0;
        BattleTest::TearDown();
    }
    // The draws of one panel draw that used a bank texture.
    std::vector<host::FakeDraw> DrawsOf(CStatusPanel& panel, int textureId) {
        size_t before = DrawCount();
        panel.Draw();
        std::vector<host::FakeDraw> out;
        for (size_t i = before; i < DrawCount(); ++i) {
            if (Device().draws[i].texture == textures_[textureId]->GetTexture()) out.push_back(Device().draws[i]);
        }
        return out;
    }
    // Advances the panel by n frames; its timers run on draws, with no separate update call.
    void DrawTimes(CStatusPanel& panel, int n) {
        for (int i = 0; i < n; ++i) panel.Draw();
    }

    CD3Dtexture* textures_[40] = {};
    CChara* fighter_ = nullptr;
};

TEST_F(StatusPanelTest, LayoutFollowsTheHighestPlayerSlot) {
    struct Case {
        int lastSlot, slot;
        float x, y, width, barLength, barOffset;
    } cases[] = {
        {1, 0, 0, 0, 320, 256, 56},      {1, 1, 320, 0, 320, 256, 56},
        {3, 3, 320, 416, 320, 256, 56},  {5, 5, 160, 416, 160, 128, 32},
        {7, 2, 320, 0, 160, 128, 32},    {7, 7, 480, 416, 160, 128, 32},
    };
    for (const Case& c : cases) {
        g_lastPlayerSlot = c.lastSlot;
        // Set before the panel is made, as the layout depends on the owner's slot.
        fighter_->slot = c.slot;
        CStatusPanel panel(fighter_);
        panel.Reset();
        EXPECT_FLOAT_EQ(panel.x, c.x) << c.lastSlot << "/" << c.slot;
        EXPECT_FLOAT_EQ(panel.y, c.y) << c.lastSlot << "/" << c.slot;
        EXPECT_FLOAT_EQ(panel.width, c.width);
        EXPECT_FLOAT_EQ(panel.barLength, c.barLength);
        EXPECT_FLOAT_EQ(panel.barOffset, c.barOffset);
        // For slot 1 of two players this is 320 + 160 - 28 = 452.
        EXPECT_FLOAT_EQ(panel.stampLeftX, c.x + c.width / 2 - 28);
        EXPECT_FLOAT_EQ(panel.stampRightY, c.y + 36);
    }
}

TEST_F(StatusPanelTest, MarksShowTheWonRoundsThenTheMissingOnesAndTheNewestBlinks) {
    g_winPointsNeeded = 3;
    g_players[1].winPoints = 1;
    CStatusPanel panel(fighter_);
    panel.Reset();
    auto marks = DrawsOf(panel, 23);
    ASSERT_EQ(marks.size(), 1u);
    // Each mark is 12 texels wide, and the filled ones end at texel 60 of the picture. The window
    // therefore starts at 60 - 12 * won rounds, 48 here, and is 3 * 12 = 36 wide. The extra half
    // texel aims at texel centres.
    EXPECT_FLOAT_EQ(marks[0].vertices[0].u, 48.5f / 128);  // one filled mark...
    EXPECT_FLOAT_EQ(marks[0].vertices[1].u, 84.5f / 128);  // ...and two empty ones
    EXPECT_FLOAT_EQ(marks[0].vertices[1].x, 36);
    // The round is won: the point was added, then the blink starts.
    g_players[1].winPoints = 2;
    panel.OnWinPoint(1);
    EXPECT_FLOAT_EQ(DrawsOf(panel, 23)[0].vertices[0].u, 36.5f / 128);  // both won marks filled
    DrawTimes(panel, 19);
    // The 21st draw after the win. The newest mark changes every 20 draws, so the 41st shows it
    // filled again.
    EXPECT_FLOAT_EQ(DrawsOf(panel, 23)[0].vertices[0].u, 48.5f / 128);  // the newest one empty
    DrawTimes(panel, 19);
    EXPECT_FLOAT_EQ(DrawsOf(panel, 23)[0].vertices[0].u, 36.5f / 128);
}

TEST_F(StatusPanelTest, MoreWonRoundsThanMarksStartAtTheFirstTexel) {
    g_winPointsNeeded = 6;
    g_players[1].winPoints = 6;
    CStatusPanel panel(fighter_);
    panel.Reset();
    auto marks = DrawsOf(panel, 23);
    // Six won rounds would start the window at 60 - 72 = -12, so it is held at 0. It is 60 texels
    // wide, which is room for five marks even though six rounds are needed.
    EXPECT_FLOAT_EQ(marks[0].vertices[0].u, 0.5f / 128);
    EXPECT_FLOAT_EQ(marks[0].vertices[1].u, 60.5f / 128);
}

TEST_F(StatusPanelTest, BarsGrowInFromEmptyAtTheRoundStart) {
    fighter_->mp = 60;
    CStatusPanel panel(fighter_);
    panel.Reset();
    // The first draw shows step 0, so the right edge still lies on the left end of the bar.
    EXPECT_FLOAT_EQ(DrawsOf(panel, 16)[0].vertices[1].x, 0);
    DrawTimes(panel, 48);
    auto hp = DrawsOf(panel, 16);
    // This is the 50th draw, which shows 49 steps because the first one showed none.
    EXPECT_NEAR(hp[0].vertices[1].x, 0.49f * 256, 1e-3);  // 49 of the 100 steps grown in
    DrawTimes(panel, 60);
    EXPECT_FLOAT_EQ(DrawsOf(panel, 16)[0].vertices[1].x, 256);
    auto mp = DrawsOf(panel, 19);  // from half full the charged picture
    ASSERT_EQ(mp.size(), 1u);
    EXPECT_FLOAT_EQ(mp[0].vertices[1].x, 0.6f * 256);
    EXPECT_FLOAT_EQ(mp[0].vertices[3].y, 20);
}

TEST_F(StatusPanelTest, ALossTrailsForItsDurationPlus50ThenTheComboTotalEnds) {
    CStatusPanel panel(fighter_);
    panel.Reset();
    // Lets the bars finish growing in, so that only the loss changes them afterwards.
    DrawTimes(panel, 100);
    // The HP is lowered by the caller. OnHPChange gets the signed change and the duration, and
    // AddCombo adds the loss to the total as a positive number.
    fighter_->hp -= 30;
    panel.OnHPChange(-30, 40);
    panel.AddCombo(-30);
    DrawTimes(panel, 89);
    // 40 + 50 gives 90 frames, so after 89 both the total and the trail are untouched.
    EXPECT_EQ(panel.damageTotal, 30);
    EXPECT_FLOAT_EQ(panel.hpTrail, 30);
    EXPECT_EQ(DrawsOf(panel, 25).size(), 1u);  // the 90th frame still shows the total
    EXPECT_EQ(panel.damageTotal, 0);
    EXPECT_FLOAT_EQ(panel.hpTrail, 30);
    panel.Draw();
    // The step is 10000 / 100 = 100, more than the 30 left, so the trail stops at 0 instead of
    // going negative.
    EXPECT_FLOAT_EQ(panel.hpTrail, 0);  // shrinks by max HP / 100 a frame
    EXPECT_TRUE(DrawsOf(panel, 25).empty());
}

TEST_F(StatusPanelTest, HitsMoreThan20FramesApartCountFromOneWhileTheTotalAddsUp) {
    CStatusPanel panel(fighter_);
    panel.Reset();
    // With a duration of 120 the total lasts 170 frames, well past the second hit, while the hit
    // count ends after 20.
    panel.OnHPChange(-25, 120);
    panel.AddCombo(-25);
    EXPECT_EQ(panel.hitCount, 1);
    DrawTimes(panel, 19);
    EXPECT_EQ(panel.hitCount, 1);
    panel.Draw();
    EXPECT_EQ(panel.hitCount, 0);
    DrawTimes(panel, 5);
    panel.OnHPChange(-40, 120);
    panel.AddCombo(-40);
    EXPECT_EQ(panel.hitCount, 1);
    // 25 + 40: the total runs on over both hits although the hit count started again at 1.
    EXPECT_EQ(panel.damageTotal, 65);
    EXPECT_EQ(panel.hitNumber->GetValue(), 1);
    EXPECT_EQ(panel.damageNumber->GetValue(), 65);
    // Just after a hit the hit number is drawn six times its size.
    auto hit = DrawsOf(panel, 14);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_FLOAT_EQ(hit[0].world.m[0][0], 6);
}

TEST_F(StatusPanelTest, HiddenTotalsAndHitCountsDrawNothing) {
    // The value 1 hides a display and 0, restored in TearDown, shows it. Both are set before the
    // panel is made.
    g_optTotalDamage = 1;
    g_optHitCount = 1;
    CStatusPanel panel(fighter_);
    panel.Reset();
    panel.OnHPChange(-25, 120);
    panel.AddCombo(-25);
    EXPECT_TRUE(DrawsOf(panel, 25).empty());
    EXPECT_TRUE(DrawsOf(panel, 14).empty());
    EXPECT_TRUE(DrawsOf(panel, 26).empty());
}

TEST_F(StatusPanelTest, TheComputerBadgeShowsForAComputerControlledOwnerOnly) {
    CStatusPanel panel(fighter_);
    panel.Reset();
    EXPECT_TRUE(DrawsOf(panel, 24).empty());
    // Changed after Reset, and the very next draw shows the badge, so the flag is read while
    // drawing.
    fighter_->isCom = 1;
    auto badge = DrawsOf(panel, 24);
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_FLOAT_EQ(badge[0].world.m[3][0], 320 + 48);  // slot 1 of two
    EXPECT_FLOAT_EQ(badge[0].world.m[3][1], 58);
}

TEST_F(StatusPanelTest, AKnockOutGreysThePanelAndStampsItHalfByHalf) {
    CStatusPanel panel(fighter_);
    panel.Reset();
    fighter_->knockedOut = 1;
    auto stamps = DrawsOf(panel, 29);
    ASSERT_EQ(stamps.size(), 1u);  // the left half lands first
    // The stamp half is turned as well as scaled, so the length of the matrix row gives the scale;
    // a single element would also contain the angle.
    EXPECT_FLOAT_EQ(std::hypot(stamps[0].world.m[0][0], stamps[0].world.m[0][1]), 4);
    // Half grey as vertex colour darkens the bar's picture. This call is also the second frame of
    // the landing.
    EXPECT_EQ(DrawsOf(panel, 16)[0].vertices[0].diffuse, 0xFF808080u);
    DrawTimes(panel, 8);  // ten frames of landing in all
    EXPECT_EQ(panel.stampState, 1);
    EXPECT_EQ(DrawsOf(panel, 29).size(), 2u);  // state 2: both halves
    EXPECT_EQ(panel.stampState, 2);
    // Together with the draw above this makes 12 frames in state 2, and the 60 after them lead
    // from state 3 to state 4.
    DrawTimes(panel, 11);
    EXPECT_EQ(panel.stampState, 3);
    DrawTimes(panel, 60);
    EXPECT_EQ(panel.stampState, 4);
    // Reset takes the colour from the owner's present state, so the panel turns white again only
    // once the flag is cleared.
    panel.Reset();
    EXPECT_EQ(DrawsOf(panel, 16)[0].vertices[0].diffuse, 0xFF808080u);  // still knocked out
    fighter_->knockedOut = 0;
    panel.Reset();
    EXPECT_EQ(DrawsOf(panel, 16)[0].vertices[0].diffuse, 0xFFFFFFFFu);
}

}  // namespace
