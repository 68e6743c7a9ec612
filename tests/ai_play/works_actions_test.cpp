// Supply and engineering troops: a supply troop stays by a needy troop or runs to the one most
// short of fuel that it can reach and no other supply troop runs to, the first in the table
// on a tie; an engineer destroys a hostile building and repairs a damaged own one, each
// through the command a user would give.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kTank = 191, kSupplyVehicle = 361;  // tank: 40 fuel, 8 move points, 2 a plain hex
const int kSmallCityLand = 34;
const int kSeaLand = 29;
const int kKindSupplyRun = 30, kKindDemolish = 31, kKindRepair = 32;
const int kEngineering = 0x1000;
const int kRuleBuildingDestruction = 15;

class WorksActions : public AiActionTest {
protected:
    void MakeTankAnEngineer() {
        state->EditWeapon(kTank)->flags |= kEngineering;
    }
    int AddTank(int column, int row, int fuel) {
        const int t = AddTroop(0, kTank, column, row, 10);
        state->GetTroop(0, t)->fuel = static_cast<uint16_t>(fuel);
        return t;
    }
};

TEST_F(WorksActions, SupplyTroopStaysByANeedyTroopOrRunsToTheNeediest) {
    struct Case {
        const char* name;
        std::vector<std::pair<HexPos, int>> tanks;  // where, fuel
        int chosen;                                 // tank index chosen, -1 none
        bool stays;
        int island;       // this tank stands ringed by sea, out of the supplier's reach; -1 none
        int servedByPeer; // another supply troop already runs to this tank; -1 none
    };
    const Case cases[] = {
        {"needy tank beside it", {{HexPos{5, 4}, 10}, {HexPos{12, 10}, 5}}, -1, true, -1, -1},
        {"the tank with least fuel", {{HexPos{12, 4}, 30}, {HexPos{12, 10}, 10}}, 1, false, -1, -1},
        {"full tanks need nothing", {{HexPos{12, 4}, 40}}, -1, true, -1, -1},
        {"the neediest out of reach", {{HexPos{12, 4}, 30}, {HexPos{12, 10}, 10}}, 0, false, 1, -1},
        {"the neediest served by a peer", {{HexPos{12, 4}, 30}, {HexPos{12, 10}, 10}}, 0, false, -1, 1},
        {"the first of two as needy", {{HexPos{12, 10}, 10}, {HexPos{12, 4}, 10}}, 0, false, -1, -1},
        {"the first of two as needy, the second nearer", {{HexPos{12, 10}, 10}, {HexPos{8, 4}, 10}}, 0, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        for (const auto& t : c.tanks) AddTank(t.first.column, t.first.row, t.second);
        if (c.island >= 0) {
            const HexPos at = c.tanks[c.island].first;
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, at.column, at.row, d, mapSide, mapSide);
                state->mapContents.planes.Cell(n.column, n.row)->landType = kSeaLand;
            }
        }
        if (c.servedByPeer >= 0) {
            const int peer = AddTroop(0, kSupplyVehicle, 14, 14, 3);
            QMRCThinkTask task;
            task.kind = kTaskSupplyRun;
            task.key = c.servedByPeer;
            task.Write(*state->GetTroop(0, peer));
        }
        const int supplier = AddTroop(0, kSupplyVehicle, 4, 4, 3);
        RunKind(kKindSupplyRun, supplier);
        if (c.chosen >= 0) {
            EXPECT_EQ(kTaskSupplyRun, Task(supplier).kind);
            EXPECT_EQ(c.chosen, Task(supplier).key);
        } else {
            EXPECT_EQ(0, Task(supplier).kind);
        }
        EXPECT_EQ(c.stays, At(supplier) == (HexPos{4, 4}));
    }
}

TEST_F(WorksActions, EngineerDestroysAHostileBuildingOnlyWhereTheRulesLetIt) {
    struct Case {
        const char* name;
        int owner;  // country 1 is hostile, 0 own
        bool rule, engineer, destroys;
    };
    const Case cases[] = {
        {"hostile building", 1, true, true, true},
        {"own building", 0, true, true, false},
        {"destruction off", 1, false, true, false},
        {"no engineer", 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBuildingDestruction, c.rule);
        if (c.engineer) MakeTankAnEngineer();
        const int b = AddBuilding(6, 4, c.owner, kSmallCityLand);
        state->mapContents.buildings[b].durability = 50;
        const int t = AddTank(3, 4, 40);
        RunKind(kKindDemolish, t);
        EXPECT_EQ(c.destroys ? kTaskDemolish : 0, Task(t).kind);
        EXPECT_EQ(c.destroys, state->mapContents.buildings[b].durability < 50);
    }
}

TEST_F(WorksActions, EngineerRepairsADamagedOwnBuilding) {
    struct Case {
        const char* name;
        int owner, durability;
        bool repairs;
    };
    const Case cases[] = {
        {"damaged own building", 0, 1, true},
        {"damaged hostile building", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleBuildingDestruction, 1);
        MakeTankAnEngineer();
        const int b = AddBuilding(6, 4, c.owner, kSmallCityLand);
        state->mapContents.buildings[b].durability = static_cast<uint8_t>(c.durability);
        const int t = AddTank(3, 4, 40);
        RunKind(kKindRepair, t);
        EXPECT_EQ(c.repairs ? kTaskRepair : 0, Task(t).kind);
        EXPECT_EQ(c.repairs, state->mapContents.buildings[b].durability > c.durability);
    }
}

}  // namespace
