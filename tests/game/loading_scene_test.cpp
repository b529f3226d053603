// The loading scene through the root: the picture on white in the first
// frame, everything loaded from the pack in the second, the settings file in
// force before the next scene exists, and loads that fail without stopping it.
#include "game/loading_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/app_fixture.h"
#include "app/data_file.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/sound_buffer.h"
#include "built_pack.h"

namespace {

// What the first scene after loading found when it was made.
struct FirstSceneView {
    bool made = false;
    // -1 is neither of the values the tests store, so a view that was never filled in cannot pass
    // for a loaded one.
    int battleSpeed = -1;
    int nextStage = -1;
    std::uint32_t clearColor = 0;
} g_firstScene;

class FirstScene : public CScene {
public:
    // Copies the globals in the constructor, so options that came into force only after the scene
    // was made would show up as wrong.
    FirstScene() { g_firstScene = {true, g_optBattleSpeed, g_optNextStage, g_clearColor}; }
    int Update() override { return EXIT_STAY; }
};

CScene* LoadingThenFirstScene(int sceneId) {
    // Every id but the loading one gives FirstScene. The cast is needed because the two pointer
    // types are otherwise unrelated to each other and the conditional needs one common type.
    return sceneId == SCENE_LOADING ? static_cast<CScene*>(new CSceneLoad()) : new FirstScene();
}

class LoadingSceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        g_firstScene = {};
    }
    void UsePack() {
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
    }
    void Frame(std::uint32_t at) {
        // Sets an absolute time rather than stepping, and Update runs a frame only if one is due
        // by then.
        clock.now = at;
        g_app->Update();
    }
};

TEST_F(LoadingSceneTest, TheFirstFrameShowsThePictureOnWhiteBeforeAnyFileIsOpened) {
    UsePack();
    g_app = new CGameApp(LoadingThenFirstScene);
    // One millisecond short of the first period, so nothing is presented yet.
    Frame(33);
    EXPECT_EQ(Device().presents, 0);
    Frame(34);
    EXPECT_EQ(Device().presents, 1);
    EXPECT_EQ(Device().lastClearColor, 0xFFFFFFFFu);
    // The pack is still closed and no sound is loaded, so the picture is on screen before the slow
    // work begins.
    EXPECT_EQ(g_dataFile, nullptr);
    EXPECT_EQ(g_soundCount[0], 0);

    ASSERT_EQ(Device().draws.size(), 1u);
    const host::FakeDraw& picture = Device().draws[0];
    ASSERT_NE(picture.texture, nullptr);
    // 320 x 192 in a 512 x 256 texture; the rows read run to 195.
    EXPECT_FLOAT_EQ(picture.vertices[3].u, 320.5f / 512.0f);
    EXPECT_FLOAT_EQ(picture.vertices[3].v, 195.5f / 256.0f);
}

TEST_F(LoadingSceneTest, TheSecondFrameLoadsEverythingAndTheStoredOptionsAreInForce) {
    UsePack();
    // Battle speed 5 and next stage 1 stored, the rest defaults.
    std::string config(40, '\0');
    config[0] = 5;
    config[36] = 1;
    // Written before the frames run, because the file is read in the second one.
    WriteWholeFile("qx2config.dat", config);
    g_app = new CGameApp(LoadingThenFirstScene);
    Frame(34);
    // The second frame is due at 34 + 33 = 67.
    Frame(67);

    EXPECT_EQ(g_app->GetSceneId(), SCENE_MENU);
    ASSERT_TRUE(g_firstScene.made);
    EXPECT_EQ(g_firstScene.battleSpeed, 5);
    EXPECT_EQ(g_firstScene.nextStage, 1);
    // The white used behind the loading picture is already back to opaque black when the next
    // scene is made.
    EXPECT_EQ(g_firstScene.clearColor, 0xFF000000u);
    EXPECT_EQ(Device().presents, 2);

    const int instances[LOADED_SOUND_IDS] = {5, 5, 5, 1, 5, 1, 1, 5};
    for (int id = 0; id < LOADED_SOUND_IDS; ++id) {
        EXPECT_EQ(g_soundCount[id], instances[id]) << "sound " << id;
        // Each instance is checked, since a sound can play from any of its copies and one loaded
        // copy proves nothing about the rest.
        for (int i = 0; i < instances[id]; ++i) {
            EXPECT_TRUE(g_sounds[id][i]->IsLoaded()) << "sound " << id << " instance " << i;
        }
    }
    // The id just past the loaded range must stay empty, which catches a load that runs too far.
    EXPECT_EQ(g_soundCount[LOADED_SOUND_IDS], 0);
    for (int id = 0; id < LOADED_SOUND3D_IDS; ++id) {
        EXPECT_EQ(g_sound3DCount[id], 1) << "3D sound " << id;
        EXPECT_TRUE(g_sounds3D[id][0]->IsLoaded()) << "3D sound " << id;
    }
    EXPECT_EQ(g_sound3DCount[LOADED_SOUND3D_IDS], 0);
    EXPECT_EQ(music.pieces.size(), static_cast<std::size_t>(LOADED_MUSIC_SLOTS));
    // Loading only prepares the music; no piece may start by itself.
    EXPECT_TRUE(music.started.empty());
    for (CCharaData* record : g_charaData) {
        EXPECT_NE(record, nullptr);
    }
    EXPECT_EQ(g_players[0].control, CONTROL_HUMAN);  // two keyboard pads
    EXPECT_EQ(g_players[2].control, CONTROL_COM_LOWEST);
    EXPECT_EQ(g_players[5].control, CONTROL_EMPTY);
    EXPECT_EQ(g_stageIndex, 0);
    EXPECT_FALSE(g_stagePlayed);
    int attacks = 0;
    for (CAtkData* record : g_atkData) {
        // The attack table may have empty slots, unlike the character records above, so the filled
        // ones are counted.
        attacks += record != nullptr ? 1 : 0;
    }
    EXPECT_EQ(attacks, 35);
    // Nothing failed and no extracted entry is left behind.
    std::vector<std::string> files = ListWorkDir();
    // Directory listings come in no fixed order. The exact list also shows that no dxerror.log was
    // written.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"quorvenix2.dat", "qx2config.dat"}));
}

TEST_F(LoadingSceneTest, WithoutThePackOrASoundDeviceTheLoadStillHandsOver) {
    // SetUp has already opened the sound device, so the platform is restarted with the failure in
    // place.
    ReleaseDirectX();
    audio.Fail(host::FAKE_AUDIO_OPEN_DEVICE);
    InitDirectX(&window, true);
    g_app = new CGameApp(LoadingThenFirstScene);
    Frame(34);
    Frame(67);

    EXPECT_EQ(g_app->GetSceneId(), SCENE_MENU);
    EXPECT_TRUE(g_firstScene.made);
    // The five instances exist even though none could be loaded, so code that indexes them by id
    // finds objects, and playing one does nothing.
    ASSERT_EQ(g_soundCount[1], 5);
    EXPECT_FALSE(g_sounds[1][0]->IsLoaded());
    PlaySound(1, false);
    EXPECT_TRUE(audio.played.empty());
    EXPECT_TRUE(music.pieces.empty());
    // The music's failure is told through the error log, not by holding up the switch to the next
    // scene.
    EXPECT_NE(ReadWholeFile("dxerror.log").find("CDirectMusic::Play:"), std::string::npos);
}

}  // namespace
