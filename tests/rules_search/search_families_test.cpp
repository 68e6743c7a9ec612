// The search families on small maps: which hexes or troops each one takes and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/rules/search/QMRCCapitalHexSearches.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/rules/search/QMRCOpenHexSearches.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

typedef std::pair<int, int> Hex;

std::vector<Hex> HitHexes(const QMRCHexAreaSearch& search) {
    std::vector<Hex> out;
    for (int i = 0; i < search.GetHitCount(); ++i) out.push_back(Hex(search.GetHit(i).column, search.GetHit(i).row));
    return out;
}

const std::vector<std::string> kRiverMap = {".....", "~~~~~", "....."};

std::vector<std::string> Plain(int width, int height) {
    return std::vector<std::string>(height, std::string(width, '.'));
}

TEST(ProbeSearches, CapitalProbeReachesEightHexesAndOnlyOwnCapitals) {
    struct Case {
        const char* name;
        int column;
        int owner;
        bool found;
    };
    const std::vector<Case> cases = {
        {"own capital 8 hexes away", 8, 0, true},
        {"own capital 9 hexes away", 9, 0, false},
        {"an allied capital does not count", 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(12, 1));
        world.Ally(0, 1);
        world.AddBuilding(kHq, c.owner, c.column, 0);
        QMRCCapitalProbe probe(world.Game(), 0);
        probe.Run(0, 0, 8);
        EXPECT_EQ(c.found, probe.found);
    }
}

TEST(ProbeSearches, ConcealmentProbeNeedsAnObserverWithEnoughSight) {
    struct Case {
        const char* name;
        bool building;
        bool layered;
        int distance;
        bool found;
    };
    const std::vector<Case> cases = {
        {"troop of sight 3 at 3 hexes", false, false, 3, true},
        {"troop of sight 3 at 4 hexes", false, false, 4, false},
        {"building uses its best sight with layers folded", true, false, 4, true},
        {"building uses the layer's sight with layered search", true, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(8, 1));
        world.SetRule(RuleSwitchId::LayeredSearch, c.layered);
        world.Weapon(kRifles).sight[3] = 3;
        world.LandSearch(kCity).searchRange[3] = 1;
        world.LandSearch(kCity).searchRange[0] = 5;
        if (c.building) world.AddBuilding(kCity, 0, c.distance, 0);
        else world.AddTroop(0, kRifles, c.distance, 0);
        world.AddTroop(1, kTank, 0, 0);
        QMRCConcealmentProbe probe(world.Game(), 0, 1, 3);
        probe.Run(0, 0, 6);
        EXPECT_EQ(c.found, probe.found);
    }
}

TEST(ProbeSearches, ConcealmentProbeCountsObserversOfTheViewersSideOnly) {
    struct Case {
        const char* name;
        int observer;            // side of the troop two hexes away
        bool alliedWithViewer;   // side 0
        bool alliedWithObserved; // side 1
        bool found;
    };
    const std::vector<Case> cases = {
        {"the viewer's own troop", 0, false, false, true},
        {"a troop of the viewer's ally", 2, true, false, true},
        {"a troop of a side allied with nobody", 2, false, false, false},
        {"a troop allied with both sides", 2, true, true, false},
        {"a troop of the observed side", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(8, 1));
        if (c.alliedWithViewer) world.Ally(0, c.observer);
        if (c.alliedWithObserved) world.Ally(1, c.observer);
        world.Weapon(kRifles).sight[3] = 3;
        world.AddTroop(c.observer, kRifles, 2, 0);
        world.AddTroop(1, kTank, 0, 0);
        QMRCConcealmentProbe probe(world.Game(), 0, 1, 3);
        probe.Run(0, 0, 6);
        EXPECT_EQ(c.found, probe.found);
    }
}

