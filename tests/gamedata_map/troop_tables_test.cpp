#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "gamedata/CargoFit.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

TroopRecord Troop(int state, int members = 0, uint8_t strength = 10) {
    TroopRecord t;
    std::memset(&t, 0, sizeof(t));
    t.SetState(state);
    for (int i = 0; i < members; ++i) t.members[i] = strength;
    return t;
}

TEST(TroopRecord, StateWordJoinsItsTwoBytes) {
    struct Case { uint8_t low, high; int state; };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {7, 0, 7}, {0xE8, 0x03, 1000}, {0xFF, 0x01, 511}};
    for (const Case& c : cases) {
        TroopRecord t = Troop(0);
        t.stateLow = c.low;
        t.stateHigh = c.high;
        EXPECT_EQ(c.state, t.GetState());
        TroopRecord u = Troop(0);
        u.SetState(c.state);
        EXPECT_EQ(c.low, u.stateLow);
        EXPECT_EQ(c.high, u.stateHigh);
    }
    // The state's high byte sits at 94, between the carrier side and the members.
    EXPECT_EQ(94u, offsetof(TroopRecord, stateHigh));
    EXPECT_EQ(95u, offsetof(TroopRecord, members));
    EXPECT_EQ(144u, offsetof(TroopRecord, memberComplement));
    EXPECT_EQ(152u, offsetof(TroopRecord, serial));
    EXPECT_EQ(38u, offsetof(BuildingRecord, weapon));
    EXPECT_EQ(46u, offsetof(BuildingRecord, flags));
}

TEST(TroopRecord, CarrySizeInTenths) {
    struct Case { int members; uint8_t strength; int perTroop; int full; int size; };
    const Case cases[] = {
        {1, 7, 1, 20, 4},    // a one-member ship at 7 of 20 rounds up
        {1, 20, 1, 20, 10},
        {1, 1, 1, 20, 1},
        {3, 10, 10, 10, 3},
        {5, 10, 8, 10, 6},   // 50 / 8 rounds down
        {0, 0, 10, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, Troop(1, c.members, c.strength).GetCarrySize(c.perTroop, c.full))
            << c.members << " of " << c.perTroop << " at " << int(c.strength);
}

TEST(TroopRecord, CargoEntriesMarkTheNeutralSide) {
    TroopRecord carrier = Troop(1);
    EXPECT_TRUE(carrier.PutCargo(4, false));
    EXPECT_TRUE(carrier.PutCargo(9, true));
    EXPECT_TRUE(carrier.HasFlag(TroopRecord::kCarries));
    EXPECT_TRUE(carrier.CarriesNeutralTroop());
    int side = 2;
    EXPECT_EQ(5, carrier.GetCargo(0, side));
    EXPECT_EQ(2, side);
    EXPECT_EQ(10, carrier.GetCargo(1, side));
    EXPECT_EQ(8, side);
    EXPECT_EQ(0, carrier.GetCargo(8, side));  // past the eight entries

    carrier.UnloadTroop(8, 9, 2);
    EXPECT_FALSE(carrier.CarriesNeutralTroop());
    EXPECT_TRUE(carrier.HasFlag(TroopRecord::kCarries));
    carrier.UnloadTroop(8, 4, 2);  // wrong side: stays
    EXPECT_TRUE(carrier.HasFlag(TroopRecord::kCarries));
    carrier.UnloadTroop(2, 4, 2);
    EXPECT_FALSE(carrier.HasFlag(TroopRecord::kCarries));

    for (int i = 0; i < 8; ++i) EXPECT_TRUE(carrier.PutCargo(i, false));
    EXPECT_FALSE(carrier.PutCargo(8, false));
}

TEST(TroopRecord, ExperienceStaysWithinItsRange) {
    TroopRecord t = Troop(1);
    t.AddExperience(-5);
    EXPECT_EQ(0, t.experience);
    t.AddExperience(2500);
    t.AddExperience(100);
    EXPECT_EQ(2550, t.experience);
}

TEST(CargoFit, TroopsAboardTakeTheTightestSlot) {
    // Slot 0 takes infantry and vehicles up to 10 members, slot 1 infantry up to 4.
    const CarrySlots slots = {{0x0E, 0x02, 0, 0, 0, 0, 0, 0}, {10, 4, 0, 0, 0, 0, 0, 0}};
    const CargoFit infantry3{0x02, 3};
    const CargoFit vehicle8{0x08, 8};
    EXPECT_TRUE(HasFreeCargoSpace(slots, &infantry3, 1, vehicle8));
    // A larger infantry troop needs the wide slot, and the vehicle no longer fits.
    const CargoFit infantry6{0x02, 6};
    EXPECT_FALSE(HasFreeCargoSpace(slots, &infantry6, 1, vehicle8));
    EXPECT_TRUE(HasFreeCargoSpace(slots, &infantry6, 1, infantry3));
    // Class and capacity must both match.
    EXPECT_FALSE(HasFreeCargoSpace(slots, nullptr, 0, CargoFit{0x20, 1}));
    EXPECT_FALSE(HasFreeCargoSpace(slots, nullptr, 0, CargoFit{0x08, 11}));
    // Equal masks: the smaller capacity is taken first.
    const CarrySlots twin = {{0x02, 0x02, 0, 0, 0, 0, 0, 0}, {9, 5, 0, 0, 0, 0, 0, 0}};
    const CargoFit infantry5{0x02, 5};
    EXPECT_TRUE(HasFreeCargoSpace(twin, &infantry5, 1, CargoFit{0x02, 9}));
}

class TroopTables : public ::testing::Test {
protected:
    QMRCTroopTables tables;
};

TEST_F(TroopTables, AddingReusesTheFirstEmptySlotBelowTheCount) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, tables.AddTroop(2, Troop(1, 3)));
    tables.GetTroop(2, 1)->SetState(0);
    EXPECT_EQ(2, tables.CountTroops(2));
    EXPECT_EQ(3, tables.GetUsedCount(2));
    EXPECT_EQ(1, tables.AddTroop(2, Troop(5, 2)));
    EXPECT_EQ(3, tables.CountTroops(2));
    EXPECT_EQ(2, tables.CountTroopsOnMap(2));  // the one due at turn 5 is not on the map
    EXPECT_EQ(6, tables.CountSideMembers(2));
    EXPECT_EQ(3, tables.AddTroop(2, Troop(1)));
}

