// The shipped character and attack tables: whole records in the layout the
// game reads, with values the fighters and attack objects can work with.
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/shipped_pack.h"

namespace {

using testing_tools::LittleEndianReader;

// Edges in the order the file stores them. y grows upwards, so a proper box has t above b, which
// ExpectBox checks.
struct Box {
    int l, t, r, b;
};

// One character's numbers by name. In the file a record is two texts followed by 53 four-byte
// values, of which three are not kept here. The stage test reads the same 53 as plain ints by
// index, so bodyX, bodyY and jumpBoostFrames must stay at positions 3, 4 and 8.
struct CharaRecord {
    int overlayHalfW, overlayHalfH, baseMaxHp, bodyX, bodyY;
    float walkSpeed;
    int weight, jumpBoostFrames, maxCombo;
    Box lightBox, lightUpBox;
    int lightDamage;
    float lightDamageMin;
    int lightForce, lightReactionTime, lightSounds[3];
    Box strongBox, strongUpBox;
    int strongDamage;
    float strongDamageMin;
    int strongForce, strongReactionTime, strongSounds[3];
    Box throwBox;
    int throwForce, throwHoldTime, throwSound, throwCarry, strongHoldFrames, throwChargeFrames, figureOffsetX;
};

Box ReadBox(LittleEndianReader& r) {
    Box b;
    b.l = r.Int();
    b.t = r.Int();
    b.r = r.Int();
    b.b = r.Int();
    return b;
}

// Fields have no tags in the file, so the order of the reads alone decides what lands where.
// Nothing is checked here: the caller has to ask Overran before it trusts the values.
CharaRecord ReadChara(LittleEndianReader& r) {
    CharaRecord c{};
    r.String();
    r.String();
    c.overlayHalfW = r.Int();
    c.overlayHalfH = r.Int();
    c.baseMaxHp = r.Int();
    c.bodyX = r.Int();
    c.bodyY = r.Int();
    c.walkSpeed = r.Float();
    c.weight = r.Int();
    // Read and dropped to stay in step; without it jumpBoostFrames and all that follows would come
    // from four bytes too early.
    r.Int();
    c.jumpBoostFrames = r.Int();
    c.maxCombo = r.Int();
    c.lightBox = ReadBox(r);
    c.lightUpBox = ReadBox(r);
    c.lightDamage = r.Int();
    c.lightDamageMin = r.Float();
    c.lightForce = r.Int();
    c.lightReactionTime = r.Int();
    for (int& s : c.lightSounds) s = r.Int();
    c.strongBox = ReadBox(r);
    c.strongUpBox = ReadBox(r);
    c.strongDamage = r.Int();
    c.strongDamageMin = r.Float();
    c.strongForce = r.Int();
    c.strongReactionTime = r.Int();
    for (int& s : c.strongSounds) s = r.Int();
    c.throwBox = ReadBox(r);
    c.throwForce = r.Int();
    c.throwHoldTime = r.Int();
    c.throwSound = r.Int();
    c.throwCarry = r.Int();
    c.strongHoldFrames = r.Int();
    c.throwChargeFrames = r.Int();
    // Two more unused numbers lie before figureOffsetX and have to be stepped over.
    r.Int();
    r.Int();
    c.figureOffsetX = r.Int();
    return c;
}

// One attack's numbers. The twelve colour values sit together here, although the file splits them
// around starCount.
struct AtkRecord {
    int damage;
    float damagePerCharge, damageMin;
    int guardDamage;
    float force;
    int reactionTime, knockMode, reaction;
    int attached, guardable;
    int smokeCount, starCount;
    int colours[12];
    int hitSound, guardSound;
};

AtkRecord ReadAtk(LittleEndianReader& r) {
    AtkRecord a{};
    r.String();
    a.damage = r.Int();
    a.damagePerCharge = r.Float();
    a.damageMin = r.Float();
    a.guardDamage = r.Int();
    a.force = r.Float();
    a.reactionTime = r.Int();
    a.knockMode = r.Int();
    a.reaction = r.Int();
    // Two ints and a float that no check needs are passed over, so that attached is read from its
    // own place.
    r.Int();
    r.Int();
    r.Float();
    a.attached = r.Int();
    r.Int();
    a.guardable = r.Int();
    a.smokeCount = r.Int();
    for (int i = 0; i < 3; ++i) a.colours[i] = r.Int();
    a.starCount = r.Int();
    // The index goes on from 3: the file holds three colour values, then starCount, then the other
    // nine.
    for (int i = 3; i < 12; ++i) a.colours[i] = r.Int();
    a.hitSound = r.Int();
    a.guardSound = r.Int();
    return a;
}

// Both comparisons are strict, so a box without width or height fails too. For example l -10, t
// 40, r 30, b -5 passes.
void ExpectBox(const Box& b, const char* what) {
    EXPECT_LT(b.l, b.r) << what;
    EXPECT_GT(b.t, b.b) << what;
}

// The range matches the 26 files wave\3d_000.wav to wave\3d_025.wav that the sound test loads.
bool IsSound3D(int id) { return id >= 0 && id <= 25; }

// A single reader runs through all eight records, so a wrong length in one shifts those after it.
// The range checks then tend to fail along with the end check.
TEST(ShippedTables, EightWholeCharacterRecordsWithPlayableValues) {
    const tools::Bytes file = testing_tools::ShippedFile("data\\charadata.dat").value();
    LittleEndianReader r(file);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("character " + std::to_string(i));
        const CharaRecord c = ReadChara(r);
        // Stops at the first short record, as its values would mean nothing to the checks below.
        ASSERT_FALSE(r.Overran());
        EXPECT_GE(c.baseMaxHp, 1000);
        EXPECT_LE(c.baseMaxHp, 99999);  // shown in five digits
        EXPECT_GT(c.bodyX, 0);
        EXPECT_GT(c.bodyY, 0);
        EXPECT_GT(c.walkSpeed, 0.0f);
        EXPECT_GE(c.weight, 0);
        // At weight 150 the scale is 0.75 and at 599 it is still just above zero. At 600 knockback
        // would vanish, and beyond that it would turn round.
        EXPECT_LT(c.weight, 600);  // knockback scales by 1 - weight / 600
        EXPECT_GE(c.jumpBoostFrames, 1);
        EXPECT_LT(c.jumpBoostFrames, 20);  // the computer's high-jump threshold needs it
        EXPECT_GE(c.maxCombo, 1);
        for (const Box* b : {&c.lightBox, &c.lightUpBox, &c.strongBox, &c.strongUpBox, &c.throwBox})
            ExpectBox(*b, "box");
        for (float f : {c.lightDamageMin, c.strongDamageMin}) {
            EXPECT_GT(f, 0.0f);
            EXPECT_LE(f, 1.0f);
        }
        EXPECT_GT(c.lightDamage, 0);
        EXPECT_GT(c.strongDamage, c.lightDamage);
        for (int s : {c.lightSounds[0], c.lightSounds[1], c.lightSounds[2], c.strongSounds[0], c.strongSounds[1],
                      c.strongSounds[2], c.throwSound})
            EXPECT_TRUE(IsSound3D(s)) << s;
        EXPECT_GT(c.throwHoldTime, 0);
        EXPECT_GT(c.strongHoldFrames, 0);
        EXPECT_GT(c.throwChargeFrames, 10);  // a plain throw needs fewer frames than the power throw
        // The cut is 160 columns wide: an offset of -48 takes 0..160 and one of 48 takes 96..256,
        // so both limits just stay inside the picture.
        EXPECT_GE(c.figureOffsetX, -48);     // the menus cut columns f+48..f+208 of 256
        EXPECT_LE(c.figureOffsetX, 48);
    }
    // Bytes left over would mean a ninth record or a layout that differs from ReadChara.
    EXPECT_TRUE(r.AtEnd());
}

