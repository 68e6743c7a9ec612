// The world the destination searches are compared on: the patchwork map with costly swamps and
// woods, zones of control and interception on, two known mines, and four troops to move (rifles,
// two tanks, a fighter). Each test puts in the other troops it needs.
#pragma once
#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

namespace fixture {

// The movers, in the order put in.
inline std::vector<int> SetUpDestinationWorld(RulesWorld& world) {
    MakeSwampAndWoodsCostly(world);
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    world.SetMine(4, 5, 1, 1 << 0);
    world.SetMine(13, 3, 1, 1 << 0);
    return {world.AddTroop(0, kRifles, 2, 2), world.AddTroop(0, kTank, 12, 6), world.AddTroop(0, kTank, 4, 5),
            world.AddTroop(0, kFighter, 1, 9)};
}

// A country-0 troop's range with troops marked and the destinations marked.
inline void ComputeDestinations(QMRCMoveRange& range, int troop, int movePoints, bool onDemand) {
    range.InitForTroop(0, troop);
    range.movePoints = movePoints;
    range.markTroops = 1;
    range.safePass = 1;
    range.passOnDemand = onDemand ? 1 : 0;
    range.Compute();
    range.MarkDestinations(false);
}

inline std::string HexText(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

}  // namespace fixture
