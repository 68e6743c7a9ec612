// The terrain's lower bounds reuse their storage: the working lists of one computation serve
// the next, capped or not, and a goal that makes way for another lends it its values'
// storage. Every answer stays the one a fresh computation gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCTerrainBounds.h"
#include "gamedata/HexGeometry.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct Question {
    int weapon;
    HexPos goal;
    int32_t cap;
};

// Capped questions first, so that later ones start with lists a capped one left filled. With
// two goals kept, the last four have a capped goal take the place of an uncapped one and then
// be asked without a cap.
const Question kQuestions[] = {
    {kRifles, {14, 4}, 1},  {kTank, {3, 9}, 4},        {kRifles, {14, 4}, QMRCTerrainBounds::kNoCap},
    {kShip, {8, 4}, 2},     {kTank, {20, 2}, 9},       {kRifles, {0, 0}, QMRCTerrainBounds::kNoCap},
    {kTank, {3, 9}, 4},     {kRifles, {23, 11}, 15},   {kShip, {8, 4}, QMRCTerrainBounds::kNoCap},
    {kRifles, {5, 5}, QMRCTerrainBounds::kNoCap},      {kTank, {9, 9}, QMRCTerrainBounds::kNoCap},
    {kRifles, {20, 2}, 1},  {kRifles, {20, 2}, QMRCTerrainBounds::kNoCap},
};

std::string Describe(const Question& q) {
    return "weapon " + std::to_string(q.weapon) + ", goal " + std::to_string(q.goal.column) + "," +
           std::to_string(q.goal.row) + ", cap " + std::to_string(q.cap);
}

}  // namespace

TEST(TerrainBoundsReuse, WorkingListsCarriedOverGiveFreshAnswers) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    QMRCTerrainBounds::Scratch scratch;
    for (const Question& q : kQuestions) {
        SCOPED_TRACE(Describe(q));
        const int moveType = world.Weapon(q.weapon).moveType;
        std::vector<int32_t> fresh, reused;
        QMRCTerrainBounds::Compute(world.Game(), moveType, q.goal, fresh, q.cap);
        QMRCTerrainBounds::Compute(world.Game(), moveType, q.goal, reused, q.cap, scratch);
        EXPECT_EQ(fresh, reused);
    }
}

TEST(TerrainBoundsReuse, GoalsMakingWayLendTheirStorageAndAnswersStayFresh) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    QMRCTerrainBounds bounds(2);
    bounds.Check(world.Game());
    const size_t cells = static_cast<size_t>(rules::MapWidth(world.Game())) * rules::MapHeight(world.Game());
    for (int pass = 0; pass < 2; ++pass) {
        for (const Question& q : kQuestions) {
            SCOPED_TRACE(Describe(q) + ", pass " + std::to_string(pass));
            const int moveType = world.Weapon(q.weapon).moveType;
            std::vector<int32_t> fresh;
            QMRCTerrainBounds::Compute(world.Game(), moveType, q.goal, fresh, q.cap);
            const int32_t* kept = bounds.To(world.Game(), moveType, q.goal, q.cap);
            ASSERT_NE(nullptr, kept);
            EXPECT_EQ(fresh, std::vector<int32_t>(kept, kept + cells));
        }
    }
}