// Fire at a hex lands at two hexes or more: the open-ground probe and its marking never
// take the centre or the ring around it.
TEST(ProbeSearches, OpenGroundIsLookedForFromTheSecondRingOn) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        bool found;
    };
    const std::vector<Case> cases = {
        // Forest is open ground; the fixture's plain (land type 0) is not.
        {"open ground only at the centre and beside it", {"~~~~~~~", "~~ff~~~", "~~fff~~", "~~ff~~~", "~~~~~~~"}, false},
        {"open ground two hexes away", {"~~~~~~~", "~~ff~~~", "~~fff~~", "~~fff~~", "~~~~~~~"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(c.map);
        QMRCOpenLayerMarkSearch probe(world.Game(), 0, false);
        probe.Run(3, 2, 3);
        EXPECT_EQ(c.found, probe.found);
    }
    RulesWorld world(std::vector<std::string>(5, "fffffff"));
    QMRCOpenLayerMarkSearch marking(world.Game(), 0, true);
    marking.Run(3, 2, 2);
    EXPECT_EQ(0, *rules::HexMark(world.Game(), 3, 2) & 0x0004);
    EXPECT_EQ(0, *rules::HexMark(world.Game(), 4, 2) & 0x0004);
    EXPECT_EQ(0x0004, *rules::HexMark(world.Game(), 5, 2) & 0x0004);
}

// The map view draws again exactly the hexes whose marks the search changed.
TEST(ProbeSearches, RangeMarkingHandsEveryChangedHexToTheRedraw) {
    RulesWorld world(Plain(7, 5));
    std::vector<Hex> redrawn;
    auto redraw = [&redrawn](int column, int row) { redrawn.push_back(Hex(column, row)); };
    *rules::HexMark(world.Game(), 3, 2) = 0x0800;  // already marked: no change there
    QMRCRangeMarkSearch set(world.Game().map.planes, true, 0x0800, redraw);
    set.Run(3, 2, 1);
    EXPECT_EQ(6u, redrawn.size());
    EXPECT_EQ(0u, std::count(redrawn.begin(), redrawn.end(), Hex(3, 2)));
    redrawn.clear();
    QMRCRangeMarkSearch clear(world.Game().map.planes, false, 0x0800, redraw);
    clear.Run(3, 2, 1);
    EXPECT_EQ(7u, redrawn.size());
    EXPECT_EQ(0, *rules::HexMark(world.Game(), 4, 2) & 0x0800);
}

TEST(TroopSearches, EnemyTroopsAreCollectedInRingOrder) {
    RulesWorld world(Plain(7, 7));
    world.Ally(0, 2);
    world.AddTroop(1, kTank, 3, 5);    // ring 2
    world.AddTroop(1, kRifles, 4, 3);  // ring 1, east
    world.AddTroop(2, kTank, 2, 3);    // allied: never
    world.AddTroop(1, kFighter, 2, 2); // ring 1, north-west... filtered by layer
    QMRCEnemyTroopSearch search(world.Game(), 0);
    search.collect = true;
    search.layerMask = 1 << 3;
    search.Run(3, 3, 2);
    EXPECT_TRUE(search.found);
    EXPECT_EQ((std::vector<Hex>{{4, 3}, {3, 5}}), HitHexes(search));
    EXPECT_EQ(PackTroop(1, 1), search.GetHit(0).extra);

    QMRCEnemyTroopSearch first(world.Game(), 0);
    first.Run(3, 3, 2);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(0, first.GetHitCount());
}

TEST(TroopSearches, InterceptorsNearestFirstAndEachOnlyOnce) {
    RulesWorld world(Plain(9, 1));
    world.Ally(0, 2);
    const int far = world.AddTroop(1, kFighter, 7, 0);
    const int near = world.AddTroop(1, kFighter, 2, 0);
    const int done = world.AddTroop(1, kFighter, 3, 0);
    world.AddTroop(2, kFighter, 1, 0);  // allied: never
    const std::vector<int32_t> intercepted = {PackTroop(1, done)};
    std::vector<int> asked;
    QMRCInterceptorSearch search(world.Game(), 0, 3, 3,
                                 [&asked](int, int, int distance, int layer, int targetClass) {
                                     asked.push_back(distance);
                                     return layer == 3 && targetClass == 3;
                                 },
                                 intercepted);
    search.Run(0, 0, 99);
    ASSERT_EQ(2, search.GetHitCount());
    EXPECT_EQ(PackTroop(1, near), search.GetHit(0).extra);
    EXPECT_EQ(2, search.GetHit(0).value);
    EXPECT_EQ(PackTroop(1, far), search.GetHit(1).extra);
    EXPECT_EQ(7, search.GetHit(1).value);
    EXPECT_EQ((std::vector<int>{2, 3, 7}), asked);
}

TEST(BestHexSearches, DestinationsComeFromTheNearestRingWhateverTheCost) {
    // Swamp everywhere (rifles pay 3) except a road running west from the centre.
    RulesWorld world(std::vector<std::string>(7, "sssssss"));
    world.Land(kSwamp).moveCost[kInfantryMove] = 3;
    world.JoinRoad(2, 3, 1, 3);
    world.JoinRoad(1, 3, 0, 3);
    const int rifles = world.AddTroop(0, kRifles, 3, 3);
    world.AddTroop(0, kTank, 1, 3);  // the cheap ring-2 hex is taken
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, rifles);
    range.movePoints = 10;
    range.markTroops = 1;
    range.Compute();
    range.MarkDestinations(false);
    ASSERT_EQ(3, range.GetCost(0, 3));  // ring 3, but cheaper than any free ring-2 hex

    QMRCDestinationSearch destination(range, false);
    destination.SetMinimumRing(2);
    destination.Run(3, 3, 3);
    EXPECT_EQ(Hex(2, 4), Hex(destination.resultColumn, destination.resultRow));
    EXPECT_EQ(4, destination.bestCost);

    QMRCMoveTargetSearch target(range);
    target.SetMinimumRing(1);
    target.Run(3, 3, 3);
    EXPECT_EQ(Hex(2, 3), Hex(target.resultColumn, target.resultRow));

    QMRCCostExtremeSearch dearest(range, 1);
    dearest.Run(3, 3, 1);
    EXPECT_EQ(3, dearest.bestCost);
    EXPECT_EQ(Hex(3, 2), Hex(dearest.resultColumn, dearest.resultRow));  // first of the 3s
}

