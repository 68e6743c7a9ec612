#include <gtest/gtest.h>

#include <memory>

#include "fake_map_rules.h"
#include "game/rules/movement/QMRCHexOccupancy.h"

namespace {

const int kGround = 3, kLow = 2;
const int kTank = 100, kHelicopter = 200;

class HexOccupancy : public ::testing::Test {
protected:
    void SetUp() override {
        map->planes.SetMapSize(8, 8);
        rules.weaponLayer[kTank] = kGround;
        rules.weaponLayer[kHelicopter] = kLow;
    }
    // Puts a troop of the weapon into the side's table and returns its index.
    int Troop(int side, int weapon) {
        TroopRecord t{};
        t.SetState(1);
        t.weaponId = static_cast<uint16_t>(weapon);
        return map->troops.AddTroop(side, t);
    }
    void SetStacking(bool on) { rules.rules.Set(RuleSwitchId::Stacking, on); }

    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeMapRules rules;
    QMRCHexOccupancy hex{*map, rules};
};

TEST_F(HexOccupancy, WithoutStackingEverySlotIsSlotZero) {
    hex.SetHexTroop(2, 2, 4, 3, Troop(2, kTank));  // country 2, stored as 3
    EXPECT_EQ(3, map->planes.Occupancy(2, 2)->slotSide[0]);
    EXPECT_EQ(0, map->planes.Occupancy(2, 2)->slotSide[4]);
    for (int k = 0; k < 6; ++k) {
        HexStackEntry e{};
        ASSERT_TRUE(hex.GetHexTroop(2, 2, k, e)) << k;
        EXPECT_EQ(2, e.code);
        EXPECT_EQ(2, e.owner);
        EXPECT_EQ(0, e.index);
    }
    std::vector<HexStackEntry> list;
    EXPECT_EQ(1, hex.ListHexTroops(2, 2, list));
    EXPECT_TRUE(hex.HexHasEnemy(2, 2, 5));
    EXPECT_TRUE(hex.SlotHasEnemy(2, 2, 5, 5));
    rules.allies[5] = 1 << 2;
    EXPECT_FALSE(hex.HexHasEnemy(2, 2, 5));
    EXPECT_FALSE(hex.HexHasEnemy(2, 2, 2));
}

TEST_F(HexOccupancy, WithStackingEachLayerHasItsSlot) {
    SetStacking(true);
    hex.SetHexTroop(1, 1, kGround, 1, Troop(0, kTank));
    hex.SetHexTroop(1, 1, kLow, 9, Troop(8, kHelicopter));  // a civilian troop
    hex.SetHexTroop(1, 1, 5, 104, 7);                        // country 4's missile 7
    std::vector<HexStackEntry> list;
    ASSERT_EQ(3, hex.ListHexTroops(1, 1, list));
    EXPECT_EQ(8, list[0].code);  // slot order: 2, 3, 5
    EXPECT_EQ(0, list[1].code);
    EXPECT_EQ(104, list[2].code);
    EXPECT_EQ(4, list[2].owner);
    EXPECT_EQ(7, list[2].index);
    EXPECT_EQ(map->troops.GetTroop(104, 7), hex.GetTroop(list[2]));
    EXPECT_FALSE(hex.HasHexTroop(1, 1, 0));
    EXPECT_TRUE(hex.SlotHoldsTroop(1, 1, kGround, 0, 0));
    EXPECT_FALSE(hex.SlotHoldsOtherTroop(1, 1, kGround, 0, 0));
    EXPECT_TRUE(hex.SlotHoldsOtherTroop(1, 1, kGround, 0, 1));
    // Emptying a slot clears its index too.
    hex.SetHexTroop(1, 1, 5, 0, 7);
    EXPECT_EQ(0, map->planes.Occupancy(1, 1)->slotIndex[5]);
}

TEST_F(HexOccupancy, StoredCodesThatNameNoTableReadAsEmpty) {
    SetStacking(true);
    struct Case { uint16_t code, index; bool occupied; };
    const Case cases[] = {{1, 0, true},   {9, 999, true}, {10, 0, false},  {99, 0, false},
                          {100, 0, true}, {107, 3, true}, {108, 0, false}, {1, 1000, false},
                          {0xFFFF, 0, false}};
    for (const Case& c : cases) {
        map->planes.Occupancy(0, 0)->slotSide[1] = c.code;
        map->planes.Occupancy(0, 0)->slotIndex[1] = c.index;
        HexStackEntry e;
        EXPECT_EQ(c.occupied, hex.GetHexTroop(0, 0, 1, e)) << c.code << "/" << c.index;
    }
    HexStackEntry e;
    EXPECT_FALSE(hex.GetHexTroop(0, 0, 6, e));
    EXPECT_FALSE(hex.GetHexTroop(8, 0, 0, e));
    hex.SetHexTroop(-1, 0, 0, 1, 0);  // off the map: nothing written anywhere
}

// Slots a stacking game filled stay in the record when the rule is off: only slot 0 is
// the hex's troop then. Both forms of the list agree, and a list is added to, not replaced.
TEST_F(HexOccupancy, ListsReadOnlyTheSlotsTheStackingRuleUses) {
    HexOccupancyRecord* record = map->planes.Occupancy(2, 3);
    record->slotSide[0] = 1;    // country 0's troop 4
    record->slotIndex[0] = 4;
    record->slotSide[3] = 106;  // country 6's missile 2
    record->slotIndex[3] = 2;
    record->slotSide[5] = 9;    // a civilian troop 1000: outside the table, read as empty
    record->slotIndex[5] = 1000;
    struct Case { bool stacking; int count; HexStackEntry entries[2]; };
    const Case cases[] = {{false, 1, {{0, 4, 0}, {}}}, {true, 2, {{0, 4, 0}, {106, 2, 6}}}};
    for (const Case& c : cases) {
        SetStacking(c.stacking);
        std::vector<HexStackEntry> list{HexStackEntry{7, 7, 7}};
        ASSERT_EQ(c.count, hex.ListHexTroops(2, 3, list)) << c.stacking;
        ASSERT_EQ(static_cast<size_t>(c.count) + 1, list.size()) << c.stacking;
        EXPECT_EQ(7, list[0].code);
        HexStackEntry fixed[QMRCHexOccupancy::kSlots];
        ASSERT_EQ(c.count, hex.ListHexTroops(2, 3, fixed)) << c.stacking;
        for (int i = 0; i < c.count; ++i) {
            for (const HexStackEntry& e : {list[i + 1], fixed[i]}) {
                EXPECT_EQ(c.entries[i].code, e.code) << c.stacking << " " << i;
                EXPECT_EQ(c.entries[i].index, e.index) << c.stacking << " " << i;
                EXPECT_EQ(c.entries[i].owner, e.owner) << c.stacking << " " << i;
            }
        }
    }
    // Off the map: nothing listed.
    HexStackEntry fixed[QMRCHexOccupancy::kSlots];
    for (const HexPos& off : {HexPos{-1, 3}, HexPos{8, 3}, HexPos{2, 8}}) {
        std::vector<HexStackEntry> list;
        EXPECT_EQ(0, hex.ListHexTroops(off.column, off.row, list));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(0, hex.ListHexTroops(off.column, off.row, fixed));
    }
}

TEST_F(HexOccupancy, PendingSlotsOnlyUnderTheProductionCountRule) {
    hex.SetHexTroopOrPending(3, 3, 0, 2, 5);
    EXPECT_TRUE(hex.HasHexTroop(3, 3, 0));
    EXPECT_FALSE(hex.HasHexPendingTroop(3, 3, 0));
    rules.rules.Set(RuleSwitchId::ProductionCount, 1);
    hex.SetHexTroopOrPending(3, 4, 0, 2, 5);
    EXPECT_FALSE(hex.HasHexTroop(3, 4, 0));
    HexStackEntry e;
    ASSERT_TRUE(hex.GetHexPendingTroop(3, 4, 0, e));
    EXPECT_EQ(1, e.code);
    EXPECT_EQ(5, e.index);
    // A pending troop counts for visibility.
    EXPECT_FALSE(hex.HexHasVisibleTroop(3, 4, 6));
    rules.visible.insert(std::make_tuple(6, 1, 5));
    EXPECT_TRUE(hex.HexHasVisibleTroop(3, 4, 6));
}

TEST_F(HexOccupancy, AlliedSlotTestsByLayer) {
    SetStacking(true);
    hex.SetHexTroop(4, 4, kLow, 3, Troop(2, kHelicopter));
    EXPECT_TRUE(hex.HasAlliedInSlot(4, 4, QMRCHexOccupancy::kAnySlot, 2));
    EXPECT_TRUE(hex.HasAlliedInSlot(4, 4, kLow, 2));
    EXPECT_FALSE(hex.HasAlliedInSlot(4, 4, kGround, 2));
    EXPECT_FALSE(hex.HasAlliedInSlot(4, 4, QMRCHexOccupancy::kAnySlot, 1));
    EXPECT_TRUE(hex.HasAlliedTroopInLayer(4, 4, kLow, 2));
    // Without stacking the troop sits in slot 0 and its weapon's layer decides.
    SetStacking(false);
    hex.SetHexTroop(5, 5, 0, 3, 0);
    EXPECT_TRUE(hex.HasAlliedTroopInLayer(5, 5, kLow, 2));
    EXPECT_FALSE(hex.HasAlliedTroopInLayer(5, 5, kGround, 2));
    // Neighbours of (4, 5), an odd row: (5, 5) is east, (4, 4) north-west.
    EXPECT_TRUE(hex.HasAlliedNeighbour(4, 5, 2));
    EXPECT_FALSE(hex.HasAlliedNeighbour(4, 5, 3));
    rules.allies[3] = 1 << 2;
    EXPECT_TRUE(hex.HasAlliedNeighbour(4, 5, 3));
    EXPECT_EQ(1, hex.CountAlliedNeighbours(4, 5, 2, kLow));  // only slot 0 is read
    EXPECT_EQ(0, hex.CountAlliedNeighbours(4, 5, 2, kGround));
}

TEST_F(HexOccupancy, VisibleOtherSkipsTheMoverItself) {
    hex.SetHexTroop(6, 6, 0, 1, Troop(0, kTank));
    rules.visible.insert(std::make_tuple(0, 0, 0));
    EXPECT_FALSE(hex.SlotHasVisibleOther(6, 6, 0, 0, 0));
    EXPECT_TRUE(hex.SlotHasVisibleOther(6, 6, 0, 0, 1));
    EXPECT_FALSE(hex.SlotHasVisibleOther(6, 6, 0, 3, 0));
}

TEST_F(HexOccupancy, BuildingTroopsInStorageOrder) {
    BuildingRecord b{};
    b.StoreTroop(8, 12, 6);
    b.StoreTroop(1, 4, 6);
    b.storage[2].side = 40;  // damaged: no such side
    map->buildings.push_back(b);
    map->planes.Occupancy(2, 6)->building = 1;
    std::vector<HexStackEntry> list;
    ASSERT_EQ(2, hex.ListBuildingTroops(2, 6, list));
    EXPECT_EQ(8, list[0].code);
    EXPECT_EQ(12, list[0].index);
    EXPECT_EQ(1, list[1].owner);
    map->planes.Occupancy(2, 7)->building = 2;  // past the building array
    EXPECT_EQ(0, hex.ListBuildingTroops(2, 7, list));
}

TEST_F(HexOccupancy, RecordsFoundByHex) {
    map->pillboxes.push_back(PillboxRecord{3, 4, 10, 0});
    map->pillboxes.push_back(PillboxRecord{5, 5, 10, 0});
    map->changeMarkers.push_back(ChangeMarkerRecord{5, 5, 1, 0, 0, 0});
    map->planes.Occupancy(1, 2)->label = 12;
    EXPECT_EQ(1, hex.FindPillboxAt(5, 5));
    EXPECT_EQ(-1, hex.FindPillboxAt(4, 3));
    EXPECT_EQ(0, hex.FindChangeMarkerAt(5, 5));
    EXPECT_EQ(12, hex.GetHexLabelIndex(1, 2));
    EXPECT_EQ(0, hex.GetHexLabelIndex(-1, 2));
    map->planes.Cell(0, 1)->territory = 4;
    map->planes.Cell(0, 2)->territory = 20;  // no country
    rules.pacts[1] = 1 << 3;
    EXPECT_TRUE(hex.IsPactTerritory(1, 0, 1));
    EXPECT_FALSE(hex.IsPactTerritory(2, 0, 1));
    EXPECT_FALSE(hex.IsPactTerritory(1, 0, 2));
}

TEST_F(HexOccupancy, BridgesOpenTwoSidesAndHostileOnesNone) {
    // A bridge building on (3, 2) running west-east (shape 2: sides 0 and 3).
    BuildingRecord bridge{};
    bridge.landType = kLandTypeBridge;
    bridge.column = 3;
    bridge.row = 2;
    bridge.directionOrReload = 3;
    map->buildings.push_back(bridge);
    map->planes.Occupancy(3, 2)->building = 1;
    EXPECT_EQ(0x09, hex.GetHexSideMaskFor(3, 2, 0));
    EXPECT_TRUE(hex.CanCrossLinked(3, 2, 0, 0));
    EXPECT_TRUE(hex.CanCrossLinked(3, 2, 3, 0));
    EXPECT_FALSE(hex.CanCrossLinked(3, 2, 1, 0));
    EXPECT_TRUE(hex.CanCrossLinked(2, 2, 3, 0));   // onto the bridge's west end
    EXPECT_FALSE(hex.CanCrossLinked(2, 3, 4, 0));  // onto its south-west side
    EXPECT_FALSE(hex.CanCrossLinked(7, 2, 3, 0));  // off the map

    // Owned by country 1: closed to an unallied country, open to an ally.
    map->buildings[0].owner = 2;
    EXPECT_EQ(0, hex.GetHexSideMaskFor(3, 2, 0));
    EXPECT_FALSE(hex.CanCrossLinked(2, 2, 3, 0));
    rules.allies[0] = 1 << 1;
    EXPECT_EQ(0x09, hex.GetHexSideMaskFor(3, 2, 0));

    // Without a direction the shape comes from the hex's tile word.
    map->buildings[0].directionOrReload = 0;
    map->planes.Cell(3, 2)->image = static_cast<int16_t>(rules.bridgeBase + 8);
    EXPECT_EQ(0x05, hex.GetHexSideMaskFor(3, 2, 0));
    map->planes.Cell(3, 2)->image = static_cast<int16_t>(rules.bridgeBase + 40);  // damaged
    EXPECT_EQ(0, hex.GetHexSideMaskFor(3, 2, 0));

    // A temporary bridge keeps its shape in the tile word.
    map->planes.Cell(5, 5)->landType = kLandTypeTemporaryBridge;
    map->planes.Cell(5, 5)->image = 1;
    EXPECT_EQ(0x24, hex.GetHexSideMaskFor(5, 5, 3));
    EXPECT_EQ(0xFF, hex.GetHexSideMaskFor(0, 0, 3));
}

TEST_F(HexOccupancy, ClosedBordersStopCrossingFromEitherSide) {
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) map->planes.Cell(c, r)->territory = c < 4 ? 1 : 2;
    map->planes.ResetAllCells();
    EXPECT_TRUE(hex.CanCrossSide(3, 2, 3));
    map->planes.Cell(3, 2)->SetBorderKind(3, 3);
    EXPECT_FALSE(hex.CanCrossSide(3, 2, 3));
    EXPECT_FALSE(hex.CanCrossSide(4, 2, 0));  // the same side seen from the east
    EXPECT_TRUE(hex.CanCrossSide(3, 2, 6));
    // A closed line inside one territory does not close the side.
    map->planes.Cell(1, 2)->SetBorderKind(3, 3);
    EXPECT_TRUE(hex.CanCrossSide(1, 2, 3));
    // A pact border: kind 2 on the far hex's side.
    rules.pacts[0] = 1 << 1;
    map->planes.Cell(4, 2)->SetBorderKind(3, 2);
    EXPECT_TRUE(hex.IsPactBorderCrossing(4, 2, 3, 2, 0));
    EXPECT_FALSE(hex.IsPactBorderCrossing(4, 2, 3, 2, 2));
    EXPECT_FALSE(hex.IsPactBorderCrossing(5, 2, 3, 2, 0));  // not a neighbour
}

