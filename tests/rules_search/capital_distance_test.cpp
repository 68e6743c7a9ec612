// The costs from a headquarters kept from one turn to the next answer as costs worked out
// anew, whatever changed on the map in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kClosedBorder = 3;  // the border kind that closes a territory border

std::vector<int> AllCosts(RulesWorld& world) {
    std::vector<int> costs;
    const int width = rules::MapWidth(world.Game()), height = rules::MapHeight(world.Game());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            costs.push_back(rules::DistanceFromCapital(world.Game(), 0, kVehicleMove, column, row));
    return costs;
}

// Territories meet along the east side of column 3; where the border there is closed, only a
// way round is open.
void MeetAlongColumnThree(RulesWorld& w) {
    for (int row = 0; row < 6; ++row) w.Game().map.planes.Occupancy(3, row)->territoryBorder |= 1 << 3;
}
void CloseColumnThree(RulesWorld& w) {
    for (int row = 0; row < 6; ++row) w.Game().map.planes.Cell(3, row)->SetBorderKind(3, kClosedBorder);
}

TEST(CapitalDistance, KeptCostsFollowTheTerrainBordersAndHeadquarters) {
    using Change = std::function<void(RulesWorld&, int hq)>;
    struct Case {
        const char* change;
        Change before;  // the map as the first costs see it
        Change apply;   // between the two turns
        bool changesCosts;
    };
    const Change none = [](RulesWorld&, int) {};
    const Case cases[] = {
        {"nothing", none, none, false},
        {"a mine laid", none, [](RulesWorld& w, int) { w.SetMine(6, 2, 1, 1); }, false},
        {"forest cleared", none, [](RulesWorld& w, int) { w.SetLand(5, 2, kPlain); }, true},
        {"a road through the forest", none,
         [](RulesWorld& w, int) {
             for (int c = 4; c < 8; ++c) w.JoinRoad(c, 3, c + 1, 3);
         },
         true},
        {"a border closed where territories meet", [](RulesWorld& w, int) { MeetAlongColumnThree(w); },
         [](RulesWorld& w, int) { CloseColumnThree(w); }, true},
        {"territories meeting where a border is closed", [](RulesWorld& w, int) { CloseColumnThree(w); },
         [](RulesWorld& w, int) { MeetAlongColumnThree(w); }, true},
        {"headquarters moved", none, [](RulesWorld& w, int) { w.AddBuilding(kHq, 0, 10, 4); }, true},
        // The country record keeps its HQ hex until the country's next turn opens: the costs
        // run from there meanwhile.
        {"headquarters lost", none, [](RulesWorld& w, int hq) { w.Building(hq).owner = 2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        RulesWorld world({"....ffff....", "....ffff....", "....ffff....", "....ffff....", "....ffff....",
                          "....ffff...."});
        const int hq = world.AddBuilding(kHq, 0, 1, 2);
        c.before(world, hq);
        const std::vector<int> before = AllCosts(world);
        world.Game().ClearDistanceCache();  // a new turn
        c.apply(world, hq);
        const std::vector<int> kept = AllCosts(world);
        world.Game().capitalDistances.clear();
        const std::vector<int> anew = AllCosts(world);
        EXPECT_EQ(anew, kept);
        EXPECT_EQ(c.changesCosts, anew != before);
    }
}

// The costs run from the HQ hex the country record keeps, whatever stands on it: a lost
// headquarters building, a headquarters troop's hex or open ground.
TEST(CapitalDistance, CostsRunFromTheKeptHqHexWhateverStandsThere) {
    const std::vector<std::string> land = {"....ffff....", "....ffff....", "....ffff....", "....ffff....",
                                           "....ffff....", "....ffff...."};
    RulesWorld reference(land);
    reference.AddBuilding(kHq, 0, 1, 2);
    const std::vector<int> fromHq = AllCosts(reference);
    ASSERT_EQ(0, fromHq[1 + 2 * 12]);
    using Setup = std::function<void(RulesWorld&)>;
    const std::pair<const char*, Setup> cases[] = {
        {"open ground", [](RulesWorld& w) { w.SetStoredHq(0, 1, 2); }},
        {"a headquarters an enemy took",
         [](RulesWorld& w) {
             const int hq = w.AddBuilding(kHq, 0, 1, 2);
             w.Building(hq).owner = 2;
         }},
        {"a city", [](RulesWorld& w) {
             w.AddBuilding(kCity, 0, 1, 2);
             w.SetStoredHq(0, 1, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        RulesWorld world(land);
        c.second(world);
        EXPECT_EQ(fromHq, AllCosts(world));
    }
}

}  // namespace
