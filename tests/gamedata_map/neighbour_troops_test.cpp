// The walk over the troops around a hex that area fire, encirclement and ambush share.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fake_map_rules.h"
#include "game/rules/search/QMRCNeighbourTroops.h"

namespace {

const int kTank = 100;

// An 8 x 8 map without stacking, a troop of country 0 on each hex a test names.
struct World {
    World() {
        map->planes.SetMapSize(8, 8);
        rules.weaponLayer[kTank] = 3;
    }
    // The troops get indexes 0, 1, 2... in the order they are placed.
    void PlaceTroop(HexPos hex) {
        TroopRecord t{};
        t.SetState(1);
        t.weaponId = kTank;
        occupancy.SetHexTroop(hex.column, hex.row, 0, 1, map->troops.AddTroop(0, t));
    }
    // One troop on each on-map hex around `centre` in direction order, then one on it.
    void Surround(HexPos centre) {
        for (int d = 0; d < kHexDirections; ++d) {
            HexPos n;
            map->planes.GetHexNeighbor(n, centre.column, centre.row, d);
            if (n.column >= 0) PlaceTroop(n);
        }
        PlaceTroop(centre);
    }
    // The indexes of the troops visited, the visit answering false after `stopAfter` of them.
    std::vector<int> Walk(HexPos centre, QMRCNeighbourWalk walk, int stopAfter, bool& completed) {
        std::vector<int> seen;
        completed = ForEachNeighbourTroop(occupancy, map->planes, centre.column, centre.row,
                                          [&](HexPos, const HexStackEntry& e) {
                                              seen.push_back(e.index);
                                              return static_cast<int>(seen.size()) < stopAfter;
                                          },
                                          walk);
        return seen;
    }

    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeMapRules rules;
    QMRCHexOccupancy occupancy{*map, rules};
};

TEST(NeighbourTroops, VisitsTheHexesAroundInDirectionOrderAndTheCentreOnlyWhenAsked) {
    struct Case {
        const char* name;
        HexPos centre;
        QMRCNeighbourWalk walk;
        std::vector<int> expected;  // troop indexes in visiting order
    } cases[] = {
        {"middle of the map", {3, 3}, QMRCNeighbourWalk::Around, {0, 1, 2, 3, 4, 5}},
        {"middle, centre too", {3, 4}, QMRCNeighbourWalk::AroundThenCentre, {0, 1, 2, 3, 4, 5, 6}},
        // At the top-left corner only the south-east and east hexes lie on the map.
        {"corner", {0, 0}, QMRCNeighbourWalk::Around, {0, 1}},
        {"corner, centre too", {0, 0}, QMRCNeighbourWalk::AroundThenCentre, {0, 1, 2}},
        {"right edge of an odd row", {7, 3}, QMRCNeighbourWalk::Around, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        World world;
        world.Surround(c.centre);
        bool completed = false;
        EXPECT_EQ(c.expected, world.Walk(c.centre, c.walk, 99, completed)) << c.name;
        EXPECT_TRUE(completed) << c.name;
    }
}

TEST(NeighbourTroops, AVisitThatReturnsFalseEndsTheWalk) {
    World world;
    world.Surround({3, 3});
    bool completed = true;
    EXPECT_EQ((std::vector<int>{0, 1}), world.Walk({3, 3}, QMRCNeighbourWalk::Around, 2, completed));
    EXPECT_FALSE(completed);
}

// Each hex's troops are listed when the walk reaches it: a troop that an earlier visit
// takes off the map is not visited.
TEST(NeighbourTroops, WhatAVisitChangesOnALaterHexIsSeen) {
    World world;
    world.Surround({3, 3});
    HexPos second;
    world.map->planes.GetHexNeighbor(second, 3, 3, 1);
    std::vector<int> seen;
    ForEachNeighbourTroop(world.occupancy, world.map->planes, 3, 3, [&](HexPos, const HexStackEntry& e) {
        seen.push_back(e.index);
        if (e.index == 0) world.occupancy.SetHexTroop(second.column, second.row, 0, 0, 0);
        return true;
    });
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5}), seen);
}

}  // namespace
