// Movement ranges: terrain and movement-type costs, roads, the budget, zones of control,
// stacking, bridges, mines and the safe pass, destinations and the traced route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

std::vector<int> RowCosts(const QMRCMoveRange& range, int row) {
    std::vector<int> costs;
    for (int c = 0; c < range.Width(); ++c) costs.push_back(range.GetCost(c, row));
    return costs;
}

void ComputeFor(QMRCMoveRange& range, int country, int troop, int movePoints) {
    range.InitForTroop(country, troop);
    range.movePoints = movePoints;
    range.markTroops = 1;
    range.Compute();
}

struct TerrainCase {
    const char* name;
    std::string row;
    int weapon;
    int startColumn;
    std::vector<int> roadColumns;  // joined by a road, in order
    std::vector<int> expected;
};

TEST(MoveRange, CostsFollowTerrainMovementTypeAndRoads) {
    const std::vector<TerrainCase> cases = {
        {"tank: forest costs 2, water stops", "..ff~.", kTank, 0, {}, {0, 1, 3, 5, -1, -1}},
        {"rifles: forest costs 1", "..ff~.", kRifles, 0, {}, {0, 1, 2, 3, -1, -1}},
        {"ship: only water", "~~.~~", kShip, 0, {}, {0, 1, -1, -1, -1}},
        {"a road opens swamp to a tank", ".ss.", kTank, 0, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"swamp without a road stops a tank", ".ss.", kTank, 0, {}, {0, -1, -1, -1}},
        {"a road is never slower: forest by road costs 1", ".ff.", kTank, 0, {1, 2}, {0, 1, 2, 3}},
        {"the start costs 0 even on impassable land", "s..", kTank, 0, {}, {0, 1, 2}},
    };
    for (const TerrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world({c.row});
        for (size_t i = 1; i < c.roadColumns.size(); ++i)
            world.JoinRoad(c.roadColumns[i - 1], 0, c.roadColumns[i], 0);
        const int troop = world.AddTroop(0, c.weapon, c.startColumn, 0);
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, troop, 20);
        EXPECT_EQ(c.expected, RowCosts(range, 0));
    }
}

TEST(MoveRange, TheBudgetAndTheTargetLimitWhatIsReachedAndExpanded) {
    {
        SCOPED_TRACE("a hex at exactly the budget gets its cost; beyond it none");
        RulesWorld world({"........"});
        const int troop = world.AddTroop(0, kTank, 0, 0);
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, troop, 3);
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, -1, -1, -1, -1}), RowCosts(range, 0));
        range.movePoints = 5;  // recomputing replaces the grids
        range.Compute();
        EXPECT_EQ(5, range.GetCost(5, 0));
    }
    {
        SCOPED_TRACE("once the target is reached nothing costs more than it");
        RulesWorld world({".......", ".......", "......."});
        const int troop = world.AddTroop(0, kTank, 3, 1);
        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, troop);
        range.movePoints = 10;
        range.targetColumn = 5;
        range.targetRow = 1;
        range.Compute();
        EXPECT_EQ(2, range.GetCost(5, 1));
        EXPECT_EQ(2, range.GetCost(1, 1));   // as costly as the target: reached
        EXPECT_EQ(-1, range.GetCost(0, 1));  // dearer than the target: never
        EXPECT_EQ(-1, range.GetCost(6, 1));
    }
}

// Row 1 is a corridor between two rows of water; an enemy ship lies off it at (3,0).
const std::vector<std::string> kCorridor = {"~~~~~~~", ".......", "~~~~~~~"};

TEST(MoveRange, ZonesOfControlStopMovementButNotTheWayOut) {
    struct Case {
        const char* name;
        bool zoc;
        bool needsWeapon;
        int start;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"rule off: the corridor is open", false, false, 0, {0, 1, 2, 3, 4, 5, 6}},
        {"rule on: the first zone hex stops the tank", true, false, 0, {0, 1, 2, -1, -1, -1, -1}},
        {"an enemy that cannot attack the tank exerts none", true, true, 0, {0, 1, 2, 3, 4, 5, 6}},
        {"a tank that starts in the zone may leave it", true, false, 2, {2, 1, 0, 1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(kCorridor);
        world.SetRule(RuleSwitchId::Zoc, c.zoc);
        world.SetRule(RuleSwitchId::ZocNeedsWeapon, c.needsWeapon);
        const int troop = world.AddTroop(0, kTank, c.start, 1);
        world.AddTroop(1, kShip, 3, 0);  // unarmed
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, troop, 20);
        EXPECT_EQ(c.expected, RowCosts(range, 1));
        // Both corridor hexes next to the ship carry a zone or the enemy-adjacent mark.
        EXPECT_TRUE(range.IsZocOrAdjacent(2, 1));
        EXPECT_TRUE(range.IsZocOrAdjacent(3, 1));
        EXPECT_EQ(c.zoc && !c.needsWeapon, !range.IsOutsideZoc(3, 1));
    }
}

