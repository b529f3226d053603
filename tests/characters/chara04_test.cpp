// Character 04 in a running world: the two-hit strong attack, the growing
// beam, and the rhythm super with its rise, or its dive and pillar.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_data.h"
#include "characters/chara04.h"
#include "characters/chara04_attacks.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "tests/characters/chara_fixture.h"
#include "world/attack_object.h"
#include "world/world_frame.h"

namespace {

// High enough that the full charge super can drop more than 100 units below its start, which its
// test checks.
constexpr float AIR_Y = 800;
constexpr int ATTACK_DAMAGE_BASE = 1000;  // record i deals 1000 + i

// Puts one CChara04 in slot 0 with a character record of its own and four attack records marked by
// their damage. Tests that need timing release a move and run whole world steps. Those about cells
// and drawing set the state fields by hand and call the selecting or drawing method directly.
class Chara04Test : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        // The tables hold raw pointers, so the old record is deleted before its slot is filled
        // again. Slot 3 matches the charaId given to the fighter below.
        delete g_charaData[3];
        g_charaData[3] = NewRecord();
        for (int i : {12, 13, 14, 20}) {
            auto* attack = new CAtkData;
            attack->damage = ATTACK_DAMAGE_BASE + i;
            attack->damageMin = 1;
            attack->knockMode = KNOCK_FORWARD;
            attack->reaction = REACT_HIT;
            // Record 14 belongs to the pillar, which climbs by itself and lives on after it has
            // left the fighter, so it alone is not attached.
            attack->attached = i != 14;
            delete g_atkData[i];
            g_atkData[i] = attack;
        }
        fighter = AddChara<CChara04>(0, 1000, AIR_Y);
        fighter->charaId = 3;
        // The reset comes after charaId is set, and introPose is cleared after the reset, so no
        // intro value left by it can hold the fighter back.
        fighter->ResetForRound();
        fighter->introPose = 0;
        Place(DIR_RIGHT);
    }

    // The base method has the same name and is hidden by this one, so the call has to name the
    // base class. Release below does the same.
    void Place(int facing) { CharacterDrawTest::Place(fighter, 1000, AIR_Y, facing); }
    void Release(int state, int c) { CharacterDrawTest::Release(fighter, state, c); }

    // Turns the live box's damage back into its record number: 1013 gives 13, and no box gives -1.
    // It only works for the four marked records at full damage; the first strong hit deals 75 and
    // would come out as -925.
    int CurrentAttack() const {
        return fighter->attackObj ? fighter->attackObj->damage - ATTACK_DAMAGE_BASE : -1;
    }

    // Looks in the pool anew at each call, so a pillar that has gone is simply missing from the
    // list. Tests use that to time its life.
    static std::vector<CChara04Pillar*> Pillars() { return Pooled<CChara04Pillar>(); }

    CChara04* fighter = nullptr;
};