TEST_F(TroopTables, SlotsBeyondTheUsedCountAreNeverCounted) {
    tables.AddTroop(0, Troop(1));
    *tables.GetTroop(0, 5) = Troop(1, 4);
    tables.GetTroop(0, 5)->condition = TroopRecord::kConditionTransport;
    EXPECT_EQ(1, tables.CountTroops(0));
    EXPECT_FALSE(tables.HasGoalTroop(0));
    tables.SetUsedCount(0, 6);
    EXPECT_TRUE(tables.HasGoalTroop(0));
    EXPECT_EQ(4, tables.CountSideMembers(0));
}

TEST_F(TroopTables, SidesAndIndexesOutsideTheTablesFindNothing) {
    struct Case { int side, index; bool found; };
    const Case cases[] = {{0, 0, true},    {8, 999, true},  {100, 0, true}, {107, 999, true},
                          {9, 0, false},   {99, 0, false},  {108, 0, false}, {-1, 0, false},
                          {0, 1000, false}, {0, -1, false}, {200, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.found, tables.GetTroop(c.side, c.index) != nullptr) << c.side << "/" << c.index;
    EXPECT_EQ(0, tables.CountTroops(9));
    EXPECT_EQ(-1, tables.AddTroop(9, Troop(1)));
}

TEST_F(TroopTables, TheThousandthTroopIsTheLast) {
    tables.SetUsedCount(3, 5000);
    EXPECT_EQ(1000, tables.GetUsedCount(3));
    tables.SetUsedCount(3, 999);
    for (int i = 0; i < 999; ++i) tables.GetTroop(3, i)->SetState(1);
    EXPECT_EQ(999, tables.AddTroop(3, Troop(1)));
    EXPECT_EQ(-1, tables.AddTroop(3, Troop(1)));
    EXPECT_EQ(1000, tables.GetUsedCount(3));
    // Missiles have tables of their own.
    EXPECT_EQ(0, tables.AddTroop(103, Troop(1)));
    EXPECT_EQ(1, tables.GetUsedCount(103));
}

// Side 1: troop 0 carries 1 and 2; 1 carries 3; 2 carries a civilian troop (side 8, 0).
class CarriedChain : public TroopTables {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) tables.AddTroop(1, Troop(1, 2));
        tables.AddTroop(8, Troop(1, 2));
        Load(1, 0, 1, 1);
        Load(1, 0, 1, 2);
        Load(1, 1, 1, 3);
        Load(1, 2, 8, 0);
        tables.GetTroop(1, 0)->column = 12;
        tables.GetTroop(1, 0)->row = 34;
    }
    void Load(int carrierSide, int carrier, int side, int index) {
        tables.GetTroop(carrierSide, carrier)->PutCargo(index, side == 8 && carrierSide != 8);
        TroopRecord* cargo = tables.GetTroop(side, index);
        cargo->flags |= TroopRecord::kCarried;
        cargo->carrierSide = static_cast<uint8_t>(carrierSide + 1);
        cargo->carrierRef = static_cast<uint16_t>(carrier + 1);
    }
};

