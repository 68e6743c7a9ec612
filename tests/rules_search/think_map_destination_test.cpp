// Where a computer troop can be served: beside a serving troop first, else at a building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCThinkMapDestinationSearch.h"
#include "gamedata/HexGeometry.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {
class ThinkMapDestination : public testing::Test {
protected:
    ThinkMapDestination() : world(std::vector<std::string>(7, ".......")) {
        rifles = world.AddTroop(0, kRifles, 3, 3);
        range.reset(new QMRCMoveRange(world.Game()));
        range->InitForTroop(0, rifles);
        range->movePoints = 10;
        range->markTroops = 1;
        range->Compute();
        range->MarkDestinations(false);
    }
    QMRCThinkMapDestinationSearch Search(int costLimit = 100) {
        return QMRCThinkMapDestinationSearch(world.Game(), *range, 0, rifles, costLimit, 0, 3);
    }

    RulesWorld world;
    int rifles = -1;
    std::unique_ptr<QMRCMoveRange> range;
};

int Distance(int c1, int r1, int c2, int r2) { return GetHexDistance(HexPos{c1, r1}, HexPos{c2, r2}); }
}  // namespace

TEST_F(ThinkMapDestination, NearestHexBesideAServingTroopWins) {
    auto search = Search();
    search.servingTroop = [](int column, int row, int, int) { return column == 5 && row == 3; };
    search.Run(3, 3, 3);
    ASSERT_NE(search.resultColumn, -1);
    EXPECT_EQ(search.resultKind, 0);
    EXPECT_EQ(Distance(3, 3, search.resultColumn, search.resultRow), 1);  // nearest ring first
    EXPECT_LE(Distance(5, 3, search.resultColumn, search.resultRow), 1);
}

TEST_F(ThinkMapDestination, DetectedEnemiesAndTheCostLimitRuleHexesOut) {
    auto search = Search();
    search.servingTroop = [](int column, int row, int, int) { return column == 5 && row == 3; };
    search.enemyDetected = [](int column, int row) { return Distance(3, 3, column, row) == 1; };
    search.Run(3, 3, 3);
    EXPECT_EQ(Distance(3, 3, search.resultColumn, search.resultRow), 2);

    auto limited = Search(1);  // ring 2 costs more than one point
    limited.servingTroop = search.servingTroop;
    limited.enemyDetected = search.enemyDetected;
    limited.Run(3, 3, 3);
    EXPECT_EQ(limited.resultColumn, -1);
}

TEST_F(ThinkMapDestination, ASupplyingBuildingServesWhenNoTroopDoes) {
    const int depot = world.AddBuilding(kCity, 0, 4, 3);
    world.Land(kCity).fuelSupplyMask = 0x3F;
    auto withoutLine = Search();
    withoutLine.Run(3, 3, 3);
    EXPECT_EQ(withoutLine.resultColumn, -1);  // not on its owner's supply line: no fuel

    world.Building(depot).flags |= BuildingRecord::kOnOwnersSupplyLine;
    auto search = Search();
    search.servingTroopTest = false;
    search.Run(3, 3, 3);
    EXPECT_EQ(search.resultColumn, 4);
    EXPECT_EQ(search.resultRow, 3);
    EXPECT_EQ(search.resultKind, 1);
}
