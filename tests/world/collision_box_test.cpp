// Box edges in world coordinates, mirrored with the owner's facing.
#include <gtest/gtest.h>

#include "world/collision_box.h"
#include "world/game_object.h"

namespace {

// Checks how a box turns an offset and four edges, kept relative to an owner, into world
// coordinates, with y growing upwards and x mirrored on request when the owner faces left.
struct BoxCase {
    bool mirror;
    int facing;
    float worldLeft, worldRight, worldTop, worldBottom, worldX;
};

TEST(CollisionBoxTest, WorldEdgesFollowOwnerAndMirrorWhenFacingLeft) {
    // Facing right, the left edge is 100 + 8 - 10 = 98. Mirrored, the centre moves to 100 - 8 = 92
    // and the edges trade sides: 92 - 30 = 62 and 92 + 10 = 102.
    const BoxCase cases[] = {
        {true, DIR_RIGHT, 98, 138, 92, 47, 108},
        {true, DIR_LEFT, 62, 102, 92, 47, 92},
        {false, DIR_LEFT, 98, 138, 92, 47, 108},
    };
    for (const BoxCase& c : cases) {
        CGameObject owner;
        owner.SetPos(100, 50, 0);
        owner.facing = c.facing;
        CCollisionBox box;
        box.Set(&owner, 8, 2, -10, 40, 30, -5, c.mirror);
        EXPECT_EQ(box.GetWorldLeft(), c.worldLeft) << c.mirror << c.facing;
        EXPECT_EQ(box.GetWorldRight(), c.worldRight) << c.mirror << c.facing;
        EXPECT_EQ(box.GetWorldTop(), c.worldTop);
        EXPECT_EQ(box.GetWorldBottom(), c.worldBottom);
        EXPECT_EQ(box.GetWorldX(), c.worldX);
        EXPECT_EQ(box.GetWorldY(), 52);
    }
}

TEST(CollisionBoxTest, SizesArePositiveWhateverTheCornerOrder) {
    CCollisionBox box;
    // Left lies beyond right and bottom above top, yet 30 and -10 still give a width of 40.
    box.Set(nullptr, 0, 0, 30, -5, -10, 40, true);
    EXPECT_EQ(box.GetWidth(), 40);
    EXPECT_EQ(box.GetHeight(), 45);
    EXPECT_EQ(box.GetHalfWidth(), 20);
    EXPECT_EQ(box.GetHalfHeight(), 22.5f);
}

TEST(CollisionBoxTest, WithoutOwnerEveryWorldValueIsZero) {
    CCollisionBox box;
    box.Set(nullptr, 8, 2, -10, 40, 30, -5, true);
    EXPECT_EQ(box.GetWorldLeft(), 0);
    EXPECT_EQ(box.GetWorldRight(), 0);
    EXPECT_EQ(box.GetWorldTop(), 0);
    EXPECT_EQ(box.GetWorldBottom(), 0);
    EXPECT_EQ(box.GetWorldX(), 0);
    EXPECT_EQ(box.GetWorldY(), 0);
    // The caller's x takes the owner's place: 100 + 8 - 10 = 98.
    EXPECT_EQ(box.GetLeftAt(100), 98);  // the relative forms still work
}

}  // namespace