TEST(MoveRange, ARouteMayEndOnAZoneHexButNeverPassesThroughOne) {
    RulesWorld world({".......", ".......", ".......", "......."});
    world.SetRule(RuleSwitchId::Zoc, true);
    const int troop = world.AddTroop(0, kTank, 0, 1);
    world.AddTroop(1, kTank, 3, 1);
    QMRCMoveRange range(world.Game());
    ComputeFor(range, 0, troop, 20);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            std::vector<HexPos> route;
            if (range.GetCost(column, row) < 0) continue;
            ASSERT_TRUE(range.FindRoute(column, row, route)) << column << "," << row;
            ASSERT_FALSE(route.empty() && !(column == 0 && row == 1));
            for (size_t i = 0; i + 1 < route.size(); ++i)
                EXPECT_TRUE(range.IsOutsideZoc(route[i].column, route[i].row)) << column << "," << row;
            if (!route.empty()) {
                EXPECT_EQ(HexPos({column, row}), route.back());
            }
        }
    }
    // Behind the enemy: reached around the zone, so dearer than the straight line.
    EXPECT_GT(range.GetCost(5, 1), 5);
}

TEST(MoveRange, StackingDecidesWhetherAnEnemyInAnotherLayerBlocks) {
    struct Case {
        const char* name;
        bool stacking;
        int enemyWeapon;
        int expectedBeyond;
    };
    const std::vector<Case> cases = {
        {"one troop per hex: any enemy blocks", false, kFighter, -1},
        {"stacking: an aircraft above does not block a tank", true, kFighter, 4},
        {"stacking: an enemy tank in the tank's layer blocks", true, kTank, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(kCorridor);
        world.SetRule(RuleSwitchId::Stacking, c.stacking);
        const int troop = world.AddTroop(0, kTank, 0, 1);
        world.AddTroop(1, c.enemyWeapon, 3, 1);
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, troop, 20);
        EXPECT_EQ(c.expectedBeyond, range.GetCost(4, 1));
        EXPECT_EQ(c.expectedBeyond < 0 ? -1 : 3, range.GetCost(3, 1));
    }
}

// A river row with a bridge at (2,1) whose open sides are south-west and north-east.
const std::vector<std::string> kRiver = {".....", "~~~~~", "....."};
const int kSouthWestNorthEast = 1;  // the bridge's direction byte

TEST(MoveRange, BridgesAreCrossedOnlyThroughTheirOpenSides) {
    struct Case {
        const char* name;
        int mover;
        int owner;       // -1 none
        bool destroyed;
        int startColumn;
        int bridgeCost;  // from the north bank
        int southCost;   // (2,2), beyond the bridge
    };
    const std::vector<Case> cases = {
        {"entered through its north-east side", kTank, 0, false, 3, 1, 2},
        {"not through its closed north-west side", kTank, 0, false, 2, 2, 3},
        {"an ownerless bridge serves everyone", kTank, -1, false, 3, 1, 2},
        {"an enemy's bridge is closed to tanks", kTank, 1, false, 3, -1, -1},
        {"a destroyed bridge is closed to tanks", kTank, 0, true, 3, -1, -1},
        {"infantry crosses a destroyed bridge", kRifles, 0, true, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(kRiver);
        const int b = world.AddBuilding(kBridge, c.owner, 2, 1);
        world.Building(b).directionOrReload = kSouthWestNorthEast;
        world.Building(b).destroyed = c.destroyed ? 1 : 0;
        const int troop = world.AddTroop(0, c.mover, c.startColumn, 0);
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, troop, 20);
        EXPECT_EQ(c.bridgeCost, range.GetCost(2, 1));
        EXPECT_EQ(c.southCost, range.GetCost(2, 2));
        // The south bank is reached only through the south-west side.
        EXPECT_EQ(c.southCost > 0 ? c.southCost + 1 : -1, range.GetCost(3, 2));
        EXPECT_EQ(c.southCost > 0 ? c.southCost + 1 : -1, range.GetCost(1, 2));
    }
}

