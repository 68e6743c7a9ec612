// The steered search for the cheapest of several far hexes gives the whole range's answer:
// the same hex, the same cost and the same route, for troops of every movement type, with and
// without enemy troops marked, among zones of control, blocked bridges, mines and closed
// hexes; the hexes enemies hold are told before the range is computed; and the terrain's lower
// bounds follow the terrain when it changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCTerrainBounds.h"
#include "gamedata/HexGeometry.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

std::string RouteText(bool found, const std::vector<HexPos>& route) {
    std::string text = found ? "found" : "none";
    for (const HexPos& step : route) text += " " + std::to_string(step.column) + "," + std::to_string(step.row);
    return text;
}

}  // namespace

TEST(MoveRangeGuided, TheSteeredAnswerIsTheWholeRangesAnswer) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Stacking, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    world.Ally(0, 2);
    world.Building(world.AddBuilding(kBridge, 0, 7, 3)).directionOrReload = 1;
    world.Building(world.AddBuilding(kBridge, 1, 8, 7)).directionOrReload = 2;
    world.Building(world.AddBuilding(kBridge, -1, 8, 10)).destroyed = 1;
    world.AddTempBridge(8, 1, 3, 5);
    world.AddBuilding(kCity, 0, 2, 5);
    world.AddBuilding(kCity, 1, 18, 5);
    world.SetMine(4, 5, 1, 1 << 0);
    world.SetMine(13, 3, 1, 1 << 0 | 1 << 1);

    const std::vector<int> movers = {
        world.AddTroop(0, kRifles, 2, 2),  world.AddTroop(0, kTank, 4, 5),  world.AddTroop(0, kTruck, 3, 5),
        world.AddTroop(0, kFighter, 1, 9), world.AddTroop(0, kShip, 8, 4),  world.AddTroop(0, kTank, 12, 6),
        world.AddTroop(0, kRifles, 16, 6), world.AddTroop(0, kTank, 14, 4),
    };
    world.AddTroop(0, kRifles, 5, 6);
    world.AddTroop(2, kTank, 11, 4);
    world.AddTroop(1, kTank, 15, 5);  // next to the tank at 14,4: it starts in a zone of control
    world.AddTroop(1, kRifles, 14, 2);
    world.AddTroop(1, kFighter, 19, 8);
    world.AddTroop(1, kShip, 9, 9);
    world.AddTroop(1, kTank, 22, 1);
    world.AddTroop(1, kTank, 17, 9);
    world.AddTroop(1, kRifles, 21, 10);
    world.AddTroop(1, kRifles, 20, 11);  // 21,11 and 22,11 lie where only zones of control lead

    std::vector<HexPos> hexes;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 24; ++column) hexes.push_back(HexPos{column, row});
    hexes.push_back(HexPos{-1, -1});
    hexes.push_back(HexPos{30, 3});

    QMRCTerrainBounds bounds;
    bounds.Check(world.Game());
    int compared = 0, found = 0;
    for (int mover : movers) {
        const TroopRecord& troop = world.Troop(0, mover);
        const int moveType = world.Weapon(troop.weaponId).moveType;
        for (int marked = 0; marked < 2; ++marked) {
            for (int onDemand = 0; onDemand < 2; ++onDemand) {
                SCOPED_TRACE("troop " + std::to_string(mover) + (marked ? ", troops marked" : "") +
                             (onDemand ? ", on demand" : ""));
                auto compute = [&](QMRCMoveRange& range) {
                    range.InitForTroop(0, mover);
                    range.movePoints = 1000;
                    range.markTroops = static_cast<uint8_t>(marked);
                    range.passOnDemand = static_cast<uint8_t>(onDemand);
                    range.Compute();
                };
                QMRCMoveRange whole(world.Game());
                compute(whole);
                whole.Settle();
                QMRCMoveRange kept(world.Game());  // asked list after list
                compute(kept);
                unsigned seed = 4242u + static_cast<unsigned>(mover);
                for (int n = 0; n < 40; ++n) {
                    std::vector<HexPos> list;
                    for (int k = 0; k < 1 + n % 4; ++k) {
                        seed = seed * 1103515245u + 12345u;
                        list.push_back(hexes[(seed >> 8) % hexes.size()]);
                    }
                    if (n % 7 == 6) list.push_back(list.front());  // the same hex twice
                    if (n % 9 == 8) list.push_back(HexPos{troop.column, troop.row});
                    std::vector<const int32_t*> onward;
                    for (const HexPos& hex : list) onward.push_back(bounds.To(world.Game(), moveType, hex));
                    for (int bound : {0, 6, 15, 999}) {
                        SCOPED_TRACE("list " + std::to_string(n) + ", bound " + std::to_string(bound));
                        int expectedCost = -1;
                        const int expected = whole.GetCheapestWithin(list, bound, expectedCost);
                        std::vector<HexPos> route;
                        const bool traced =
                            expected >= 0 && whole.TraceRoute(list[expected].column, list[expected].row, route);
                        const std::string expectedRoute = RouteText(traced, route);

                        QMRCMoveRange fresh(world.Game());
                        compute(fresh);
                        for (const QMRCMoveRange* range : {&fresh, &kept}) {
                            int cost = 7;
                            std::vector<HexPos> steered{HexPos{1, 1}};
                            const int answer = range->GetCheapestGuided(list, onward, bound, cost, steered);
                            EXPECT_EQ(expected, answer);
                            EXPECT_EQ(expectedCost, cost);
                            EXPECT_EQ(expectedRoute, RouteText(answer >= 0 && traced, steered));
                            ++compared;
                        }
                        if (expected >= 0) ++found;
                    }
                }
                // The range answers as before once steered.
                for (const HexPos& hex : hexes)
                    ASSERT_EQ(whole.GetCost(hex.column, hex.row), kept.GetCost(hex.column, hex.row))
                        << hex.column << "," << hex.row;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(movers.size()) * 2 * 2 * 40 * 4 * 2, compared);
    EXPECT_GT(found, compared / 8);  // the lists reach something often enough to compare routes
}

// Each lower bound is at most what a range over the bare terrain charges from the hex to the
// goal; the goal costs nothing, and a hex with no way there has none.
TEST(MoveRangeGuided, TerrainBoundsNeverExceedARangesCost) {
    RulesWorld world({
        "..ff..~~~...",
        ".f..s.~~..ss",
        "...ff.~~~...",
        "......~~~~..",
        "..ss...~~~..",
        "..........~.",
    });
    for (int c = 0; c + 1 < 12; ++c) world.JoinRoad(c, 5, c + 1, 5);
    const HexPos goal{10, 0};
    for (int weapon : {kRifles, kTank, kShip, kFighter}) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        std::vector<int32_t> values;
        QMRCTerrainBounds::Compute(world.Game(), world.Weapon(weapon).moveType, goal, values);
        EXPECT_EQ(0, values[goal.column + goal.row * 12]);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 12; ++column) {
                QMRCMoveRange range(world.Game());
                range.InitAtHex(0, column, row, world.Weapon(weapon).moveType, world.Weapon(weapon).altitude);
                range.movePoints = 1000;
                range.Compute();
                const int cost = range.GetCost(goal.column, goal.row);
                const int32_t bound = values[column + row * 12];
                if (cost < 0) {
                    EXPECT_LT(bound, 0) << column << "," << row;
                } else {
                    EXPECT_GE(bound, 0) << column << "," << row;
                    EXPECT_LE(bound, cost) << column << "," << row;
                }
            }
        }
    }
}

