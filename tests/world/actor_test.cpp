// The actor: rotated box, landing on the test map, friction, hits, HP and MP,
// walls, posture and recovery.
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::Record;
using testsupport::SoundsWithId;
using testsupport::TestActor;

// Shared helpers for driving one body without a whole battle. Effects are not looked at directly:
// sounds, dust and popups are read back from what Record() collected.
class ActorTest : public WorldTest {
protected:
    // One frame of a lone body, in the battle frame's order.
    static void Step(CActor& body, int frames = 1) {
        // The tests that count frames, such as hit stun and the slide, rely on this order of the
        // four calls.
        for (int i = 0; i < frames; ++i) {
            body.Update();
            body.Move();
            body.UpdateGround();
            body.PostUpdate();
        }
    }

    // Standing still on the ground of the test map at x.
    static void Stand(CActor& body, float x) {
        // 384 is the top of the ground. The foot is put one unit under the box's bottom edge and
        // airborne is cleared, so the first Step finds a body already at rest and does not count a
        // landing.
        body.PlaceOnFloor(x, 384, 0);
        body.footY = body.GetBottom() - 1;
        body.airborne = 0;
    }

    // The foot flag tells the two kinds apart: true for the puff of a landing, false for the trail
    // of a slide.
    int DustCount(bool foot) const {
        int n = 0;
        for (const auto& d : Record().dust) n += d.foot == foot;
        return n;
    }
};

// An angle in degrees as handed to SetAngle, and the edges expected relative to the body's
// position.
struct EdgeCase {
    float setAngle;
    float left, top, right, bottom;
};

// A quarter turn maps left to minus the old top, top to the old right, right to minus the old
// bottom and bottom to the old left, giving -40, 30, 5, -10 at 90. Between quarter turns the edges
// are blended evenly: at 45 the left is halfway from -10 to -40, so -25. Large inputs wrap first:
// 14040 is 39 full turns, hence 0, and -13995 is 45 short of zero turns after adding 14040.
TEST_F(ActorTest, BodyBoxTurnsWithTheAngleAndNormalisesAnyInput) {
    // Unturned edges: left -10, top 40, right 30, bottom -5.
    const EdgeCase cases[] = {
        {0, -10, 40, 30, -5},       {45, -25, 35, 17.5f, -7.5f}, {90, -40, 30, 5, -10},
        {180, -30, 5, 10, -40},     {270, -5, 10, 40, -30},      {360, -10, 40, 30, -5},
        {-90, -5, 10, 40, -30},     {14040, -10, 40, 30, -5},    {-13995, -25, 35, 17.5f, -7.5f},
        {720.0f + 90, -40, 30, 5, -10},
    };
    for (const EdgeCase& c : cases) {
        TestActor body;
        body.CreateBodyBox(-10, 40, 30, -5);
        body.SetAngle(c.setAngle);
        // The stored angle is at least 0 and below 360, so an input of 360 has to come back as 0.
        EXPECT_GE(body.angle, 0) << c.setAngle;
        EXPECT_LT(body.angle, 360) << c.setAngle;
        EXPECT_FLOAT_EQ(body.GetBoxLeft(), c.left) << c.setAngle;
        EXPECT_FLOAT_EQ(body.GetBoxTop(), c.top) << c.setAngle;
        EXPECT_FLOAT_EQ(body.GetBoxRight(), c.right) << c.setAngle;
        EXPECT_FLOAT_EQ(body.GetBoxBottom(), c.bottom) << c.setAngle;
    }
}

TEST_F(ActorTest, AngleOutsideTheCircleOrNoBoxGivesZeroEdges) {
    TestActor body;
    body.CreateBodyBox(-10, 40, 30, -5);
    // 360 itself counts as outside, because the edge getters expect the range that SetAngle leaves
    // behind.
    for (float raw : {360.0f, -1.0f, 400.0f}) {
        body.angle = raw;  // written directly, not through SetAngle
        EXPECT_EQ(body.GetBoxLeft(), 0);
        EXPECT_EQ(body.GetBoxTop(), 0);
        EXPECT_EQ(body.GetBoxRight(), 0);
        EXPECT_EQ(body.GetBoxBottom(), 0);
    }
    TestActor boxless;
    EXPECT_EQ(boxless.GetBoxLeft(), 0);
    EXPECT_EQ(boxless.GetBoxTop(), 0);
}