// The boxes seen on frames 0 to 19 and 40 to 59 are the two hits. After each come 20 frames with
// no box, which makes up the 80.
TEST_F(Chara04Test, StrongAttackIsAWeakThenAFullHitEachLiveTwentyFramesOfEighty) {
    Place(DIR_LEFT);
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), -8);
    struct Hit {
        int first, frames, damage, reactionTime, knockMode, reaction;
        float force;
    };
    std::vector<Hit> hits;
    // Used only to compare addresses, never to read the box. It turns null on a frame without a
    // box, so a second hit that happens to reuse the first one's address still counts as new.
    const CAttackObject* last = nullptr;
    int frame = 0;
    auto record = [&] {
        const CAttackObject* hit = fighter->attackObj;
        if (hit && hit != last) {
            hits.push_back({frame, 0, hit->damage, hit->reactionTime, hit->knockMode,
                            hit->reaction, hit->force});
        }
        if (hit) ++hits.back().frames;
        last = hit;
        // The cell is chosen by hand here so that it belongs to the same moveCounter value as the
        // check below: cell 20 on odd counts, another on even ones.
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell == 20, fighter->moveCounter % 2 == 1) << frame;
    };
    // Frame 0 is recorded before the first step, because the release has already made the first
    // box.
    record();
    while (fighter->actionState == ACT_STRONG && frame < 200) {
        ++frame;
        WorldStep();
        // The step that ends the move is counted in frame but not recorded, since the cell rule
        // holds only during the strong attack.
        if (fighter->actionState == ACT_STRONG) record();
    }
    EXPECT_EQ(frame, 80);
    // Stops the test here on a wrong count, as both entries are indexed below.
    ASSERT_EQ(hits.size(), 2u);
    // Record: damage 101, reaction time 21, force 10.
    EXPECT_EQ(hits[0].first, 0);
    // Three quarters of the record with the fraction dropped: 101 gives 75.75, so 75, and the
    // reaction time 21 gives 15.75, so 15. The force is halved. The second hit deals the record's
    // damage in full but knocks upward and blows the victim away.
    EXPECT_EQ(hits[0].damage, 75);
    EXPECT_EQ(hits[0].reactionTime, 15);
    EXPECT_FLOAT_EQ(hits[0].force, 5);
    EXPECT_EQ(hits[0].knockMode, KNOCK_FORWARD);
    EXPECT_EQ(hits[0].reaction, REACT_HIT);
    EXPECT_EQ(hits[1].first, 40);
    EXPECT_EQ(hits[1].damage, 101);
    EXPECT_EQ(hits[1].knockMode, KNOCK_UP_FORWARD);
    EXPECT_EQ(hits[1].reaction, REACT_BLOWN);
    for (const Hit& hit : hits) EXPECT_EQ(hit.frames, 20) << hit.first;
    EXPECT_EQ(testsupport::SoundsWithId(10).size(), 2u);
}

TEST_F(Chara04Test, BeamGrowsToItsChargedLengthAndHitsEveryFiveFramesWhilePushedBack) {
    struct Case {
        int c, facing, frames;
        float maxLength;
        int framesToFull;
    };
    // Both rows fit a length of 64 + 12.8 c and a duration of 50 + 1.5 c frames, fractions
    // dropped: c 5 gives 128 and 57, c 50 gives 704 and 125. Growth of 128 a frame fills the short
    // beam at once and the long one in its sixth frame, where 768 is cut to 704.
    for (const Case& test :
         {Case{5, DIR_LEFT, 57, 128, 1}, Case{50, DIR_RIGHT, 125, 704, 6}}) {
        // Without clearing the pools and the recorded calls, the second case would also count the
        // first one's sounds.
        ClearObjectPools();
        testsupport::ClearRecord();
        sounds.Start();
        Place(test.facing);
        Release(ACT_SPECIAL, test.c);
        EXPECT_EQ(fighter->attackObj, nullptr) << "the first box comes next frame";
        // The release frame counts as frame 1, and the short beam is already full in it. A
        // framesToFull of 0 means not yet full.
        int frames = 1;
        int framesToFull = fighter->beamLength >= test.maxLength ? 1 : 0;
        std::vector<int> boxFrames;
        const CAttackObject* last = nullptr;
        while (fighter->actionState == ACT_SPECIAL && frames < 500) {
            WorldStep();
            ++frames;
            EXPECT_LE(fighter->beamLength, test.maxLength);
            // Exact comparison works because growth is cut off at the maximum itself, so the
            // length lands on it instead of passing it.
            if (!framesToFull && fighter->beamLength == test.maxLength) framesToFull = frames;
            // A new box may replace the old one with no empty frame between, so a changed pointer
            // marks it.
            if (fighter->attackObj && fighter->attackObj != last) {
                boxFrames.push_back(frames);
                EXPECT_EQ(CurrentAttack(), 12);
            }
            last = fighter->attackObj;
            if (fighter->actionState == ACT_SPECIAL) {
                // The push is against the facing: a beam fired to the left moves the fighter right
                // at 1. It is checked only while the move runs.
                EXPECT_FLOAT_EQ(fighter->GetVX(), test.facing == DIR_LEFT ? 1 : -1);
            }
        }
        EXPECT_EQ(frames, test.frames) << "c " << test.c;
        EXPECT_EQ(framesToFull, test.framesToFull) << "c " << test.c;
        ASSERT_GE(boxFrames.size(), 2u);
        EXPECT_EQ(boxFrames[0], 2);
        EXPECT_EQ(boxFrames[1], 7);
        EXPECT_EQ(testsupport::SoundsWithId(20).size(), boxFrames.size());
        EXPECT_FLOAT_EQ(fighter->GetY(), AIR_Y);  // no gravity while firing
        EXPECT_EQ(fighter->attackObj, nullptr);
    }
}

