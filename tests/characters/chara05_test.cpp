// Character 05: the strong hit, the blasts of the special, and the super's
// reach, rise, fall, slam, columns and recovery.
#include "characters/chara05.h"

#include <algorithm>
#include <vector>

#include "characters/chara05_attacks.h"
#include "characters/chara_pattern.h"
#include "tests/characters/chara_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::SoundsWithId;
using testsupport::TestFighter;

// Records 15 and 34 both serve the blasts of the special: 34 the one that ends the row, 15 those
// before it.
constexpr int BLAST_ATTACK = 15;
constexpr int SHOCK_ATTACK = 16;
constexpr int COLUMN_ATTACK = 17;
constexpr int BLAST_LAST_ATTACK = 34;

// Unlike a full world run, these tests call the start and update methods themselves or step the
// fighter alone. Objects it makes therefore stay as they were made unless a test moves them, which
// lets the tests count them afterwards.
class Chara05Test : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Each record of the character's own attacks tells itself by its damage.
        for (int i : {BLAST_ATTACK, SHOCK_ATTACK, COLUMN_ATTACK, BLAST_LAST_ATTACK}) {
            auto* attack = new CAtkData;
            attack->damage = i;
            attack->reaction = REACT_HIT;
            // The table holds raw pointers, so the old record has to go before the new one takes
            // its slot.
            delete g_atkData[i];
            g_atkData[i] = attack;
        }
        // The y is the middle of the body: the ground of row 5 is at 384, 32 below.
        fighter = AddChara<CChara05>(0, 1000, 416);  // standing on row 5
    }

    template <class T>
    static std::vector<T*> Live() {
        return LiveIn<T>(g_attacks);
    }

    // Gives null when the super's grab is missing or of another type, so callers assert on it
    // before use. The base method is hidden by this name and has to be called with its class.
    CChara05Grab* StartSuper(int state, int c) {
        return dynamic_cast<CChara05Grab*>(CharacterTest::StartSuper(fighter, state, c));
    }
    void SuperFrame() { CharacterTest::SuperFrame(fighter); }

    CChara05* fighter = nullptr;
};

TEST_F(Chara05Test, StrongAttackStepsWithOneHitAndEndsAfterItsLength) {
    // Sets by hand the fields the start and update methods read, as no button is released here.
    // The length of 6 matches the six steps below.
    fighter->actionState = ACT_STRONG;
    fighter->actionTimer = 0;
    fighter->actionLength = 6;
    fighter->facing = DIR_LEFT;
    fighter->StrongAttackStart();
    EXPECT_FLOAT_EQ(fighter->GetVX(), -8);
    CAttackObject* hit = fighter->attackObj;
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->guardDamage, 5);
    EXPECT_EQ(hit->knockMode, KNOCK_UP_FORWARD);
    EXPECT_EQ(hit->reaction, REACT_BLOWN);
    EXPECT_EQ(SoundsWithId(18).size(), 1u);
    for (int t = 1; t <= 6; ++t) Step(fighter, &CChara05::StrongAttackUpdate);
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    // The ended action only marks its box dead. No world step runs here to remove it, so the
    // pointer can still be read.
    EXPECT_TRUE(hit->IsDead());
}