// The auto-move's stop near its goal: of the destinations the troop's range marks, the one
// cheapest to reach from the goal; a hex the goal's range does not reach has no such cost and
// is no candidate.
TEST(BestHexSearches, TheAutoMoveStepTakesOnlyHexesTheKeyRangeReaches) {
    RulesWorld world(Plain(7, 7));
    world.SetLand(1, 3, 29);  // next to the goal, but dear: beyond the goal range's budget
    world.Land(29).moveCost[kInfantryMove] = 5;
    const int rifles = world.AddTroop(0, kRifles, 3, 3);
    world.AddTroop(0, kTank, 0, 3);  // the goal itself is taken: the troop cannot stop there
    QMRCMoveRange marked(world.Game());
    marked.InitForTroop(0, rifles);
    marked.movePoints = 10;
    marked.markTroops = 1;
    marked.Compute();
    marked.MarkDestinations(false);
    QMRCMoveRange key(world.Game());
    key.InitForTroop(0, rifles);
    key.startColumn = 0;  // from the goal
    key.startRow = 3;
    key.movePoints = 2;
    key.Compute();
    ASSERT_TRUE(marked.IsMarked(1, 3));
    ASSERT_FALSE(marked.IsMarked(0, 3));
    ASSERT_EQ(-1, key.GetCost(1, 3));

    QMRCAutoMoveStepSearch search(key, marked);
    search.Run(0, 3, 3);
    // Of the goal's neighbours one step from it, (1, 2) is the first of the two the troop
    // reaches most cheaply.
    EXPECT_EQ(Hex(1, 2), Hex(search.resultColumn, search.resultRow));
    EXPECT_EQ(1, search.bestKeyCost);
}

