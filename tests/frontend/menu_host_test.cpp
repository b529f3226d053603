// The menu host's screen changes, fades and Escape, on screens of the test's.
#include "frontend/menu_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/config_file.h"
#include "app/match_settings.h"
#include "frontend/menu_fixture.h"
#include "frontend/menu_option.h"
#include "host/fake/fake_graphics.h"
#include "platform/texture.h"
#include "png_file.h"
#include "tests/support/scripted_scene.h"

namespace {

// The screens the host made, by state, in order.
std::vector<int> g_madeScreens;
// Every screen's script: a code the test sets is returned once, then 0.
testsupport::SceneScript g_screens;

// The factory handed to the host. It records the state even when it returns null, so the tests
// also see requests for screens that do not exist. All screens share g_screens, so a code set
// there reaches whichever screen the host updates next.
CScene* MakeScreen(int state) {
    g_madeScreens.push_back(state);
    return state == MENU_QUIT || state == MENU_BATTLE ? nullptr : new testsupport::ScriptedScene(&g_screens);
}

// Drives the host with scripted screens: a test puts a code in g_screens, runs frames and checks
// which state the host reaches and how long it took.
class MenuHostTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The record and the script are cleared before the host is built, because its constructor
        // already makes the title screen.
        g_madeScreens.clear();
        g_screens = {};
        g_teamMode = 0;
        // With no humans and no teams the roads take their plain turns; a test that needs a human
        // or team play sets it afterwards.
        for (PlayerSetup& player : g_players) player.control = CONTROL_EMPTY;
        host = std::make_unique<CSceneMenu>(MakeScreen);
    }
    void TearDown() override {
        // The host goes first, while the fader and the textures that the base TearDown frees still
        // exist.
        host.reset();
        MenuTest::TearDown();
    }

    // One root frame: the host's update, then the root's own fader step.
    int Frame() {
        int code = host->Update();
        g_fader->Update();
        return code;
    }
    // Runs frames until the host changes screen; returns how many it took.
    int FramesUntilState(int state, int limit = 100) {
        // Counts from 1 and looks at the state after the frame, so even a host already in that
        // state costs one frame. The -1 past the limit is why callers check for a result above 0.
        for (int frames = 1; frames <= limit; ++frames) {
            // A change between screens must stay inside the host; a code coming out of it fails
            // the test here.
            EXPECT_EQ(Frame(), 0);
            if (host->GetState() == state) return frames;
        }
        return -1;
    }
    // The current screen returns code; returns the frames until the host runs state.
    int Leave(int code, int state) {
        // The script gives the code out once, so the next screen does not receive it again.
        g_screens.codes = {code};
        return FramesUntilState(state);
    }
    // Reaches a state by the forward road.
    void GoTo(const std::vector<std::pair<int, int>>& road) {
        // Each pair is the code to return and the state it should lead to. A failed step returns
        // from GoTo only, and the calling test runs on.
        for (auto [code, state] : road) ASSERT_GT(Leave(code, state), 0) << "towards " << state;
    }

    std::unique_ptr<CSceneMenu> host;
};

TEST_F(MenuHostTest, StartsOnTheTitleWithoutAVisibleFade) {
    EXPECT_EQ(host->GetState(), MENU_TITLE);
    EXPECT_EQ(g_madeScreens, std::vector<int>{MENU_TITLE});
    // The fader exists from the start but covers nothing.
    EXPECT_EQ(g_fader->GetAlpha(), 0);
}

// Each menu picture as a loose 4 x 1 file: texel 0 black, texel 1 magenta,
// texel 2 a colour of its own; a key makes its texel transparent.
struct MenuPicture {
    int id;
    std::string file;
    // True makes magenta the transparent colour, false makes it black.
    bool magentaKey;
};

// The ids, files and keys the host is expected to load. Id 8 is left out on purpose of the check
// that it stays empty.
std::vector<MenuPicture> MenuPictures() {
    std::vector<MenuPicture> pictures = {
        {0, "navi_pl", false}, {1, "title_vesk", false}, {2, "title", false}, {3, "menu", false},
        {4, "titlelogo_vesk", false}, {5, "titlelogo_tarn", false}, {6, "titlelogo_ossel", false},
        {7, "titlelogo", false}, {9, "title_ring", false}, {10, "title_index", true},
        {11, "menu_index_pl", false}, {12, "menu_index_plnum", false}, {13, "menu_index_honsu", false},
        {14, "menu_name_player", false}, {15, "menu_name_chara", false}, {16, "menu_name_honsu", false},
        {17, "com", false}, {18, "teamicon", false}, {19, "menu_name_team", false},
        {40, "menu_name_stage", false},
    };
    // Stage pictures take every second id: i = 2 gives id 204 and stage/03/intro.
    for (int i = 0; i < 3; ++i) pictures.push_back({200 + 2 * i, "stage/0" + std::to_string(i + 1) + "/intro", false});
    for (int c = 0; c < 8; ++c) {
        // Each character has one folder and three ids 50 apart: c = 7 gives folder chara/08/ and
        // ids 57, 107 and 157.
        const std::string folder = "chara/0" + std::to_string(c + 1) + "/";
        pictures.push_back({50 + c, folder + "face", true});
        pictures.push_back({100 + c, folder + "figure", true});
        pictures.push_back({150 + c, folder + "name", true});
    }
    return pictures;
}

