// The troop list's sort keys: the presence step, each key with its serial tie-break, the
// state ranks, descending order and the selection sort's order of ties.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "game/info/QMRCTroopSorting.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

const int kSide = 2;

int Id(int index, int side = kSide) { return (index << 16) | side; }

class TroopSortingTest : public testing::Test {
protected:
    TroopSortingTest() {
        MakeWeapon(10, 5, "Zulu");
        MakeWeapon(11, 1, "Alpha");
        MakeWeapon(12, 9, "Mike");
    }

    void MakeWeapon(int id, int unitClass, const char* name) {
        WeaponRecord w = {};
        w.id = static_cast<uint16_t>(id);
        w.unitClass = static_cast<uint8_t>(unitClass);
        std::strncpy(w.name, name, sizeof w.name - 1);
        weapons_[id] = w;
    }

    TroopRecord& Add(int serial, int weaponId = 10) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.serial = static_cast<uint16_t>(serial);
        t.weaponId = static_cast<uint16_t>(weaponId);
        std::snprintf(t.name, sizeof t.name, "troop %d", serial);
        const int index = tables_.AddTroop(kSide, t);
        return *tables_.GetTroop(kSide, index);
    }

    QMRCWeaponLookup Weapons() {
        return [this](int id) -> const WeaponRecord* {
            auto it = weapons_.find(id);
            return it == weapons_.end() ? nullptr : &it->second;
        };
    }

    std::vector<int> Sorted(int key, bool descending = false) {
        std::vector<int> list;
        BuildSortedSideTroopList(tables_, Weapons(), kSide, key, descending, list);
        return list;
    }

    QMRCTroopTables tables_;
    std::map<int, WeaponRecord> weapons_;
};

TEST_F(TroopSortingTest, EachKeyOrdersAscendingWithTheSerialBreakingTies) {
    // Three troops in table order 0, 1, 2 with serials 3, 1, 2; each key is set so that
    // its expected order differs from the table order and from the serial order where it can.
    TroopRecord& a = Add(3, 12);
    TroopRecord& b = Add(1, 10);
    TroopRecord& c = Add(2, 11);
    a.column = 5, a.row = 1;
    b.column = 5, b.row = 0;
    c.column = 9, c.row = 0;
    std::strcpy(a.name, "bravo");
    std::strcpy(b.name, "charlie");
    std::strcpy(c.name, "alpha");
    a.members[0] = a.members[1] = 9;
    b.members[0] = b.members[1] = b.members[2] = 9;
    c.members[0] = c.members[1] = 9;
    a.experience = 0, b.experience = 2000, c.experience = 0;
    a.fatigue = 7, b.fatigue = 30, c.fatigue = 7;
    a.fuel = 300, b.fuel = 20, c.fuel = 100;
    b.flags = TroopRecord::kActed;
    c.flags = TroopRecord::kStored;

    struct Case {
        int key;
        std::vector<int> order;  // table indexes
    } cases[] = {
        {TroopSortSerial, {1, 2, 0}},
        {TroopSortWeaponClass, {2, 1, 0}},  // classes 1, 5, 9
        {TroopSortState, {0, 2, 1}},        // free 0, stored 2, done 8
        {TroopSortPosition, {1, 0, 2}},     // (5,0), (5,1), (9,0)
        {TroopSortName, {2, 0, 1}},
        {TroopSortWeaponName, {2, 0, 1}},   // Alpha, Mike, Zulu
        {TroopSortMembers, {2, 0, 1}},      // 2 (serial 2), 2 (serial 3), 3
        {TroopSortExperience, {2, 0, 1}},   // ties by serial
        {TroopSortFatigue, {2, 0, 1}},
        {TroopSortFuel, {1, 2, 0}},
    };
    for (const Case& k : cases) {
        std::vector<int> expected;
        for (int i : k.order) expected.push_back(Id(i));
        EXPECT_EQ(Sorted(k.key), expected) << "key " << k.key;
    }
}

TEST_F(TroopSortingTest, EmptySlotsAndReinforcementsGoLastAndTheTroopIsSwappedFirst) {
    Add(1);
    Add(2);
    Add(3);
    tables_.GetTroop(kSide, 0)->SetState(TroopRecord::kEmpty);
    tables_.GetTroop(kSide, 1)->SetState(TroopRecord::kEmpty);
    // [empty, empty, troop] -> [troop, second empty, first empty]
    EXPECT_EQ(Sorted(TroopSortSerial), (std::vector<int>{Id(2), Id(1), Id(0)}));
    Add(4).SetState(TroopRecord::kInCampaignPool);  // into slot 0; not arrived: absent in a side list
    Add(0);                                          // into slot 1
    EXPECT_EQ(Sorted(TroopSortFuel), (std::vector<int>{Id(1), Id(2), Id(0)}));
}

