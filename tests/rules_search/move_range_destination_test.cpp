// A range marks its destinations and unmarks blocked hexes in one pass over the reached
// hexes, reading the mover once. Each answer must still be the one the boarding and storage
// rules give for that hex on its own, whatever stands on the hexes passed before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct Occupant {
    int side;
    int weapon;
    int column;
};

struct StopCase {
    const char* name;
    int moverWeapon;
    std::vector<Occupant> occupants;
    std::vector<int> cityColumns;  // cities of the mover's side (which store ground troops)
    std::vector<int> alliedCityColumns;
};

// What the hex on its own answers: the start, a hex the mover may share with its own side
// (aboard a carrier or stored), an allied building that stores it, or a hex with no one.
bool ExpectedMark(RulesWorld& world, const QMRCMoveRange& range, int mover, int column, bool ignoreOccupants) {
    const QMRCRulesContext& game = world.Game();
    if (column == range.startColumn) return true;
    const uint32_t f = range.GetFlags(column, 0);
    const int s = rules::RuleOn(game, RuleSwitchId::Stacking) ? range.layer : 0;
    if (f & (kRangeOwnInLayer << s))
        return ignoreOccupants || rules::CanLoadOntoCarrier(game, 0, mover, column, 0) ||
               rules::CanStoreInBuilding(game, 0, mover, column, 0);
    if (f & (kRangeAlliedInLayer << s)) return !ignoreOccupants && rules::CanStoreInBuilding(game, 0, mover, column, 0);
    return (f & (kRangeEnemyInLayer << s)) == 0;
}

TEST(MoveRangeDestinations, EveryHexAgreesWithTheBoardingAndStorageRules) {
    const std::vector<StopCase> cases = {
        {"a truck, then a tank without room", kRifles, {{0, kTruck, 1}, {0, kTank, 2}}, {}, {}},
        {"a tank without room, then a truck", kRifles, {{0, kTank, 1}, {0, kTruck, 2}}, {}, {}},
        {"two trucks apart, tanks between", kRifles, {{0, kTruck, 1}, {0, kTank, 2}, {0, kTank, 3}, {0, kTruck, 4}},
         {}, {}},
        {"a tank on its own city, a truck beside", kRifles, {{0, kTank, 2}, {0, kTruck, 3}}, {2}, {}},
        {"an ally on its city, another ally in the open", kRifles, {{2, kTank, 2}, {2, kTank, 4}}, {}, {2}},
        {"a tank boards nothing", kTank, {{0, kTruck, 1}, {0, kTank, 2}, {2, kTank, 3}}, {}, {3}},
        {"an enemy between", kRifles, {{0, kTruck, 1}, {1, kRifles, 3}, {0, kTruck, 5}}, {}, {}},
    };
    for (const StopCase& c : cases) {
        for (const bool stacking : {false, true}) {
            for (const bool ignore : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (stacking ? ", stacking" : "") + (ignore ? ", ignoring occupants" : ""));
                RulesWorld world({"........"});
                world.SetRule(RuleSwitchId::Stacking, stacking);
                world.Ally(0, 2);
                for (int column : c.cityColumns) world.AddBuilding(kCity, 1, column, 0);
                for (int column : c.alliedCityColumns) world.AddBuilding(kCity, 3, column, 0);
                const int mover = world.AddTroop(0, c.moverWeapon, 0, 0);
                for (const Occupant& o : c.occupants) world.AddTroop(o.side, o.weapon, o.column, 0);
                QMRCMoveRange range(world.Game());
                range.InitForTroop(0, mover);
                range.movePoints = 20;
                range.markTroops = 1;
                range.Compute();
                range.MarkDestinations(ignore);
                int marked = 0;
                for (int column = 0; column < 8; ++column) {
                    if (range.GetCost(column, 0) < 0) {
                        EXPECT_FALSE(range.IsMarked(column, 0)) << "unreached column " << column;
                        continue;
                    }
                    const bool expected = ExpectedMark(world, range, mover, column, ignore);
                    EXPECT_EQ(expected, range.IsMarked(column, 0)) << "column " << column;
                    marked += expected ? 1 : 0;
                }
                EXPECT_GT(marked, 1);  // more than the start: the table says something
            }
        }
    }
}

}  // namespace
