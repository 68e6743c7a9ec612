// The supply kinds of the computer player on small maps where they must act: a troop that
// lost members goes to a building that replenishes it, a troop short of fuel goes to a
// building that supplies it, a troop goes home only when it has a choice of bases.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsSupply.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kTank = 191, kFighter = 11;
const int kRadarVehicle = 351;  // two members per troop
const int kSmallCityLand = 34, kAirbaseLand = 36, kArmyBaseLand = 38;
const int kKindResupply = 6, kKindReturnToBase = 19, kKindReplenish = 20;

class SupplyActions : public AiActionTest {};

TEST_F(SupplyActions, DamagedTroopGoesToTheBuildingThatReplenishesItOnlyUnderTheRules) {
    struct Case {
        const char* name;
        int replenishRule, repairRule, weapon, members;
        bool goes;
    } cases[] = {
        {"members lost, replenishment on", 1, 0, kTank, 3, true},
        {"strength lost, repair on", 0, 1, kTank, 3, true},
        {"both rules off", 0, 0, kTank, 3, false},
        {"whole troop", 1, 1, kTank, 10, false},
        // Made during the game: no complement recorded, its weapon's two members are whole.
        {"whole troop of two members", 1, 1, kRadarVehicle, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleReplenish, c.replenishRule);
        SetRule(kRuleRepair, c.repairRule);
        const int b = AddBuilding(6, 4, 0, kSmallCityLand);
        const int troop = AddTroop(0, c.weapon, 4, 4, c.members);
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindReplenish, troop));
        if (c.goes) {
            EXPECT_EQ(kTaskReplenish, Task(troop).kind);
            EXPECT_EQ(b + 1, Task(troop).key);
            EXPECT_EQ((HexPos{6, 4}), At(troop));
        } else {
            EXPECT_EQ(0, Task(troop).kind);
            EXPECT_EQ((HexPos{4, 4}), At(troop));
        }
    }
}

// A troop whose replenishing building lies beyond this turn's move turns in at the nearest
// one within it; without storage only one whose hex no other troop holds. A building it has
// no way to is no reason to turn in elsewhere: the move toward it waits for the deferred pass.
TEST_F(SupplyActions, DamagedTroopOnItsWayTurnsInAtANearerBuildingItCanStandIn) {
    struct Case {
        const char* name;
        bool nearerHeld;  // another own troop stands in the nearer city
        bool distantCutOff;  // sea all round the distant city
        HexPos ends;
    } cases[] = {
        {"the nearer city is free", false, false, {4, 4}},
        {"another troop stands in the nearer city", true, false, {5, 4}},
        // No way there: the move toward it is deferred, the troop stays.
        {"the distant city lies beyond the sea", false, true, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleReplenish, 1);
        const int distant = AddBuilding(14, 4, 0, kSmallCityLand);
        if (c.distantCutOff) {
            const int sea = FindLandOfKind(LandKindSea);
            ASSERT_GE(sea, 0);
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, 14, 4, d, 16, 16);
                state->mapContents.planes.Cell(n.column, n.row)->landType = static_cast<uint8_t>(sea);
            }
        }
        AddBuilding(4, 4, 0, kSmallCityLand);
        AddBuilding(5, 4, 0, kSmallCityLand);
        if (c.nearerHeld) AddTroop(0, kTank, 4, 4, 10);
        const int troop = AddTroop(0, kTank, 2, 4, 3);
        QMRCThinkTask task;
        task.kind = kTaskReplenish;
        task.column = 14, task.row = 4, task.key = distant + 1;
        task.Write(*state->GetTroop(0, troop));
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindReplenish, troop));
        EXPECT_EQ(c.ends, At(troop));
    }
}

TEST_F(SupplyActions, AircraftShortOfFuelFliesToAnAirbase) {
    AddBuilding(9, 9, 0, kAirbaseLand);
    const int fighter = AddTroop(0, kFighter, 5, 9, 4);
    const WeaponRecord* w = state->FindWeapon(kFighter);
    state->GetTroop(0, fighter)->fuel = static_cast<uint16_t>(w->modes[w->defaultMode].fuel / 4);
    RunKind(kKindResupply, fighter);
    EXPECT_EQ(kTaskSupplyBuilding, Task(fighter).kind);
    EXPECT_EQ((HexPos{9, 9}), At(fighter));
}

