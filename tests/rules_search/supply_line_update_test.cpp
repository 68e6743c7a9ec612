// The supply-line update keeps one flood map and clears only the hexes it wrote last: after
// each change below, applied one after another to one game, it leaves exactly what clearing
// and writing the whole map with a fresh flood per country leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"
#include "whole_map_supply_lines.h"

using namespace fixture;

namespace {

void CutRoad(RulesWorld& world, int column1, int row1, int column2, int row2) {
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        world.Game().map.planes.GetHexNeighbor(n, column1, row1, d);
        if (n.column != column2 || n.row != row2) continue;
        world.Game().map.planes.Cell(column1, row1)->roadLinks &= static_cast<uint8_t>(~(1 << d));
        world.Game().map.planes.Cell(column2, row2)->roadLinks &= static_cast<uint8_t>(~(1 << OppositeHexSide(d)));
    }
}

// Country 0 holds a road along row 2 from its headquarters past a city to a large city, with
// a branch down column 6 to a second city; country 1 a road along row 9 to its headquarters.
struct TwoNetworks {
    RulesWorld world{std::vector<std::string>(12, "........................")};
    int hq0, city, largeCity, branchCity, hq1, enemyCity, tank;
    TwoNetworks() {
        world.SetRule(RuleSwitchId::SupplyLine, true);
        hq0 = world.AddBuilding(kHq, 0, 1, 2);
        city = world.AddBuilding(kCity, 0, 10, 2);
        largeCity = world.AddBuilding(kLargeCity, 0, 18, 2);
        branchCity = world.AddBuilding(kCity, 0, 6, 7);
        hq1 = world.AddBuilding(kHq, 1, 22, 9);
        enemyCity = world.AddBuilding(kCity, 1, 14, 9);
        for (int c = 1; c < 20; ++c) world.JoinRoad(c, 2, c + 1, 2);
        for (int r = 2; r < 7; ++r) world.JoinRoad(6, r, 6, r + 1);
        for (int c = 12; c < 22; ++c) world.JoinRoad(c, 9, c + 1, 9);
        tank = world.AddTroop(1, kTank, 14, 8);
        world.SetCurrentCountry(0);
    }
};

struct Change {
    const char* name;
    std::function<void(TwoNetworks&)> apply;
};

TEST(SupplyLineUpdate, EachChangeGivesWhatTheWholeMapGives) {
    const std::vector<Change> changes = {
        {"the first update, over bytes a loaded game left",
         [](TwoNetworks& n) { rules::Occupancy(n.world.Game(), 3, 10)->supplyLinks = 0x3F; }},
        {"a troop moves", [](TwoNetworks& n) { n.world.Troop(1, n.tank).column = 13; }},
        {"a troop is produced", [](TwoNetworks& n) { n.world.AddTroop(0, kRifles, 10, 2); }},
        {"the enemy captures the city on the road", [](TwoNetworks& n) { n.world.Building(n.city).owner = 2; }},
        {"the city is taken back", [](TwoNetworks& n) { n.world.Building(n.city).owner = 1; }},
        {"the branch's city is destroyed", [](TwoNetworks& n) { n.world.Building(n.branchCity).destroyed = 1; }},
        {"the branch's city is rebuilt", [](TwoNetworks& n) { n.world.Building(n.branchCity).destroyed = 0; }},
        {"the road is cut", [](TwoNetworks& n) { CutRoad(n.world, 8, 2, 9, 2); }},
        {"the cut road is restored", [](TwoNetworks& n) { n.world.JoinRoad(8, 2, 9, 2); }},
        {"the branch is cut at its root", [](TwoNetworks& n) { CutRoad(n.world, 6, 2, 6, 3); }},
        {"the headquarters falls", [](TwoNetworks& n) { n.world.Building(n.hq0).owner = 2; }},
        {"the headquarters is retaken", [](TwoNetworks& n) { n.world.Building(n.hq0).owner = 1; }},
        {"a second building on the city's hex", [](TwoNetworks& n) { n.world.AddBuilding(kCity, 1, 10, 2); }},
        {"the two countries ally", [](TwoNetworks& n) { n.world.Ally(0, 1); }},
        {"the other country's turn", [](TwoNetworks& n) { n.world.SetCurrentCountry(1); }},
        {"the first country's turn again", [](TwoNetworks& n) { n.world.SetCurrentCountry(0); }},
        {"the rule is switched off", [](TwoNetworks& n) { n.world.SetRule(RuleSwitchId::SupplyLine, false); }},
        {"the rule is switched on", [](TwoNetworks& n) { n.world.SetRule(RuleSwitchId::SupplyLine, true); }},
        {"a map is loaded into the game", [](TwoNetworks& n) {
             rules::Occupancy(n.world.Game(), 20, 11)->supplyLinksReached = 0x21;
             QMRCSupplyLines::ForgetWrittenHexes(n.world.Game());
         }},
    };
    TwoNetworks n;
    QMRCRulesContext& game = n.world.Game();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(n);
        const SupplyLinePicture before = TakeSupplyLinePicture(game);
        QMRCSupplyLines::UpdateSupplyLines(game);
        const SupplyLinePicture kept = TakeSupplyLinePicture(game);
        RestoreBuildingFlags(game, before);
        WholeMapSupplyLines(game);
        const SupplyLinePicture whole = TakeSupplyLinePicture(game);
        EXPECT_TRUE(kept.links == whole.links);
        EXPECT_TRUE(kept.reached == whole.reached);
        EXPECT_EQ(whole.buildingFlags, kept.buildingFlags);
    }
}

// The changes above move the lines: without them the comparison would prove nothing.
TEST(SupplyLineUpdate, TheChangesMoveTheLines) {
    TwoNetworks n;
    QMRCRulesContext& game = n.world.Game();
    QMRCSupplyLines::UpdateSupplyLines(game);
    EXPECT_NE(0, rules::Occupancy(game, 8, 2)->supplyLinks);
    EXPECT_NE(0, rules::Occupancy(game, 6, 5)->supplyLinks);
    CutRoad(n.world, 6, 2, 6, 3);
    QMRCSupplyLines::UpdateSupplyLines(game);
    EXPECT_EQ(0, rules::Occupancy(game, 6, 5)->supplyLinks);
    EXPECT_EQ(0, n.world.Building(n.branchCity).flags & BuildingRecord::kOnOwnersSupplyLine);
    n.world.JoinRoad(6, 2, 6, 3);
    QMRCSupplyLines::UpdateSupplyLines(game);
    EXPECT_NE(0, rules::Occupancy(game, 6, 5)->supplyLinks);
    EXPECT_NE(0, n.world.Building(n.branchCity).flags & BuildingRecord::kOnOwnersSupplyLine);
}

}  // namespace