TEST_F(Chara04Test, NormalSuperQuickensItsRhythmForSixteenRestBeatsThenRisesAndEnds) {
    Release(ACT_SUPER, 0);
    EXPECT_EQ(fighter->rhythmPhase, 3) << "the start frame takes a rest beat";
    EXPECT_EQ(fighter->moveCounter, 1);
    // The release frame opens the first beat, a rest beat, so frame 0 is put in by hand and the
    // loop adds only later changes.
    std::vector<int> beatFrames{0};
    int frame = 0;
    int lastPhase = fighter->rhythmPhase;
    while (fighter->superPhase == C04_RHYTHM && frame < 1000) {
        // Turned the wrong way before each step, so the check after it proves that the rhythm
        // restores the facing of the release.
        fighter->facing = DIR_LEFT;  // as if the pad turned it
        ++frame;
        WorldStep();
        EXPECT_EQ(fighter->GetFacing(), DIR_RIGHT);
        if (fighter->rhythmPhase != lastPhase) beatFrames.push_back(frame);
        // Phases 0 and 1 are the hit beats and carry a box of record 13; phases 2 and 3 are the
        // rest beats and carry none.
        if (fighter->rhythmPhase < 2) {
            EXPECT_EQ(CurrentAttack(), 13);
        } else {
            EXPECT_EQ(fighter->attackObj, nullptr);
        }
        lastPhase = fighter->rhythmPhase;
    }
    ASSERT_EQ(fighter->superPhase, C04_RISE);
    EXPECT_EQ(fighter->moveCounter, 16);
    // Sixteen rest beats with a hit beat between neighbours make 16 + 15 = 31. moveCounter counts
    // the rest beats, and the sound is played once for each of the 15 hit beats.
    EXPECT_EQ(beatFrames.size(), 31u);  // rest beats alternate with hit beats
    // A beat is four frames shorter than the one before it until it reaches 2, where it stays.
    const std::vector<int> gaps{30, 26, 22, 18, 14, 10, 6, 2, 2};
    for (size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_EQ(beatFrames[i + 1] - beatFrames[i], gaps[i]) << i;
    }
    EXPECT_EQ(testsupport::SoundsWithId(10).size(), 15u);

    // No enemy: the rise only accelerates until 24 upward, then the recovery.
    while (fighter->superPhase == C04_RISE && frame < 1000) {
        ++frame;
        WorldStep();
    }
    EXPECT_EQ(fighter->superPhase, C04_RECOVERY);
    EXPECT_EQ(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->moveCounter, 30);
    EXPECT_FLOAT_EQ(fighter->GetX(), 1000);  // nothing to home on
    int recovery = 0;
    while (fighter->actionState == ACT_SUPER && recovery < 1000) {
        ++recovery;
        WorldStep();
    }
    // As long as the 30 that moveCounter held when the recovery began.
    EXPECT_EQ(recovery, 30);
}

