// The attack kind: a tank or a gun attacks an enemy troop it can reach this turn through the attack
// command; an allied troop, one out of reach and one still in production are left alone.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kTank = 191;  // 8 move points, 2 a plain hex
const int kGun = 255;   // 1 move point; fires 3 hexes standing, not on the move
const int kKindAttack = 9;

class AttackActions : public AiActionTest {};

TEST_F(AttackActions, ATroopAttacksOnlyAnEnemyItCanReach) {
    struct Case {
        const char* name;
        HexPos target;
        bool allied, inProduction;
        bool attacks;
        int weapon;
    };
    const Case cases[] = {
        {"enemy beside", HexPos{5, 6}, false, false, true, kTank},
        {"enemy a short move away", HexPos{7, 6}, false, false, true, kTank},
        {"enemy at the end of the move and a hex", HexPos{9, 6}, false, false, true, kTank},
        {"enemy a hex farther", HexPos{10, 6}, false, false, false, kTank},
        {"allied troop beside", HexPos{5, 6}, true, false, false, kTank},
        {"enemy far beyond reach", HexPos{15, 14}, false, false, false, kTank},
        {"enemy still in production", HexPos{5, 6}, false, true, false, kTank},
        {"enemy at the gun's full range", HexPos{7, 6}, false, false, true, kGun},
        {"enemy at the gun's full range down the diagonal", HexPos{5, 9}, false, false, true, kGun},
        {"enemy a hex past the gun's range", HexPos{8, 6}, false, false, false, kGun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.allied) state->GetCountry(0).allianceMask = state->GetCountry(1).allianceMask = 3;
        const int enemy = AddTroop(1, kTank, c.target.column, c.target.row, 10);
        if (c.inProduction) state->GetTroop(1, enemy)->flags |= TroopRecord::kProducing;
        const int tank = AddTroop(0, c.weapon, 4, 6, 10);
        RunKind(kKindAttack, tank);
        EXPECT_EQ(c.attacks ? 1 : 0, context->stats.attacks);
        if (!c.attacks) {
            EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
        }
    }
}

}  // namespace
