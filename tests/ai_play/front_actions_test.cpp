// Going to the front: a troop reinforces the block where the enemy gathers; with no enemy in
// sight it heads for a building still to be won, never for its own.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/QMRCThinkActionsFront.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindReinforce = 5;
const int kSmallCityLand = 34;

class FrontActions : public AiActionTest {};

TEST_F(FrontActions, TroopReinforcesTheBlockWhereTheEnemyGathers) {
    for (int i = 0; i < 3; ++i) AddTroop(1, kTank, 12 + i, 12, 10);
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    RunKind(kKindReinforce, tank);
    ASSERT_EQ(kTaskReinforce, Task(tank).kind);
    EXPECT_EQ(1 * 256 + 1, Task(tank).key);  // block (1, 1)
    EXPECT_LT(GetHexDistance(At(tank), HexPos{12, 12}), GetHexDistance(HexPos{3, 3}, HexPos{12, 12}));
}

// No enemy troop anywhere: where the troop goes depends on whose the far building is.
struct NoFrontCase {
    const char* name;
    int owner;         // the far building's owner: -1 neutral
    bool reinforces;   // whether a task is written and the troop moves toward it
};

class NoFrontInSight : public FrontActions, public ::testing::WithParamInterface<NoFrontCase> {};

TEST_P(NoFrontInSight, TroopHeadsOnlyForABuildingStillToBeWon) {
    const NoFrontCase& c = GetParam();
    AddBuilding(3, 3, 0, kSmallCityLand);  // the troop's home city, in its own block
    const HexPos foreign{13, 12};
    AddBuilding(foreign.column, foreign.row, c.owner, kSmallCityLand);
    const int tank = AddTroop(0, kTank, 3, 3, 10);
    RunKind(kKindReinforce, tank);
    if (c.reinforces) {
        ASSERT_EQ(kTaskReinforce, Task(tank).kind);
        EXPECT_LT(GetHexDistance(At(tank), foreign), GetHexDistance(HexPos{3, 3}, foreign));
    } else {
        EXPECT_NE(kTaskReinforce, Task(tank).kind);
        EXPECT_EQ((HexPos{3, 3}), At(tank));
        EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
    }
}

INSTANTIATE_TEST_SUITE_P(FrontActions, NoFrontInSight,
                         ::testing::Values(NoFrontCase{"NeutralCity", -1, true},
                                           NoFrontCase{"EnemyCity", 1, true},
                                           NoFrontCase{"OwnCity", 0, false}),
                         [](const ::testing::TestParamInfo<NoFrontCase>& info) { return info.param.name; });

}  // namespace