TEST_F(TroopSortingTest, CiviliansAndSlotsBeyondTheUsedCountAreAbsent) {
    Add(5);
    QMRCSideTroopSortView view(tables_, Weapons());
    EXPECT_TRUE(view.Present(Id(0)));
    EXPECT_FALSE(view.Present(Id(1)));     // beyond the used slots
    EXPECT_FALSE(view.Present(Id(0, 8)));  // the civilian side
    EXPECT_FALSE(CompareTroopsBySerial(view, Id(0, 8), Id(0)));
    EXPECT_TRUE(CompareTroopsBySerial(view, Id(0), Id(0, 8)));
}

TEST_F(TroopSortingTest, StateRanks) {
    struct Case {
        uint16_t flags;
        int rank, poolRank;
    } cases[] = {
        {0, 0, 0},
        {TroopRecord::kStored, 2, 0},
        {TroopRecord::kStored | TroopRecord::kActed, 3, 0},
        {TroopRecord::kCarried, 4, 4},
        {TroopRecord::kCarried | TroopRecord::kActed, 5, 4},
        {TroopRecord::kCarries, 6, 6},
        {TroopRecord::kCarries | TroopRecord::kActed, 7, 6},
        {TroopRecord::kActed, 8, 0},
        {TroopRecord::kProducing | TroopRecord::kStored, 10, 0},
        {TroopRecord::kProducing | TroopRecord::kActed, 11, 0},
    };
    for (const Case& k : cases) {
        TroopRecord t = {};
        t.flags = k.flags;
        EXPECT_EQ(TroopStateRank(t), k.rank) << k.flags;
        EXPECT_EQ(PoolTroopStateRank(t), k.poolRank) << k.flags;
    }
}

TEST_F(TroopSortingTest, EqualNamesTakeTheLaterOneFirst) {
    std::strcpy(Add(1).name, "same");
    std::strcpy(Add(2).name, "same");
    EXPECT_EQ(Sorted(TroopSortName), (std::vector<int>{Id(1), Id(0)}));
}

TEST_F(TroopSortingTest, DescendingTurnsOnlyTheTroopsInPlayAroundButTheWholeListBySerial) {
    Add(1).fuel = 10;
    Add(2);
    Add(3).fuel = 30;
    Add(4).fuel = 20;
    tables_.GetTroop(kSide, 1)->SetState(TroopRecord::kEmpty);
    EXPECT_EQ(Sorted(TroopSortFuel), (std::vector<int>{Id(0), Id(3), Id(2), Id(1)}));
    EXPECT_EQ(Sorted(TroopSortFuel, true), (std::vector<int>{Id(2), Id(3), Id(0), Id(1)}));
    EXPECT_EQ(Sorted(TroopSortSerial), (std::vector<int>{Id(0), Id(2), Id(3), Id(1)}));
    EXPECT_EQ(Sorted(TroopSortSerial, true), (std::vector<int>{Id(1), Id(3), Id(2), Id(0)}));
}

TEST_F(TroopSortingTest, PoolCountsReinforcementsAsPresent) {
    std::vector<TroopRecord> pool(3, TroopRecord{});
    pool[0].SetState(TroopRecord::kEmpty);
    pool[1].SetState(TroopRecord::kInCampaignPool);
    pool[1].serial = 9;
    pool[1].flags = TroopRecord::kCarries;
    pool[2].SetState(TroopRecord::kOnMap);
    pool[2].serial = 4;
    pool[2].flags = TroopRecord::kStored | TroopRecord::kActed;  // ranks 0 in the pool
    std::vector<int> list;
    BuildSortedPoolTroopList(pool.data(), 3, Weapons(), TroopSortState, false, list);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 0}));
    BuildSortedPoolTroopList(pool.data(), 3, Weapons(), TroopSortSerial, false, list);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(PoolTroopComparison(TroopSortState), &CompareDeployTroopsByState);
    EXPECT_EQ(SideTroopComparison(10), nullptr);
}

}  // namespace
