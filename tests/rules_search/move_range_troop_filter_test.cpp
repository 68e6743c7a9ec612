// A movement range passes over the troops far from its start on their position alone. An enemy
// on any hex, near the start, at the edge of the set-up area or beyond it, still marks its hex,
// its zone of control on every neighbour and its interception zone, whichever stage of the
// range applies it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kSize = 24;
const HexPos kStart{12, 12};
const int kMovePoints = 3;  // the range sets up hexes within 5 of the start
const int kZone = 3;        // the fighter's interception radius against ground troops

struct Enemy {
    const char* name;
    int weapon;
    int zone;  // 0: no interception zone
};

// What the range answers wrong about an enemy at the position, or "" when it is all right.
std::string WrongAbout(const QMRCMoveRange& range, HexPos enemy, int zone) {
    if (!(range.GetFlags(enemy.column, enemy.row) & kRangeEnemyPresent)) return "its hex is not marked";
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        GetHexNeighbor(n, enemy.column, enemy.row, d, kSize, kSize);
        if (n.column < 0) continue;
        if (!range.IsZocOrAdjacent(n.column, n.row)) return "no zone of control on side " + std::to_string(d);
    }
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            const bool inZone = zone > 0 && GetHexDistance(enemy, HexPos{column, row}) <= zone;
            if (range.IsInterceptionZone(column, row) != inZone)
                return "interception zone wrong at " + std::to_string(column) + "," + std::to_string(row);
        }
    return "";
}

}  // namespace

TEST(MoveRangeTroopFilter, EveryEnemyMarksTheRangeWhereverItStands) {
    const Enemy enemies[] = {{"tank", kTank, 0}, {"fighter", kFighter, kZone}};
    for (const Enemy& kind : enemies) {
        RulesWorld world(std::vector<std::string>(kSize, std::string(kSize, '.')));
        world.SetRule(RuleSwitchId::Zoc, true);
        world.SetRule(RuleSwitchId::Interception, true);
        world.Arm(kFighter, kZone);
        world.WeaponSearch(kFighter).intercept[3] = kZone;
        const int own = world.AddTroop(0, kTank, kStart.column, kStart.row);
        const int enemy = world.AddTroop(1, kind.weapon, 0, 0);
        QMRCMoveRange range(world.Game());
        int checked = 0;
        for (int row = 0; row < kSize; ++row)
            for (int column = 0; column < kSize; ++column) {
                const HexPos at{column, row};
                // Every position up to well past the set-up area and the zone around it.
                if (GetHexDistance(kStart, at) > kMovePoints + 2 + kZone + 3 || (column == kStart.column && row == kStart.row))
                    continue;
                TroopRecord& record = world.Troop(1, enemy);
                record.column = static_cast<uint8_t>(column);
                record.row = static_cast<uint8_t>(row);
                range.InitForTroop(0, own);
                range.movePoints = kMovePoints;
                range.markTroops = 1;
                range.Compute();
                EXPECT_EQ("", WrongAbout(range, at, kind.zone))
                    << kind.name << " at " << column << "," << row;
                ++checked;
            }
        EXPECT_GT(checked, 300) << kind.name;
    }
}
