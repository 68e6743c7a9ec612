// The region map on small maps: labels of the land masses and what each holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "ai_map_fixture.h"

namespace {

const int kNotTableB = 5;  // a terrain type outside the land of table B

class RegionMap : public AiMapTest {};

TEST_F(RegionMap, LandSplitByOtherTerrainGetsTwoLabelsInRowMajorOrder) {
    MakeMap(10, 4);
    for (int r = 0; r < 4; ++r) SetLand(5, r, kNotTableB);
    AddBuilding(1, 1, 1);  // own
    AddBuilding(8, 2, 2);  // country 1, not allied
    AddTroop(0, 2, 2);
    AddTroop(1, 7, 1);
    map->Update(0);
    const QMRCRegionMap& regions = map->Regions();
    ASSERT_EQ(2, regions.GetRegionCount());
    EXPECT_EQ(1, regions.GetRegion(0, 0));
    EXPECT_EQ(1, regions.GetRegion(4, 3));
    EXPECT_EQ(0, regions.GetRegion(5, 2));
    EXPECT_EQ(2, regions.GetRegion(6, 0));
    EXPECT_EQ(2, regions.GetRegion(9, 3));
    const QMRCRegionRecord& left = regions.GetRegionRecord(0);
    const QMRCRegionRecord& right = regions.GetRegionRecord(1);
    EXPECT_EQ(1, left.ownBuildings);
    EXPECT_EQ(0, left.otherBuildings);
    EXPECT_EQ(1, left.ownTroops);
    EXPECT_EQ(0, left.otherTroops);
    EXPECT_EQ(1, right.otherBuildings);
    EXPECT_EQ(1, right.otherTroops);
    EXPECT_EQ(0, right.ownTroops);
}

TEST_F(RegionMap, NoLandOfTableBGivesNoRegions) {
    MakeMap(6, 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) SetLand(c, r, kNotTableB);
    map->Update(0);
    EXPECT_EQ(0, map->Regions().GetRegionCount());
    EXPECT_EQ(0, map->Regions().GetRegion(3, 3));
}

TEST_F(RegionMap, AHarbourCountsAsUsableOnlyForItsOwnerOrAllies) {
    const int port = FindLandOfKind(LandKindPort);
    ASSERT_GE(port, 0);
    struct Case {
        int owner;  // side + 1
        bool usable;
    };
    const Case cases[] = {{1, true}, {3, true}, {2, false}, {0, false}};
    for (const Case& c : cases) {
        Forget();
        Restart();
        MakeMap(6, 4);
        Ally(0, 2);
        AddBuilding(2, 2, c.owner, port);
        map->Update(0);
        ASSERT_EQ(1, map->Regions().GetRegionCount()) << c.owner;
        const QMRCRegionRecord& record = map->Regions().GetRegionRecord(0);
        EXPECT_EQ(c.usable, (record.terrain & (kRegionHarbour | kRegionShallows)) == (kRegionHarbour | kRegionShallows))
            << "owner " << c.owner;
        EXPECT_EQ(c.owner == 2 ? 1 : 0, record.otherBuildings) << c.owner;
        EXPECT_EQ(c.owner == 0 ? 1 : 0, record.neutralBuildings) << c.owner;
    }
}

TEST_F(RegionMap, CountersStopAt255) {
    MakeMap(30, 20);
    for (int i = 0; i < 300; ++i) AddBuilding(i % 30, i / 30, 1);
    map->Update(0);
    ASSERT_EQ(1, map->Regions().GetRegionCount());
    EXPECT_EQ(255, map->Regions().GetRegionRecord(0).ownBuildings);
}

TEST_F(RegionMap, TroopsInEveryStackSlotAreCounted) {
    for (int slot = 0; slot < kHexStackSlots; ++slot) {
        Forget();
        Restart();
        MakeMap(6, 4);
        state->GetActiveRules().Set(RuleSwitchId::Stacking, 1);
        AddTroop(0, 1, 1);
        const int other = AddTroop(1, 4, 2);
        // The other side's troop moves to the slot under test of its hex.
        HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(4, 2);
        std::fill(std::begin(hex->slotSide), std::end(hex->slotSide), 0);
        hex->slotSide[slot] = 2;
        hex->slotIndex[slot] = static_cast<uint16_t>(other);
        map->Update(0);
        ASSERT_EQ(1, map->Regions().GetRegionCount()) << slot;
        EXPECT_EQ(1, map->Regions().GetRegionRecord(0).ownTroops) << slot;
        EXPECT_EQ(1, map->Regions().GetRegionRecord(0).otherTroops) << "slot " << slot;
    }
}

TEST_F(RegionMap, LandTraitsAreReadAgainAtEveryUpdate) {
    struct Case {
        const char* change;
        uint8_t bit;
    };
    const Case cases[] = {{"kind", kRegionShallows}, {"flags", kRegionAirborneLand}};
    for (const Case& c : cases) {
        Forget();
        Restart();
        MakeMap(6, 4);
        LandRecord& plain = state->lands[1];  // the plain map's land
        ASSERT_NE(LandKindShallows, plain.kind);
        plain.flags = static_cast<uint8_t>(plain.flags & ~kLandFlagAirborne);
        map->Update(0);
        ASSERT_EQ(1, map->Regions().GetRegionCount());
        EXPECT_EQ(0, map->Regions().GetRegionRecord(0).terrain & c.bit) << c.change;
        // The same map with other master data, as when another game is loaded.
        if (c.bit == kRegionShallows)
            plain.kind = LandKindShallows;
        else
            plain.flags = static_cast<uint8_t>(plain.flags | kLandFlagAirborne);
        map->Update(0);
        EXPECT_EQ(c.bit, map->Regions().GetRegionRecord(0).terrain & c.bit) << c.change;
    }
}

}  // namespace