void WriteMenuPicture(const MenuPicture& picture, std::uint32_t mark) {
    const std::filesystem::path path = "graphic/" + picture.file + ".png";
    // The stage and character pictures lie in nested folders, which must exist before the file is
    // written.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WritePngFile(path.string(), 4, 1, {0xFF000000u, 0xFFFF00FFu, mark, 0xFF808080u}));
}

TEST_F(MenuHostTest, LoadsEveryMenuPictureIntoItsIdWithItsKeyAndReloadsThemEachTime) {
    const std::vector<MenuPicture> pictures = MenuPictures();
    // The mark carries the id, so a file loaded into the wrong place shows: id 204 gives
    // 0xFF0001CC. It never equals black or magenta, so neither key can remove it.
    for (const MenuPicture& p : pictures) WriteMenuPicture(p, 0xFF000100u + static_cast<std::uint32_t>(p.id));
    // The first host was built before these files existed. It is destroyed on its own line because
    // assigning the new one directly would build that while the old one still lived.
    host.reset();
    host = std::make_unique<CSceneMenu>(MakeScreen);
    for (const MenuPicture& p : pictures) {
        SCOPED_TRACE(p.file);
        const CD3Dtexture* texture = GetTexture(p.id);
        ASSERT_NE(texture, nullptr);
        auto* fake = dynamic_cast<host::FakeTexture*>(texture->GetTexture());
        ASSERT_NE(fake, nullptr);
        EXPECT_EQ(fake->GetLevelCount(), 3);  // the full chain of a 4 x 1 picture
        const std::vector<std::uint32_t>& texels = fake->levels[0];
        // The keyed texel is expected to be 0 as a whole, colour included, while the other key's
        // colour stays opaque.
        EXPECT_EQ(texels[0], p.magentaKey ? 0xFF000000u : 0u);
        EXPECT_EQ(texels[1], p.magentaKey ? 0u : 0xFFFF00FFu);
        EXPECT_EQ(texels[2], 0xFF000100u + static_cast<std::uint32_t>(p.id));
    }
    EXPECT_EQ(GetTexture(8), nullptr);

    // A new host reads the files again over what the bank holds.
    for (const MenuPicture& p : pictures) WriteMenuPicture(p, 0xFF010000u + static_cast<std::uint32_t>(p.id));
    host.reset();
    host = std::make_unique<CSceneMenu>(MakeScreen);
    for (const MenuPicture& p : pictures) {
        auto* fake = dynamic_cast<host::FakeTexture*>(GetTexture(p.id)->GetTexture());
        ASSERT_NE(fake, nullptr) << p.file;
        EXPECT_EQ(fake->levels[0][2], 0xFF010000u + static_cast<std::uint32_t>(p.id)) << p.file;
    }
}

// Each road: the state it starts from (reached by its own codes), the code the
// screen returns, whether the change waits for black, and the next state.
struct Change {
    const char* name;
    std::vector<std::pair<int, int>> road;
    // Team mode and the human are set before the road is walked, because both decide which screen
    // follows which.
    int teamMode;
    bool human;
    int code;
    bool fades;
    int next;
};

// Runs one Change for each test on a fresh host.
class MenuHostChanges : public MenuHostTest, public ::testing::WithParamInterface<Change> {};