TEST(BestHexSearches, LandOutsideZonesComesFromTheNearestRingAndEndsTheScanThere) {
    RulesWorld world(Plain(7, 7));
    world.SetLand(1, 3, 29);  // ring 2, dear
    world.SetLand(6, 3, 28);  // ring 3, cheap
    world.Land(29).moveCost[kInfantryMove] = 5;
    const int rifles = world.AddTroop(0, kRifles, 3, 3);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, rifles);
    range.movePoints = 10;
    range.Compute();
    ASSERT_LT(range.GetCost(6, 3), range.GetCost(1, 3));
    QMRCZocFreeLandSearch search(world.Game(), range, 0);
    search.landTableA = true;
    search.Run(3, 3, 3);
    EXPECT_EQ(Hex(1, 3), Hex(search.resultColumn, search.resultRow));
    EXPECT_EQ(2, search.bestRing);
    EXPECT_EQ(3, search.GetRingsBegun());  // ring 3 was begun, and its first visit stopped it
}

TEST(MissileSearches, ModeZeroStopsAtTheNearestAimableHex) {
    struct Case {
        const char* name;
        bool waterWest;
        Hex expected;
    };
    const std::vector<Case> cases = {
        {"the launcher's own hex is skipped; the west neighbour comes first", false, {2, 3}},
        {"water is never aimed at", true, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(7, 7));
        if (c.waterWest) world.SetLand(2, 3, kWater);
        world.Weapon(kFighter).modes[0].fuel = 4;
        world.AddTroop(0, kTank, 3, 3);
        QMRCMissileTargetSearch search(world.Game(), 0, kFighter, 3, 3, 0);
        search.RunFromLaunchHex();
        ASSERT_EQ(1, search.GetHitCount());
        EXPECT_EQ(c.expected, HitHexes(search)[0]);
        EXPECT_EQ(1, search.GetHit(0).value);
        QMRCMissileTargetSearch strikes(world.Game(), 0, kFighter, 3, 3, 1);
        strikes.RunFromLaunchHex();
        EXPECT_EQ(0, strikes.GetHitCount());  // no bombing rule: no strike targets
    }
}

TEST(MissileSearches, AStrikeNeedsFourHostileGroundTroopsInTheCluster) {
    for (int troops : {3, 4}) {
        SCOPED_TRACE(troops);
        RulesWorld world(Plain(8, 5));
        world.Arm(kFighter, 1);
        world.Weapon(kFighter).modes[0].fuel = 6;
        const Hex cluster[] = {{3, 2}, {4, 2}, {5, 2}, {4, 1}};
        for (int i = 0; i < troops; ++i) world.AddTroop(1, kTank, cluster[i].first, cluster[i].second);
        QMRCMissileStrikeSearch search(world.Game(), 0, kFighter, 0, 2);
        search.RunFromLaunchHex();
        EXPECT_EQ(troops == 4 ? (std::vector<Hex>{{4, 2}}) : std::vector<Hex>{}, HitHexes(search));
    }
}

TEST(HexListSearches, FreeHexesOfTheNearestRingOnlyCheapestFirst) {
    RulesWorld world(std::vector<std::string>{".......", ".......", ".......", "..s....",
                                              ".......", ".......", "......."});
    const int rifles = world.AddTroop(0, kRifles, 3, 3);
    for (Hex h : {Hex(3, 2), Hex(4, 2), Hex(4, 4), Hex(3, 4)}) world.AddTroop(0, kTank, h.first, h.second);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, rifles);
    range.movePoints = 10;
    range.Compute();
    QMRCFreeHexInRangeSearch search(world.Game(), range, 5);
    search.SetMinimumRing(1);
    search.Run(3, 3, 3);
    EXPECT_EQ((std::vector<Hex>{{4, 3}, {2, 3}}), HitHexes(search));
    EXPECT_EQ(1, search.GetHit(0).value);
    EXPECT_EQ(2, search.GetHit(1).value);
}