TEST_F(CarriedChain, NestedCargoIsCountedAtEveryDepth) {
    EXPECT_EQ(4, tables.CountNestedCargo(1, 0));
    EXPECT_EQ(1, tables.CountNestedCargo(1, 1));
    EXPECT_TRUE(tables.IsAboard(1, 0, 8, 0));
    EXPECT_TRUE(tables.IsAboard(1, 0, 1, 3));
    EXPECT_FALSE(tables.IsAboard(1, 1, 8, 0));
    int side, index;
    tables.GetOutermostCarrier(8, 0, side, index);
    EXPECT_EQ(1, side);
    EXPECT_EQ(0, index);
    tables.MoveCargoAlong(1, 0);
    EXPECT_EQ(12, tables.GetTroop(1, 3)->column);
    EXPECT_EQ(34, tables.GetTroop(8, 0)->row);
}

// Each carrier's entries in order, then the last carrier found is opened first; a chain that
// loops back to a troop already seen ends there.
TEST_F(CarriedChain, CargoIsVisitedLastFoundFirstAndOnce) {
    struct Case {
        const char* what;
        int side, index;
        bool loop;
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"the outer carrier", 1, 0, false, {{1, 1}, {1, 2}, {8, 0}, {1, 3}}},
        {"an inner carrier", 1, 1, false, {{1, 3}}},
        {"a troop carrying nothing", 1, 3, false, {}},
        {"a chain looping back to the outer carrier", 1, 0, true, {{1, 1}, {1, 2}, {8, 0}, {1, 3}}},
        {"no such troop", 1, 900, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.loop) tables.GetTroop(1, 3)->PutCargo(0, false);  // troop 3 carries troop 0 again
        std::vector<std::pair<int, int>> visited;
        tables.ForEachAboard(c.side, c.index, [&](int side, int index, TroopRecord&) { visited.push_back({side, index}); });
        EXPECT_EQ(c.expected, visited);
    }
}

TEST_F(CarriedChain, AChainThatWouldHoldATroopTooManyIsRefused) {
    // Troop 10 carries a chain of 30 (troops 11-40, each inside the one before).
    for (int i = 10; i <= 41; ++i) tables.AddTroop(1, Troop(1, 1));
    tables.SetUsedCount(1, 42);
    for (int i = 10; i < 40; ++i) Load(1, i, 1, i + 1);
    ASSERT_EQ(30, tables.CountNestedCargo(1, 10));
    // Its 30, the carrier's 4 and itself: 35 fit.
    EXPECT_TRUE(tables.CargoCountOk(1, 10, 1, 0));
    Load(1, 40, 1, 41);
    EXPECT_FALSE(tables.CargoCountOk(1, 10, 1, 0));
    // A troop already aboard may always be loaded again.
    EXPECT_TRUE(tables.CargoCountOk(1, 3, 1, 0));
}

TEST_F(CarriedChain, LoopingCargoInDamagedDataEnds) {
    Load(1, 3, 1, 0);  // 3 claims to carry its own outermost carrier
    EXPECT_EQ(4, tables.CountNestedCargo(1, 0));
    EXPECT_EQ(4, tables.CountNestedCargo(1, 3));
    int side, index;
    tables.GetOutermostCarrier(1, 3, side, index);  // ends, whatever it answers
    // A cargo reference past the table is passed over.
    tables.GetTroop(1, 2)->cargo[5] = 2000;
    EXPECT_EQ(4, tables.CountNestedCargo(1, 0));
}