// Facing left, the offsets -10 and 30 change sides and sign: the left edge is 500 - 30 = 470 and
// the right edge 500 + 10 = 510.
TEST_F(ActorTest, MirroredBodyBoxSwapsItsSidesWhenFacingLeft) {
    TestActor body;
    body.CreateBodyBox(-10, 40, 30, -5);
    body.SetPos(500, 0, 0);
    body.facing = DIR_LEFT;
    EXPECT_EQ(body.GetLeft(), 470);
    EXPECT_EQ(body.GetRight(), 510);
}

TEST_F(ActorTest, FallingOntoAPlatformLandsOneUnitAboveIt) {
    TestActor body;
    body.Setup(0, 1000, 800);  // platform cells span x 768..1471, top y 640
    body.footY = body.GetBottom() - 1;
    // The frame limit turns a missed landing into a failed assertion instead of an endless loop.
    for (int i = 0; i < 60 && body.counts.landings == 0; ++i) Step(body);
    ASSERT_EQ(body.counts.landings, 1);
    EXPECT_EQ(body.GetBottom(), 641);
    EXPECT_EQ(body.GetVY(), 0);
    EXPECT_EQ(body.airborne, 0);
    EXPECT_EQ(DustCount(true), 1);
    // Sound 0 is the landing sound, and it is placed at the body's x.
    ASSERT_EQ(SoundsWithId(0).size(), 1u);
    EXPECT_EQ(SoundsWithId(0)[0].x, 1000);

    // Standing on: it sinks one unit and is set back, with no new landing.
    Step(body, 30);
    EXPECT_EQ(body.counts.landings, 1);
    // The bottom edge may be at 640 or just above it, depending on the frame, so only the lower
    // limit is checked.
    EXPECT_GE(body.GetBottom(), 640);
}

struct DropCase {
    const char* name;
    float x;        // over which cells of row 9 the body stands
    float startY;   // foot a little above the row's top (640) or the ground's (384)
    float landsOn;  // bottom edge where it comes to rest
};

// The second case stands at 1470 with a half width of 16, so it reaches past the platform's last
// unit, 1471, into the solid cell beside it. One platform cell in the row is enough to let the
// body through. All three cases end one unit above the ground at 384.
TEST_F(ActorTest, DropThroughPassesPlatformRowsButNotSolidGround) {
    const DropCase cases[] = {
        {"platform", 1000, 660, 385},
        {"platform beside a solid cell", 1470, 660, 385},
        {"solid only", 1000, 400, 385},
    };
    for (const DropCase& c : cases) {
        TestActor body;
        // The position is the body's centre; adding the half height of 32 puts the bottom edge at
        // startY.
        body.Setup(0, c.x, c.startY + 32);
        body.footY = body.GetBottom() - 1;
        body.dropThrough = 1;
        body.SetVY(-4);
        for (int i = 0; i < 120 && body.counts.landings == 0; ++i) Step(body);
        EXPECT_EQ(body.counts.landings, 1) << c.name;
        EXPECT_EQ(body.GetBottom(), c.landsOn) << c.name;
        // Landing clears the flag, so the next platform holds the body again.
        EXPECT_EQ(body.dropThrough, 0) << c.name;
    }
}

// Twenty frames are more than the slide needs. Only eight leave trail dust, so the body has
// stopped by then and the frames after that add neither dust nor sound.
TEST_F(ActorTest, FrictionStopsASlideExactlyWithOneSlideSound) {
    TestActor body;
    body.Setup(0, 1000, 0);
    Stand(body, 1000);
    body.SetVX(3.2f);
    body.sliding = 1;
    Step(body, 20);
    EXPECT_EQ(body.GetVX(), 0);
    EXPECT_EQ(body.sliding, 0);
    EXPECT_EQ(SoundsWithId(1).size(), 1u);
    EXPECT_EQ(DustCount(false), 8);  // trail dust every sliding frame
    EXPECT_TRUE(SoundsWithId(0).empty());  // standing never counts as landing

    // A new slide plays the sound again.
    body.SetVX(-3.2f);
    // Stopping cleared the flag, so it has to be set again for a second slide. The negative speed
    // also shows that friction works towards zero from either side.
    body.sliding = 1;
    Step(body, 20);
    EXPECT_EQ(SoundsWithId(1).size(), 2u);
    EXPECT_EQ(body.GetVX(), 0);
}