// Kept values follow the terrain: forest cleared or water drained after they were worked out
// lowers them at the next check.
TEST(MoveRangeGuided, KeptTerrainBoundsFollowATerrainChange) {
    RulesWorld world({"ffffffffff", "~~~~~~~~~.", ".........."});
    QMRCTerrainBounds bounds;
    const HexPos goal{0, 2};
    struct Change {
        const char* name;
        void (*apply)(RulesWorld&);
    };
    const Change changes[] = {
        {"forest cleared", [](RulesWorld& w) { for (int c = 0; c < 10; ++c) w.SetLand(c, 0, kPlain); }},
        {"water drained", [](RulesWorld& w) { w.SetLand(0, 1, kPlain); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        bounds.Check(world.Game());
        const int32_t before = bounds.To(world.Game(), kVehicleMove, goal)[0];
        change.apply(world);
        bounds.Check(world.Game());
        std::vector<int32_t> fresh;
        QMRCTerrainBounds::Compute(world.Game(), kVehicleMove, goal, fresh);
        EXPECT_LT(fresh[0], before);
        EXPECT_EQ(fresh[0], bounds.To(world.Game(), kVehicleMove, goal)[0]);
    }
}

// After each kind of terrain change, the kept values of every movement type and goal equal
// values worked out anew: those the change may alter are dropped, the others stay.
TEST(MoveRangeGuided, KeptTerrainBoundsEqualFreshValuesAfterEachKindOfChange) {
    struct Change {
        const char* name;
        void (*apply)(RulesWorld&);
    };
    const Change changes[] = {
        {"forest cleared (dearer for vehicles only)", [](RulesWorld& w) { w.SetLand(4, 0, kPlain); }},
        {"a road through the forest", [](RulesWorld& w) { w.JoinRoad(6, 0, 7, 0); }},
        {"water drained next to the goal", [](RulesWorld& w) { w.SetLand(0, 1, kPlain); }},
        {"swamp made forest", [](RulesWorld& w) { w.SetLand(5, 3, kForest); }},
        {"forest on ground cut off from the goal", [](RulesWorld& w) { w.SetLand(1, 5, kForest); }},
        {"the goal itself made forest", [](RulesWorld& w) { w.SetLand(2, 2, kForest); }},
        {"water laid across the plain", [](RulesWorld& w) { w.SetLand(5, 2, kWater); }},
    };
    const int moveTypes[] = {kVehicleMove, kInfantryMove, kShipMove};
    const HexPos goals[] = {{2, 2}, {9, 0}, {4, 4}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        RulesWorld world({"ffffffffff", "~~~~~~~~~.", "..........", "ssssssssss", "~~~~~~~~~~", ".........."});
        QMRCTerrainBounds bounds;
        bounds.Check(world.Game());
        for (int moveType : moveTypes)
            for (const HexPos& goal : goals) ASSERT_NE(nullptr, bounds.To(world.Game(), moveType, goal));
        change.apply(world);
        bounds.Check(world.Game());
        for (int moveType : moveTypes) {
            for (const HexPos& goal : goals) {
                SCOPED_TRACE("movement type " + std::to_string(moveType) + " to " + std::to_string(goal.column) +
                             "," + std::to_string(goal.row));
                std::vector<int32_t> fresh;
                QMRCTerrainBounds::Compute(world.Game(), moveType, goal, fresh);
                const int32_t* kept = bounds.To(world.Game(), moveType, goal);
                ASSERT_NE(nullptr, kept);
                EXPECT_EQ(fresh, std::vector<int32_t>(kept, kept + fresh.size()));
            }
        }
    }
}

// Before a range that marks troops is computed, hexes a visible enemy holds against the mover,
// or rings with zones of control, are told apart from the others by the troops on and around
// them alone; the computed range agrees.
TEST(MoveRangeGuided, HexesHeldByEnemiesAreToldBeforeTheRange) {
    struct HeldCase {
        const char* name;
        bool stacking;
        bool search;   // the search rule: enemies out of sight are not marked
        int side;      // of the troop on the asked hex, -1 none
        int weapon;
        bool watched;  // a rifles troop of the mover's side stands next to the hex
        int ringSide;  // of three tanks on every other neighbour of the hex, -1 none
        bool zoc;
        bool zocNeedsWeapon;
        bool armedRing;
        bool moverBeside;  // the mover starts next to the hex
        bool mayEnter;
    };
    const std::vector<HeldCase> cases = {
        {"empty", false, false, -1, 0, false, -1, false, false, false, false, true},
        {"an enemy tank", false, false, 1, kTank, false, -1, false, false, false, false, false},
        {"an enemy fighter without stacking", false, false, 1, kFighter, false, -1, false, false, false, false, false},
        {"an enemy tank with stacking", true, false, 1, kTank, false, -1, false, false, false, false, false},
        {"an enemy fighter above, with stacking", true, false, 1, kFighter, false, -1, false, false, false, false,
         true},
        {"an ally's tank", false, false, 2, kTank, false, -1, false, false, false, false, true},
        {"an own tank", false, false, 0, kTank, false, -1, false, false, false, false, true},
        {"an enemy tank out of sight", false, true, 1, kTank, false, -1, false, false, false, false, true},
        {"an enemy tank in sight", false, true, 1, kTank, true, -1, false, false, false, false, false},
        {"ringed by enemies", false, false, -1, 0, false, 1, true, false, false, false, false},
        {"ringed by enemies, with stacking", true, false, -1, 0, false, 1, true, false, false, false, false},
        {"ringed by enemies without zones of control", false, false, -1, 0, false, 1, false, false, false, false,
         true},
        {"ringed by an ally", false, false, -1, 0, false, 2, true, false, false, false, true},
        {"ringed by unarmed enemies, zones need a weapon", false, false, -1, 0, false, 1, true, true, false, false,
         true},
        {"ringed by armed enemies, zones need a weapon", false, false, -1, 0, false, 1, true, true, true, false,
         false},
        {"ringed by enemies, the mover beside", false, false, -1, 0, false, 1, true, false, false, true, true},
    };
    const HexPos asked{18, 5};
    auto beside = [&](int side) {
        HexPos n;
        GetHexNeighbor(n, asked.column, asked.row, side, 24, 12);
        return n;
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world(PatchworkRows());
        world.SetRule(RuleSwitchId::Stacking, c.stacking);
        world.SetRule(RuleSwitchId::Search, c.search);
        world.SetRule(RuleSwitchId::Zoc, c.zoc);
        world.SetRule(RuleSwitchId::ZocNeedsWeapon, c.zocNeedsWeapon);
        world.Ally(0, 2);
        world.Weapon(kRifles).sight[3] = 3;
        if (c.armedRing) world.Arm(kTank, 1);
        const HexPos from = c.moverBeside ? beside(1) : HexPos{12, 5};
        const int mover = world.AddTroop(0, kTank, from.column, from.row);
        if (c.watched) world.AddTroop(0, kRifles, asked.column - 1, asked.row);
        if (c.side >= 0) world.AddTroop(c.side, c.weapon, asked.column, asked.row);
        if (c.ringSide >= 0)
            for (int side : {0, 2, 4}) world.AddTroop(c.ringSide, kTank, beside(side).column, beside(side).row);
        QMRCFogOfWar::RebuildFogOfWar(world.Game());

        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, mover);
        range.movePoints = 1000;
        range.markTroops = 1;
        range.passOnDemand = 1;
        const std::vector<HexPos> alone{asked};
        EXPECT_EQ(c.mayEnter, range.MayEnterAnyOf(alone));
        // With the start, or a free hex, in the list some hex may be entered.
        EXPECT_TRUE(range.MayEnterAnyOf({asked, from}));
        EXPECT_TRUE(range.MayEnterAnyOf({asked, HexPos{15, 3}}));
        // Hexes off the map are never entered.
        EXPECT_EQ(c.mayEnter, range.MayEnterAnyOf({HexPos{-1, 2}, asked, HexPos{30, 3}}));

        range.Compute();
        QMRCTerrainBounds bounds;
        bounds.Check(world.Game());
        const std::vector<const int32_t*> onward{bounds.To(world.Game(), kVehicleMove, asked)};
        int cost = -1;
        std::vector<HexPos> route;
        EXPECT_EQ(c.mayEnter, range.GetCheapestGuided(alone, onward, 999, cost, route) >= 0);
        EXPECT_EQ(c.mayEnter, range.GetCheapestWithin(alone, 999, cost) >= 0);
    }
}

// The bounds are the cheapest costs over the terrain, as a plain relaxation finds them, also
// where steps cost up to the dearest a hex can ask.
TEST(MoveRangeGuided, TerrainBoundsAreTheCheapestCostsOverTheTerrain) {
    struct Dear {
        const char* name;
        int swamp, woods;
        bool wall;  // a wall of swamp across the map: every way from one side to the other is dear
    };
    const Dear dears[] = {{"as the map has them", 0, 0, false},
                          {"dear swamp and woods", 200, 255, false},
                          {"mixed", 130, 70, false},
                          {"a dear wall", 200, 255, true}};
    const HexPos goals[] = {{0, 0}, {23, 11}, {12, 5}};
    for (const Dear& dear : dears) {
        SCOPED_TRACE(dear.name);
        RulesWorld world(PatchworkRows());
        if (dear.wall)
            for (int row = 0; row < 12; ++row) world.SetLand(17, row, kSwamp);
        else  // a road would cross the wall
            for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
        for (int type : {kSwamp, kWoods}) {
            const int cost = type == kSwamp ? dear.swamp : dear.woods;
            LandTraits& land = world.Land(type);
            for (int& t : land.moveCost)
                if (cost > 0 && t > 0) t = cost;
        }
        for (int weapon : {kRifles, kTank, kShip, kFighter}) {
            const int moveType = world.Weapon(weapon).moveType;
            for (const HexPos& goal : goals) {
                SCOPED_TRACE("weapon " + std::to_string(weapon) + " to " + std::to_string(goal.column) + "," +
                             std::to_string(goal.row));
                std::vector<int32_t> expected(24 * 12, QMRCTerrainBounds::kNoWay);
                expected[goal.column + goal.row * 24] = 0;
                for (bool changed = true; changed;) {
                    changed = false;
                    for (int i = 0; i < 24 * 12; ++i) {
                        const int entry =
                            static_cast<uint8_t>(rules::MoveCost(world.Game(), i % 24, i / 24, moveType));
                        if (expected[i] < 0 || entry == 0) continue;
                        for (int d = 0; d < 6; ++d) {
                            HexPos n;
                            GetHexNeighbor(n, i % 24, i / 24, d, 24, 12);
                            if (n.column < 0) continue;
                            int32_t& there = expected[n.column + n.row * 24];
                            if (there >= 0 && there <= expected[i] + entry) continue;
                            there = expected[i] + entry;
                            changed = true;
                        }
                    }
                }
                std::vector<int32_t> values;
                QMRCTerrainBounds::Compute(world.Game(), moveType, goal, values);
                EXPECT_EQ(expected, values);
            }
        }
    }
}

// Worked out only as far as a cap, a value up to the cap is the whole computation's, and every
// dearer hex (or one with no way) holds more than the cap.
TEST(MoveRangeGuided, CappedTerrainBoundsAgreeUpToTheCap) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    const HexPos goal{14, 4};
    for (int weapon : {kRifles, kTank, kShip}) {
        const int moveType = world.Weapon(weapon).moveType;
        std::vector<int32_t> whole;
        QMRCTerrainBounds::Compute(world.Game(), moveType, goal, whole);
        for (int32_t cap : {0, 1, 4, 9, 15}) {
            SCOPED_TRACE("weapon " + std::to_string(weapon) + ", cap " + std::to_string(cap));
            std::vector<int32_t> capped;
            QMRCTerrainBounds::Compute(world.Game(), moveType, goal, capped, cap);
            ASSERT_EQ(whole.size(), capped.size());
            for (size_t i = 0; i < whole.size(); ++i) {
                if (whole[i] != QMRCTerrainBounds::kNoWay && whole[i] <= cap)
                    EXPECT_EQ(whole[i], capped[i]) << i;
                else
                    EXPECT_GT(capped[i], cap) << i;
            }
        }
    }
}

// A goal kept with a small cap is worked out again when a larger one is asked; a smaller one
// takes the kept values.
TEST(MoveRangeGuided, KeptTerrainBoundsGoAsFarAsTheCapAsked) {
    RulesWorld world(PatchworkRows());
    const HexPos goal{12, 2};
    const int moveType = world.Weapon(kRifles).moveType;
    std::vector<int32_t> whole;
    QMRCTerrainBounds::Compute(world.Game(), moveType, goal, whole);
    QMRCTerrainBounds bounds(4);
    bounds.Check(world.Game());
    const int far = 22 + 9 * 24;  // (22, 9), ten hexes and more from the goal
    ASSERT_GT(whole[far], 3);
    EXPECT_GT(bounds.To(world.Game(), moveType, goal, 3)[far], 3);
    EXPECT_EQ(whole[far], bounds.To(world.Game(), moveType, goal, 1000)[far]);
    EXPECT_EQ(whole[far], bounds.To(world.Game(), moveType, goal, 3)[far]);
}
