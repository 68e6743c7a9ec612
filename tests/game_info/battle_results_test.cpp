// The battle results' number format (capped above, dashes below zero) and their turn row.
#include <gtest/gtest.h>

#include "game/info/QMRCBattleResultsWindow.h"

namespace {

TEST(BattleResults, NumbersAreCappedAndNegativesShownAsDashes) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "        0"},
        {42, "       42"},
        {999999999, "999999999"},
        {1000000000, "999999999"},
        {int64_t(5) << 33, "999999999"},  // funds beyond 32 bits
        {-1, "--------"},
        {-(int64_t(5) << 33), "--------"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBattleResultNumber(c.value), c.text) << c.value;
}

TEST(BattleResults, TheTurnRowShowsTheTurnAndTheRemainderAsTheyAre) {
    struct Case {
        int limit, turn;
        BattleResultTurns row;
    } cases[] = {
        {40, 12, {40, 12, 28}},
        {40, 40, {40, 40, 0}},
        {40, 41, {40, 41, -1}},  // the turn past the limit that ended the game
        {1, 2, {1, 2, -1}},
        {0, 5, {0, 5, -5}},     // no limit: the turns left show as dashes
    };
    for (const Case& c : cases) {
        const BattleResultTurns row = BattleResultTurnRow(c.limit, c.turn);
        EXPECT_EQ(c.row.limit, row.limit) << c.limit << "/" << c.turn;
        EXPECT_EQ(c.row.turn, row.turn) << c.limit << "/" << c.turn;
        EXPECT_EQ(c.row.left, row.left) << c.limit << "/" << c.turn;
        if (c.row.left < 0) {
            EXPECT_EQ("--------", FormatBattleResultNumber(row.left));
        }
    }
}

}  // namespace