// The room runs from 128 to 2111. A left edge at 100 is pushed in by 28, which puts the centre at
// 144 with a half width of 16; a right edge at 2126 is pulled back by 15.
TEST_F(ActorTest, WallsHoldTheBodyIn) {
    TestActor body;
    body.Setup(0, 116, 400);  // left edge at 100
    body.ClampToWalls();
    EXPECT_EQ(body.GetX(), 144);
    body.SetPos(2110, 400, 0);  // right edge at 2126
    body.ClampToWalls();
    EXPECT_EQ(body.GetRight(), 2111);
}

// One blow with its expected outcome. The blow itself is the same in all cases, so only the body's
// condition, the reaction and whether it can be guarded make the difference.
struct HitCase {
    const char* name;
    int reaction;
    bool guardable, guarding, ignoresLight;
    int mp;
    float vx, vy;         // velocity after the hit
    int state;            // reaction state after it
    int hp;               // from 1000, hit for -40
    int guardDamageAfter;
};

// A guarded blow halves the push from 6 to 3, costs no HP and stores 5 guard damage. When the blow
// cannot be guarded, a guarding body still takes the full reaction but only a quarter of the 40
// damage, 10, and full MP lowers that to 9. A light push that is ignored still hurts and moves the
// body, yet leaves its reaction normal. Reactions 6 and 12 stop the body dead, and being freed
// costs nothing.
TEST_F(ActorTest, TakeHitByReactionKindGuardAndChip) {
    const HitCase cases[] = {
        {"hit stun", REACT_HIT, true, false, false, 0, 6, 8, REACT_HIT, 960, 0},
        {"guarded push", REACT_PUSH, true, true, false, 0, 3, -1, REACT_NORMAL, 1000, 5},
        {"push ignored", REACT_PUSH, true, false, true, 0, 6, -1, REACT_NORMAL, 960, 0},
        {"push interrupts", REACT_PUSH, true, false, false, 0, 6, -1, REACT_HIT, 960, 0},
        {"guarded blow", REACT_BLOWN, true, true, false, 0, 3, -1, REACT_NORMAL, 1000, 5},
        {"chip, full MP", REACT_HIT, false, true, false, 100, 6, 8, REACT_HIT, 991, 0},
        {"chip, no MP", REACT_HIT, false, true, false, 0, 6, 8, REACT_HIT, 990, 0},
        {"freed", REACT_NORMAL, false, false, false, 0, 0, -1, REACT_NORMAL, 1000, 0},
        {"held", 6, false, false, false, 0, 0, 0, 6, 960, 0},
        {"carried", 12, false, false, false, 0, 0, 0, 12, 960, 0},
    };
    for (const HitCase& c : cases) {
        TestActor body;
        body.Setup(0, 1000, 400, 16, 32, 100, 1000, c.mp);
        body.guarding = c.guarding;
        body.ignoresLightHit = c.ignoresLight;
        // The body starts out falling, so an expected vy of -1 means the hit left the vertical
        // speed alone, while 8 or 0 means it was replaced.
        body.SetVY(-1);
        body.SetAX(0.5f);
        body.TakeHit(6, 8, -40, c.reaction, DIR_LEFT, 30, c.guardable, 5);
        EXPECT_EQ(body.GetVX(), c.vx) << c.name;
        EXPECT_EQ(body.GetVY(), c.vy) << c.name;
        EXPECT_EQ(body.GetReaction(), c.state) << c.name;
        EXPECT_EQ(body.hp, c.hp) << c.name;
        EXPECT_EQ(body.guardDamage, c.guardDamageAfter) << c.name;
        // Facing and duration are only settled by a hit that leaves the body in a reaction, so the
        // other cases make no claim about them.
        if (c.state != REACT_NORMAL) {
            EXPECT_EQ(body.facing, DIR_LEFT) << c.name;
            EXPECT_EQ(body.reactionDuration, 30) << c.name;
        }
    }
}

TEST_F(ActorTest, GuardedHitShowsGuardSignInsteadOfANumber) {
    TestActor body;
    body.Setup(0, 1000, 400);
    body.guarding = 1;
    body.TakeHit(6, 8, -40, REACT_HIT, DIR_LEFT, 30, true, 5);
    ASSERT_EQ(Record().popups.size(), 1u);
    EXPECT_TRUE(Record().popups[0].guard);
    EXPECT_EQ(Record().popups[0].y, body.GetTop());
    // A value of 1 switches these signs off, so the second guarded hit adds no popup.
    g_optMessages = 1;
    body.TakeHit(6, 8, -40, REACT_HIT, DIR_LEFT, 30, true, 5);
    EXPECT_EQ(Record().popups.size(), 1u);
}

