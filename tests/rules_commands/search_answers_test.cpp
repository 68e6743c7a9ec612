#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_world.h"
#include "game/rules/commands/QMRCCommandSearchAnswers.h"
#include "game/rules/movement/QMRCMoveRange.h"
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

// Land types a torpedo's movement type enters.
const int kOpenSea = 29;
const int kHarbour = 12;  // not open water, but the torpedo's movement type enters it

class TorpedoPaths : public SearchAnswers {
protected:
    TorpedoPaths() {
        LandTraits sea;
        sea.moveCost[kMoveTypeShip] = 1;
        w->game.lands[kOpenSea] = sea;
        w->game.lands[kHarbour] = sea;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) w->Cell(c, r).landType = kOpenSea;
    }
};

TEST_F(TorpedoPaths, TorpedoesNeedWater) {
    LandTraits wall;
    w->game.lands[11] = wall;  // nothing moves here
    for (int r = 0; r < 10; ++r) w->Cell(3, r).landType = 11;
    EXPECT_EQ(2, answers.GetTorpedoPathCost(0, 0, 0, 4, 2, 4, 5));
    EXPECT_LT(answers.GetTorpedoPathCost(0, 0, 0, 4, 5, 4, 5), 0);
}

// The torpedo runs where the land costs of its movement type let it, open water or not, and
// only as far as its range.
TEST_F(TorpedoPaths, ATorpedoRunsWhereverItsMovementTypeGoes) {
    for (int r = 0; r < 10; ++r) w->Cell(3, r).landType = kHarbour;
    EXPECT_EQ(2, answers.GetTorpedoPathCost(0, 0, 0, 4, 2, 4, 5));
    EXPECT_EQ(3, answers.GetTorpedoPathCost(0, 0, 0, 4, 3, 4, 5));  // into the harbour
    EXPECT_EQ(5, answers.GetTorpedoPathCost(0, 0, 0, 4, 5, 4, 5));  // and through it
    EXPECT_LT(answers.GetTorpedoPathCost(0, 0, 0, 4, 6, 4, 5), 0);  // beyond the range
    // A land type the movement type cannot enter stops it, whatever its number.
    LandTraits wall;
    w->game.lands[kHarbour] = wall;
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

// A move's route steps as a range over the whole of the move points would step it, cost for
// cost, over terrain with dearer forest, closed sea and many routes of equal cost.
TEST_F(SearchAnswers, RoutesMatchThoseOfARangeOverAllTheMovePoints) {
    const char* rows[10] = {"..ff......", ".f..~~....", "..f.~~.ff.", "....~..f..", ".ff...f...",
                            "..f.~~....", "....~..ff.", ".f...f....", "...f..~~..", ".........."};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            w->Cell(c, r).landType = static_cast<uint8_t>(rows[r][c] == 'f' ? kForest : rows[r][c] == '~' ? kSea : kPlain);
    for (int& m : w->game.lands[kForest].moveCost) m = 3;
    const int t = w->Add(0, kTank, 2, 4);
    int routes = 0;
    for (int movePoints : {4, 9, 30}) {
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                SCOPED_TRACE(std::to_string(movePoints) + " points to " + std::to_string(c) + "," + std::to_string(r));
                QMRCMoveRange whole(context);
                whole.InitForTroop(0, t);
                whole.movePoints = movePoints;
                whole.Compute();
                std::vector<HexPos> hexes;
                const bool found = whole.TraceRoute(c, r, hexes);
                std::vector<QMRCCommandHost::RouteStep> route;
                ASSERT_EQ(found, answers.TraceRoute(0, t, c, r, movePoints, route));
                ASSERT_EQ(hexes.size(), route.size());
                for (size_t i = 0; i < hexes.size(); ++i) {
                    EXPECT_EQ(hexes[i], route[i].hex);
                    EXPECT_EQ(whole.GetCost(hexes[i].column, hexes[i].row), route[i].cost);
                }
                routes += hexes.size() > 2 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(routes, 100);  // most targets lie a few steps away
}

}  // namespace