TEST(HexListSearches, ReinforcementsAppearInOwnOrNeutralTerritoryOrWhereTheyArrive) {
    struct Case {
        const char* name;
        int arrival;
        std::vector<int> occupied;
        Hex expected;
    };
    const std::vector<Case> cases = {
        {"the arrival hex when free", 2, {}, {2, 0}},
        {"west comes first in ring 1", 2, {2}, {1, 0}},
        {"never into the enemy's territory next door", 2, {2, 1}, {0, 0}},
        {"unless the arrival hex lies in it", 4, {4}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(7, 1));
        for (int col = 0; col < 7; ++col)
            const_cast<MapCellRecord*>(rules::Cell(world.Game(), col, 0))->territory = col < 3 ? 1 : 2;
        for (int col : c.occupied) world.AddTroop(0, kTank, col, 0);
        const int arriving = world.AddTroop(0, kRifles, c.arrival, 0);
        if (c.occupied.empty()) rules::Occupancy(world.Game(), c.arrival, 0)->slotSide[0] = 0;  // not yet placed
        QMRCAppearHexSearch search(world.Game(), 0, arriving);
        search.Run(c.arrival, 0, 10);
        ASSERT_EQ(1, search.GetHitCount());
        EXPECT_EQ(c.expected, HitHexes(search)[0]);
    }
}

TEST(HexListSearches, KnownMinesWorthClearingAndTheSafeWayToThem) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int hits;
    };
    const std::vector<Case> cases = {
        {"a mine in a corridor blocks the way: cleared from the safe side", {"~~~~~", ".....", "~~~~~"}, 1},
        {"a mine on open ground is walked round", {".....", ".....", "....."}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(c.rows);
        world.Land(kWater).moveCost[3] = 0;  // land mines are judged by movement type 3
        world.SetMine(2, 1, 1, 1 << 0);
        const int tank = world.AddTroop(0, kTank, 0, 1);
        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, tank);
        range.movePoints = 6;
        range.safePass = 1;
        range.Compute();
        QMRCMineHexSearch search(world.Game(), 0, 6, range);
        search.landMines = true;
        search.Run(0, 1, 4);
        ASSERT_EQ(c.hits, search.GetHitCount());
        if (c.hits) {
            EXPECT_EQ(Hex(2, 1), HitHexes(search)[0]);
            EXPECT_EQ(1, search.GetHit(0).value);  // the safe cost of (1,1)
        }
    }
}

TEST(TroopCentredSearches, BuildingValuesAddTheObjectiveBonusWithinFiveTimesTheReach) {
    RulesWorld world(Plain(9, 1));
    world.Land(kCity).income = 50;
    world.Land(kCity).storageCapacity = 1;
    world.LandSearch(kCity).searchRange[0] = 2;
    const int rifles = world.AddTroop(0, kRifles, 0, 0);
    world.AddBuilding(kCity, -1, 5, 0);  // cost 5 = 5 x reach 1
    world.AddBuilding(kCity, 1, 6, 0);   // hostile, cost 6
    world.AddBuilding(kCity, 0, 2, 0);   // own: never
    world.AddObjectiveLabel(5, 0);
    world.AddObjectiveLabel(6, 0);
    QMRCBuildingValueSearch search(world.Game(), 0, rifles, 8, nullptr, 1);
    search.RunFromTroop();
    EXPECT_EQ((std::vector<Hex>{{5, 0}, {6, 0}}), HitHexes(search));
    EXPECT_EQ(50 + 300 + 1000, search.GetHit(0).value);
    EXPECT_EQ(50 + 300, search.GetHit(1).value);
    EXPECT_EQ(1, search.GetHit(0).extra);  // building index + 1
}

