#include <gtest/gtest.h>

#include <set>

#include "game/rules/commands/CommandTable.h"

namespace {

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

// The map's click, the hexes the row lists and the target the executor reads agree: a
// command that names a hex or a troop says what a click on a marked hex does, one that names
// nothing runs when pressed, and a lone target under the troop is taken at once only where
// the click takes the hex as it is.
TEST(CommandTable, EveryRowsClickMatchesTheTargetItNames) {
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k) {
        const CommandRow& row = CommandRowOf(CommandKindFromNumber(k));
        SCOPED_TRACE(row.caption);
        if (row.target == CommandTargetKind::None) {
            EXPECT_EQ(CommandClick::None, row.click);
            EXPECT_EQ(nullptr, row.hexes.list);
        } else if (k != kCommandLoad) {  // boarding picks its carrier in the chooser, not on the map
            EXPECT_NE(CommandClick::None, row.click);
        }
        if (row.hexes.list) {
            EXPECT_NE(0, row.hexes.mark) << "listed hexes are marked";
        }
        if (row.hexes.ownHexAtOnce) {
            EXPECT_EQ(CommandClick::AtHex, row.click);
        }
        const bool computerGivesIt = row.computer != CommandByComputer::Never;
        if (computerGivesIt && row.place != CommandPlace::Nowhere) {
            EXPECT_NE(nullptr, row.execute);
        }
    }
}

}  // namespace
