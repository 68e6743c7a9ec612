// The road builders' route search: the shortest stretch of road-buildable land from a
// start to a target's road network, and the nearest other supply networks.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/search/QMRCLinkRouteSearch.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kRoadAllowed = 0x80;

// Two roads on row 1 of a 9 x 3 map: columns 0-2 and 6-8, with buildable land between.
struct TwoRoads {
    RulesWorld world{std::vector<std::string>(3, "........s")};
    TwoRoads() {
        world.Land(kPlain).flags |= kRoadAllowed;
        world.SetLand(8, 1, kPlain);
        for (int c : {0, 1, 6, 7}) world.JoinRoad(c, 1, c + 1, 1);
    }
};

TEST(LinkRouteSearch, FindsTheRouteToTheTargetNetworkAndTheStepNextToTheStart) {
    TwoRoads m;
    QMRCLinkRouteSearch search(m.world.Game(), 0);
    HexPos next{0, 0};
    search.SearchFrom(2, 1, 7, 1, next);
    EXPECT_EQ((std::vector<HexPos>{{6, 1}, {5, 1}, {4, 1}, {3, 1}}), search.Result());
    EXPECT_EQ(HexPos({3, 1}), next);
    EXPECT_EQ(QMRCLinkRouteSearch::kTargetNetwork, search.GetState(8, 1) & QMRCLinkRouteSearch::kTargetNetwork);
}

TEST(LinkRouteSearch, NoRouteAcrossLandWhereNoRoadMayBeBuilt) {
    TwoRoads m;
    for (int r = 0; r < 3; ++r) m.world.SetLand(4, r, kSwamp);  // no road may be built here
    QMRCLinkRouteSearch search(m.world.Game(), 0);
    HexPos next{0, 0};
    search.SearchFrom(2, 1, 7, 1, next);
    EXPECT_EQ(-1, next.column);
}

TEST(LinkRouteSearch, CollectsTheNearestOtherNetworksFirstButNotItsOwn) {
    TwoRoads m;
    for (int c : {0, 1, 2, 5, 8})
        rules::Occupancy(m.world.Game(), c, 1)->supplyLinksReached = 0x09;
    QMRCLinkRouteSearch search(m.world.Game(), 0);
    search.SearchAll(1, 1);
    EXPECT_EQ((std::vector<HexPos>{{5, 1}, {8, 1}}), search.Result());
    EXPECT_EQ(0, search.GetCost(0, 1));  // its own network
    EXPECT_EQ(3, search.GetCost(5, 1));
}

}  // namespace