// Country 0's rifles at the west end of a row; country 1, the target, has its
// headquarters at the east end, so a hex's capital distance is 8 - its column.
struct TowardsTheCapital {
    RulesWorld world{{"........."}};
    int rifles;
    TowardsTheCapital() {
        world.AddBuilding(kHq, 1, 8, 0);
        rifles = world.AddTroop(0, kRifles, 0, 0);
    }
};

TEST(CapitalSearches, RankHexesByTheirDistanceFromTheTargetCapital) {
    {
        SCOPED_TRACE("approach: closer in ring order, never into a zone of control");
        TowardsTheCapital m;
        m.world.SetRule(RuleSwitchId::Zoc, true);
        m.world.AddTroop(2, kTank, 7, 0);
        QMRCApproachHexSearch search(m.world.Game(), 0, m.rifles, nullptr);
        search.RunFromTroop();
        EXPECT_EQ((std::vector<Hex>{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}), HitHexes(search));
        EXPECT_EQ(3, search.GetHit(0).value);
    }
    {
        SCOPED_TRACE("the single nearest reachable hex");
        TowardsTheCapital m;
        QMRCMoveRange range(m.world.Game());
        range.InitForTroop(0, m.rifles);
        range.movePoints = 3;
        range.Compute();
        QMRCMinCapitalDistanceSearch search(m.world.Game(), range, 1, kInfantryMove);
        search.Run(0, 0, 3);
        EXPECT_EQ(Hex(3, 0), Hex(search.resultColumn, search.resultRow));
        QMRCNearCapitalHexSearch near(m.world.Game(), range, 1, -1, 0);
        near.Run(0, 0, 3);
        EXPECT_EQ(Hex(3, 0), Hex(near.resultColumn, near.resultRow));
        EXPECT_EQ(5, near.bestValue);
    }
    {
        SCOPED_TRACE("buildings of the accepted owners, farthest first");
        TowardsTheCapital m;
        m.world.AddBuilding(kCity, -1, 2, 0);
        m.world.AddBuilding(kCity, 0, 3, 0);
        m.world.AddBuilding(kCity, 2, 4, 0);
        QMRCOwnerBuildingSearch search(m.world.Game(), 0, m.rifles, 6, nullptr);
        search.AcceptNeutralAndOthers();
        search.RunFromTroop();
        EXPECT_EQ((std::vector<Hex>{{2, 0}, {4, 0}}), HitHexes(search));
        EXPECT_EQ(6, search.GetHit(0).value);
        EXPECT_EQ(2, search.GetHit(0).extra);  // building index + 1
    }
}

TEST(TroopCentredSearches, AdvanceHexesAndTheBestOnlyMode) {
    for (bool bestOnly : {false, true}) {
        SCOPED_TRACE(bestOnly ? "best only: each hit must beat every earlier one" : "every advance");
        RulesWorld world({".........", "........."});
        world.AddBuilding(kHq, 1, 8, 0);
        const int rifles = world.AddTroop(0, kRifles, 0, 0);
        QMRCAdvanceHexSearch search(world.Game(), 0, rifles, 6, nullptr, -1, -1, -1);
        search.SetBestOnly(bestOnly);
        search.RunFromTroop();
        const std::vector<Hex> hits = HitHexes(search);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(Hex(6, 0), hits[0]);  // nearest the capital first
        EXPECT_EQ(10000 - 2, search.GetHit(0).value);
        const bool behind = std::find(hits.begin(), hits.end(), Hex(0, 1)) != hits.end();
        EXPECT_EQ(!bestOnly, behind);  // as far from the capital as the start, found after (1,0)
    }
    {
        SCOPED_TRACE("around a building: radius 5 when owned, 3 when not");
        RulesWorld world(Plain(12, 1));
        world.AddBuilding(kHq, 1, 11, 0);
        const int owned = world.AddBuilding(kCity, 0, 2, 0);
        const int free = world.AddBuilding(kCity, -1, 5, 0);
        const int rifles = world.AddTroop(0, kRifles, 0, 0);
        QMRCAdvanceHexSearch a(world.Game(), 0, rifles, 6, nullptr, owned, -1, -1);
        a.RunAroundOwnBuilding();
        EXPECT_EQ(5, a.GetRadius());
        QMRCAdvanceHexSearch b(world.Game(), 0, rifles, 6, nullptr, free, -1, -1);
        b.RunAroundOwnBuilding();
        EXPECT_EQ(3, b.GetRadius());
    }
}

