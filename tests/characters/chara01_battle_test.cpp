// Character 01 in running battle frames: its pictures load, and the super's
// grab catches through the hit pass and slams the victim into the impact.
#include <gtest/gtest.h>

#include "characters/chara01.h"
#include "characters/chara01_attacks.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "tests/characters/chara_fixture.h"
#include "world/world_frame.h"

namespace {

class Chara01BattleTest : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        // Impacts that knock their victim up.
        for (int i = 1; i <= 2; ++i) {
            g_atkData[i]->knockMode = KNOCK_UP;
            g_atkData[i]->reactionTime = 30;
            g_atkData[i]->force = 10;
        }
        fighter = new CChara01;
        SetFighter(0, fighter);
        fighter->SetTeam(0);
        fighter->LoadGraphics();
        fighter->ResetForRound();
        fighter->controller = &idlePad;
        fighter->introPose = 0;
    }

    CChara01* fighter = nullptr;
};

TEST_F(Chara01BattleTest, LoadingTwiceReplacesTheOwnQuadsAndEffects) {
    fighter->LoadGraphics();  // the sanitizer build catches a leak or a double delete
    // The dive quads show the sheets of this load, not the deleted ones.
    ASSERT_NE(fighter->diveQuad, nullptr);
    ASSERT_NE(fighter->diveQuadMax, nullptr);
    EXPECT_EQ(fighter->diveQuad->GetTexture(), fighter->GetTexture(6));
    EXPECT_EQ(fighter->diveQuadMax->GetTexture(), fighter->GetTexture(7));
    // The special charge steps and draws its own aura and ring, unregistered.
    fighter->actionState = ACT_SPECIAL_CHARGE;
    fighter->SpecialChargeStart();
    fighter->SpecialChargeUpdate();
    const size_t before = graphics.device->draws.size();
    fighter->DrawExtra();
    EXPECT_GE(graphics.device->draws.size(), before + 2);
    for (CGameObject* effect : g_effects) EXPECT_EQ(effect, nullptr);
}

TEST_F(Chara01BattleTest, TheSlamReleasesTheVictimIntoTheImpact) {
    fighter->SetPos(1000, 448, 0);
    testsupport::TestFighter* enemy = AddEnemy(1, 1080, 448);
    enemy->hp = enemy->hpMax = 5000;
    fighter->actionState = ACT_SUPER;
    fighter->actionTimer = 0;
    fighter->charge = 0;
    fighter->SuperStart();
    fighter->SuperUpdate();
    bool caught = false;
    int frames = 0;
    while (fighter->actionState == ACT_SUPER && frames < 400) {
        WorldStep();
        ++frames;
        caught = caught || fighter->superPhase == CHARA01_RISE;
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_LT(enemy->hp, 5000);  // the impact hit the fighter it let go of
    EXPECT_EQ(enemy->holder, nullptr);
}

}  // namespace
