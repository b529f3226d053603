// The fighter's round reset, pad binding, texture slots and current objects.
#include "game/game_app.h"
#include "platform/player_controller.h"
#include "platform/texture.h"
#include "tests/world/fighter_fixture.h"
#include "world/com_controller.h"
#include "world/hold_attack.h"

namespace {

using testsupport::CCharaTest;

TEST_F(FighterTest, BodyBoxTakesItsRightEdgeFromTheHeight) {
    record.bodyX = 10;
    record.bodyY = 30;
    fighter->ResetForRound();
    fighter->angle = 0;
    EXPECT_FLOAT_EQ(fighter->GetBoxLeft(), -20);
    EXPECT_FLOAT_EQ(fighter->GetBoxRight(), 59);
    EXPECT_FLOAT_EQ(fighter->GetBoxTop(), 60);
    EXPECT_FLOAT_EQ(fighter->GetBoxBottom(), -59);
}

TEST_F(FighterTest, MobilityScalesWalkAndJumpBoost) {
    struct Case {
        float mobility;
        int recorded;
        int boost;
    };
    for (Case c : {Case{1.0f, 4, 4}, Case{0.5f, 4, 2}, Case{0.2f, 4, 2}, Case{1.5f, 4, 7}}) {
        record.jumpBoostFrames = c.recorded;
        g_players[0].mobilityRate = c.mobility;
        fighter->ResetForRound();
        EXPECT_EQ(fighter->jumpBoostFrames, c.boost) << c.mobility;
        EXPECT_FLOAT_EQ(fighter->walkSpeed, 4 * c.mobility);
    }
}

TEST_F(FighterTest, StartingMpByHandicapAndCarriedOver) {
    struct Case {
        int startMp;
        int mp;
    };
    fighter->mp = 37;  // left from the last round
    for (Case c : {Case{3, 37}, Case{0, 0}, Case{1, 50}, Case{2, 100}, Case{7, 100}}) {
        g_players[0].startMp = c.startMp;
        fighter->ResetForRound();
        EXPECT_EQ(fighter->mp, c.mp) << c.startMp;
        EXPECT_EQ(fighter->mpMax, 100);
    }
}

TEST_F(FighterTest, MaxHpByHpMode) {
    g_hpMode = 0;
    g_players[0].maxHp = 12000;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->hpMax, 12000);
    EXPECT_EQ(fighter->hp, 12000);
    g_hpMode = 1;
    g_players[0].maxHpRate = 2;  // 0.33
    record.baseMaxHp = 1003;     // 330.99, truncated
    fighter->ResetForRound();
    EXPECT_EQ(fighter->hpMax, 330);
    g_players[0].maxHpRate = 99;  // a stored rate beyond the table reads its last factor, 10
    fighter->ResetForRound();
    EXPECT_EQ(fighter->hpMax, 10030);
    g_players[0].maxHpRate = 2;
    fighter->ResetForRound();
    g_hpMode = 5;  // unknown: keeps the last value
    fighter->hp = 1;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->hpMax, 330);
    EXPECT_EQ(fighter->hp, 330);
}

TEST_F(FighterTest, ResetStartsTheRoundIdleWithButtonsTreatedAsHeld) {
    g_players[0].recovery = 2;
    g_players[0].guard = 300;
    fighter->actionState = ACT_SUPER;
    fighter->knockedOut = 1;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->actionTimer, 50000);
    EXPECT_EQ(fighter->introPose, 1);
    EXPECT_EQ(fighter->animTick, -60);
    EXPECT_EQ(fighter->knockedOut, 0);
    EXPECT_EQ(fighter->reaction, REACT_NORMAL);
    EXPECT_EQ(fighter->facing, DIR_RIGHT);
    EXPECT_FLOAT_EQ(fighter->guardGauge, 300);
    EXPECT_EQ(fighter->recoverStep, 2);
    EXPECT_EQ(fighter->recoverStepLow, 1);
    EXPECT_EQ(fighter->recoverRandHigh, 4);
    EXPECT_EQ(fighter->recoverRandLow, 1);
    EXPECT_EQ(fighter->strongLength, 24);
    EXPECT_FLOAT_EQ(fighter->GetBottom(), GROUND_Y + 1);

    // A button held across the round start acts only once it is let go.
    fighter->introPose = 0;
    Frames(3, {PAD_ATTACK, PAD_JUMP});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->airborne, 0);  // no take-off either
    Frame({});
    Frame({PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_ATTACK_HELD);
}

TEST_F(FighterTest, IntroPoseBlocksActionsUntilItsTicksRunOut) {
    Frames(159, {});
    Frame({PAD_ATTACK});
    EXPECT_EQ(fighter->introPose, 1);
    EXPECT_FALSE(fighter->CanBeHit());
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    Frame({});
    EXPECT_EQ(fighter->introPose, 0);
    EXPECT_EQ(fighter->animTick, 0);
    EXPECT_TRUE(fighter->CanBeHit());
}

