#include <gtest/gtest.h>

#include "command_world.h"
#include "game/rules/QMRCCommandSearchAnswers.h"
#include "open_map_services.h"

namespace {

class SearchAnswers : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
    OpenMapServices services;
    QMRCRulesContext context{w->map, w->game, services};
    QMRCCommandSearchAnswers answers{context, w->interception};
};

TEST_F(SearchAnswers, InterceptorsAreFoundNearestFirstAndOnlyOnce) {
    w->W(kTank).intercept[3] = 3;
    w->W(kTank).slots[0].range = 3;
    w->W(kTank).slots[0].flags |= 0x02;
    const int near1 = w->Add(1, kTank, 5, 5);
    const int near2 = w->Add(1, kTank, 7, 5);
    w->Add(1, kTank, 9, 9);  // out of reach
    w->Add(2, kTank, 4, 4);  // allied with the mover
    w->game.Ally(0, 2);
    std::vector<uint32_t> found;
    answers.SearchInterceptors(0, 3, 3, 4, 5, {}, found);
    EXPECT_EQ((std::vector<uint32_t>{PackedTroopList::Pack(1, near1), PackedTroopList::Pack(1, near2)}), found);
    found.clear();
    answers.SearchInterceptors(0, 3, 3, 4, 5, {PackedTroopList::Pack(1, near1)}, found);
    EXPECT_EQ(std::vector<uint32_t>{PackedTroopList::Pack(1, near2)}, found);
}

TEST_F(SearchAnswers, TorpedoesNeedWater) {
    LandTraits wall;
    w->game.lands[11] = wall;  // nothing moves here
    for (int r = 0; r < 10; ++r) w->Cell(3, r).landType = 11;
    EXPECT_EQ(2, answers.GetTorpedoPathCost(0, 0, 0, 4, 2, 4, 5));
    EXPECT_LT(answers.GetTorpedoPathCost(0, 0, 0, 4, 5, 4, 5), 0);
}

TEST_F(SearchAnswers, RoutesCarryTheirCumulativeCosts) {
    const int t = w->Add(0, kTank, 1, 1);
    std::vector<QMRCCommandHost::RouteStep> route;
    ASSERT_TRUE(answers.TraceRoute(0, t, 4, 1, 6, route));
    ASSERT_EQ(3u, route.size());
    EXPECT_EQ((HexPos{4, 1}), route.back().hex);
    EXPECT_EQ(3, route.back().cost);
}

}  // namespace
