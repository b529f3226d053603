// The fighter's overhead gauge and player marker on the recording device.
#include "app/match_settings.h"
#include "tests/battle/battle_fixture.h"
#include "tests/world/fakes/chara_test.h"

namespace {

class FighterDrawTest : public BattleTest {
protected:
    static constexpr int TEX_GAUGE = 27, TEX_FRAME = 28, TEX_MARKER = 30, TEX_TEAM = 33;

    void SetUp() override {
        BattleTest::SetUp();
        for (int id : {TEX_GAUGE, TEX_FRAME, TEX_MARKER, TEX_TEAM}) textures[id] = BankTexture(id, 64, 128);
        g_teamMode = 0;
        fighter = new worldfake::CCharaTest;
        SetFighter(2, fighter);
        fighter->CChara::LoadGraphics();
        fighter->hpMax = fighter->hp = 1000;
        fighter->mpMax = 100;
    }
    void TearDown() override {
        g_teamMode = 0;
        BattleTest::TearDown();
    }

    // The draws that used one bank texture since the given draw count.
    std::vector<host::FakeDraw> DrawsWith(int id, size_t since) {
        std::vector<host::FakeDraw> out;
        for (size_t i = since; i < DrawCount(); ++i) {
            if (Device().draws[i].texture == textures[id]->GetTexture()) out.push_back(Device().draws[i]);
        }
        return out;
    }

    static float Width(const host::FakeDraw& d) {
        float lo = d.vertices[0].x, hi = lo;
        for (const host::FakeVertex& v : d.vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return hi - lo;
    }

    CD3Dtexture* textures[40] = {};
    worldfake::CCharaTest* fighter = nullptr;
};

TEST_F(FighterDrawTest, MarkerStaysOnScreenAndHidesWhenKnockedOut) {
    fighter->headScreenPos[0] = 700;
    fighter->headScreenPos[1] = 40;
    size_t before = DrawCount();
    fighter->DrawMarker();
    std::vector<host::FakeDraw> marker = DrawsWith(TEX_MARKER, before);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_FLOAT_EQ(marker[0].world.m[3][0], 615);
    EXPECT_FLOAT_EQ(marker[0].world.m[3][1], 88);
    EXPECT_TRUE(DrawsWith(TEX_TEAM, before).empty());  // team icons only in team mode

    g_teamMode = 1;
    before = DrawCount();
    fighter->DrawMarker();
    std::vector<host::FakeDraw> icon = DrawsWith(TEX_TEAM, before);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_FLOAT_EQ(icon[0].world.m[3][0], 627);

    fighter->knockedOut = 1;
    before = DrawCount();
    fighter->DrawMarker();
    EXPECT_EQ(DrawCount(), before);
}

TEST_F(FighterDrawTest, GaugeFillsByWhatTheFighterDoesAndTheFrameShowsAtZero) {
    struct Case {
        const char* what;
        void (*set)(CChara&);
        bool shown;
        float fill;  // width of the fill; 0 draws only the frame
    };
    const Case cases[] = {
        {"nothing", [](CChara&) {}, false, 0},
        {"special charge", [](CChara& c) { c.actionState = ACT_SPECIAL_CHARGE; c.specialCharge = 25; },
         true, 30},
        {"super charge at 0", [](CChara& c) { c.actionState = ACT_SUPER_CHARGE; c.superCharge = 0; },
         true, 0},
        {"recovery", [](CChara& c) {
             c.recoverPresses = 1;
             c.reactionTimer = 30;
             c.reactionDuration = 20;
         }, true, 60},
        {"guard spent", [](CChara& c) { c.guarding = 1; c.guardGauge = 0; c.guardGaugeMax = 200; },
         true, 0},
    };
    for (const Case& c : cases) {
        fighter->actionState = ACT_NONE;
        fighter->recoverPresses = 0;
        fighter->guarding = 0;
        c.set(*fighter);
        size_t before = DrawCount();
        fighter->DrawGauges();
        std::vector<host::FakeDraw> frame = DrawsWith(TEX_FRAME, before);
        std::vector<host::FakeDraw> fill = DrawsWith(TEX_GAUGE, before);
        EXPECT_EQ(frame.size(), c.shown ? 1u : 0u) << c.what;
        ASSERT_EQ(fill.size(), c.fill > 0 ? 1u : 0u) << c.what;
        if (c.fill > 0) {
            EXPECT_NEAR(Width(fill[0]), c.fill, 0.01f) << c.what;
        }
    }
}

}  // namespace
