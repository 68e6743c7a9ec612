// A range makes the marks of the troops near its start block by block of the map, as its
// hexes are first set up. Any hex asked first has the marks of the troops around it, also of
// troops on the blocks' borders whose zones reach into the blocks around; once settled, a
// range on demand keeps those marks, and the hexes they fall on as they were, whatever
// changes next. The same holds when the range reads the troops from the board's filing of
// troops by hex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCHexTroopIndex.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

// 24 x 20 hexes of plain land: three blocks across and three down.
std::vector<std::string> OpenRows() { return std::vector<std::string>(20, std::string(24, '.')); }

void Compute(QMRCMoveRange& range, int troop, int movePoints, bool onDemand,
             const QMRCHexTroopIndex* hexTroops = nullptr) {
    range.InitForTroop(0, troop);
    range.movePoints = movePoints;
    range.markTroops = 1;
    range.passOnDemand = onDemand ? 1 : 0;
    range.hexTroops = hexTroops;
    range.Compute();
}

}  // namespace

TEST(MoveRangeTroopBlocks, AnyHexAskedFirstHasTheMarksOfTheTroopsAroundIt) {
    RulesWorld world(OpenRows());
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kFighter, 4);
    world.WeaponSearch(kFighter).intercept[3] = 4;
    const int tank = world.AddTroop(0, kTank, 11, 10);
    world.AddTroop(0, kRifles, 8, 8);     // own troop on a block's corner
    world.AddTroop(1, kTank, 7, 12);      // zone of control across a block border
    world.AddTroop(1, kRifles, 16, 7);    // and across another
    world.AddTroop(1, kFighter, 15, 16);  // interception zone of four into three blocks
    world.AddTroop(1, kFighter, 3, 3);    // within a block

    struct Mark {
        int column, row;
        uint32_t bit;
        bool set;
    };
    const Mark marks[] = {
        {8, 8, kRangeOwnPresent, true},      {7, 12, kRangeEnemyPresent, true},
        {8, 12, kRangeZoc, true},            {9, 12, kRangeZoc, false},
        {16, 8, kRangeZoc, true},            {17, 8, kRangeZoc, true},
        {16, 9, kRangeZoc, false},           {15, 12, kRangeInterception, true},
        {15, 11, kRangeInterception, false}, {11, 16, kRangeInterception, true},
        {10, 16, kRangeInterception, false}, {19, 16, kRangeInterception, true},
        {20, 16, kRangeInterception, false}, {7, 3, kRangeInterception, true},
        {3, 8, kRangeInterception, false},
    };
    const QMRCHexTroopIndex hexTroops(world.Game());
    for (const QMRCHexTroopIndex* filing : {static_cast<const QMRCHexTroopIndex*>(nullptr), &hexTroops}) {
        for (int movePoints : {3, 9, 40}) {
            for (int onDemand = 0; onDemand < 2; ++onDemand) {
                for (const Mark& m : marks) {
                    SCOPED_TRACE(std::string(filing ? "filed by hex, " : "tables walked, ") +
                                 std::to_string(movePoints) + " points, " + (onDemand ? "on demand" : "whole") +
                                 ", hex " + std::to_string(m.column) + "," + std::to_string(m.row));
                    QMRCMoveRange range(world.Game());
                    Compute(range, tank, movePoints, onDemand == 1, filing);
                    EXPECT_EQ(m.set, (range.GetFlags(m.column, m.row) & m.bit) != 0);
                }
            }
        }
    }
}

TEST(MoveRangeTroopBlocks, ASettledRangeKeepsTheMarkedHexesAsTheyWere) {
    // Water cuts the tank off from the enemy, which stands within the tank's reach: the pass
    // never sets up the hexes round the enemy, its marks do.
    std::vector<std::string> rows = OpenRows();
    for (std::string& row : rows) row.replace(4, 3, "~~~");
    RulesWorld world(rows);
    world.SetRule(RuleSwitchId::Zoc, true);
    const int tank = world.AddTroop(0, kTank, 1, 10);
    const int enemy = world.AddTroop(1, kTank, 9, 10);

    QMRCMoveRange range(world.Game());
    Compute(range, tank, 12, true);
    ASSERT_EQ(2, range.GetCost(3, 10));
    range.Settle();
    world.SetLand(10, 10, kWater);
    world.Troop(1, enemy).SetState(TroopRecord::kEmpty);
    EXPECT_EQ(-1, range.GetCost(8, 10));
    EXPECT_EQ(1, range.GetEntryCost(10, 10));
    EXPECT_TRUE(range.GetFlags(9, 10) & kRangeEnemyPresent);
    EXPECT_TRUE(range.IsZocOrAdjacent(10, 10));
}
