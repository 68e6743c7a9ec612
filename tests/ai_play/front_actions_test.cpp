// Going to the front: a troop reinforces the block where the enemy gathers.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/QMRCThinkActionsFront.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindReinforce = 5;

class FrontActions : public AiActionTest {};

TEST_F(FrontActions, TroopReinforcesTheBlockWhereTheEnemyGathers) {
    for (int i = 0; i < 3; ++i) AddTroop(1, kTank, 12 + i, 12, 10);
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    RunKind(kKindReinforce, tank);
    ASSERT_EQ(kTaskReinforce, Task(tank).kind);
    EXPECT_EQ(1 * 256 + 1, Task(tank).key);  // block (1, 1)
    EXPECT_LT(GetHexDistance(At(tank), HexPos{12, 12}), GetHexDistance(HexPos{3, 3}, HexPos{12, 12}));
}

}  // namespace
