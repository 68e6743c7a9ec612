// Record slots, serial numbers and production layers of a new troop.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/rules/commands/QMRCProductionSlots.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

TEST(ProductionSlots, FreeRecordAndSerials) {
    std::unique_ptr<QMRCTroopTables> troops(new QMRCTroopTables);
    for (int serial : {1, 2, 4, 9}) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.serial = static_cast<uint16_t>(serial);
        troops->AddTroop(3, t);
    }
    EXPECT_EQ(-1, FindFreeTroopSlot(*troops, 3));
    troops->GetTroop(3, 1)->SetState(TroopRecord::kEmpty);  // serial 2 is free again
    EXPECT_EQ(1, FindFreeTroopSlot(*troops, 3));
    EXPECT_EQ(2, FindFreeSerial(*troops, 3, 5));
    std::vector<int> free = {77};
    AssignFreeSerials(*troops, 3, 6, free);
    EXPECT_EQ((std::vector<int>{77, 2, 3, 5, 6}), free);
    EXPECT_EQ(-1, FindFreeSerial(*troops, 3, 1));
    EXPECT_EQ(1, FindFreeSerial(*troops, 4, 3));
}

TEST(ProductionSlots, LayersFromTheProductionWord) {
    struct Case {
        const char* name;
        int word;
        bool storage;
        int classMask;
        std::set<int> taken;
        int expected;
    } cases[] = {
        {"stored: air both", 0x01, true, 0, {}, 0x03},
        {"stored: sea and submarine", 0x10, true, 0, {}, 0x30},
        {"stored: all", 0x1F, true, 0, {0, 3}, 0x3F},  // storage ignores the hex
        {"standing: free layers", 0x1C, false, 0, {}, 0x3C},
        {"standing: ground taken", 0x08, false, 0, {3}, 0x00},
        {"standing: one air layer taken", 0x02, false, 0, {1}, 0x01},
        {"class mask", 0x1F, true, 0x08, {}, 0x08},
        {"nothing", 0x00, false, 0, {}, 0x00},
    };
    for (const Case& c : cases) {
        int mask = ProductionLayers(c.word, c.storage, c.classMask,
                                    [&](int layer) { return c.taken.count(layer) == 0; });
        EXPECT_EQ(c.expected, mask) << c.name;
    }
}

}  // namespace