TEST_F(Chara05Test, SpecialRaisesARowOfBlastsTheLastOfThemTheRowsEnd) {
    struct Case {
        int c;
        int facing;
        int blasts;
    };
    // The counts fit 1 + c / 10 with the fraction dropped: c 5 gives one blast and c 50 gives six.
    for (Case c : {Case{5, DIR_RIGHT, 1}, Case{50, DIR_LEFT, 6}}) {
        ClearObjectPools();
        testsupport::ClearRecord();
        fighter->facing = c.facing;
        fighter->actionState = ACT_SPECIAL;
        fighter->actionTimer = 0;
        fighter->charge = c.c;
        // A speed left over from before, so that the check for 0 below shows that the special
        // stops the fighter.
        fighter->SetVX(3);
        fighter->SpecialStart();
        // Run once with the timer still at 0, which is when the first blast appears. The loop then
        // raises the timer itself before each update.
        fighter->SpecialUpdate();
        EXPECT_FLOAT_EQ(fighter->GetVX(), 0);
        EXPECT_FALSE(fighter->UsesGravity());
        EXPECT_FALSE(fighter->CanWalk());
        EXPECT_FALSE(fighter->CanJump());
        EXPECT_EQ(Live<CChara05Blast>().size(), 1u) << "the first blast comes at once";
        int frames = 0;
        while (fighter->actionState == ACT_SPECIAL && frames < 100) {
            ++fighter->actionTimer;
            fighter->SpecialUpdate();
            ++frames;
        }
        // A new blast every 5 frames and 20 more after the last: six blasts take 5 x 5 + 20 = 45
        // frames, a single one just 20.
        EXPECT_EQ(frames, 5 * (c.blasts - 1) + 20) << c.c;
        EXPECT_EQ(SoundsWithId(24).size(), static_cast<size_t>(c.blasts));

        // Blasts are not stepped here, so all of them are still alive, oldest first.
        std::vector<CChara05Blast*> blasts = Live<CChara05Blast>();
        ASSERT_EQ(static_cast<int>(blasts.size()), c.blasts) << c.c;
        const float side = c.facing == DIR_LEFT ? -1 : 1;
        const float edge = c.facing == DIR_LEFT ? fighter->GetLeft() : fighter->GetRight();
        for (int i = 0; i < c.blasts; ++i) {
            // A row of one blast is its own end, so with c 5 the only blast already uses record
            // 34.
            const bool last = i == c.blasts - 1;
            EXPECT_EQ(blasts[i]->damage, last ? BLAST_LAST_ATTACK : BLAST_ATTACK) << i;
            // Measured from the body's front edge, on the side it faces: the first blast stands
            // 160 away, the sixth 320.
            EXPECT_FLOAT_EQ(blasts[i]->GetX(), edge + side * (128 + 32 * (i + 1))) << i;
            EXPECT_FLOAT_EQ(blasts[i]->GetY(), fighter->GetBottom() + 128);
            EXPECT_EQ(blasts[i]->GetFacing(), c.facing);
        }
    }
}

