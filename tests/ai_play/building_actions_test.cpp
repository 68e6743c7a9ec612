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

// A guard counts itself among a building's guards: one that guards a neutral supply depot
// stays on at it only while the attitude allows more guards than one.
TEST_F(BuildingActions, GuardCountsItselfAmongTheBuildingsGuards) {
    const int kSupplyDepotLand = 41;
    struct Case {
        const char* name;
        int attitude;  // 0: one guard a building, 1: three
        bool guards;
    };
    const Case cases[] = {{"offence first", 0, false}, {"defence first", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int depot = AddBuilding(8, 8, -1, kSupplyDepotLand);
        AddBuilding(14, 8, 1, kCapitalLand);
        state->GetCountry(1).hqColumn = 14;
        state->GetCountry(1).hqRow = 8;
        const int tank = AddTroop(0, kTank, 4, 8, 10);
        QMRCThinkTask guard;
        guard.kind = kTaskGarrison;
        guard.column = guard.row = 0xFFFF;
        guard.key = depot + 1;
        guard.Write(*state->GetTroop(0, tank));
        RunKind(kKindGarrison, tank, c.attitude);
        EXPECT_EQ(c.guards, !(At(tank) == HexPos{4, 8}));
        EXPECT_EQ(c.guards, state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
    }
}

}  // namespace
