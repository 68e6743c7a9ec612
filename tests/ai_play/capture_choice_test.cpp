// Which building an infantry troop sets out to take when none lies near: the buildings of the
// nearest block are ordered by their cost and walking turns, and the first that no other troop
// is after is taken.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "action_fixture.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kInfantry = 371;
const int kPersonnelCarrier = 211;
const int kAirTransport = 101;
const int kSmallCityLand = 34;
const int kKindCapture = 2;
const int kKindCaptureInReach = 23;

class CaptureChoice : public AiActionTest {};

TEST_F(CaptureChoice, InfantryTakesTheCheapestFreeBuildingOfTheNextBlock) {
    const HexPos start{2, 4};
    const HexPos nearer{8, 4}, north{8, 3}, south{8, 5};  // 6, 7 and 7 hexes from the start
    struct Case {
        const char* name;
        std::vector<HexPos> cities;  // in the order they are built
        std::vector<int> taken;      // cities another troop is after
        HexPos chosen;               // {-1, -1}: none
    } cases[] = {
        {"nearer built last", {north, nearer}, {}, nearer},
        {"nearer built first", {nearer, north}, {}, nearer},
        // Of two as near, the one the block lists later, row after row, comes first.
        {"as near, north built first", {north, south}, {}, south},
        {"as near, south built first", {south, north}, {}, south},
        {"the nearer one taken", {nearer, north}, {0}, north},
        {"both as near, the later taken", {north, south}, {1}, north},
        {"all taken", {nearer, north}, {0, 1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        std::vector<int> cities;
        for (const HexPos& hex : c.cities) cities.push_back(AddBuilding(hex.column, hex.row, -1, kSmallCityLand));
        const int infantry = AddTroop(0, kInfantry, start.column, start.row, 10);
        // Short of fuel, so that no city lies within the near search's radius.
        state->GetTroop(0, infantry)->fuel = 15;
        for (int city : c.taken) {
            const int other = AddTroop(0, kInfantry, 0, 14 - city, 10);
            QMRCThinkTask task;
            task.kind = kTaskCapture;
            task.column = c.cities[city].column, task.row = c.cities[city].row;
            task.key = cities[city] + 1;
            task.Write(*state->GetTroop(0, other));
        }
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindCapture, infantry));
        if (c.chosen.column < 0) {
            EXPECT_NE(kTaskCapture, Task(infantry).kind);
            continue;
        }
        EXPECT_EQ(kTaskCapture, Task(infantry).kind);
        EXPECT_EQ(c.chosen, (HexPos{Task(infantry).column, Task(infantry).row}));
    }
}

// A block whose middle lies beyond the troop's reach may still hold a building within it:
// the building is taken exactly when its cost fits the troop's fuel.
TEST_F(CaptureChoice, BuildingAtTheNearEdgeOfAFarBlockIsTakenWhenTheFuelReachesIt) {
    const HexPos start{7, 7};
    const HexPos city{8, 8};      // the corner of the block of columns and rows 8 to 15
    const HexPos middle{11, 11};  // that block's middle hex
    for (int shortBy = 0; shortBy <= 1; ++shortBy) {
        SCOPED_TRACE(shortBy ? "one point short" : "exactly enough fuel");
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddBuilding(city.column, city.row, -1, kSmallCityLand);
        const int infantry = AddTroop(0, kInfantry, start.column, start.row, 10);
        QMRCMoveRange plain(host->Context());
        plain.InitForTroop(0, infantry);
        plain.movePoints = 100;
        plain.Compute();
        const int cost = plain.GetCost(city.column, city.row);
        ASSERT_GT(cost, 0);
        // The case only means something when the block's middle lies beyond the reach.
        ASSERT_GT(GetHexDistance(start, middle), cost + 2);
        state->GetTroop(0, infantry)->fuel = static_cast<uint16_t>(cost - shortBy);
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindCapture, infantry));
        if (shortBy) {
            EXPECT_NE(kTaskCapture, Task(infantry).kind);
        } else {
            EXPECT_EQ(kTaskCapture, Task(infantry).kind);
            EXPECT_EQ(city, (HexPos{Task(infantry).column, Task(infantry).row}));
        }
    }
}