TEST_F(Chara05Test, BlastHitsOnlyWhileItShowsItsSecondCell) {
    auto* blast = RegisterAndKeep(std::make_unique<CChara05Blast>(fighter, 32, false));
    ASSERT_NE(blast, nullptr);
    std::vector<int> activeFrames;
    int frame = 0;
    while (!blast->IsDead() && frame < 50) {
        // Read before the update, so frame 0 is the blast as built. It is active on the second
        // five of its 20 frames.
        if (blast->IsActive()) activeFrames.push_back(frame);
        blast->Update();
        ++frame;
    }
    EXPECT_EQ(frame, 20);
    EXPECT_EQ(activeFrames, (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(Chara05Test, ColumnRisesForgetsItsVictimsEverySixFramesAndGoesAboveTheStage) {
    auto* column = RegisterAndKeep(std::make_unique<CChara05Column>(fighter));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->damage, COLUMN_ATTACK);
    // The column starts somewhere within 80 of the fighter's x of 1000, so only the range can be
    // checked.
    EXPECT_GE(column->GetX(), 920);
    EXPECT_LE(column->GetX(), 1080);
    EXPECT_FLOAT_EQ(column->GetY(), -160);
    auto* victim = AddChara<TestFighter>(1, 1000, 416);
    // Entered by hand as already hit. On the sixth update the column drops it from its list and
    // could hit it again.
    ASSERT_TRUE(column->AddVictim(victim));
    for (int frame = 1; frame <= 6; ++frame) {
        column->Integrate();
        column->Update();
        EXPECT_EQ(column->HasVictim(victim), frame < 6) << frame;
    }
    // Goes on from the six frames already stepped, so the total below covers the column's whole
    // life.
    int frames = 6;
    while (!column->IsDead() && frames < 200) {
        column->Integrate();
        column->Update();
        ++frames;
    }
    EXPECT_TRUE(column->IsDead());
    EXPECT_GT(column->GetY(), 2000);
    // Fits a climb of 40 a frame from -160: after 54 frames it is exactly at 2000, and the 55th
    // takes it to 2040, past the limit.
    EXPECT_EQ(frames, 55);
}

// The catch, the carry up and down through a platform, the slam on solid
// ground, the columns while soaring and the recovery, for both supers.
TEST_F(Chara05Test, SuperSlamsTheCatchOntoSolidGroundAndSoarsOverRisingColumns) {
    struct Case {
        int state;
        int c;
        int holdFrames;
        int puffsAndRings;
        int columns;
    };
    // The charge changes the hold time, the number of effects and above all the columns: 2 without
    // charge, 33 at c 50.
    const Case cases[] = {
        {ACT_SUPER, 0, 50, 32 + 1 + 2, 2},
        {ACT_SUPER_MAX, 50, 40, 48 + 1 + 3, 33},
    };
    for (const Case& c : cases) {
        ClearObjectPools();
        testsupport::ClearRecord();
        // Set again for each case, because the one before leaves the fighter wherever its recovery
        // ended.
        fighter->SetPos(1000, 900, 0);  // above the platform run
        fighter->SetVY(0);
        auto* victim = AddChara<TestFighter>(1, 1100, 900);
        CChara05Grab* grab = StartSuper(c.state, c.c);
        ASSERT_NE(grab, nullptr);
        EXPECT_EQ(fighter->target, victim);
        EXPECT_FALSE(fighter->IsSolid());
        EXPECT_FALSE(fighter->UsesGravity());

        Catch(grab, victim);
        EXPECT_EQ(victim->reactionDuration, c.holdFrames);
        // The victim stands 100 to the fighter's right, so facing left turns it towards its
        // catcher.
        EXPECT_EQ(victim->facing, DIR_LEFT);
        // The catch itself changes no phase; the fighter notices it in this next frame and begins
        // the rise.
        SuperFrame();
        ASSERT_EQ(fighter->superPhase, CHARA05_RISE);
        EXPECT_FALSE(grab->IsActive());
        EXPECT_TRUE(fighter->CanWalk());
        EXPECT_FLOAT_EQ(victim->GetX(), fighter->GetX() + 104);  // carried in front
        EXPECT_FLOAT_EQ(victim->GetY(), fighter->GetY() - 20);

        int frames = 0;
        while (fighter->superPhase == CHARA05_RISE && frames < 200) {
            SuperFrame();
            ++frames;
        }
        EXPECT_EQ(frames, 32);  // vy 16 spent at 0.5 a frame
        EXPECT_EQ(SoundsWithId(14).size(), 1u);
        EXPECT_EQ(victim->GetReaction(), 12);
        EXPECT_FLOAT_EQ(victim->GetX(), fighter->GetX() + 20);  // carried below
        EXPECT_FLOAT_EQ(victim->GetY(), fighter->GetY() - 96);

        // The frame count runs on from the rise, so the limit of 400 covers both parts.
        while (fighter->superPhase == CHARA05_FALL && frames < 400) {
            SuperFrame();
            ++frames;
        }
        ASSERT_EQ(fighter->superPhase, CHARA05_COLUMNS);
        EXPECT_EQ(victim->GetReaction(), REACT_NORMAL);
        EXPECT_EQ(victim->holder, nullptr);
        // The grab is only marked dead and can still be read, while the fighter has already
        // dropped its own pointer to it.
        EXPECT_TRUE(grab->IsDead());
        EXPECT_EQ(fighter->grabObj, nullptr);
        // The slam's shock box takes the place of the attack object. It is kept here because it
        // has to outlast the columns and is handed to FinishSuper below.
        CAttackObject* shock = fighter->attackObj;
        ASSERT_NE(shock, nullptr);
        EXPECT_EQ(shock->damage, SHOCK_ATTACK);
        // Through the platform onto row 5, and one frame of the soar since.
        EXPECT_FLOAT_EQ(fighter->GetBottom(), 384 + 16);
        EXPECT_EQ(SoundsWithId(11).size(), 1u);
        EXPECT_EQ(LiveEffects(), c.puffsAndRings);
        EXPECT_FALSE(fighter->UsesGravity());
        EXPECT_FALSE(fighter->UsesFloor());

        frames = 0;
        float lastY = fighter->GetY();
        while (fighter->superPhase == CHARA05_COLUMNS && frames < 200) {
            SuperFrame();
            ++frames;
            // A steady 16 a frame with no loss, since gravity is off during the soar.
            EXPECT_FLOAT_EQ(fighter->GetY() - lastY, 16);
            lastY = fighter->GetY();
        }
        // All 33 can be counted at the end only because the columns are not stepped here: they
        // come over 96 frames, and a stepped one lives 55.
        EXPECT_EQ(static_cast<int>(Live<CChara05Column>().size()), c.columns);
        // One column in the first frame and another every third frame, and the phase ends with the
        // last: 4 frames for 2 columns, 97 for 33.
        EXPECT_EQ(frames, 1 + 3 * (c.columns - 1));
        EXPECT_FALSE(shock->IsDead());
        EXPECT_TRUE(fighter->UsesGravity());
        EXPECT_TRUE(fighter->CanPickUp());

        // The recovery lasts 50 frames plus one for each point of charge, so 50 and 100 in the two
        // cases.
        EXPECT_EQ(FinishSuper(fighter, shock), c.c + 50);
        EXPECT_EQ(fighter->actionState, ACT_NONE);
        fighter->EndAction();
    }
}

// A fixture of its own, since drawing needs the base with the graphics device. It sets up no
// attack records, as the tests here set state fields and never start a move.
class Chara05DrawTest : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        fighter = AddChara<CChara05>(0, 1000, 416);
        fighter->LoadGraphics();
    }

    // The left and right corner x of a drawn quad.
    struct Extent {
        float left, right;
    };
    // Finds the corners by x alone, so it tells where a quad lies but not whether its picture is
    // mirrored. The draw must have at least one vertex, as both results are read without a check.
    static Extent ExtentOf(const host::FakeDraw& draw) {
        auto [low, high] = std::minmax_element(
            draw.vertices.begin(), draw.vertices.end(),
            [](const host::GameVertex& a, const host::GameVertex& b) { return a.x < b.x; });
        return {low->x, high->x};
    }

    CChara05* fighter = nullptr;
};