TEST_P(MenuHostChanges, LeadToTheirScreenAfterTheirFade) {
    const Change& change = GetParam();
    // Has to come before the road: with team mode on, code 10 leads from the character select to
    // the teams, with it off straight to the handicaps.
    g_teamMode = change.teamMode;
    if (change.human) g_players[1].control = CONTROL_HUMAN;
    for (auto [code, state] : change.road) ASSERT_GT(Leave(code, state), 0) << "towards " << state;
    // The player setup's fade from black has run its course.
    while (!g_fader->IsDone()) Frame();
    // Forgets the screens made on the road, so that only the change under test is recorded.
    g_madeScreens.clear();
    // Without a fade the first frame takes the code and the second has the new screen. With one,
    // 255 needs 13 steps of 20, which is 7 frames at two steps each, and the eighth frame has the
    // new screen.
    int frames = Leave(change.code, change.next);
    // A black fade of step 20, stepped twice a frame, takes 7 frames to cover.
    EXPECT_EQ(frames, change.fades ? 8 : 2) << change.name;
    // Exactly one screen is made, with none in between.
    EXPECT_EQ(g_madeScreens, std::vector<int>{change.next});
}

// The roads hold pairs of a code and the state it leads to, starting from the title.
const std::vector<std::pair<int, int>> TO_MAIN = {{10, MENU_MAIN}};
const std::vector<std::pair<int, int>> TO_PLAYER = {{10, MENU_MAIN}, {11, MENU_PLAYER}};
const std::vector<std::pair<int, int>> TO_CHARA = {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA}};
const std::vector<std::pair<int, int>> TO_TEAM = {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA},
                                                  {10, MENU_TEAM}};
// Only works with team mode off; the next road reaches the same screen through the teams and needs
// it on.
const std::vector<std::pair<int, int>> TO_HANDICAP_SOLO = {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA},
                                                           {10, MENU_HANDICAP}};
const std::vector<std::pair<int, int>> TO_HANDICAP_TEAM = {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA},
                                                           {10, MENU_TEAM}, {10, MENU_HANDICAP}};
const std::vector<std::pair<int, int>> TO_STAGE = {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA},
                                                   {10, MENU_HANDICAP}, {10, MENU_HONSU}, {10, MENU_STAGE}};