TEST(TroopCentredSearches, AGroundTroopNextToAnEnemyBridgeAttacksFromWhereItStands) {
    RulesWorld world({".....", "~~~~~", "....."});
    const int tank = world.AddTroop(0, kTank, 1, 0);
    world.AddBuilding(kBridge, 1, 1, 1);
    QMRCAttackHexSearch search(world.Game(), 0, tank, 2, nullptr, 6, 1 << 2, 0);
    search.RunFromTroop();
    ASSERT_GE(search.GetHitCount(), 1);
    EXPECT_EQ(Hex(1, 0), HitHexes(search)[0]);
    EXPECT_EQ(0, search.GetHit(0).value);
    EXPECT_EQ(1 * 65536 + 1, search.GetHit(0).extra);  // the bridge
    for (const Hex& h : HitHexes(search)) EXPECT_NE(Hex(1, 1), h);

    const int ship = world.AddTroop(0, kShip, 0, 1);
    QMRCApproachHexSearch approach(world.Game(), 0, ship, nullptr);
    EXPECT_EQ(9, approach.CapitalMoveType());  // ships ask capital distances as vehicles
}

TEST(TroopCentredSearches, DamagedBridgesAreWorkedFromTheCheapestFreeNeighbour) {
    struct Case {
        const char* name;
        int durability;
        bool workerNorthWest;
        int expectedExtra;  // position row * 256 + column + 1; -1 = no hit
    };
    const std::vector<Case> cases = {
        {"from the cheaper north-west bank hex", 5, false, 0 * 256 + 2 + 1},
        {"not where another repairer stands", 5, true, 0 * 256 + 3 + 1},
        {"an undamaged bridge needs no work", 10, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(kRiverMap);
        world.Land(kBridge).durability = 10;
        world.Weapon(kTruck).flags = 0x0100;
        const int b = world.AddBuilding(kBridge, 0, 2, 1);
        world.Building(b).directionOrReload = 1;
        world.Building(b).durability = static_cast<uint8_t>(c.durability);
        const int tank = world.AddTroop(0, kTank, 0, 0);
        if (c.workerNorthWest) world.AddTroop(0, kTruck, 2, 0);
        QMRCAttackPositionSearch search(world.Game(), 0, tank, 4, nullptr, 6);
        search.RunFromTroop();
        if (c.expectedExtra < 0) {
            EXPECT_EQ(0, search.GetHitCount());
            continue;
        }
        ASSERT_EQ(1, search.GetHitCount());
        EXPECT_EQ(Hex(2, 1), HitHexes(search)[0]);
        EXPECT_EQ(4, search.GetHit(0).value);
        EXPECT_EQ(c.expectedExtra, search.GetHit(0).extra);
    }
}

TEST(TroopCentredSearches, MergePartnersHaveActedAndFitIntoOneTroop) {
    RulesWorld world(Plain(6, 1));
    auto rifles = [&world](int column, int members, bool acted) {
        const int t = world.AddTroop(0, kRifles, column, 0);
        for (int i = members; i < 10; ++i) world.Troop(0, t).members[i] = 0;
        if (acted) world.Troop(0, t).flags |= TroopRecord::kActed;
        return t;
    };
    const int self = rifles(0, 3, false);
    const int fits = rifles(1, 5, true);
    rifles(2, 8, true);   // 11 together: too many
    rifles(3, 2, false);  // has not acted
    const int later = rifles(4, 7, true);
    QMRCMergePartnerSearch search(world.Game(), 0, self, nullptr);
    search.RunFromTroop();
    EXPECT_EQ((std::vector<Hex>{{4, 0}, {1, 0}}), HitHexes(search));  // most members first
    EXPECT_EQ(10, search.GetHit(0).value);
    EXPECT_EQ(later * 65536 + 0, search.GetHit(0).extra);
    EXPECT_EQ(fits * 65536 + 0, search.GetHit(1).extra);
}

TEST(LinkNetworkSearches, TemporaryBridgesWorthBombing) {
    struct Case {
        const char* name;
        int price;
        int durability;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"a hostile tank worth 800", 200, 3, true},
        {"a hostile tank worth 796", 199, 3, false},
        {"a bridge sturdier than the limit", 200, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(5, 3));
        world.Weapon(kTank).pricePerMember = c.price;  // four members
        world.AddTempBridge(2, 1, 2, c.durability);
        world.AddTroop(1, kTank, 2, 1);
        QMRCLinkCellSearch search(world.Game(), 0, 5, 0);
        search.Run(2, 1, 2);
        EXPECT_EQ(c.hit ? 1 : 0, search.GetHitCount());
        if (c.hit) {
            EXPECT_EQ(800, search.GetHit(0).value);
        }
    }
    {
        SCOPED_TRACE("mode 1: an open side at the map's edge");
        RulesWorld world(Plain(5, 3));
        world.AddTempBridge(0, 1, 2, 1);  // shape 2: sides west and east
        QMRCLinkCellSearch search(world.Game(), 0, 5, 1);
        search.Run(0, 1, 1);
        EXPECT_EQ(1, search.GetHitCount());  // the west side only
    }
}

}  // namespace

