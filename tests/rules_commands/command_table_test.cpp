#include <gtest/gtest.h>

#include <set>

#include "game/rules/commands/CommandTable.h"

namespace {

// The value words the computer player's tasks keep, read back as the kind's target.
TEST(CommandTarget, ValueWordsReadAsEachKindLaysThemOut) {
    struct Case {
        const char* name;
        CommandKind kind;
        int value1, value2;
        HexPos hex, farHex;
        TroopRef troop;
        int members;
    };
    const HexPos off{-1, -1};
    const Case cases[] = {
        {"a ground point is code 250, index row * 256 + column", kCommandAttack, 250 | (7 * 256 + 3) << 16, 2, off, off,
         {250, 7 * 256 + 3}, 0},
        {"a carrier is a plain code and index", kCommandLoad, 1, 40, off, off, {1, 40}, 0},
        {"a building to destroy is a plain column and row", kCommandDestroy, 12, 9, {12, 9}, off, {}, 0},
        {"a mine hex is packed, row high", kCommandSweepMines, PackHex(HexPos{30, 300}), 0, {30, 300}, off, {}, 0},
        {"a merge partner is packed, its members beside it", kCommandMerge, 2 | 17 << 16, 6, off, off, {2, 17}, 6},
        {"a bridge with no far bank", kCommandBridge, PackHex(HexPos{4, 5}), -1, {4, 5}, off, {}, 0},
        {"a bridge and its far bank", kCommandBridge, PackHex(HexPos{4, 5}), PackHex(HexPos{6, 5}), {4, 5}, {6, 5}, {}, 0},
        {"a kind without a target ignores the words", kCommandOccupy, 99, 99, off, off, {}, 0},
    };
    for (const Case& c : cases) {
        const CommandTarget t = CommandTarget::FromValues(c.kind, c.value1, c.value2);
        EXPECT_EQ(c.hex, t.hex) << c.name;
        EXPECT_EQ(c.farHex, t.farHex) << c.name;
        EXPECT_EQ(c.troop, t.troop) << c.name;
        EXPECT_EQ(c.members, t.members) << c.name;
    }
    EXPECT_EQ(2, CommandTarget::FromValues(kCommandAttack, 1, 2).slot);
    EXPECT_EQ(4500, CommandTarget::FromValues(kCommandFire, PackHex(HexPos{6, 1}), 4500).missileWeapon);
    EXPECT_TRUE(CommandTarget::FromValues(kCommandSupply, 1, 3 << 16 | 2).fromSupplier);
    EXPECT_FALSE(CommandTarget::FromValues(kCommandSupply, 0, 3 << 16 | 2).fromSupplier);
}

// Every kind has its row: a caption, a check, and a button of its own.
TEST(CommandTable, EveryKindHasACheckAndAButtonOfItsOwn) {
    std::set<int> ids, cells, places;
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k) {
        const CommandRow& row = CommandRowOf(CommandKindFromNumber(k));
        EXPECT_EQ(k, row.kind);
        EXPECT_STRNE("", row.caption) << k;
        EXPECT_NE(nullptr, row.available) << row.caption;
        EXPECT_TRUE(ids.insert(row.button.id).second) << row.caption;
        if (k != kCommandEndAction) {
            EXPECT_TRUE(cells.insert(row.button.cell).second) << row.caption;
        }
        EXPECT_TRUE(places.insert(row.button.line * 100 + row.button.order).second) << row.caption;
        // A command carried out where the troop stands has something to carry out.
        if (row.place == CommandPlace::WhereItIs) {
            EXPECT_NE(nullptr, row.execute) << row.caption;
        }
    }
    EXPECT_EQ(nullptr, CommandRowOf(kCommandNone).available);
    EXPECT_EQ(nullptr, CommandRowOf(kCommandNoCommand).execute);
}

}  // namespace
