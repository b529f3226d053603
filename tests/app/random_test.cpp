// The 15-bit generator and RandomRange over it.
#include "app/random.h"

#include <gtest/gtest.h>

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { ClearForcedRandomResults(); }
};

TEST_F(RandomTest, GeneratorFollowsTheClassicSequence) {
    // state * 214013 + 2531011, bits 16..30: from seed 1 the classic first values.
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
    EXPECT_EQ(NextRandom(), 18467);
    EXPECT_EQ(NextRandom(), 6334);
    EXPECT_EQ(NextRandom(), 26500);
}

TEST_F(RandomTest, ResultsStayWithinFifteenBitsAndReachBothEnds) {
    SeedRandom(12345);
    bool sawZero = false, sawMax = false;
    // The LCG's period covers every 15-bit value; 2^20 draws are enough to meet both ends.
    for (int i = 0; i < (1 << 20); ++i) {
        const int r = NextRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RANDOM_MAX);
        sawZero |= r == 0;
        sawMax |= r == RANDOM_MAX;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawMax);
}

TEST_F(RandomTest, RangeEndsAreExactAndReversedRangesStayBetween) {
    ForceRandomResults({0, RANDOM_MAX, 0, RANDOM_MAX, RANDOM_MAX / 2});
    EXPECT_EQ(RandomRange(0, 1), 0.0f);
    EXPECT_EQ(RandomRange(0, 1), 1.0f);
    EXPECT_EQ(RandomRange(5, 2), 5.0f);
    EXPECT_EQ(RandomRange(5, 2), 2.0f);
    const float middle = RandomRange(5, 2);
    EXPECT_GT(middle, 2.0f);
    EXPECT_LT(middle, 5.0f);
}

TEST_F(RandomTest, ForcedResultsAreClampedAndThenTheSequenceResumes) {
    SeedRandom(1);
    ForceRandomResults({-5, 99999});
    EXPECT_EQ(NextRandom(), 0);
    EXPECT_EQ(NextRandom(), RANDOM_MAX);
    EXPECT_EQ(NextRandom(), 41);  // the generator was not advanced by forced values
}

}  // namespace
