// The screen fader: the alpha sequences of fades, turning a fade round, and
// what it draws.
#include "app/fade.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/app_fixture.h"

namespace {

using FadeTest = AppTest;

// Checks the fader's alpha after each update, its change of direction midway, and the quad it
// hands to the fake device. AlphasUntilDone steps a started fade and gathers the alphas that the
// table test compares with the expected run.
std::vector<int> AlphasUntilDone(CFade& fade, int* updatesToDone) {
    std::vector<int> alphas;
    // The limit ends the test with -1 if a fade never reports done; the longest case needs 14
    // updates.
    for (int update = 1; update <= 40; ++update) {
        bool done = fade.Update();
        // The update that reports done adds no alpha, so 13 alphas go with 14 updates.
        if (done) {
            *updatesToDone = update;
            return alphas;
        }
        alphas.push_back(fade.GetAlpha());
    }
    *updatesToDone = -1;
    return alphas;
}

TEST_F(FadeTest, FadesRunTheirStepsAndReportDoneOneUpdateAfterTheEnd) {
    struct Case {
        bool out;
        int step;
        std::vector<int> alphas;
        int updatesToDone;
    };
    // Alpha stops at the end of its range: twelve steps of 20 reach 240, and the next gives 255,
    // not 260. Fading in, 15 goes to 0.
    const Case cases[] = {
        {true, 20, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}, 14},
        {false, 20, {235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15, 0}, 14},
        {true, 255, {255}, 2},
        {false, 400, {0}, 2},
    };
    for (const Case& c : cases) {
        CFade fade(0, 0, 0);
        c.out ? fade.FadeOut(c.step) : fade.FadeIn(c.step);
        EXPECT_FALSE(fade.IsDone());
        int updatesToDone = 0;
        EXPECT_EQ(AlphasUntilDone(fade, &updatesToDone), c.alphas) << "out " << c.out << " step " << c.step;
        EXPECT_EQ(updatesToDone, c.updatesToDone);
        EXPECT_EQ(fade.IsFadedOut(), c.out);
    }
}

TEST_F(FadeTest, ChangingDirectionTurnsTheFadeRoundFromWhereItStands) {
    CFade fade(0, 0, 0);
    fade.FadeIn(20);
    fade.SetAlpha(100);
    // The fade in was heading down from 100; turned round, it climbs to 120 without a jump.
    fade.SetDirection(FADE_TO_COLOR, 20);
    EXPECT_FALSE(fade.IsDone());
    fade.Update();
    EXPECT_EQ(fade.GetAlpha(), 120);

    // The same direction again only changes the step, even once done.
    fade.SetAlpha(255);
    fade.Update();
    ASSERT_TRUE(fade.IsDone());
    fade.SetDirection(FADE_TO_COLOR, 5);
    EXPECT_TRUE(fade.IsDone());
    fade.SetAlpha(100);
    fade.Update();
    // 100 + 5: the new step applies.
    EXPECT_EQ(fade.GetAlpha(), 105);
}

TEST_F(FadeTest, DrawsAScreenQuadOfItsColourOnlyWhileVisible) {
    CFade fade(10, 20, 30);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FALSE(fade.IsFadedOut());
    fade.Draw();
    EXPECT_TRUE(Device().draws.empty());

    fade.SetAlpha(128);
    fade.Draw();
    ASSERT_EQ(Device().draws.size(), 1u);
    const host::FakeDraw& draw = Device().draws[0];
    ASSERT_EQ(draw.vertices.size(), 4u);
    for (const host::GameVertex& vertex : draw.vertices) {
        // Alpha 128 is 0x80, and 10, 20, 30 are 0x0A, 0x14, 0x1E.
        EXPECT_EQ(vertex.diffuse, 0x800A141Eu);
    }
    EXPECT_FLOAT_EQ(draw.vertices[0].x, 0.0f);
    EXPECT_FLOAT_EQ(draw.vertices[0].y, 0.0f);
    // The last vertex is the corner opposite the first, at the 640 x 480 the fixture sets.
    EXPECT_FLOAT_EQ(draw.vertices[3].x, 640.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].y, 480.0f);
}

}  // namespace
