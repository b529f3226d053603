// The match runner's figures: shares by appearance over the even share, and
// a worker that is lost reported with the match it was running.
#include <gtest/gtest.h>

#include <vector>

#include "bench/match_runner/summary.h"
#include "bench/match_runner/worker_pool.h"

namespace {

MatchSpec Spec(std::vector<std::pair<int, int>> charaAndTeam) {
    MatchSpec spec;
    for (const auto& [chara, team] : charaAndTeam) {
        FighterSpec f;
        f.chara = chara;
        f.team = team;
        spec.fighters.push_back(f);
    }
    return spec;
}

MatchResult Won(int team) {
    MatchResult r;
    r.end = END_WON;
    r.winnerTeam = team;
    return r;
}

const ShareRow* Row(const std::vector<ShareRow>& rows, int key) {
    for (const ShareRow& row : rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

}  // namespace

TEST(RunReportTest, SharesCountEveryAppearanceAgainstOneOverTheSides) {
    // A free-for-all where character 0 stands twice and its second place
    // wins; two against two that character 2's pair wins; a match at the cap.
    const std::vector<MatchSpec> specs = {Spec({{0, -1}, {0, -1}, {1, -1}}),
                                          Spec({{0, 0}, {1, 0}, {2, 1}, {2, 1}}), Spec({{0, -1}, {1, -1}})};
    MatchResult capped;
    capped.end = END_CAP;
    const std::vector<MatchResult> results = {Won(1), Won(1), capped};

    const std::vector<ShareRow> charas = SharesBy(SHARE_CHARA, specs, results);
    ASSERT_EQ(charas.size(), 3u);
    const ShareRow* c0 = Row(charas, 0);
    ASSERT_NE(c0, nullptr);
    EXPECT_EQ(c0->appearances, 3);
    EXPECT_EQ(c0->wins, 1);
    EXPECT_DOUBLE_EQ(c0->evenWins, 2.0 / 3 + 0.5);
    EXPECT_DOUBLE_EQ(Row(charas, 2)->Ratio(), 2.0);
    EXPECT_DOUBLE_EQ(Row(charas, 1)->Ratio(), 0.0);
    double low = 0, high = 0;
    c0->Interval(low, high);
    EXPECT_LT(low, c0->Ratio());
    EXPECT_GT(high, c0->Ratio());

    // Everyone at one level: that level is exactly even.
    const std::vector<ShareRow> levels = SharesBy(SHARE_LEVEL, specs, results);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].key, 5);
    EXPECT_EQ(levels[0].appearances, 7);
    EXPECT_DOUBLE_EQ(levels[0].Ratio(), 1.0);

    const std::vector<ShareRow> slots = SharesBy(SHARE_SLOT, specs, results);
    EXPECT_DOUBLE_EQ(Row(slots, 1)->Ratio(), 1.0 / (1.0 / 3 + 0.5));
    EXPECT_EQ(Row(slots, 3)->wins, 1);
}

TEST(RunReportTest, ALostWorkerNamesTheMatchItWasRunningAndLeavesTheRestUncounted) {
    std::vector<MatchSpec> specs(5, Spec({{0, -1}, {1, -1}}));
    std::vector<MatchResult> results;
    EXPECT_FALSE(RunMatches(specs, "/nonexistent/quorvenix2.dat", 2, results, nullptr));
    ASSERT_EQ(results.size(), 5u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].end, END_LOST) << i;
        const bool running = i < 2;
        EXPECT_EQ(results[i].problem.rfind("its worker stopped with status 1", 0) == 0, running) << results[i].problem;
    }
    EXPECT_TRUE(SharesBy(SHARE_CHARA, specs, results).empty());
}