// The spin count restarts only on the change into the spinning reaction. A downward speed also
// makes the body pass platforms, and an upward one lifts a standing body into the air.
TEST_F(ActorTest, SpinningStartsAfreshAndDownwardHitsDropThrough) {
    TestActor body;
    body.Setup(0, 1000, 700);
    body.spin = 200;
    body.TakeHit(0, -5, 0, REACT_SPIN, 0, 10, false, 0);
    EXPECT_EQ(body.spin, 0);
    EXPECT_EQ(body.dropThrough, 1);
    body.spin = 200;
    body.airborne = 0;
    body.TakeHit(0, 5, 0, REACT_SPIN, 0, 10, false, 0);
    EXPECT_EQ(body.spin, 200);  // already spinning
    EXPECT_EQ(body.airborne, 1);
}

// Losing exactly the last 10 HP leaves the body at 0 but still in the fight. It takes one point
// more to knock it out, HP stays at 0 rather than going negative, and further loss does not count
// a second knockout.
TEST_F(ActorTest, KnockoutComesOnlyBelowZeroAndOnlyOnce) {
    TestActor body;
    body.Setup(0, 1000, 400, 16, 32, 100, 10);
    body.AddHP(-10);
    EXPECT_EQ(body.hp, 0);
    EXPECT_EQ(body.counts.knockouts, 0);
    body.AddHP(-1);
    EXPECT_EQ(body.hp, 0);
    EXPECT_EQ(body.knockedOut, 1);
    body.AddHP(-5);
    EXPECT_EQ(body.counts.knockouts, 1);
    body.AddHP(50);
    EXPECT_EQ(body.hp, 10);  // capped at the maximum
}

// MP goes from 90 to the cap of 100 and then down 3 to 97. Gaining MP shows a number, while a
// change of zero or a loss of MP shows none, which is why three popups come from five calls.
TEST_F(ActorTest, HpAndMpNumbersPopUpByColour) {
    TestActor body;
    body.Setup(0, 1000, 400, 16, 32, 100, 100, 90);
    body.AddHP(-30);
    body.AddHP(20);
    body.AddMP(40);
    body.AddMP(0);
    body.AddMP(-3);
    EXPECT_EQ(body.mp, 97);
    const auto& popups = Record().popups;
    ASSERT_EQ(popups.size(), 3u);
    // The popup carries the size of the change without its sign; the colour tells a loss, 0, from
    // healing, 2, and from MP, 3.
    EXPECT_EQ(popups[0].value, 30);
    EXPECT_EQ(popups[0].colour, 0);
    EXPECT_EQ(popups[1].value, 20);
    EXPECT_EQ(popups[1].colour, 2);
    EXPECT_EQ(popups[2].value, 40);  // the amount asked, not what fitted
    EXPECT_EQ(popups[2].colour, 3);
    body.AddMP(-200);
    EXPECT_EQ(body.mp, 0);

    // As with the messages, 1 means off: HP and MP still change, but no number is recorded.
    g_optDamageNumbers = 1;
    body.AddHP(-5);
    body.AddMP(5);
    EXPECT_EQ(Record().popups.size(), 3u);
}