TEST_F(Chara04Test, FullChargeSuperDivesRisesAndRaisesARisingPillarThatOutlivesIt) {
    Place(DIR_LEFT);
    Release(ACT_SUPER_MAX, 40);
    // The number of rest beats to run at this charge, against 16 in the normal super. moveCounter
    // has reached it when the dive starts.
    EXPECT_EQ(fighter->stepTarget, 38);
    int frame = 0;
    bool sawHit = false;
    while (fighter->superPhase == C04_RHYTHM && frame < 2000) {
        ++frame;
        WorldStep();
        // The full charge version hits with record 20 in place of 13.
        if (fighter->attackObj) sawHit = sawHit || CurrentAttack() == 20;
    }
    EXPECT_TRUE(sawHit);
    ASSERT_EQ(fighter->superPhase, C04_DIVE);
    EXPECT_EQ(fighter->moveCounter, 38);
    // The rise after the dive brings the fighter up again before the loop ends, so the lowest
    // point has to be caught on the way.
    float lowest = fighter->GetY();
    // Relies on the phases being numbered in order, with the dive and its rise below C04_PILLAR.
    while (fighter->superPhase < C04_PILLAR && frame < 2000) {
        ++frame;
        WorldStep();
        lowest = std::min(lowest, fighter->GetY());
        if (fighter->superPhase < C04_PILLAR) {
            EXPECT_TRUE(Pillars().empty());
        }
    }
    ASSERT_EQ(fighter->superPhase, C04_PILLAR);
    EXPECT_LT(lowest, AIR_Y - 100);
    EXPECT_FLOAT_EQ(fighter->GetVY(), 0);
    EXPECT_EQ(fighter->attackObj, nullptr);
    ASSERT_EQ(Pillars().size(), 1u);
    CChara04Pillar* pillar = Pillars()[0];
    EXPECT_FLOAT_EQ(pillar->GetX(), fighter->GetX());
    EXPECT_EQ(pillar->GetFacing(), DIR_LEFT);
    // Taken on the frame the pillar was made, so the height check after the pause measures just
    // the 21 steps between: 20 a step, 420 in all.
    const float pillarY = pillar->GetY();

    int pause = 0;
    while (fighter->superPhase == C04_PILLAR && pause < 100) {
        ++pause;
        WorldStep();
        if (fighter->superPhase == C04_PILLAR) {
            EXPECT_FLOAT_EQ(fighter->GetVY(), 0);
        }
    }
    EXPECT_EQ(pause, 21);
    EXPECT_GT(fighter->GetVY(), 20);  // launched at 24, gravity back on
    EXPECT_EQ(fighter->moveCounter, 90);
    EXPECT_FLOAT_EQ(pillar->GetY(), pillarY + 20 * 21);

    // The pillar lives 55 frames, the one it was made in counted, the move
    // still running.
    int life = 1 + 21;
    while (!Pillars().empty() && life < 200) {
        ++life;
        WorldStep();
    }
    EXPECT_EQ(life, 55);
    EXPECT_EQ(fighter->actionState, ACT_SUPER_MAX);
}

TEST_F(Chara04Test, PillarHitsTheSameVictimAgainEveryTenFrames) {
    // Lowered before the pillar is built, so that the victim loses a single point a hit and is not
    // worn down before frame 30.
    g_atkData[14]->damage = 1;
    testsupport::TestFighter* enemy = AddFighter(1, 1000, AIR_Y);
    auto* pillar = new CChara04Pillar(fighter);
    // Ownership passes to the pool here. The raw pointer stays usable because the test ends at 30
    // frames, inside the pillar's life of 55.
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(pillar)), 0);
    // Must follow the construction, which gives the pillar its climb. At 20 a frame it would rise
    // 600 during the test.
    pillar->SetVY(0);  // held still so the victim stays inside
    std::vector<int> hitFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        const int before = enemy->hp;
        WorldStep();
        if (enemy->hp < before) hitFrames.push_back(frame);
    }
    // The first gap is 9 and the others 10. Victims are forgotten on the pillar's own frames 10,
    // 20 and 30, not ten frames after the last hit.
    EXPECT_EQ(hitFrames, (std::vector<int>{1, 10, 20, 30}));
}