TEST(MoveRange, TheSafePassAvoidsKnownMinesAndInterceptionZones) {
    // Two rows: the mine at (2,0) can be passed by the lower row.
    RulesWorld world({".....", "....."});
    world.SetMine(2, 0, 1, 1 << 0);
    world.SetMine(3, 1, 1, 1 << 1);  // known only to country 1
    const int troop = world.AddTroop(0, kTank, 0, 0);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, troop);
    range.movePoints = 10;
    range.safePass = 1;
    range.Compute();
    EXPECT_TRUE(range.HasMapCellFlag(2, 0));
    EXPECT_FALSE(range.HasMapCellFlag(3, 1));
    EXPECT_EQ(2, range.GetCost(2, 0));  // no safe cost: the plain cost
    EXPECT_EQ(-1, range.GetSafeCost(2, 0));
    std::vector<int32_t> plain(10);
    range.CopyCosts(plain.data());
    EXPECT_EQ(3, plain[3]);                  // pass 0 goes straight on
    EXPECT_EQ(4, range.GetSafeCost(3, 0));   // the safe pass goes round the mine
    EXPECT_EQ(4, range.GetCost(3, 0, -1));   // the safe cost is preferred...
    EXPECT_EQ(3, range.GetCost(3, 0, 3));    // ...only while within the limit
    std::vector<HexPos> route;
    ASSERT_TRUE(range.FindRoute(4, 0, route));
    for (const HexPos& h : route) EXPECT_FALSE(h.column == 2 && h.row == 0);

    range.minesBlock = 1;
    range.safePass = 0;
    range.Compute();
    EXPECT_EQ(-1, range.GetCost(2, 0));
}

TEST(MoveRange, RouteScansAlternateAndTiesKeepTheEarlierNeighbour) {
    RulesWorld world({"....", "....", "....", "...."});
    const int troop = world.AddTroop(0, kTank, 1, 0);
    QMRCMoveRange range(world.Game());
    ComputeFor(range, 0, troop, 20);
    struct Case {
        HexPos target;
        std::vector<HexPos> route;
    };
    const std::vector<Case> cases = {
        {{1, 0}, {}},
        {{1, 2}, {{1, 1}, {1, 2}}},           // north-east before north-west on the first step
        {{0, 3}, {{0, 1}, {1, 2}, {0, 3}}},   // east first, then west first
        {{3, 2}, {{1, 1}, {2, 2}, {3, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<HexPos> route;
        EXPECT_TRUE(range.FindRoute(c.target.column, c.target.row, route));
        EXPECT_EQ(c.route, route) << c.target.column << "," << c.target.row;
        EXPECT_EQ(static_cast<int>(c.route.size()), range.GetCost(c.target.column, c.target.row));
    }
    std::vector<HexPos> route{{9, 9}};
    RulesWorld walled({"..~.."});
    const int t2 = walled.AddTroop(0, kTank, 0, 0);
    QMRCMoveRange blocked(walled.Game());
    ComputeFor(blocked, 0, t2, 20);
    EXPECT_FALSE(blocked.FindRoute(4, 0, route));
    EXPECT_TRUE(route.empty());
}

TEST(MoveRange, DestinationsExcludeOccupiedHexesUnlessTheMoverCanBoard) {
    RulesWorld world({"......"});
    const int rifles = world.AddTroop(0, kRifles, 0, 0);
    world.AddTroop(0, kTruck, 1, 0);   // own truck: the rifles may board
    world.AddTroop(0, kTank, 2, 0);    // own tank: no room
    world.Ally(0, 2);
    world.AddTroop(2, kTank, 3, 0);    // allied tank
    QMRCMoveRange range(world.Game());
    ComputeFor(range, 0, rifles, 10);
    range.MarkDestinations(false);
    EXPECT_TRUE(range.IsMarked(0, 0));   // the start
    EXPECT_TRUE(range.IsMarked(1, 0));
    EXPECT_FALSE(range.IsMarked(2, 0));
    EXPECT_FALSE(range.IsMarked(3, 0));
    EXPECT_TRUE(range.IsMarked(4, 0));
    QMRCMoveRange ignoring(world.Game());
    ComputeFor(ignoring, 0, rifles, 10);
    ignoring.MarkDestinations(true);
    EXPECT_TRUE(ignoring.IsMarked(2, 0));   // own troops are ignored...
    EXPECT_FALSE(ignoring.IsMarked(3, 0));  // ...allied ones are not
}

TEST(MoveRange, TheTorpedoReachUsesTheWaterModeAndExplicitStart) {
    RulesWorld world({"~~..~~"});
    QMRCMoveRange range(world.Game());
    range.InitAtHex(0, 0, 0, kShipMove, 4);
    range.movePoints = 5;
    range.waterMode = 1;
    range.Compute();
    EXPECT_EQ((std::vector<int>{0, 1, -1, -1, -1, -1}), RowCosts(range, 0));
    EXPECT_EQ(-1, range.troopIndex);
}

}  // namespace

namespace {

TEST(MoveRange, InterceptionZonesAndTheMapViewMarks) {
    RulesWorld world({"........", "........", "........"});
    world.SetRule(RuleSwitchId::Interception, true);
    world.SetRule(RuleSwitchId::Search, true);
    world.Weapon(kRifles).sight[3] = 9;
    world.Arm(kFighter, 4);
    world.WeaponSearch(kFighter).intercept[3] = 2;  // caps the fighter's reach of 4
    world.WeaponSearch(kTank).detectRadius = 1;      // the tank's own sight caps it further
    const int rifles = world.AddTroop(0, kRifles, 0, 1);
    const int tank = world.AddTroop(0, kTank, 0, 1);
    world.AddTroop(1, kFighter, 6, 1);
    QMRCFogOfWar::RebuildFogOfWar(world.Game());
    {
        SCOPED_TRACE("radius min(range 4, attack byte 2)");
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, rifles, 10);
        EXPECT_TRUE(range.IsInterceptionZone(4, 1));
        EXPECT_FALSE(range.IsInterceptionZone(3, 1));
        range.MarkCostBand(0, 3);
        range.MarkFuelBand(4, 6);
        range.MarkInterceptionDanger();
        EXPECT_EQ(0x0001, *rules::HexMark(world.Game(), 3, 1));
        EXPECT_EQ(0x0002, *rules::HexMark(world.Game(), 4, 1));  // danger replaces the band
        EXPECT_EQ(0x0000, *rules::HexMark(world.Game(), 7, 1));
    }
    {
        SCOPED_TRACE("a mover's detection limit caps the radius");
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, tank, 10);
        EXPECT_TRUE(range.IsInterceptionZone(5, 1));
        EXPECT_FALSE(range.IsInterceptionZone(4, 1));
    }
    {
        SCOPED_TRACE("an unseen enemy neither blocks nor intercepts");
        world.Weapon(kRifles).sight[3] = 1;
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, rifles, 10);
        EXPECT_FALSE(range.IsInterceptionZone(5, 1));
        EXPECT_EQ(6, range.GetCost(6, 1));
    }
}