// A troop goes to refuel once the way to the building and two and a half turns of move
// points (8 x 5 / 2 = 20 for the tank) would use up its fuel, a full tank too. The way from
// column 4 costs 5 to the city at column 7, 19 to column 14 and 21 to column 15.
TEST_F(SupplyActions, GroundTroopRefuelsOnceTheWayAndTwoAndAHalfTurnsUseItsFuel) {
    struct Case {
        int fuel;    // of the tank's 40
        int column;  // of the city, on the tank's row, column 4
        bool goes;
    } cases[] = {
        {40, 7, false}, {26, 7, false}, {25, 7, true}, {20, 7, true}, {10, 7, true},
        {40, 14, false},  // 19 + 20 is below the full tank
        {40, 15, true},   // 21 + 20 is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fuel " << c.fuel << ", city at column " << c.column);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int city = AddBuilding(c.column, 4, 0, kSmallCityLand);
        const int tank = AddTroop(0, kTank, 4, 4, 10);
        state->GetTroop(0, tank)->fuel = static_cast<uint16_t>(c.fuel);
        RunKind(kKindResupply, tank);
        EXPECT_EQ(c.goes ? kTaskSupplyBuilding : 0, Task(tank).kind);
        if (c.goes) {
            EXPECT_EQ(city, Task(tank).key);
        }
        EXPECT_EQ(!c.goes, At(tank) == (HexPos{4, 4}));
    }
}

// Every aircraft and helicopter that a side may build carries fuel for more than two and a
// half turns of its fastest move: at its base with a full tank it is free to fly off.
TEST_F(SupplyActions, AircraftOnItsBaseWithAFullTankPlansNoTrip) {
    int checked = 0;
    for (const WeaponRecord& w : state->weapons) {
        if (w.altitude > 2 || !(w.flags & WeaponProducible) || w.unitClass == UnitClassWarhead) continue;
        for (const auto& mode : w.modes) {
            if (mode.move <= 0) continue;
            SCOPED_TRACE(testing::Message() << "weapon " << w.id);
            EXPECT_LT(mode.move * 5 / 2, mode.fuel);
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
    AddBuilding(9, 9, 0, kAirbaseLand);
    const int fighter = AddTroop(0, kFighter, 9, 9, 4);
    RunKind(kKindResupply, fighter);
    EXPECT_EQ(0, Task(fighter).kind);
}

// A troop aboard a carrier that has supplies is served aboard: it plans no trip, whatever
// its own stock.
TEST_F(SupplyActions, TroopAboardACarrierWithSuppliesPlansNoTrip) {
    const int kSupplyShip = 531, kPatrolHelicopter = 171;  // the ship carries helicopters of two
    for (const bool stocked : {true}) {
        SCOPED_TRACE(stocked ? "carrier with supplies" : "carrier without supplies");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int sea = FindLandOfKind(LandKindSea);
        ASSERT_GE(sea, 0);
        for (int row = 0; row < mapSide; ++row)
            for (int column = 0; column < mapSide; ++column)
                state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
        AddBuilding(12, 8, 0, kAirbaseLand);
        const int ship = stocked ? AddStocked(0, kSupplyShip, 4, 8) : AddTroop(0, kSupplyShip, 4, 8, 1);
        ASSERT_EQ(stocked, host->Context().troopRules.GetSupplyStock(0, ship) > 0);
        const int helicopter = AddTroop(0, kPatrolHelicopter, 4, 8, 2);
        ASSERT_NO_FATAL_FAILURE(PutAboard(helicopter, ship));
        state->GetTroop(0, helicopter)->fuel = 9;  // of 20: within reach of the base
        RunKind(kKindResupply, helicopter);
        EXPECT_EQ(stocked ? 0 : kTaskSupplyBuilding, Task(helicopter).kind);
    }
}

TEST_F(SupplyActions, TroopShortOfFuelGoesToTheNearestBuildingTheFirstOnATie) {
    struct Case {
        const char* name;
        HexPos first, second;  // the cities in the order they are listed
        int chosen;            // 0 the first, 1 the second
    } cases[] = {
        {"second nearer", {7, 4}, {4, 6}, 1},
        {"first nearer", {4, 6}, {7, 4}, 0},
        {"as near, east first", {7, 4}, {1, 4}, 0},
        {"as near, west first", {1, 4}, {7, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int cities[2] = {AddBuilding(c.first.column, c.first.row, 0, kSmallCityLand),
                               AddBuilding(c.second.column, c.second.row, 0, kSmallCityLand)};
        const int tank = AddTroop(0, kTank, 4, 4, 10);
        state->GetTroop(0, tank)->fuel = 10;
        RunKind(kKindResupply, tank);
        EXPECT_EQ(kTaskSupplyBuilding, Task(tank).kind);
        EXPECT_EQ(cities[c.chosen], Task(tank).key);
    }
}

TEST_F(SupplyActions, TroopGoesHomeOnlyWithAChoiceOfBases) {
    struct Case {
        int bases;
        bool goes;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bases);
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddBuilding(7, 4, 0, kArmyBaseLand);
        if (c.bases > 1) AddBuilding(4, 7, 0, kArmyBaseLand);
        const int troop = AddTroop(0, kTank, 4, 4, 10);
        RunKind(kKindReturnToBase, troop);
        EXPECT_EQ(c.goes ? kTaskReturnToBase : 0, Task(troop).kind);
        if (c.goes)
            EXPECT_FALSE(At(troop) == (HexPos{4, 4}));
        else
            EXPECT_EQ((HexPos{4, 4}), At(troop));
    }
}

}  // namespace
