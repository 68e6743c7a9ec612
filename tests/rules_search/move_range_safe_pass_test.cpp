// The safe costs of a movement range are those of a cheapest-path search that keeps off
// interception zones and known mines, whether the danger lies on the way, at the edge of what
// the first pass examines, just beyond it, or nowhere at all.
#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kSize = 16;
const HexPos kStart{5, 7};
const int kMovePoints = 4;

struct Danger {
    const char* name;
    int mineColumn, mineRow;      // a mine the mover's side knows; column -1: none
    int fighterColumn, fighterRow;  // an enemy fighter with an interception zone; column -1: none
};

// Cheapest costs from the start over the range's own entry costs, never entering an enemy's
// hex or a hex the range marks dangerous, with the move points as the budget.
std::vector<int> SafeCostsByHand(const QMRCMoveRange& range) {
    std::vector<int> cost(kSize * kSize, -1);
    using Item = std::pair<int, int>;  // cost, hex
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[kStart.row * kSize + kStart.column] = 0;
    open.push({0, kStart.row * kSize + kStart.column});
    while (!open.empty()) {
        const Item top = open.top();
        open.pop();
        if (top.first != cost[top.second]) continue;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, top.second % kSize, top.second / kSize, d, kSize, kSize);
            if (n.column < 0) continue;
            const uint32_t f = range.GetFlags(n.column, n.row);
            if (f & (kRangeEnemyPresent | kRangeInterception | kRangeKnownMine)) continue;
            const int k = range.GetEntryCost(n.column, n.row);
            const int c = top.first + k;
            const int i = n.row * kSize + n.column;
            if (k == 0 || c > kMovePoints || (cost[i] >= 0 && cost[i] <= c)) continue;
            cost[i] = c;
            open.push({c, i});
        }
    }
    return cost;
}

}  // namespace

TEST(MoveRangeSafePass, SafeCostsKeepOffEveryDangerTheFirstPassCouldMeet) {
    const Danger dangers[] = {
        {"none", -1, -1, -1, -1},
        {"mine on the way", 7, 7, -1, -1},
        {"mine on the last step", 9, 7, -1, -1},
        {"mine one step beyond the budget", 10, 7, -1, -1},
        {"mine far away", 14, 1, -1, -1},
        {"zone over the start's row", -1, -1, 7, 3},
        {"zone touching the last step only", -1, -1, 5, 0},
        {"zone beyond the budget", -1, -1, 13, 13},
        {"mine and zone", 6, 8, 2, 12},
    };
    for (const Danger& danger : dangers) {
        SCOPED_TRACE(danger.name);
        RulesWorld world(std::vector<std::string>(kSize, std::string(kSize, '.')));
        world.SetRule(RuleSwitchId::Zoc, false);
        world.SetRule(RuleSwitchId::Interception, true);
        world.Arm(kFighter, 3);
        world.WeaponSearch(kFighter).intercept[3] = 3;
        if (danger.mineColumn >= 0) world.SetMine(danger.mineColumn, danger.mineRow, 1, 1 << 0);
        if (danger.fighterColumn >= 0) world.AddTroop(1, kFighter, danger.fighterColumn, danger.fighterRow);
        const int tank = world.AddTroop(0, kTank, kStart.column, kStart.row);
        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, tank);
        range.movePoints = kMovePoints;
        range.markTroops = 1;
        range.safePass = 1;
        range.Compute();
        std::vector<int> safe(kSize * kSize);
        for (int i = 0; i < kSize * kSize; ++i) safe[i] = range.GetSafeCost(i % kSize, i / kSize);
        EXPECT_EQ(SafeCostsByHand(range), safe);
    }
}
