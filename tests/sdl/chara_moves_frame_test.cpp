// Every character's special and super on the real backend over the first
// stage, with the shipped pictures: a battle per character against one
// opponent, the special charged, then released, then the super, each shown
// a few frames in. The frames go to chara_NN_moves.png (charge, special and
// super side by side) for a person to look at; the checks only make sure
// each move drew something.
#include <cstdio>
#include <memory>
#include <ostream>

#include "app/data_file.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "built_pack.h"
#include "characters/chara01.h"
#include "characters/chara04.h"
#include "characters/chara05.h"
#include "characters/chara08.h"
#include "characters/character_factory.h"
#include "battle_frame_fixture.h"
#include "tests/battle/two_player_match.h"
#include "world/chara.h"
#include "world/world_registry.h"

namespace {

// The round's intro: FIGHT is up and the camera follows the fighters.
constexpr int kIntroFrames = 170;

// Whether a super has come to the phase that shows its own pictures.
template <typename Chara, int phase>
bool InPhase(CChara* fighter) {
    const auto* chara = dynamic_cast<Chara*>(fighter);
    return chara && chara->superPhase == phase;
}
bool AtOnce(CChara*) { return true; }

struct MoveShot {
    int chara;          // character id 0..7
    int specialFrames;  // frames after the release the special is shown
    int superState;     // the super or the full-charge super
    bool (*superReady)(CChara*);  // the super shows its pictures from here
    int superFrames;    // frames after that
};

void PrintTo(const MoveShot& shot, std::ostream* os) { *os << "character " << shot.chara + 1; }

// Character 01's drops fall from far above the screen, so its special is
// shown once they have come down into view. Character 04's pillar belongs
// to its full-charge super.
const MoveShot kShots[] = {
    {0, 62, ACT_SUPER, InPhase<CChara01, CHARA01_DIVE>, 4},
    {1, 10, ACT_SUPER, AtOnce, 6},
    {2, 12, ACT_SUPER, AtOnce, 10},
    {3, 14, ACT_SUPER_MAX, InPhase<CChara04, C04_PILLAR>, 12},
    {4, 9, ACT_SUPER, InPhase<CChara05, CHARA05_COLUMNS>, 10},
    {5, 10, ACT_SUPER, AtOnce, 16},
    {6, 14, ACT_SUPER, AtOnce, 22},
    {7, 10, ACT_SUPER, InPhase<CChara08, C08_TALL_PUNCH>, 2},
};

class CharaMovesFrameTest : public RealBattleFrameTest, public ::testing::WithParamInterface<MoveShot> {
protected:
    void SetUp() override {
        SetUpMatch();
        ASSERT_FALSE(HasFatalFailure());
        SeedRandom(11);
    }


    // Releases the move with charge c as the action machine would, runs
    // `frames` frames and returns the last; `changed` counts the pixels
    // that differ from the frame before the release.
    std::vector<std::uint32_t> ShowMove(CChara* fighter, int state, int c, bool (*ready)(CChara*), int frames,
                                        int& changed) {
        const std::vector<std::uint32_t> before = Frame();
        fighter->actionState = state;
        fighter->actionTimer = 0;
        fighter->charge = c;
        if (state == ACT_SPECIAL) {
            fighter->SpecialStart();
            fighter->SpecialUpdate();
        } else if (state == ACT_SUPER_MAX) {
            fighter->SuperMaxStart();
            fighter->SuperMaxUpdate();
        } else {
            fighter->SuperStart();
            fighter->SuperUpdate();
        }
        for (int i = 0; i < 400 && !ready(fighter); ++i) Step();
        EXPECT_TRUE(ready(fighter)) << "the move reaches the phase that shows its pictures";
        std::vector<std::uint32_t> frame = before;
        for (int i = 0; i < frames; ++i) frame = Frame();
        changed = 0;
        for (std::size_t i = 0; i < frame.size(); ++i) changed += frame[i] != before[i];
        return frame;
    }
};

TEST_P(CharaMovesFrameTest, SpecialAndSuperDrawTheirEffectsOverTheStage) {
    const MoveShot shot = GetParam();
    g_players[0].chara = shot.chara;
    g_players[1].chara = shot.chara == 4 ? 0 : 4;
    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    CChara* fighter = g_fighters[0];
    ASSERT_NE(fighter, nullptr);
    for (int i = 0; i < kIntroFrames; ++i) Step();

    // The charge, kept up as a player keeps pressing attack.
    const std::vector<std::uint32_t> idle = Frame();
    fighter->actionState = ACT_SPECIAL_CHARGE;
    fighter->actionTimer = 0;
    fighter->SpecialChargeStart();
    std::vector<std::uint32_t> charging = idle;
    for (int i = 0; i < 12; ++i) {
        fighter->specialPressAge = 0;
        charging = Frame();
    }
    fighter->EndAction();
    for (int i = 0; i < 10; ++i) Step();

    int specialChanged = 0, superChanged = 0;
    const auto special = ShowMove(fighter, ACT_SPECIAL, 40, AtOnce, shot.specialFrames, specialChanged);
    // Cut the special short and let the fighter settle before the super.
    fighter->EndAction();
    for (int i = 0; i < 30; ++i) Step();
    const auto super = ShowMove(fighter, shot.superState, 45, shot.superReady, shot.superFrames, superChanged);

    std::vector<std::uint32_t> all(1920 * 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            all[y * 1920 + x] = At(charging, x, y);
            all[y * 1920 + 640 + x] = At(special, x, y);
            all[y * 1920 + 1280 + x] = At(super, x, y);
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "chara_%02d_moves.png", shot.chara + 1);
    WritePng(name, 1920, 480, all);
    EXPECT_GT(specialChanged, 400) << name;
    EXPECT_GT(superChanged, 400) << name;
}

INSTANTIATE_TEST_SUITE_P(Characters, CharaMovesFrameTest, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<MoveShot>& info) {
                             return "chara0" + std::to_string(info.param.chara + 1);
                         });

}  // namespace