// A troop takes a building its move points reach this turn, along a road where a step may
// cost a single point: the farthest city it reaches is taken, one a hex farther is not.
TEST_F(CaptureChoice, BuildingInReachIsTakenUpToTheLastMovePoint) {
    const HexPos start{2, 8};
    const int kFuel = 6;  // bounds the move points
    const int road = FindLandOfKind(LandKindRoad);
    ASSERT_GE(road, 0);
    // The troop, the road and a city at the column; the city's cost from the start.
    auto setUp = [&](int weapon, int cityColumn, int& troop) {
        EXPECT_NO_FATAL_FAILURE(Restart());
        for (int column = start.column; column < mapSide; ++column)
            state->mapContents.planes.Cell(column, start.row)->landType = static_cast<uint8_t>(road);
        AddBuilding(cityColumn, start.row, -1, kSmallCityLand);
        troop = AddTroop(0, weapon, start.column, start.row, 10);
        state->GetTroop(0, troop)->fuel = kFuel;
        QMRCMoveRange plain(host->Context());
        plain.InitForTroop(0, troop);
        plain.movePoints = 100;
        plain.Compute();
        return plain.GetCost(cityColumn, start.row);
    };
    for (int weapon : {kPersonnelCarrier, kInfantry}) {
        int troop, last = -1;
        for (int column = start.column + 1; column < mapSide; ++column) {
            const int cost = setUp(weapon, column, troop);
            if (cost < 0 || cost > host->Context().troopRules.GetMovePoints(0, troop)) break;
            last = column;
        }
        ASSERT_GT(last, start.column) << weapon;
        for (bool beyond : {false, true}) {
            SCOPED_TRACE(testing::Message() << "weapon " << weapon << (beyond ? ", one hex beyond" : ", last hex"));
            const HexPos city{beyond ? last + 1 : last, start.row};
            setUp(weapon, city.column, troop);
            ASSERT_NO_FATAL_FAILURE(RunKind(kKindCaptureInReach, troop));
            EXPECT_EQ(beyond ? start : city, At(troop));
        }
    }
}

// On plain ground a step costs more than a point: a city within the move's hex distance may
// still lie beyond it, which the terrain tells without a planning range.
TEST_F(CaptureChoice, BuildingTheGroundPutsBeyondTheMoveNeedsNoRange) {
    const HexPos start{2, 8};
    bool sawReached = false, sawBeyond = false;
    for (int distance = 1; distance <= 4; ++distance) {
        SCOPED_TRACE(testing::Message() << "city " << distance << " hexes away");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const HexPos city{start.column + distance, start.row};
        AddBuilding(city.column, city.row, -1, kSmallCityLand);
        const int troop = AddTroop(0, kInfantry, start.column, start.row, 10);
        const int points = host->Context().troopRules.GetMovePoints(0, troop);
        ASSERT_GE(points, distance);  // the hex distance alone never rules the city out
        QMRCMoveRange plain(host->Context());
        plain.InitForTroop(0, troop);
        plain.movePoints = 100;
        plain.Compute();
        const int cost = plain.GetCost(city.column, city.row);
        const bool reached = cost <= points;
        (reached ? sawReached : sawBeyond) = true;
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindCaptureInReach, troop));
        EXPECT_EQ(reached ? city : start, At(troop));
        EXPECT_EQ(reached ? 1 : 0, context->stats.rangesBuilt);
    }
    EXPECT_TRUE(sawReached);
    EXPECT_TRUE(sawBeyond);
}

// Of the buildings in reach the cheapest is taken, the first in the building list among
// equally cheap ones; an own building is none to take.
TEST_F(CaptureChoice, CheapestBuildingInReachIsTakenFirstListedAmongEquals) {
    const HexPos start{8, 8}, west{7, 8}, east{9, 8}, farEast{10, 8};
    struct City {
        HexPos hex;
        int side;  // -1 neutral
    };
    struct Case {
        const char* name;
        std::vector<City> cities;  // in the order of the building list
        HexPos taken;
    };
    const Case cases[] = {
        {"the farther listed first", {{farEast, -1}, {west, -1}}, west},
        {"equals, west first", {{west, -1}, {east, -1}}, west},
        {"equals, east first", {{east, -1}, {west, -1}}, east},
        {"the nearer is own", {{west, 0}, {farEast, -1}}, farEast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        // The same ground under every city's hex, whether a building stands there or not.
        for (const HexPos& hex : {west, east, farEast})
            state->mapContents.planes.Cell(hex.column, hex.row)->landType = static_cast<uint8_t>(kSmallCityLand);
        for (const City& city : c.cities) AddBuilding(city.hex.column, city.hex.row, city.side, kSmallCityLand);
        const int troop = AddTroop(0, kPersonnelCarrier, start.column, start.row, 10);
        QMRCMoveRange plain(host->Context());
        plain.InitForTroop(0, troop);
        plain.movePoints = 100;
        plain.Compute();
        const int points = host->Context().troopRules.GetMovePoints(0, troop);
        ASSERT_EQ(plain.GetCost(west.column, west.row), plain.GetCost(east.column, east.row));
        ASSERT_LT(plain.GetCost(west.column, west.row), plain.GetCost(farEast.column, farEast.row));
        ASSERT_LE(plain.GetCost(farEast.column, farEast.row), points);
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindCaptureInReach, troop));
        EXPECT_EQ(c.taken, At(troop));
    }
}