TEST(ShippedTables, AttackRecordsZeroTo34WithTheirEngineRules) {
    const tools::Bytes file = testing_tools::ShippedFile("data\\atkdata.dat").value();
    LittleEndianReader r(file);
    std::vector<AtkRecord> atk;
    // All the records are read before any is judged, because ReadAtk does not report a short file
    // and the lists at the end look records up by number.
    for (int i = 0; i < 35; ++i) atk.push_back(ReadAtk(r));
    ASSERT_FALSE(r.Overran());
    EXPECT_TRUE(r.AtEnd());  // nothing past record 34

    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE("attack " + std::to_string(i));
        const AtkRecord& a = atk[i];
        EXPECT_GT(a.damage, 0);
        EXPECT_GE(a.damagePerCharge, 0.0f);
        EXPECT_GT(a.damageMin, 0.0f);
        EXPECT_LE(a.damageMin, 1.0f);
        EXPECT_GE(a.knockMode, 1);
        EXPECT_LE(a.knockMode, 13);
        EXPECT_NE(a.knockMode, 4);  // 4 and 5 knock nothing back and deal no damage
        EXPECT_NE(a.knockMode, 5);
        // These four are the only reactions an attack record may ask for; the value is printed
        // when it is another.
        EXPECT_TRUE(std::set<int>({2, 3, 4, 18}).count(a.reaction)) << a.reaction;
        for (int c : a.colours) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 255);
        }
        EXPECT_TRUE(IsSound3D(a.hitSound));
        EXPECT_TRUE(IsSound3D(a.guardSound));
    }
    // Body hits whose box is not symmetric take their facing from the fighter.
    for (int i : {4, 5, 6, 12, 31, 32}) EXPECT_EQ(atk[i].attached, 1) << i;
    // Free objects move on their own; attached they would hit at the fighter.
    for (int i : {0, 3, 7, 14, 15, 17, 18, 21, 22, 23, 24, 25, 26, 29, 30, 34}) EXPECT_EQ(atk[i].attached, 0) << i;
    // Objects whose facing is never set need a knock direction that ignores it.
    for (int i : {1, 2, 10, 16, 21, 26, 28}) EXPECT_TRUE(std::set<int>({2, 3, 11, 12}).count(atk[i].knockMode)) << i;
}

}  // namespace