TEST(MoveRange, BlockedHexesLoseTheirMarks) {
    RulesWorld world({"......"});
    const int rifles = world.AddTroop(0, kRifles, 0, 0);
    world.AddTroop(0, kTruck, 1, 0);
    world.AddTroop(0, kTank, 2, 0);
    QMRCMoveRange range(world.Game());
    ComputeFor(range, 0, rifles, 10);
    range.MarkCostBand(0, 10);
    range.UnmarkBlockedHexes();
    EXPECT_EQ(0x0001, *rules::HexMark(world.Game(), 0, 0));  // the start keeps its mark
    EXPECT_EQ(0x0001, *rules::HexMark(world.Game(), 1, 0));  // the rifles may board the truck
    EXPECT_EQ(0x0000, *rules::HexMark(world.Game(), 2, 0));
    EXPECT_EQ(0x0001, *rules::HexMark(world.Game(), 3, 0));
}

}  // namespace

namespace {

// Both per-hex mark bytes hold interception zones as masks of altitude layers (the flag byte
// brings a scenario's deployment and destroyed marks at first; a turn's opening clears both).
TEST(MoveRange, BothMarkBytesOfAHexMakeInterceptionZonesByLayer) {
    struct Case {
        const char* name;
        uint8_t flags, layerMarks;
        int weapon;  // rifles move on layer 3, fighters on layer 1
        bool zone;
    } const cases[] = {
        {"a ground mark for ground troops", 0x00, 0x08, kRifles, true},
        {"a ground mark for aircraft", 0x00, 0x08, kFighter, false},
        {"an air mark for aircraft", 0x00, 0x02, kFighter, true},
        {"a flag bit of another layer", 0x01, 0x00, kRifles, false},
        {"a flag bit of the fighter's layer", 0x02, 0x00, kFighter, true},
        {"every flag bit", 0xFF, 0x00, kRifles, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world({"......"});
        const int mover = world.AddTroop(0, c.weapon, 0, 0);
        MapCellRecord* cell = world.Game().map.planes.Cell(3, 0);
        cell->flags = c.flags;
        cell->layerMarks = c.layerMarks;
        QMRCMoveRange range(world.Game());
        ComputeFor(range, 0, mover, 10);
        EXPECT_EQ(c.zone, range.IsInterceptionZone(3, 0));
        EXPECT_FALSE(range.IsInterceptionZone(2, 0));
    }
}

}  // namespace
