// The battle camera: the framings of the view option and of the follow, the
// 4:3 fit pushed inside the limits, the opening's easing, knocked-out
// fighters leaving the fit, and a projection that stays finite before the
// first opening.
#include "battle/battle_camera.h"

#include <cmath>

#include "app/match_settings.h"
#include "battle_fixture.h"
#include "world/actor.h"
#include "world/chara.h"

namespace {

// Places fighters and items in an empty world, runs the battle camera's Update and compares the
// resulting window with worked-out numbers. The view option and each fighter's isCom and
// knockedOut flags decide who counts, and the camera turns those positions into a 4:3 window held
// to the stage limits. Tracking and following reach their framing in one Update, while the opening
// eases towards it over many. The view option is a global, so the tear-down sets it back to 0 for
// tests that rely on the default.
class BattleCameraTest : public BattleTest {
protected:
    void TearDown() override {
        g_optView = 0;
        BattleTest::TearDown();
    }
    CChara* AddFighter(int slot, float x, float y) {
        auto* fighter = new CChara();
        SetFighter(slot, fighter);
        fighter->SetPos(x, y, 0);
        return fighter;
    }
    // In world units: width is right minus left, and cx, cy is the middle of the window.
    struct Framing {
        float left, right, bottom, top, width, cx, cy;
    };
    // The tolerance of 0.02 covers expected values that are rounded to two decimals.
    void ExpectFraming(const Framing& f, const char* what) {
        EXPECT_NEAR(camera_->windowLeft, f.left, 0.02) << what;
        EXPECT_NEAR(camera_->windowRight, f.right, 0.02) << what;
        EXPECT_NEAR(camera_->windowBottom, f.bottom, 0.02) << what;
        EXPECT_NEAR(camera_->windowTop, f.top, 0.02) << what;
        EXPECT_NEAR(camera_->GetViewWidth(), f.width, 0.02) << what;
        EXPECT_NEAR(camera_->centerX, f.cx, 0.02) << what;
        EXPECT_NEAR(camera_->centerY, f.cy, 0.02) << what;
    }
};

// Tracking leaves 128 beside the outermost fighters: 400 and 1400 give 272 to 1528, 1256 wide and
// about 942 high. Centred on y 400 that would reach below 192, so the window moves up to 192 to
// 1134.02 without shrinking. A lone fighter would need only 256, so the 640 minimum applies.
// Following shows 256 of height around a point 32 above the fighter, 732 for y 700. For the whole
// stage the width of 1983 asks for about 1487 of height; the top stays at 1599 and the bottom
// drops to 111.71, below 192.
TEST_F(BattleCameraTest, FramingsOfTrackingFollowingAndTheWholeStage) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> fighters;
        int option;
        bool follow;
        Framing expected;
    } cases[] = {
        {"one fighter", {{1000, 700}}, 0, false, {680, 1320, 459.99f, 940.01f, 640, 1000, 700}},
        {"two fighters pushed up", {{400, 400}, {1400, 400}}, 0, false,
         {272, 1528, 192, 1134.02f, 1256, 900, 663.01f}},
        {"following", {{1000, 700}}, 0, true, {829.38f, 1170.62f, 604, 860, 341.25f, 1000, 732}},
        {"whole stage", {{1000, 700}}, 4, false, {128, 2111, 111.71f, 1599, 1983, 1119.5f, 855.36f}},
    };
    for (const Case& c : cases) {
        ClearWorld();
        // A new camera for each case, since an old one would bring along its window and its follow
        // mode.
        camera_ = std::make_unique<CD3Dcamera_battle>();
        g_camera = camera_.get();
        g_optView = c.option;
        for (size_t i = 0; i < c.fighters.size(); ++i)
            AddFighter(static_cast<int>(i), c.fighters[i].first, c.fighters[i].second);
        if (c.follow) camera_->Follow(g_fighters[0]);
        camera_->Update();
        ExpectFraming(c.expected, c.what);
        // The eye's depth is the same in every framing: zooming changes the view width, not the
        // distance.
        EXPECT_FLOAT_EQ(camera_->eye.z, -200) << c.what;
        EXPECT_FLOAT_EQ(camera_->lookAt.z, -199) << c.what;
    }
}

