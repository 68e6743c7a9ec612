// Fighting over buildings: a bomber bombs a hostile building only while bombing is allowed,
// and a troop guards an own building the enemy threatens, posted toward the enemy.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsBuildings.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kBomber = 51, kTank = 191;
const int kCityLand = 33, kCapitalLand = 31;
const int kRuleBombing = 15;
const int kKindGarrison = 8, kKindBomb = 10;

class BuildingActions : public AiActionTest {};

TEST_F(BuildingActions, BomberBombsAHostileBuildingOnlyWhileBombingIsAllowed) {
    for (int bombing : {0, 1}) {
        SCOPED_TRACE(bombing);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBombing, bombing);
        const int city = AddBuilding(9, 8, 1, kCityLand);
        state->mapContents.buildings[city].durability = 100;
        const int bomber = AddTroop(0, kBomber, 3, 8, 4);
        RunKind(kKindBomb, bomber);
        const BuildingRecord& b = state->mapContents.buildings[city];
        if (bombing) {
            EXPECT_EQ(kTaskBomb, Task(bomber).kind);
            EXPECT_EQ(city + 1, Task(bomber).key);
            EXPECT_TRUE(b.durability < 100 || b.destroyed == 1);
        } else {
            EXPECT_EQ(0, Task(bomber).kind);
            EXPECT_EQ(100, b.durability);
            EXPECT_EQ((HexPos{3, 8}), At(bomber));
        }
    }
}

TEST_F(BuildingActions, GuardTakesPostBesideAWeakOwnBuildingTowardTheEnemy) {
    const int city = AddBuilding(8, 8, 0, kCityLand);
    AddBuilding(14, 8, 1, kCapitalLand);
    state->GetCountry(1).hqColumn = 14;
    state->GetCountry(1).hqRow = 8;
    const int tank = AddTroop(0, kTank, 4, 8, 10);
    RunKind(kKindGarrison, tank);
    EXPECT_EQ(kTaskGarrison, Task(tank).kind);
    EXPECT_EQ(city + 1, Task(tank).key);
    EXPECT_LE(GetHexDistance(At(tank), HexPos{8, 8}), 3);
    EXPECT_LT(GetHexDistance(At(tank), HexPos{14, 8}), GetHexDistance(HexPos{4, 8}, HexPos{14, 8}));
}

}  // namespace