TEST_F(ActorTest, PostureBreaksTheGuardAndTurnsTheBodyByReaction) {
    TestActor body;
    body.Setup(0, 1000, 400);
    body.guarding = 1;
    // The waiting damage of 5 is more than the 3 left in the gauge, so the guard breaks and the
    // gauge stops at 0 instead of -2.
    body.guardGauge = 3;
    body.guardDamage = 5;
    body.UpdatePosture();
    EXPECT_EQ(body.guarding, 0);
    EXPECT_EQ(body.guardGauge, 0);

    // Expected angles for a body facing right and left. The two mirror each other and add up to
    // 360, so 180 is the same both ways.
    struct TurnCase {
        int reaction;
        bool knockedOut;
        float right, left;
    };
    // A knockout lays down a body whose reaction would not turn it, but reaction 7 keeps its 180
    // even then. The spinning case follows the spin count: 3 gives 120 degrees facing right.
    const TurnCase turns[] = {
        {7, false, 180, 180}, {12, false, 90, 270}, {17, false, 270, 90},
        {REACT_BLOWN, false, 90, 270}, {REACT_HIT, true, 90, 270}, {7, true, 180, 180},
        {REACT_SPIN, false, 120, 240},
    };
    body.rotateByReaction = 1;
    for (const TurnCase& t : turns) {
        for (int facing : {DIR_RIGHT, DIR_LEFT}) {
            body.reaction = t.reaction;
            body.knockedOut = t.knockedOut;
            body.facing = facing;
            body.spin = 3;
            // Reset on each pass, so that the angle checked comes from this call and not from the
            // case before.
            body.angle = 0;
            body.UpdatePosture();
            EXPECT_EQ(body.angle, facing == DIR_RIGHT ? t.right : t.left) << t.reaction;
        }
    }
    body.knockedOut = 0;
    body.reaction = REACT_HIT;
    body.angle = 33;  // set by a move this frame
    body.UpdatePosture();
    // Without a knockout, plain hit stun has no angle of its own and must not overwrite the one a
    // move has set.
    EXPECT_EQ(body.angle, 33);
}

// The blow has no speed, so the body stays at rest. The first frame starts the timer, the next
// four leave it stunned, and the sixth, with the duration of 5 used up, brings the recovery.
TEST_F(ActorTest, HitStunRecoversAfterRestingForItsDuration) {
    TestActor body;
    body.Setup(0, 1000, 0);
    Stand(body, 1000);
    body.TakeHit(0, 0, 0, REACT_HIT, 0, 5, false, 0);
    Step(body);
    EXPECT_EQ(body.reactionTimerOn, 1);
    Step(body, 4);
    EXPECT_EQ(body.GetReaction(), REACT_HIT);
    Step(body);
    EXPECT_EQ(body.GetReaction(), REACT_NORMAL);
    EXPECT_EQ(body.counts.recoveries, 1);
}

TEST_F(ActorTest, RecoverResetsContactsToTeammatesAndLetsTheHolderGo) {
    TestActor body, mate, stranger;
    body.AddTeammate(&mate);
    body.AddContact(&stranger);
    // The same contact is added twice on purpose; Recover has to leave no trace of it.
    body.AddContact(&stranger);
    EXPECT_TRUE(body.HasContact(&stranger));
    EXPECT_FALSE(body.HasContact(nullptr));

    CAttackObject hold;
    hold.holdMode = 1;
    ASSERT_TRUE(hold.AddVictim(&body));
    EXPECT_EQ(body.holder, &hold);
    // Recovery ends the hold from both sides. The body forgets its holder, while the holder's link
    // stays in its list marked inactive, so victims can still be read below.
    body.Recover();
    EXPECT_FALSE(body.HasContact(&stranger));
    EXPECT_TRUE(body.HasContact(&mate));
    EXPECT_EQ(body.holder, nullptr);
    EXPECT_EQ(hold.victims->active, 0);

    TestActor other;
    other.AddContact(&stranger);
    other.AddContact(&mate);
    // Merging adds only what is missing: the stranger was dropped by Recover and comes back, while
    // the teammate was listed again by Recover itself.
    body.MergeContacts(other.contacts);
    EXPECT_TRUE(body.HasContact(&stranger));
    int links = 0;
    for (CObjectLink* l = body.contacts; l; l = l->next) ++links;
    EXPECT_EQ(links, 2);  // mate is not listed twice
}

// Reactions 6 and 9 switch off gravity but still respect the floor, 10 and 17 switch off both, and
// at 18 gravity is back. The two questions are therefore answered separately, and a change to one
// must not be assumed to cover the other.
TEST_F(ActorTest, HeldBodiesFloatAndCarriedOnesIgnoreTheFloor) {
    TestActor body;
    for (int r : {6, 9}) {
        body.reaction = r;
        EXPECT_FALSE(body.UsesGravity());
        EXPECT_TRUE(body.UsesFloor());
    }
    for (int r : {10, 17}) {
        body.reaction = r;
        EXPECT_FALSE(body.UsesGravity());
        EXPECT_FALSE(body.UsesFloor());
    }
    body.reaction = 18;
    EXPECT_TRUE(body.UsesGravity());
}

}  // namespace