TEST(HexListSearches, IsolatedHexesBestOnlyGivesTheHitThatSortsFirst) {
    struct Case {
        const char* name;
        std::vector<Hex> watched;   // hexes an enemy of the target country reaches
        std::vector<Hex> occupied;  // hexes a troop of the mover's layer stands on
        bool watchAll;
        bool ties;  // the full search's first hits tie, so the tie order is put to the test
    };
    const Case cases[] = {
        {"open ground", {}, {}, false, false},
        {"the straight way occupied", {}, {{4, 3}}, false, true},
        {"the nearest hexes watched", {{4, 3}, {4, 2}, {4, 4}}, {}, false, false},
        {"watched and occupied", {{4, 1}, {3, 5}}, {{4, 3}, {3, 2}}, false, false},
        {"everything watched", {}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(Plain(9, 7));
        world.AddBuilding(kHq, 1, 8, 3);
        world.WeaponSearch(kRifles).intercept[3] = 1;
        const int rifles = world.AddTroop(0, kRifles, 1, 3);
        for (Hex h : c.occupied) world.AddTroop(0, kRifles, h.first, h.second);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 9; ++column)
                if (c.watchAll || std::find(c.watched.begin(), c.watched.end(), Hex(column, row)) != c.watched.end())
                    world.DetectionLayers().Mark(2, column, row, 3, 0, 0, -1);
        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, rifles);
        range.movePoints = 10;
        range.Compute();
        QMRCIsolatedHexSearch all(world.Game(), 0, rifles, range);
        all.Run(1, 3, 3);
        QMRCIsolatedHexSearch best(world.Game(), 0, rifles, range);
        best.SetBestOnly(true);
        best.Run(1, 3, 3);
        EXPECT_EQ(!c.watchAll, all.GetHitCount() > 0);
        ASSERT_EQ(all.GetHitCount() > 0, best.GetHitCount() > 0);
        if (c.ties) {
            ASSERT_GT(all.GetHitCount(), 1);
            EXPECT_EQ(all.GetHit(0).value, all.GetHit(1).value);
        }
        if (all.GetHitCount() == 0) continue;
        EXPECT_EQ(HitHexes(all)[0], HitHexes(best)[0]);
        EXPECT_EQ(all.GetHit(0).value, best.GetHit(0).value);
    }
}
