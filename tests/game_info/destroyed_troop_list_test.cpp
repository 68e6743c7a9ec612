// The destroyed-troop list: its four orders with losses before free slots, the reversal
// that puts free slots first, and what a row shows of losses the viewer knows or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/info/QMRCDestroyedTroopListWindow.h"
#include "game/info/QMRCDestroyedTroopSorting.h"

namespace {

using Ref = QMRCGameState::DestroyedTroopRef;
const int kSlots = QMRCGameState::DestroyedTroopSlotCount;

DestroyedTroopRecord Loss(int turn, int serial, const char* name, int column, int row, int seenBy = 0xFF) {
    DestroyedTroopRecord r = {};
    r.turn = static_cast<uint8_t>(turn);
    r.serial = static_cast<uint8_t>(serial);
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.seenBy = static_cast<uint8_t>(seenBy);
    r.inUse = 1;
    return r;
}

class DestroyedTroopOrder : public testing::Test {
protected:
    void SetUp() override {
        records.assign(kSlots, DestroyedTroopRecord{});
        // Country 1's losses in slots 0 to 3; the other 96 slots are free.
        records[0] = Loss(3, 40, "Delta", 5, 9);
        records[1] = Loss(4, 10, "Alpha", 5, 2);
        records[2] = Loss(6, 30, "Charlie", 1, 7);
        records[3] = Loss(7, 20, "Bravo", 5, 2);
        lookup = [this](int country, int entry) -> const DestroyedTroopRecord* {
            if (country != 1 || entry < 0 || entry >= kSlots || records[entry].IsFree()) return nullptr;
            return &records[entry];
        };
    }
    std::vector<int> Sorted(int mode, bool reverse) {
        Ref list[kSlots];
        // Start from a shuffled list so that each order has work to do.
        for (int i = 0; i < kSlots; ++i) list[i] = {1, static_cast<uint8_t>((i * 37) % kSlots)};
        SortDestroyedTroopList(list, mode, reverse, lookup);
        std::vector<int> entries;
        for (const Ref& r : list) entries.push_back(r.entry);
        return entries;
    }
    std::vector<DestroyedTroopRecord> records;
    QMRCDestroyedLookup lookup;
};

TEST_F(DestroyedTroopOrder, EachKeyPutsLossesFirstInItsOrder) {
    const struct {
        int mode;
        std::vector<int> firstFour;
    } cases[] = {
        {DestroyedBySlot, {0, 1, 2, 3}},
        {DestroyedBySerial, {1, 3, 2, 0}},
        {DestroyedByHex, {2, 1, 3, 0}},  // column, then row, then slot
        {DestroyedByName, {1, 3, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::vector<int> sorted = Sorted(c.mode, false);
        ASSERT_EQ(size_t(kSlots), sorted.size());
        EXPECT_EQ(c.firstFour, std::vector<int>(sorted.begin(), sorted.begin() + 4));
        std::vector<int> seen = sorted;
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < kSlots; ++i) ASSERT_EQ(i, seen[i]) << "every slot stays listed once";
    }
}

TEST_F(DestroyedTroopOrder, ReversingListsFreeSlotsFirst) {
    const std::vector<int> reversed = Sorted(DestroyedByName, true);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1}), std::vector<int>(reversed.end() - 4, reversed.end()));
    EXPECT_TRUE(lookup(1, reversed[0]) == nullptr) << "a free slot comes first";
}

TEST(DestroyedTroopRows, TheViewerSeesOnlyWhatItKnows) {
    const DestroyedTroopRecord seen = Loss(12, 7, "Scout", 14, 3, 1u << 2);
    const struct {
        const char* name;
        const DestroyedTroopRecord* record;
        int shown, viewer;
        const char* turn;
        const char* serial;
        const char* column;
        const char* troop;
    } cases[] = {
        {"own loss", &seen, 2, 2, " 12", "  7", " 14", "Scout"},
        {"another country's loss, seen", &seen, 5, 2, " 12", "---", " 14", "Scout"},
        {"a loss the viewer did not see", &seen, 5, 3, "---", "---", "---", nullptr},
        {"a free slot", nullptr, 2, 2, "---", "---", "---", nullptr},
        {"no viewer", &seen, 2, -1, "---", "---", "---", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QMRCDestroyedRowTexts t = DestroyedRowTexts(c.record, c.shown, c.viewer);
        EXPECT_EQ(c.turn, t.turn);
        EXPECT_EQ(c.serial, t.serial);
        EXPECT_EQ(c.column, t.column);
        EXPECT_EQ(c.troop ? std::string(c.troop) : std::string(32, '-'), t.name);
    }
}

}  // namespace
