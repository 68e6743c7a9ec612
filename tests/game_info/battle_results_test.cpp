// The battle results' number format: capped above, dashes below zero.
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

}  // namespace