TEST_F(Chara04Test, BodyCellsOfTheSuper) {
    struct Row {
        int phase, rhythm, cell;
    };
    // While the beats run, the rhythm decides: 0 and 1 give -1, as the overlay shows the hit
    // beats, and 2 and 3 give cells 32 and 33. The pillar pause and the recovery ignore it: rhythm
    // 2 still gives -1 in the pause, and rhythm 0 gives 10 in the recovery.
    const Row rows[] = {{C04_RHYTHM, 0, -1}, {C04_RISE, 1, -1},    {C04_DIVE, 2, 32},
                        {C04_RISE_MAX, 3, 33}, {C04_PILLAR, 2, -1}, {C04_RECOVERY, 0, 10}};
    fighter->actionState = ACT_SUPER;
    for (const Row& row : rows) {
        fighter->superPhase = row.phase;
        fighter->rhythmPhase = row.rhythm;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << row.phase << "/" << row.rhythm;
    }
}

TEST_F(Chara04Test, VictoryFlashRunsWithTheVictoryPoseOnly) {
    fighter->LoadGraphics();
    fighter->actionState = ACT_NONE;
    fighter->introPose = 0;
    fighter->wonRound = 1;
    struct Case {
        bool posing;  // the pose has begun and the fighter is free to show it
        int reaction;
        int tick;
        int alpha;  // -1: no flash
    };
    // The flash starts opaque at tick 70 and fades over 50 ticks: at 95 half is left, 127.5 cut to
    // 127. At 120 it is still drawn, with alpha 0, and from 121 there is no draw at all, hence -1
    // as a separate mark.
    const Case cases[] = {
        {false, REACT_HIT, 80, -1},  // won, but still caught in a reaction
        {true, REACT_HIT, 80, -1},   // hit by something left over after the pose began
        {true, REACT_NORMAL, 69, -1}, {true, REACT_NORMAL, 70, 255}, {true, REACT_NORMAL, 95, 127},
        {true, REACT_NORMAL, 120, 0}, {true, REACT_NORMAL, 121, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "posing " << c.posing << " reaction " << c.reaction << " tick " << c.tick);
        fighter->winPoseStarted = c.posing;
        fighter->reaction = c.reaction;
        fighter->animTick = c.tick;
        fighter->PrepareDraw();
        const size_t before = graphics.device->draws.size();
        fighter->DrawOverlay();
        if (c.alpha < 0) {
            EXPECT_EQ(graphics.device->draws.size(), before);
            continue;
        }
        ASSERT_EQ(graphics.device->draws.size(), before + 1);
        const host::FakeDraw& flash = graphics.device->draws.back();
        ASSERT_FALSE(flash.vertices.empty());
        // The alpha is the top byte of the vertex colour.
        EXPECT_EQ(flash.vertices[0].diffuse >> 24, static_cast<std::uint32_t>(c.alpha));
    }
}

