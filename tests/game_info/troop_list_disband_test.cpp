// The troop list's disband: which box comes first, by what stands in the way and by what
// the troop means to the side.
#include <gtest/gtest.h>

#include <string>

#include "game/info/QMRCTroopListDisband.h"

namespace {

TEST(TroopListDisband, TheFirstBoxFollowsTheMapAndTheTroop) {
    const char* const kActing = "行動中の部隊は、部隊表から解散を行うことはできません。";
    const char* const kBusy = "部隊行動処理中は、部隊表から解散を行うことはできません。";
    const char* const kLast = "部隊を解散します。\n最後の部隊ですがよろしいですか？";
    const char* const kCondition = "部隊を解散します。\n勝敗条件が設定されていますがよろしいですか？";
    const char* const kPlain = "部隊を解散します。\nよろしいですか？";
    struct Case {
        const char* what;
        bool busy, acting;
        int sideTroops, condition;
        const char* text;
        bool confirms;
    };
    const Case cases[] = {
        {"the troop acts on the map", true, true, 5, 0, kActing, false},
        {"another troop acts", true, false, 5, 0, kBusy, false},
        {"busy outranks the last troop", true, false, 1, 1, kBusy, false},
        {"the last troop, also named by the conditions", false, false, 1, 0x01, kLast, true},
        {"a troop the conditions name", false, false, 3, 0x04, kCondition, true},
        {"a transport target is a condition too", false, false, 3, 0x02, kCondition, true},
        {"bits above the three conditions do not count", false, false, 3, 0x08, kPlain, true},
        {"any other troop", false, false, 3, 0, kPlain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QMRCDisbandPrompt p = DisbandPromptFor(c.busy, c.acting, c.sideTroops, c.condition);
        EXPECT_EQ(std::string(c.text), p.text);
        EXPECT_EQ(c.confirms, p.confirms);
        EXPECT_EQ(std::string(c.confirms ? "解散確認" : "注意"), p.caption);
        EXPECT_EQ(c.confirms ? UINT(MB_YESNO) : UINT(MB_OK), p.style);
    }
}

}  // namespace
