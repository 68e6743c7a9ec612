#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/QMRCClashreelUnitTable.h"

namespace {

std::vector<uint8_t> UnitFile(const std::vector<ClashreelUnitRecord>& records, int extra = 0) {
    std::vector<uint8_t> out(QMRCClashreelUnitTable::kMagic, QMRCClashreelUnitTable::kMagic + 16);
    for (const auto& r : records) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&r);
        out.insert(out.end(), p, p + sizeof r);
    }
    out.insert(out.end(), extra, 0x5A);
    return out;
}

ClashreelUnitRecord Unit(int id, int value54) {
    ClashreelUnitRecord r = {};
    r.weaponId = static_cast<int16_t>(id);
    r.byte2 = 9;
    r.entries[4].c = 1234;
    r.value54 = value54;
    return r;
}

}  // namespace

TEST(ClashreelUnitTable, RecordsAfterTheMagicUpToTheLastWholeOne) {
    for (int extra : {0, 57}) {
        QMRCClashreelUnitTable table;
        std::vector<uint8_t> file = UnitFile({Unit(1, 5), Unit(6000, 0), Unit(12000, 7)}, extra);
        EXPECT_EQ(3, table.LoadFileImage(file.data(), file.size())) << extra;
        ASSERT_NE(nullptr, table.Find(6000));
        EXPECT_EQ(6000, table.Find(6000)->value54);  // 0 stands for the weapon id
        EXPECT_EQ(5, table.Find(1)->value54);
        EXPECT_EQ(1234, table.Find(12000)->entries[4].c);
    }
    QMRCClashreelUnitTable small;
    std::vector<uint8_t> magicOnly = UnitFile({});
    EXPECT_EQ(0, small.LoadFileImage(magicOnly.data(), magicOnly.size()));
}

TEST(ClashreelUnitTable, MissingWeaponsGetEmptyRecordsAndDuplicatesWin) {
    QMRCClashreelUnitTable table;
    std::vector<uint8_t> file = UnitFile({Unit(3, 1), Unit(3, 2)});
    table.LoadFileImage(file.data(), file.size());
    table.CompleteFor({3, 4, 20000, -1});
    EXPECT_EQ(2, table.Find(3)->value54);
    EXPECT_EQ(2, table.GetIndex(3));
    ClashreelUnitRecord empty;
    ASSERT_TRUE(table.CopyRecord(4, empty));
    ClashreelUnitRecord expected = {};
    expected.weaponId = 4;
    EXPECT_EQ(0, std::memcmp(&expected, &empty, sizeof empty));
    EXPECT_EQ(nullptr, table.Find(5));
    EXPECT_EQ(nullptr, table.Find(15000));
    EXPECT_EQ(nullptr, table.Find(-2));
}

TEST(ClashreelUnitTable, OldLayoutIsConverted) {
    std::vector<uint8_t> old(72 * 2 + 10, 0);
    uint8_t* r = old.data() + 72;  // the second record
    r[4] = 3;
    int16_t id = 42;
    std::memcpy(r + 34, &id, 2);
    int16_t a = -7;
    int32_t b = 100000, c = 5, last = 99;
    std::memcpy(r + 8 + 12 * 2, &a, 2);
    std::memcpy(r + 12 + 12 * 2, &b, 4);
    std::memcpy(r + 16 + 12 * 2, &c, 4);
    std::memcpy(r + 68, &last, 4);
    QMRCClashreelUnitTable table;
    EXPECT_EQ(2, table.LoadFileImage(old.data(), old.size()));
    const ClashreelUnitRecord* u = table.Find(42);
    ASSERT_NE(nullptr, u);
    EXPECT_EQ(3, u->byte2);
    EXPECT_EQ(0, u->byte3);
    EXPECT_EQ(-7, u->entries[2].a);
    EXPECT_EQ(100000, u->entries[2].b);
    EXPECT_EQ(5, u->entries[2].c);
    EXPECT_EQ(99, u->value54);
}
