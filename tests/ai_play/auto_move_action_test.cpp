// The auto-move kind: a troop with a stored order walks it through the move command; a troop
// without one, or whose followed troop is gone, is left to the row's next entry.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kTank = 191;  // 8 move points, 2 a plain hex
const int kKindAutoMove = 7;
const int kTargetIsTroop = 1;

class AutoMoveAction : public AiActionTest {};

TEST_F(AutoMoveAction, WalksTheStoredOrderAndLeavesTroopsWithoutOne) {
    struct Case {
        const char* name;
        int autoMove;
        bool followsLostTroop;
        HexPos goal;
        HexPos end;        // where the tank stands afterwards
        bool orderKept;    // the stored order is still set
        bool acted;
    };
    const Case cases[] = {
        {"goal in reach", 1, false, HexPos{7, 6}, HexPos{7, 6}, false, true},
        {"goal beyond one turn", 1, false, HexPos{14, 6}, HexPos{8, 6}, true, true},
        {"no order", 0, false, HexPos{7, 6}, HexPos{4, 6}, false, false},
        {"followed troop gone", 1, true, HexPos{1, 99}, HexPos{4, 6}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int tank = AddTroop(0, kTank, 4, 6, 10);
        TroopRecord* t = state->GetTroop(0, tank);
        t->autoMove = static_cast<uint8_t>(c.autoMove);
        t->autoTargetKind = static_cast<uint8_t>(c.followsLostTroop ? kTargetIsTroop : 0);
        t->autoTargetColumn = static_cast<uint16_t>(c.goal.column);
        t->autoTargetRow = static_cast<uint16_t>(c.goal.row);
        RunKind(kKindAutoMove, tank);
        t = state->GetTroop(0, tank);
        EXPECT_EQ(c.end, At(tank));
        EXPECT_EQ(c.orderKept ? 1 : 0, t->autoMove);
        EXPECT_EQ(c.acted, t->HasFlag(TroopRecord::kActed));
        // Only a troop that walked counts as a move.
        EXPECT_EQ(c.acted ? 1 : 0, context->stats.moves);
    }
}

}  // namespace