// Code 10 goes forward and 20 back, while the main menu uses 11, 12 and 22 for its own exits. The
// rows that go back from the teams and the handicaps come in pairs that differ only in the human:
// without one the character select is skipped and the player setup comes next.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuHostChanges,
    ::testing::Values(Change{"title forward", {}, 0, false, 10, false, MENU_MAIN},
                      Change{"main battle", TO_MAIN, 0, false, 11, true, MENU_PLAYER},
                      Change{"main options", TO_MAIN, 0, false, 12, true, MENU_OPTION},
                      Change{"main back to title", TO_MAIN, 0, false, 22, true, MENU_TITLE},
                      Change{"player back", TO_PLAYER, 0, false, 20, false, MENU_MAIN},
                      Change{"chara forward solo", TO_CHARA, 0, false, 10, false, MENU_HANDICAP},
                      Change{"chara back", TO_CHARA, 0, false, 20, false, MENU_PLAYER},
                      Change{"team back with a human", TO_TEAM, 1, true, 20, false, MENU_CHARA},
                      Change{"team back, computers only", TO_TEAM, 1, false, 20, false, MENU_PLAYER},
                      Change{"handicap back in teams", TO_HANDICAP_TEAM, 1, false, 20, false, MENU_TEAM},
                      Change{"handicap back with a human", TO_HANDICAP_SOLO, 0, true, 20, false, MENU_CHARA},
                      Change{"handicap back, computers only", TO_HANDICAP_SOLO, 0, false, 20, false, MENU_PLAYER},
                      Change{"rounds back", {{10, MENU_MAIN}, {11, MENU_PLAYER}, {10, MENU_CHARA},
                                             {10, MENU_HANDICAP}, {10, MENU_HONSU}}, 0, false, 20, false,
                             MENU_HANDICAP},
                      Change{"stage back", TO_STAGE, 0, false, 20, false, MENU_HONSU}),
    [](const ::testing::TestParamInfo<Change>& info) {
        // Test names may hold only letters, digits and underscores, so "title forward" becomes
        // title_forward. A comma and a space give two underscores, and the names must still differ
        // afterwards.
        std::string name = info.param.name;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(MenuHostTest, CodesOutsideTheTableChangeNothing) {
    GoTo({{10, MENU_MAIN}});
    int before = g_screens.updates;
    g_screens.codes = {10};  // the main menu never goes forward
    EXPECT_EQ(Frame(), 0);
    // The main menu goes back by 22, so 20 means nothing to it either.
    g_screens.codes = {20};
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(host->GetNextState(), MENU_MAIN);
    // Both frames updated the screen, so the first unknown code did not leave the host waiting for
    // a change.
    EXPECT_EQ(g_screens.updates, before + 2);
}

TEST_F(MenuHostTest, OnlyTheMainMenuRevealsThePlayerSetupFromBlack) {
    GoTo({{10, MENU_MAIN}, {11, MENU_PLAYER}});
    // The frame that reaches the player setup has already taken one step of 20 away from full
    // black.
    EXPECT_EQ(g_fader->GetAlpha(), 255 - 20);
    GoTo({{10, MENU_CHARA}, {20, MENU_PLAYER}});
    // Coming back from the character select, the same screen appears with no cover at all.
    EXPECT_EQ(g_fader->GetAlpha(), 0);
}

TEST_F(MenuHostTest, WhileAChangeWaitsTheOldScreenIsNoLongerUpdated) {
    GoTo({{10, MENU_MAIN}});
    int before = g_screens.updates;
    g_screens.codes = {12};
    Frame();
    Frame();
    Frame();
    // Only the first of the three frames reaches the old screen, the one in which it returned its
    // code.
    EXPECT_EQ(g_screens.updates, before + 1);
    // GetState keeps naming the old screen until the swap; GetNextState already names the one to
    // come.
    EXPECT_EQ(host->GetState(), MENU_MAIN);
    EXPECT_EQ(host->GetNextState(), MENU_OPTION);
}

TEST_F(MenuHostTest, TheStageSelectStartsTheBattleOnceTheScreenIsBlack) {
    GoTo(TO_STAGE);
    g_screens.codes = {10};
    int frames = 0;
    int code = 0;
    // Leave cannot be used here, since it expects 0 from every frame and this change ends with a
    // code from the host itself.
    while (code == 0 && frames < 100) {
        code = Frame();
        ++frames;
    }
    EXPECT_EQ(code, EXIT_NEXT);
    EXPECT_EQ(frames, 8);
    // MakeScreen returns null for the battle, so the host holds no screen after the hand-over.
    EXPECT_EQ(host->GetSubScreen(), nullptr);
    EXPECT_EQ(Frame(), 0) << "the host idles once it has handed over";
}

TEST_F(MenuHostTest, LeavingTheOptionsByTheirLastRowSavesTheSettingsFileAndShowsTheMainMenuAtOnce) {
    GoTo({{10, MENU_MAIN}, {12, MENU_OPTION}});
    g_optView = 3;
    // Two frames mean no wait for black, although entering the options does wait.
    EXPECT_EQ(Leave(20, MENU_MAIN), 2);
    EXPECT_EQ(g_fader->GetAlpha(), 0);
    // Overwriting the value first proves that the 3 read below comes from the file and not from
    // memory.
    g_optView = 0;
    LoadConfig();
    EXPECT_EQ(g_optView, 3);
}

// Steps the host and the fader like Frame, but hands back the first code that is not 0. A result
// of 0 means the limit ran out.
int RunUntilExit(CSceneMenu& host, int limit) {
    for (int i = 0; i < limit; ++i) {
        int code = host.Update();
        g_fader->Update();
        if (code != 0) return code;
    }
    return 0;
}

TEST_F(MenuHostTest, EscapeOnTheTitleOrTheMainMenuEndsTheProgramAfterTheFade) {
    host->OnEscape();
    EXPECT_EQ(RunUntilExit(*host, 20), EXIT_BACK);
    EXPECT_TRUE(g_fader->IsFadedOut());
    // Leaving from the title is silent, unlike Escape on a setup screen.
    EXPECT_TRUE(TakeSounds().empty());

    // The first host has already ended, so the main menu is tried on a new one.
    host = std::make_unique<CSceneMenu>(MakeScreen);
    GoTo({{10, MENU_MAIN}});
    host->OnEscape();
    EXPECT_EQ(RunUntilExit(*host, 20), EXIT_BACK);
}

TEST_F(MenuHostTest, EscapeOnASetupScreenReturnsToANewTitleWithItsSoundAndSavesNothing) {
    GoTo({{10, MENU_MAIN}, {12, MENU_OPTION}});
    // Drops what was played on the way, so that the next call returns only the sound of Escape.
    TakeSounds();
    g_madeScreens.clear();
    host->OnEscape();
    EXPECT_EQ(TakeSounds(), std::vector<int>{7});
    // The same 8 frames as any other change that waits for black.
    EXPECT_EQ(FramesUntilState(MENU_TITLE), 8);
    EXPECT_EQ(g_madeScreens, std::vector<int>{MENU_TITLE});
    EXPECT_FALSE(std::filesystem::exists("qx2config.dat"));
}

TEST_F(MenuHostTest, ASecondEscapeRestartsTheFadeFromClear) {
    GoTo({{10, MENU_MAIN}, {11, MENU_PLAYER}});
    TakeSounds();
    host->OnEscape();
    // Three frames leave the first fade partly done, so the second Escape has something to reset.
    Frame();
    Frame();
    Frame();
    host->OnEscape();
    EXPECT_EQ(TakeSounds(), (std::vector<int>{7, 7}));
    // The cover is gone at once, before another frame runs, and the full 8 frames are needed
    // again.
    EXPECT_EQ(g_fader->GetAlpha(), 0);
    EXPECT_EQ(FramesUntilState(MENU_TITLE), 8);
}

TEST_F(MenuHostTest, AScreenThatIsNotBuiltLeavesTheHostIdleUntilEscape) {
    // This factory never builds anything, so the host has no screen even on the title and must
    // update, draw and take Escape without one.
    host = std::make_unique<CSceneMenu>([](int) -> CScene* { return nullptr; });
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Frame(), 0);
    host->Draw();
    host->OnEscape();
    EXPECT_EQ(RunUntilExit(*host, 20), EXIT_BACK);
}