TEST_F(Chara04Test, SuperOverlaysFollowThePhaseAndTheRhythm) {
    fighter->LoadGraphics();
    fighter->LoadGraphics();  // loading again replaces the quads (the sanitizer build sees a leak)
    // An overlay sheet of 512 x 256 texels, so texture coordinates are texels / size.
    host::Texture* sheet = graphics.device->CreateTexture(512, 256, 1, D3DFMT_A8R8G8B8);
    fighter->textures[CHARA_TEXTURE_OVERLAY] = std::make_unique<CD3Dtexture>();
    fighter->textures[CHARA_TEXTURE_OVERLAY]->Attach(sheet);
    fighter->overlaySprite->SetTexture(fighter->GetTexture(CHARA_TEXTURE_OVERLAY));
    struct Case {
        const char* name;
        int phase, rhythm, facing;
        bool drawn;
        float left, top, right, bottom, x0, y0, x1, y1;  // texels x0 at the left corner
    };
    // Sheet areas are drawn at twice their size: 192 x 80 texels cover 384 x 160 units, and the
    // pillar's 64 x 160 cover 128 x 320. Hit beat 1 takes the area 192 texels further right than
    // beat 0. Facing left swaps the two texel columns and leaves the corners where they are.
    const Case cases[] = {
        {"hit beat 0", C04_RHYTHM, 0, DIR_RIGHT, true, -192, 80, 192, -80, 0, 160, 192, 240},
        {"hit beat 0 facing left", C04_RHYTHM, 0, DIR_LEFT, true, -192, 80, 192, -80, 192, 160, 0, 240},
        {"hit beat 1", C04_DIVE, 1, DIR_RIGHT, true, -192, 80, 192, -80, 192, 160, 384, 240},
        {"rest beat 2", C04_RHYTHM, 2, DIR_RIGHT, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"rest beat 3", C04_RISE_MAX, 3, DIR_RIGHT, false, 0, 0, 0, 0, 0, 0, 0, 0},
        {"pillar pause", C04_PILLAR, 2, DIR_RIGHT, true, -64, 240, 64, -80, 448, 0, 512, 160},
        {"recovery", C04_RECOVERY, 0, DIR_RIGHT, false, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    fighter->actionState = ACT_SUPER;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->superPhase = c.phase;
        fighter->rhythmPhase = c.rhythm;
        fighter->facing = c.facing;
        const size_t before = graphics.device->draws.size();
        fighter->DrawOverlay();
        ASSERT_EQ(graphics.device->draws.size(), before + (c.drawn ? 1 : 0));
        if (!c.drawn) continue;
        const QuadExtent e = ExtentOfQuad(graphics.device->draws.back());
        EXPECT_FLOAT_EQ(e.left, c.left);
        EXPECT_FLOAT_EQ(e.top, c.top);
        EXPECT_FLOAT_EQ(e.right, c.right);
        EXPECT_FLOAT_EQ(e.bottom, c.bottom);
        EXPECT_FLOAT_EQ(e.uAtLeft * 512, c.x0);
        EXPECT_FLOAT_EQ(e.uAtRight * 512, c.x1);
        EXPECT_FLOAT_EQ(e.vTop * 256, c.y0);
        EXPECT_FLOAT_EQ(e.vBottom * 256, c.y1);
    }
    // Taken apart from the user down: the sprite lets go of the texture, then the wrapper goes,
    // then the device's sheet, so nothing is left pointing at a freed one.
    fighter->overlaySprite->SetTexture(nullptr);
    fighter->textures[CHARA_TEXTURE_OVERLAY].reset();
    ReleaseDeviceTexture(sheet);
}

TEST_F(Chara04Test, BeamStretchesToItsLengthWithTheMuzzleAndTheTipAtItsEnds) {
    fighter->LoadGraphics();
    fighter->actionState = ACT_SPECIAL;
    fighter->beamLength = 256;
    fighter->moveCounter = 7;  // y scale 1 - 2 x 0.04
    for (int facing : {DIR_RIGHT, DIR_LEFT}) {
        SCOPED_TRACE(facing);
        const float ahead = facing == DIR_RIGHT ? 1 : -1;
        fighter->facing = facing;
        const size_t before = graphics.device->draws.size();
        fighter->DrawExtra();
        // Drawn in a fixed order the indexes below depend on: the beam, then the piece 96 units
        // ahead, then the one at the full length of 256.
        ASSERT_EQ(graphics.device->draws.size(), before + 3);
        const host::FakeDraw& beam = graphics.device->draws[before];
        // A length of 256 gives scale 0.5, so the unscaled quad is 512 long. Facing left makes the
        // factor negative, which lays the beam out on the other side of the fighter.
        EXPECT_FLOAT_EQ(beam.world.m[0][0], 0.5f * ahead);  // turned round about the vertical axis
        EXPECT_FLOAT_EQ(beam.world.m[1][1], 0.92f);
        EXPECT_FLOAT_EQ(beam.world.m[3][0], 1000);
        EXPECT_FLOAT_EQ(beam.world.m[3][1], AIR_Y - 16);
        EXPECT_FLOAT_EQ(graphics.device->draws[before + 1].world.m[3][0], 1000 + 96 * ahead);
        EXPECT_FLOAT_EQ(graphics.device->draws[before + 2].world.m[3][0], 1000 + 256 * ahead);
    }
    fighter->actionState = ACT_NONE;
    const size_t before = graphics.device->draws.size();
    fighter->DrawExtra();
    EXPECT_EQ(graphics.device->draws.size(), before);
}

}  // namespace