// The item stands at (400, 400), where the two-fighter case had its first fighter, so the human at
// (1400, 400) plus the item must give that same window. The empty framings belong to options 0 and
// 2, which are checked by their edges instead.
TEST_F(BattleCameraTest, ItemsJoinTheFitOnlyUnderTheirViewOptions) {
    const Framing two = {272, 1528, 192, 1134.02f, 1256, 900, 663.01f};  // (400, 400) and (1400, 400)
    const Framing one = {1080, 1720, 192, 672.01f, 640, 1400, 432.01f};  // (1400, 400) alone, pushed up
    struct Case {
        const char* what;
        int option;
        bool otherIsCom;  // a second fighter at (1000, 1000)
        Framing expected;
    } cases[] = {
        {"everyone and the items", 2, false, {}},
        {"the humans and the items", 3, true, two},
        {"everyone, no items", 0, true, {}},
        {"the humans, no items", 1, true, one},
    };
    for (const Case& c : cases) {
        ClearWorld();
        camera_ = std::make_unique<CD3Dcamera_battle>();
        g_camera = camera_.get();
        g_optView = c.option;
        AddFighter(0, 1400, 400);
        AddFighter(1, 1000, 1000)->isCom = c.otherIsCom ? 1 : 0;
        auto* item = new CActor();
        item->kind = KIND_ITEM;
        item->SetPos(400, 400, 0);
        ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(item)), 0);
        camera_->Update();
        if (c.option == 0 || c.option == 2) {
            // Both fighters count; the item widens the fit only under option 2.
            const float left = camera_->windowLeft;
            if (c.option == 2) {
                EXPECT_LT(left, 400) << c.what;
            } else {
                EXPECT_GT(left, 400) << c.what;
            }
            // Only the fighter at (1000, 1000) is this high, so the top edge shows that it was
            // counted.
            EXPECT_GT(camera_->windowTop, 1000) << c.what;
        } else {
            ExpectFraming(c.expected, c.what);
        }
    }
}

// Each Update covers a twentieth of what remains. The width goes from 12800 towards 640: 12800 -
// 12160 / 20 = 12192, then 12192 - 11552 / 20 = 11614.4. The centre starts at 0, so its first step
// towards 1000 is 50.
TEST_F(BattleCameraTest, TheOpeningClosesInATwentiethOfTheWayPerFrame) {
    AddFighter(0, 1000, 700);
    camera_->StartOpening();
    EXPECT_FLOAT_EQ(camera_->GetViewWidth(), 12800);
    EXPECT_FLOAT_EQ(camera_->windowLeft, -6400);
    EXPECT_FLOAT_EQ(camera_->windowTop, 4800);
    camera_->Update();
    EXPECT_NEAR(camera_->GetViewWidth(), 12192, 0.01);
    EXPECT_NEAR(camera_->centerX, 50, 0.01);
    EXPECT_NEAR(camera_->windowLeft, -6400 + (680 + 6400) / 20.0, 0.01);
    camera_->Update();
    EXPECT_NEAR(camera_->GetViewWidth(), 11614.4, 0.01);
    // The remainder shrinks by 0.95 per frame, so after some 400 frames it is far below the
    // tolerance.
    for (int i = 0; i < 400; ++i) camera_->Update();
    ExpectFraming({680, 1320, 459.99f, 940.01f, 640, 1000, 700}, "after the opening");
    camera_->SetMode(CAMERA_TRACK);
    EXPECT_EQ(camera_->GetMode(), CAMERA_TRACK);
}

// Were the fallen fighter still counted, the window would have to span at least 272 to 1128, wider
// than the 640 expected.
TEST_F(BattleCameraTest, KnockedOutFightersLeaveTheFit) {
    CChara* left = AddFighter(0, 400, 400);
    AddFighter(1, 1000, 700);
    left->knockedOut = 1;
    camera_->Update();
    ExpectFraming({680, 1320, 459.99f, 940.01f, 640, 1000, 700}, "one left standing");
}

// The human at 1800 would get 1480 to 2120, past the right limit of 2111, so the window shifts 9
// to the left. Once that human falls too, the computer fighter at 1000 is the only one standing
// and is framed although the option asks for humans.
TEST_F(BattleCameraTest, HumansOnlyFallsBackToEveryLiveFighter) {
    g_optView = 1;
    AddFighter(0, 400, 400)->knockedOut = 1;
    AddFighter(1, 1000, 700)->isCom = 1;
    AddFighter(2, 1800, 700);
    camera_->Update();
    ExpectFraming({1471, 2111, 459.99f, 940.01f, 640, 1791, 700}, "the live human, pushed left");
    g_fighters[2]->knockedOut = 1;
    camera_->Update();
    ExpectFraming({680, 1320, 459.99f, 940.01f, 640, 1000, 700}, "no human standing");
}

// The first Update gives the camera a window to keep; the second finds nobody to fit and must
// leave it unchanged.
TEST_F(BattleCameraTest, WithNobodyStandingTheCameraKeepsItsWindow) {
    AddFighter(0, 1000, 700);
    camera_->Update();
    g_fighters[0]->knockedOut = 1;
    camera_->Update();
    ExpectFraming({680, 1320, 459.99f, 940.01f, 640, 1000, 700}, "kept");
}

// This camera has had neither an Update nor an opening, so a division by an unset view size would
// show up here as an infinity or NaN.
TEST_F(BattleCameraTest, ProjectionBeforeTheFirstOpeningStaysFinite) {
    CD3Dcamera_battle fresh;
    D3DXVECTOR3 screen{};
    fresh.Project(&screen, 1000, 700, 0);
    EXPECT_TRUE(std::isfinite(screen.x));
    EXPECT_TRUE(std::isfinite(screen.y));
    EXPECT_TRUE(std::isfinite(screen.z));
    fresh.StartOpening();
    // No Update comes in between: StartOpening alone has to set the view that Project uses,
    // centred on 0 and reaching 6400 to each side.
    fresh.Project(&screen, 6400, 0, 0);
    EXPECT_NEAR(screen.x, 640, 0.01);  // the right edge of a 12800-wide view
}

}  // namespace