TEST_F(FighterTest, TeammatesComeFromTheOtherFightersOfTheTeam) {
    CCharaTest* mate = AddChara(1);
    CCharaTest* enemy = AddChara(2);
    mate->SetTeam(0);
    fighter->ResetForRound();
    EXPECT_TRUE(fighter->HasContact(mate));
    EXPECT_FALSE(fighter->HasContact(enemy));
}

TEST_F(FighterTest, PadBindingClampsTheIndexAndOwnsOnlyAComputerPad) {
    CPlayerController* saved[8];
    const int savedCount = g_padCount;
    for (int i = 0; i < 8; ++i) saved[i] = g_pads[i];
    CPlayerController humans[3];
    for (int i = 0; i < 3; ++i) g_pads[i] = &humans[i];
    g_padCount = 3;

    fighter->SetPadControl(5);
    EXPECT_EQ(fighter->controller, &humans[2]);
    EXPECT_FALSE(fighter->IsCom());
    fighter->SetPadControl(-1);
    EXPECT_EQ(fighter->controller, &humans[0]);

    g_padCount = savedCount;
    for (int i = 0; i < 8; ++i) g_pads[i] = saved[i];
}

TEST_F(FighterTest, ComputerPadIsOwnedSteppedAndReplaced) {
    fighter->SetComControl(7);
    ASSERT_TRUE(fighter->IsCom());
    auto* com = dynamic_cast<CComController*>(fighter->controller);
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->level, 4);
    fighter->SetComControl(-2);  // the old one is deleted (the sanitizer sees a leak otherwise)
    EXPECT_EQ(static_cast<CComController*>(fighter->controller)->level, 0);
    // The fighter steps its own pad once a frame: alone on the stage, the
    // controller's plan counter counts the frames.
    fighter->introPose = 0;
    for (auto& reaction : fighter->histReaction) reaction = REACT_NORMAL;  // free all along
    Frames(5, {});
    EXPECT_EQ(static_cast<CComController*>(fighter->controller)->planCounter, 5);

    // Bound to a scripted pad again, the fighter deletes only what it owns
    // (the sanitizer build reports a delete of the scripted pad).
    fighter->SetPadControl(0);
    EXPECT_FALSE(fighter->IsCom());
    fighter->controller = &pads[0];
    fighter->SetComControl(1);
    SetFighter(0, nullptr);
    fighter = nullptr;
}

TEST_F(FighterTest, TextureSlotsRefuseIndicesOutside0To19) {
    EXPECT_FALSE(fighter->LoadTexture(20, "graphic\\none.png", 0));
    EXPECT_FALSE(fighter->LoadTexture(-1, "graphic\\none.png", 0));
    EXPECT_EQ(fighter->GetTexture(20), nullptr);
    EXPECT_EQ(fighter->GetTexture(-1), nullptr);
    EXPECT_EQ(fighter->GetTexture(5), nullptr);
    // A failed load leaves an empty texture in the slot.
    EXPECT_FALSE(fighter->LoadTexture(5, "graphic\\missing.png", 0));
    ASSERT_NE(fighter->GetTexture(5), nullptr);
    EXPECT_EQ(fighter->GetTexture(5)->GetWidth(), 0);
}

TEST_F(FighterTest, ReplacingTheCurrentAttackKillsTheOldOne) {
    auto* first = new CAttackObject(fighter, -10, 10, 10, -10, 0);
    fighter->SetAttackObj(first);
    EXPECT_EQ(fighter->attackObj, first);
    auto* second = new CAttackObject(fighter, -10, 10, 10, -10, 0);
    fighter->SetAttackObj(second);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(fighter->attackObj, second);
    fighter->SetAttackObj(nullptr);
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(fighter->attackObj, nullptr);
}

TEST_F(FighterTest, NoReferenceOutlivesTheObjectItNames) {
    // A full pool refuses the grab: the fighter keeps none.
    for (int i = 0; i < ATTACK_POOL_SIZE; ++i)
        RegisterObject(new CAttackObject(nullptr, 0, 0, 0, 0, 0));
    fighter->SetGrabObj(new CThrowAttack(fighter, 0, 10, 10, -10, 1, 1, 1));
    EXPECT_EQ(fighter->grabObj, nullptr);
    ClearObjectPools();

    // An attack that goes by itself is forgotten when the world removes it.
    auto* attack = new CAttackObject(fighter, -10, 10, 10, -10, 0);
    fighter->SetAttackObj(attack);
    attack->Kill();
    StartFighting();
    EXPECT_EQ(fighter->attackObj, nullptr);

    // The round start's pool clear is followed by a reset that drops both.
    fighter->SetGrabObj(new CThrowAttack(fighter, 0, 10, 10, -10, 1, 1, 1));
    ClearObjectPools();
    EXPECT_EQ(fighter->grabObj, nullptr);
}

}  // namespace