TEST_F(MenuHostTest, TheMenuBackgroundShowsOnlyBehindTheSetupScreens) {
    size_t before = Device().draws.size();
    host->Draw();
    // The title has no background. As nothing was added, the same count still serves for the
    // second comparison.
    EXPECT_EQ(Device().draws.size(), before);
    GoTo({{10, MENU_MAIN}, {12, MENU_OPTION}});
    host->Draw();
    EXPECT_EQ(Device().draws.size(), before + 1);
}

}  // namespace

namespace {

// The host with the game's own screens: the title is skipped, the main menu
// opens the options, and leaving them by the end row stores what was edited.
class MenuHostScreensTest : public MenuTest {
protected:
    // The game's own screens read the pads, so these are polled before the host's update.
    int Frame(CSceneMenu& host) {
        Poll();
        int code = host.Update();
        g_fader->Update();
        return code;
    }
    // One frame down and one frame up, so that pressing the same button twice in a row gives two
    // separate presses.
    void Press(CSceneMenu& host, int button) {
        Hold(button);
        Frame(host);
        Hold(button, false);
        Frame(host);
    }
    // Runs no frame when the host is already in the state, and fails if 100 frames do not reach
    // it.
    void RunUntil(CSceneMenu& host, int state) {
        for (int i = 0; i < 100 && host.GetState() != state; ++i) Frame(host);
        ASSERT_EQ(host.GetState(), state);
    }
};

TEST_F(MenuHostScreensTest, FromTheTitleThroughTheOptionsBackToTheMainMenuWithTheSettingsStored) {
    SetDefaultOptions();
    // Replaces the fixture's 16 ms for this test; TearDown sets the interval back to 0.
    SetFrameInterval(100);
    // Built without a factory, the host makes the game's own screens.
    CSceneMenu host;
    Press(host, PAD_ATTACK);
    RunUntil(host, MENU_MAIN);
    Press(host, PAD_RIGHT);  // single battle to options
    Press(host, PAD_ATTACK);
    RunUntil(host, MENU_OPTION);
    Frame(host);
    Press(host, PAD_RIGHT);  // battle speed 60 to 90 fps
    Press(host, PAD_JUMP);   // to the end row
    Press(host, PAD_JUMP);   // leave by it
    RunUntil(host, MENU_MAIN);
    EXPECT_EQ(g_optBattleSpeed, 3);
    // Cleared so that the 3 can only come back from the settings file.
    g_optBattleSpeed = 0;
    LoadConfig();
    EXPECT_EQ(g_optBattleSpeed, 3);
}

TEST_F(MenuHostScreensTest, EscapeOnTheOptionsLeavesTheStoredValuesAndTheNextVisitShowsThem) {
    SetDefaultOptions();
    SetFrameInterval(100);
    CSceneMenu host;
    Press(host, PAD_ATTACK);
    RunUntil(host, MENU_MAIN);
    Press(host, PAD_RIGHT);
    Press(host, PAD_ATTACK);
    RunUntil(host, MENU_OPTION);
    Frame(host);
    // Edits the battle speed on the screen only; the stored value is still 2 when Escape leaves
    // it.
    Press(host, PAD_RIGHT);
    host.OnEscape();
    RunUntil(host, MENU_TITLE);
    EXPECT_EQ(g_optBattleSpeed, 2);
    EXPECT_FALSE(std::filesystem::exists("qx2config.dat"));
    // A newly built options screen starts from the stored values, so its first row shows 2 and not
    // the abandoned edit.
    CMenuOption again;
    EXPECT_EQ(again.GetValue(0), 2);
}

}  // namespace