// The state's rectangles of 2.png: how many, and where the last one lies.
TEST_F(Chara05DrawTest, OverlayDrawsTheStatesOwnRectanglesBesideTheBody) {
    struct Case {
        const char* name;
        int state, phase, facing;
        bool intro, won;
        int tick;
        size_t draws;
        float left, right;
    };
    // Corners are relative to the fighter. Facing left mirrors them about its middle: the light
    // attack's 42 to 170 becomes -170 to -42. The last row draws three, the victory's one and the
    // light attack's two, and its corners are the light attack's, so the victory piece is drawn
    // first.
    const Case cases[] = {
        {"light right", ACT_LIGHT, 0, DIR_RIGHT, false, false, 0, 2, 42, 170},
        {"light left", ACT_LIGHT, 0, DIR_LEFT, false, false, 0, 2, -170, -42},
        {"strong left", ACT_STRONG, 0, DIR_LEFT, false, false, 0, 2, -178, -50},
        {"upward strong left", ACT_UP_STRONG, 0, DIR_LEFT, false, false, 0, 2, -64, 64},
        {"reach left", ACT_SUPER, CHARA05_REACH, DIR_LEFT, false, false, 0, 1, -192, 64},
        {"fall right", ACT_SUPER_MAX, CHARA05_FALL, DIR_RIGHT, false, false, 0, 1, -64, 128},
        {"columns left", ACT_SUPER, CHARA05_COLUMNS, DIR_LEFT, false, false, 0, 1, -64, 64},
        {"recovery", ACT_SUPER, CHARA05_RECOVERY, DIR_RIGHT, false, false, 0, 0, 0, 0},
        {"intro early", ACT_NONE, 0, DIR_LEFT, true, false, 49, 0, 0, 0},
        {"intro left", ACT_NONE, 0, DIR_LEFT, true, false, 50, 1, -128, 0},
        {"victory left", ACT_NONE, 0, DIR_LEFT, false, true, 60, 1, -160, -32},
        {"victory then light", ACT_LIGHT, 0, DIR_RIGHT, false, true, 60, 3, 42, 170},
    };
    for (const Case& c : cases) {
        fighter->actionState = c.state;
        fighter->superPhase = c.phase;
        fighter->facing = c.facing;
        fighter->introPose = c.intro;
        // Both flags are set together, so a won row has its pose already running and only the tick
        // decides whether the piece shows.
        fighter->wonRound = fighter->winPoseStarted = c.won;
        fighter->animTick = c.tick;
        const size_t before = graphics.device->draws.size();
        fighter->DrawOverlay();
        ASSERT_EQ(graphics.device->draws.size(), before + c.draws) << c.name;
        // With nothing drawn, the last entry would belong to an earlier row, or there would be
        // none at all.
        if (c.draws == 0) continue;
        Extent e = ExtentOf(graphics.device->draws.back());
        EXPECT_FLOAT_EQ(e.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(e.right, c.right) << c.name;
    }
}

}  // namespace
