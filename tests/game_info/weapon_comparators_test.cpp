// The weapon list's sort keys: each key with the id breaking ties, the kept order, and
// reversing instead of sorting.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "game/info/QMRCWeaponComparators.h"

namespace {

class WeaponComparatorsTest : public testing::Test {
protected:
    void Make(int id, int unitClass, const char* name, int members, int price) {
        WeaponRecord w = {};
        w.id = static_cast<uint16_t>(id);
        w.unitClass = static_cast<uint8_t>(unitClass);
        std::strncpy(w.name, name, sizeof w.name - 1);
        w.members = static_cast<uint8_t>(members);
        w.price = price;
        weapons_[id] = w;
    }
    QMRCWeaponLookup Lookup() {
        return [this](int id) -> const WeaponRecord* {
            auto it = weapons_.find(id);
            return it == weapons_.end() ? nullptr : &it->second;
        };
    }
    std::map<int, WeaponRecord> weapons_;
};

TEST_F(WeaponComparatorsTest, EachModeOrdersAscendingWithTheIdBreakingTies) {
    Make(30, 4, "Delta", 10, 50);  // troop price 500
    Make(10, 4, "Bravo", 5, 100);  // 500
    Make(20, 2, "Alpha", 5, 300);  // 1500
    Make(40, 9, "Charlie", 1, 20); // 20
    struct Case {
        int mode;
        std::vector<int> order;
    } cases[] = {
        {0, {20, 10, 30, 40}},  // classes 2, 4, 4 (ids 10 < 30), 9
        {1, {20, 10, 40, 30}},
        {2, {40, 10, 20, 30}},  // 1, 5 (10), 5 (20), 10
        {3, {40, 10, 30, 20}},  // 20, 500 (10), 500 (30), 1500
        {4, {30, 10, 20, 40}},  // kept as stored
    };
    for (const Case& c : cases) {
        std::vector<int> ids = {30, 10, 20, 40};
        SortWeaponList(ids, Lookup(), c.mode, false);
        EXPECT_EQ(ids, c.order) << "mode " << c.mode;
    }
    std::vector<int> ids = {30, 10, 20, 40};
    SortWeaponList(ids, Lookup(), 0, true);
    EXPECT_EQ(ids, (std::vector<int>{40, 20, 10, 30})) << "reversing does not sort";
}

TEST_F(WeaponComparatorsTest, ComparisonsAnswerBothWays) {
    Make(1, 3, "A", 2, 10);
    Make(2, 3, "A", 2, 10);
    for (int mode = 0; mode < 4; ++mode) {
        QMRCWeaponComparison compare = WeaponComparison(mode);
        if (mode == 1) {
            EXPECT_FALSE(compare(Lookup(), 1, 2)) << "equal names: neither comes first";
            EXPECT_FALSE(compare(Lookup(), 2, 1));
        } else {
            EXPECT_TRUE(compare(Lookup(), 1, 2)) << mode;
            EXPECT_FALSE(compare(Lookup(), 2, 1)) << mode;
        }
    }
    EXPECT_TRUE(CompareWeaponsKeepOrder(Lookup(), 2, 1));
    // An id missing from the table sorts after the known weapons.
    EXPECT_TRUE(CompareWeaponsByClass(Lookup(), 1, 99));
    EXPECT_FALSE(CompareWeaponsByClass(Lookup(), 99, 1));
}

}  // namespace