// A victory point within five moves of the troop outweighs a better building; a paratrooper
// aboard a high flyer reaches only the hex it jumps to this turn, so for it "within five
// moves" is within five points of cost, and the better building beyond the label comes first.
TEST_F(CaptureChoice, APointToWinCountsWithinFiveMovesAndAParatrooperAboardMovesOneHex) {
    const HexPos start{6, 8};
    const int smallCity = FindLandOfKind(LandKindSmallCity), mediumCity = FindLandOfKind(LandKindMediumCity);
    ASSERT_GE(smallCity, 0);
    ASSERT_GE(mediumCity, 0);
    auto addLabel = [&](HexPos hex) {
        MapLabelRecord label = {};
        std::strcpy(label.text, "goal");
        label.column = static_cast<uint8_t>(hex.column);
        label.row = static_cast<uint8_t>(hex.row);
        label.objective = 1;
        const int slot = state->mapContents.planes.AddMapLabel(label);
        state->mapContents.planes.Occupancy(hex.column, hex.row)->label = static_cast<uint16_t>(slot + 1);
    };
    // The labelled small city east of the start, the better medium city as far west: both at one
    // cost from the start.
    struct Case {
        const char* name;
        bool aboard;
        HexPos taken;
    };
    const HexPos labelled{start.column + 4, start.row}, better{start.column - 4, start.row};
    const Case cases[] = {
        {"on foot: the point to win", false, labelled},
        {"aboard a high flyer: the better building", true, better},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddBuilding(labelled.column, labelled.row, -1, smallCity);
        AddBuilding(better.column, better.row, -1, mediumCity);
        addLabel(labelled);
        const int infantry = AddTroop(0, kInfantry, start.column, start.row, 10);
        if (c.aboard) {
            const int plane = AddTroop(0, kAirTransport, start.column, start.row, 1);
            ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, plane));
            ASSERT_TRUE(host->Commands().Availability().CanDropFromCarrier(0, infantry));
        }
        const int points = host->Context().troopRules.GetMovePoints(0, infantry);
        QMRCMoveRange plain(host->Context());
        plain.InitForTroop(0, infantry);
        plain.movePoints = state->GetTroop(0, infantry)->fuel;
        plain.Compute();
        const int cost = plain.GetCost(labelled.column, labelled.row);
        // The label's weight hangs on the reach: beyond five points, within five moves.
        ASSERT_GT(cost, 5);
        ASSERT_LE(cost, 5 * points);
        ASSERT_EQ(cost, plain.GetCost(better.column, better.row));
        ASSERT_LE(GetHexDistance(start, labelled), state->GetTroop(0, infantry)->fuel / 3);
        // Without the label the medium city is worth more, with it the small one.
        QMRCBuildingValueSearch values(host->Context(), 0, infantry, 10, &plain, 0);
        values.RunFromTroop();
        ASSERT_EQ(2, values.GetHitCount());
        ASSERT_EQ(better, (HexPos{values.GetHit(0).column, values.GetHit(0).row}));
        ASSERT_LT(values.GetHit(0).value, values.GetHit(1).value + 1000);
        ASSERT_NO_FATAL_FAILURE(RunKind(kKindCapture, infantry));
        EXPECT_EQ(kTaskCapture, Task(infantry).kind);
        EXPECT_EQ(c.taken, (HexPos{Task(infantry).column, Task(infantry).row}));
    }
}

}  // namespace
