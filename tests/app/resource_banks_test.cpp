// The resource banks: ids out of range, instance counts, round robin, 3D
// parameters, texture slots kept or replaced, and freeing.
#include "app/resource_banks.h"

#include <gtest/gtest.h>

#include "game/app_fixture.h"
#include "platform/sound_buffer.h"
#include "platform/texture.h"

namespace {

// Drives the sound, 3D sound and texture banks through their load, play and free calls, then reads
// the global slot arrays and the fixture's audio record to see the effect. A load answers with the
// slot's id or -1, while a play is judged only by what reaches audio.played. The banks are globals
// that outlive a test, so the tear-down empties all three before the base fixture goes.
class ResourceBanksTest : public AppTest {
protected:
    void TearDown() override {
        FreeTextures();
        FreeSounds();
        FreeSounds3D();
        AppTest::TearDown();
    }
};

TEST_F(ResourceBanksTest, IdsOutsideTheBanksAreRefused) {
    for (int id : {-1, 500}) {
        EXPECT_EQ(LoadSound(id, "wave\\001.wav", 1), -1);
        EXPECT_EQ(LoadSound3D(id, "wave\\3d_001.wav", 1), -1);
        EXPECT_EQ(LoadTexture(id, "graphic\\menu.png", 0xFF000000u, D3DX_DEFAULT, false), -1);
        EXPECT_EQ(GetTexture(id), nullptr);
        PlaySound(id, false);
        PlaySound3D(id, 1, 2, 3, 4, 5, 6, false);
    }
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(ResourceBanksTest, InstanceCountsAreClampedToOneToNineteen) {
    struct Case {
        int asked, loaded;
    };
    for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{5, 5}, Case{19, 19}, Case{20, 19}, Case{25, 19}}) {
        EXPECT_EQ(LoadSound(3, "wave\\003.wav", c.asked), 3);
        EXPECT_EQ(g_soundCount[3], c.loaded) << "asked " << c.asked;
        EXPECT_NE(g_sounds[3][c.loaded - 1], nullptr);
        // Nineteen instances end at index 18, so the last slot stays null even when 25 are asked
        // for.
        EXPECT_EQ(g_sounds[3][SOUND_INSTANCE_SLOTS - 1], nullptr);
        // Without this, slot 18 from the 19 case would still be filled for 20 and 25, and their
        // checks would prove nothing.
        FreeSounds();
    }
}

TEST_F(ResourceBanksTest, PlaysGoRoundTheInstancesAndASmallerReloadKeepsTheRest) {
    WriteLooseWav("wave\\001.wav");
    LoadSound(1, "wave\\001.wav", 2);
    ASSERT_TRUE(g_sounds[1][0]->IsLoaded());
    ASSERT_EQ(audio.buffers.size(), 2u);
    // The two buffers are told apart by their keys in container order, which relies on instance 0
    // owning the first one.
    int first = audio.buffers.begin()->first;
    int second = std::next(audio.buffers.begin())->first;
    for (int i = 0; i < 3; ++i) {
        PlaySound(1, false);
    }
    EXPECT_EQ(audio.played, (std::vector<int>{first, second, first}));

    LoadSound(1, "wave\\001.wav", 5);
    LoadSound(1, "wave\\001.wav", 1);
    EXPECT_EQ(g_soundCount[1], 1);
    // With one instance left, 0 is the only index the next play may use, wherever the earlier
    // plays had got to.
    EXPECT_EQ(g_soundNext[1], 0);
    EXPECT_NE(g_sounds[1][4], nullptr);  // left from the larger load until freed
    // Freeing cannot stop at g_soundCount, which is 1 here while slot 4 is still filled.
    FreeSounds();
    EXPECT_EQ(g_sounds[1][4], nullptr);
    EXPECT_EQ(g_soundCount[1], 0);
    EXPECT_TRUE(audio.buffers.empty());
}

TEST_F(ResourceBanksTest, AnIdWithNothingLoadedOrAFailedLoadPlaysNothing) {
    PlaySound(9, false);
    LoadSound(2, "wave\\002.wav", 3);  // no such file
    // A failed load still leaves an object in the slot, so this play meets an unloaded instance,
    // whereas id 9 above has none at all.
    ASSERT_NE(g_sounds[2][0], nullptr);
    EXPECT_FALSE(g_sounds[2][0]->IsLoaded());
    PlaySound(2, false);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(ResourceBanksTest, ThreeDSoundsGetTheirConeAndDistancesAndPlayWhereTheObjectIs) {
    WriteLooseWav("wave\\3d_004.wav");
    LoadSound3D(4, "wave\\3d_004.wav", 1);
    ASSERT_TRUE(g_sounds3D[4][0]->IsLoaded());
    const Sound3DSource& source = g_sounds3D[4][0]->GetSource();
    EXPECT_FLOAT_EQ(source.minDistance, 0.0f);
    EXPECT_FLOAT_EQ(source.maxDistance, 1000.0f);
    EXPECT_EQ(source.coneInsideDegrees, 10);
    EXPECT_EQ(source.coneOutsideDegrees, 30);
    EXPECT_FLOAT_EQ(source.coneOrientation[2], -1.0f);
    EXPECT_EQ(source.coneOutsideVolume, 0);

    PlaySound3D(4, 100, 200, 0, -3, 4, 0, false);
    // There is a single instance, so this second play moves the same source, and the reference
    // taken above shows 110, 210 instead of 100, 200.
    PlaySound3D(4, 110, 210, 0, -3, 4, 0, false);
    EXPECT_EQ(audio.played.size(), 2u);
    EXPECT_FLOAT_EQ(source.position[0], 110.0f);
    EXPECT_FLOAT_EQ(source.position[1], 210.0f);
    EXPECT_FLOAT_EQ(source.velocity[0], -3.0f);
    EXPECT_FLOAT_EQ(source.velocity[1], 4.0f);
}

TEST_F(ResourceBanksTest, ATakenTextureSlotIsKeptUnlessReloadIsAsked) {
    // No picture exists here, so each load that reaches a file logs its name.
    auto loadsLogged = [this](const char* name) {
        std::string log = ReadWholeFile("dxerror.log");
        int count = 0;
        // The search resumes one character after each hit, so it counts occurrences of the name,
        // not log lines.
        for (std::size_t at = log.find(name); at != std::string::npos; at = log.find(name, at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(LoadTexture(12, "graphic\\menu.png", 0xFF000000u, D3DX_DEFAULT, false), 12);
    CD3Dtexture* first = GetTexture(12);
    ASSERT_NE(first, nullptr);  // a failed load still fills the slot
    EXPECT_EQ(LoadTexture(12, "graphic\\title.png", 0xFF000000u, D3DX_DEFAULT, false), 12);
    EXPECT_EQ(GetTexture(12), first);
    // An equal pointer shows the slot was kept; the empty count shows the second file was not even
    // tried.
    EXPECT_EQ(loadsLogged("title.png"), 0);
    LoadTexture(12, "graphic\\title.png", 0xFF000000u, 10, true);
    // The log proves the reload, because a new object could sit at the old one's address.
    EXPECT_EQ(loadsLogged("title.png"), 1);
    EXPECT_NE(GetTexture(12), nullptr);
    FreeTextures();
    EXPECT_EQ(GetTexture(12), nullptr);
}

}  // namespace
