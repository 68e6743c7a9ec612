// Supply lines: which buildings a country's road network joins to its headquarters or
// large cities, what the hexes show for the current country, and the dead ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/search/QMRCLinkDistanceMap.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

const int kOwnBit = BuildingRecord::kOnOwnersSupplyLine;
const int kPlayerBit = BuildingRecord::kOnPlayersSupplyLine;

// Row 1 of a 10 x 3 map: the headquarters at column 0, a road to a city at column 5, and
// an unconnected city at column 8.
struct SupplyMap {
    RulesWorld world{std::vector<std::string>(3, "..........")};
    int hq, city, lonely;
    SupplyMap() {
        world.SetRule(RuleSwitchId::SupplyLine, true);
        hq = world.AddBuilding(kHq, 0, 0, 1);
        city = world.AddBuilding(kCity, 0, 5, 1);
        lonely = world.AddBuilding(kCity, 0, 8, 1);
        for (int c = 0; c < 5; ++c) world.JoinRoad(c, 1, c + 1, 1);
        world.SetCurrentCountry(0);
    }
    int Flags(int b) { return world.Building(b).flags & 3; }
    HexOccupancyRecord& Hex(int column, int row) { return *rules::Occupancy(world.Game(), column, row); }
};

TEST(SupplyLines, BuildingsOnTheRoadNetworkAreSupplied) {
    SupplyMap m;
    QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
    EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(m.hq));
    EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(m.city));
    EXPECT_EQ(0, m.Flags(m.lonely));
    EXPECT_EQ((1 << 0) | (1 << 3), m.Hex(2, 1).supplyLinks);  // west and east
    EXPECT_EQ(0, m.Hex(2, 0).supplyLinks);
}

TEST(SupplyLines, AHostileBuildingCutsTheRoadAndTheDeadEndIsPrunedBack) {
    SupplyMap m;
    m.world.AddBuilding(kCity, 1, 3, 1);
    QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
    EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(m.hq));
    EXPECT_EQ(0, m.Flags(m.city));
    // The road up to the cut is a dead end: unreached, while its reached links stay.
    EXPECT_EQ(0, m.Hex(1, 1).supplyLinks);
    EXPECT_EQ(0, m.Hex(2, 1).supplyLinks);
    EXPECT_EQ((1 << 0) | (1 << 3), m.Hex(2, 1).supplyLinksReached);
    QMRCLinkDistanceMap map(m.world.Game(), 0);
    map.Flood(0, 1);
    EXPECT_FALSE(map.IsReached(2, 1));
    EXPECT_TRUE(map.IsReached(0, 1));
    EXPECT_EQ(0, map.GetNetworkLinks(0, 1) & (1 << 3));  // the HQ lost its link east
}

TEST(SupplyLines, SourcesOtherRulesAndOtherCountries) {
    {
        SCOPED_TRACE("rule off: every building is supplied");
        SupplyMap m;
        m.world.SetRule(RuleSwitchId::SupplyLine, false);
        QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
        EXPECT_EQ(kOwnBit, m.Flags(m.lonely) & kOwnBit);
    }
    {
        SCOPED_TRACE("without the headquarters a large city is a source");
        SupplyMap m;
        m.world.Building(m.hq).owner = 0;
        // South-east of the city, and not next to the lonely one.
        const int large = m.world.AddBuilding(kLargeCity, 0, 6, 2);
        QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
        EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(large));
        EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(m.city));
        EXPECT_EQ(0, m.Flags(m.lonely));
    }
    {
        SCOPED_TRACE("an allied building on the current country's line");
        SupplyMap m;
        m.world.Ally(0, 1);
        const int allied = m.world.AddBuilding(kCity, 1, 3, 1);
        QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
        EXPECT_EQ(kPlayerBit, m.Flags(allied));  // country 1 has no source of its own
        EXPECT_EQ(kOwnBit | kPlayerBit, m.Flags(m.city));
    }
    {
        SCOPED_TRACE("another country's flood sets only its owner bit");
        SupplyMap m;
        m.world.SetCurrentCountry(1);
        QMRCSupplyLines::UpdateSupplyLines(m.world.Game());
        EXPECT_EQ(kOwnBit, m.Flags(m.city));
        EXPECT_EQ(0, m.Hex(2, 1).supplyLinks);
    }
}

TEST(SupplyLines, ASecondFloodNeverLengthensADistance) {
    SupplyMap m;
    QMRCLinkDistanceMap map(m.world.Game(), 0);
    map.Flood(0, 1);
    EXPECT_EQ(4, map.GetDistance(4, 1));
    map.Flood(5, 1);
    EXPECT_EQ(1, map.GetDistance(4, 1));
    EXPECT_EQ(2, map.GetDistance(2, 1));
    map.Flood(0, 1);
    EXPECT_EQ(1, map.GetDistance(4, 1));
}

}  // namespace