TEST_F(TroopTables, DestroyedListKeepsTheNewestHundredInOrder) {
    TroopRecord t = Troop(1, 3);
    std::strcpy(t.name, "第1戦車隊");
    t.serial = 0x1234;
    t.weaponId = 4321;
    t.value33 = 77;
    t.column = 5;
    t.row = 6;
    tables.AddDestroyedTroop(2, t, 3, 0x05);
    const DestroyedTroopRecord* first = tables.GetDestroyedTroop(2, 0);
    EXPECT_EQ(3, first->turn);
    EXPECT_EQ(0x34, first->serial);
    EXPECT_STREQ("第1戦車隊", first->name);
    EXPECT_EQ(4321, first->weaponId);
    EXPECT_EQ(77, first->value33);
    EXPECT_EQ(5, first->column);
    EXPECT_EQ(6, first->row);
    EXPECT_EQ(0x05, first->seenBy);

    for (int i = 1; i <= 100; ++i) {
        t.weaponId = static_cast<uint16_t>(i);
        tables.AddDestroyedTroop(2, t, 4, 0);
    }
    // 101 losses: the first is dropped, losses 1-99 in slots 0-98 and the newest in 99.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(i + 1, tables.GetDestroyedTroop(2, i)->weaponId) << i;
    EXPECT_EQ(nullptr, tables.GetDestroyedTroop(8, 0));
    EXPECT_EQ(nullptr, tables.GetDestroyedTroop(2, 100));
}

TEST(BuildingRecord, StorageAndProductIds) {
    BuildingRecord b{};
    EXPECT_TRUE(b.StoreTroop(2, 17, 2));
    EXPECT_TRUE(b.StoreTroop(8, 3, 2));
    EXPECT_FALSE(b.StoreTroop(2, 18, 2));
    EXPECT_FALSE(b.HasFreeStorage(2));
    EXPECT_TRUE(b.HasFreeStorage(3));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(b.StoreTroop(2, 20 + i, 200));
    EXPECT_FALSE(b.StoreTroop(2, 18, 200));  // a capacity from land data past the six slots
    EXPECT_EQ(6, b.CountStoredTroops());
    b.RemoveStoredTroop(2, 17);
    EXPECT_EQ(5, b.CountStoredTroops());
    EXPECT_EQ(0, b.storage[0].side);
    b.RemoveStoredTroop(2, 17);
    EXPECT_EQ(5, b.CountStoredTroops());

    struct Case { uint16_t stored; int id; };
    const Case cases[] = {{0, 0}, {738, 4754}, {741, 4759}, {742, 4761}, {746, 4765}, {747, 0},
                          {737, 0}, {3999, 0}, {4000, 4000}, {4100, 4100}};
    for (const Case& c : cases) {
        b.weapon = c.stored;
        EXPECT_EQ(c.id, b.GetProductId()) << c.stored;
    }
}

}  // namespace

namespace {

TEST_F(TroopTables, SideTroopListSortsAndReversesTheTroopsOnTheMap) {
    const int states[] = {1, 5, 1, 0, 1};  // slot 1 a reinforcement, slot 3 empty
    const uint16_t experience[] = {300, 100, 200, 0, 100};
    for (int i = 0; i < 5; ++i) {
        TroopRecord t = Troop(states[i]);
        t.experience = experience[i];
        *tables.GetTroop(4, i) = t;
    }
    tables.SetUsedCount(4, 5);
    auto onMapThenByExperience = [&](int a, int b) {
        const TroopRecord* x = tables.GetTroop(4, a / 65536);
        const TroopRecord* y = tables.GetTroop(4, b / 65536);
        if (x->IsOnMap() != y->IsOnMap()) return x->IsOnMap();
        return x->experience < y->experience;
    };
    auto indexes = [&] {
        std::vector<int> out;
        for (int value : tables.GetSideTroopList(4)) {
            EXPECT_EQ(4, value % 65536);
            out.push_back(value / 65536);
        }
        return out;
    };
    tables.BuildSideTroopList(4, 3, false, onMapThenByExperience);
    EXPECT_EQ((std::vector<int>{4, 2, 0, 3, 1}), indexes());
    tables.BuildSideTroopList(4, 3, true, onMapThenByExperience);
    EXPECT_EQ((std::vector<int>{0, 2, 4, 3, 1}), indexes());  // only the three on the map
    tables.BuildSideTroopList(4, 0, true, nullptr);
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 0}), indexes());  // key 0: the whole list
    tables.BuildSideTroopList(4, 12, false, onMapThenByExperience);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), indexes());  // no such key: table order
    EXPECT_EQ(12, tables.GetSideTroopListKey(4));
}

}  // namespace