TEST_F(HexOccupancy, LandingTestsTerrainThenBuildingOwner) {
    const int kHeliport = 30, kCity = 31;
    rules.lands[kHeliport].flags = 0x08 | 0x10;
    rules.lands[rules.pillboxType].flags = 0x04;
    rules.lands[rules.roadType].flags = 0x08;
    map->planes.Cell(1, 1)->landType = kHeliport;
    map->planes.Cell(2, 1)->roadLinks = 0x09;  // plain terrain with a road
    map->planes.Cell(3, 1)->roadLinks = 0x09;
    map->pillboxes.push_back(PillboxRecord{3, 1, 5, 0});  // the pillbox hides the road
    map->planes.Cell(4, 1)->landType = kCity;

    struct Case { int column; bool helicopter, vtol, airborne; };
    const Case cases[] = {{1, true, false, true}, {2, true, false, false},
                          {3, false, true, false}, {4, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.helicopter, hex.IsLandingHexForClass2(c.column, 1, -1)) << c.column;
        EXPECT_EQ(c.vtol, hex.IsLandingHexForClass1(c.column, 1, -1)) << c.column;
        EXPECT_EQ(c.airborne, hex.HexHasLandFlag10(c.column, 1)) << c.column;
    }

    // A building on the landing hex: unowned refuses, an unallied owner refuses.
    BuildingRecord b{};
    map->buildings.push_back(b);
    map->planes.Occupancy(1, 1)->building = 1;
    EXPECT_TRUE(hex.IsLandingHexForClass2(1, 1, -1));
    EXPECT_FALSE(hex.IsLandingHexForClass2(1, 1, 0));
    map->buildings[0].owner = 3;
    EXPECT_FALSE(hex.IsLandingHexForClass2(1, 1, 0));
    EXPECT_TRUE(hex.IsLandingHexForClass2(1, 1, 2));
    rules.rules.Set(RuleSwitchId::CarryAtAnyBuilding, 1);
    EXPECT_TRUE(hex.IsLandingHexForClass2(1, 1, 0));
}

}  // namespace
