// The attack planner weighs an enemy troop that can capture by the building it threatens:
// one standing on a capital of ours outranks one on a town, and one with a building of ours within
// its move outranks one in the open. Troops at the edge of the planner's reach are weighed too.
#include <gtest/gtest.h>

#include <memory>

#include "action_fixture.h"

namespace {

const int kGun = 241;  // fires where it stands, 4 hexes far
const int kEnemyInfantry = 372;

// Asks the attack planner only; nothing moves.
class PlannerProbe : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;
    bool found = false;
    int side = -1, troop = -1;

protected:
    bool PlanB() override {
        int column, row, slot;
        found = ChooseAttackTarget(side, troop, column, row, slot);
        return false;
    }
};

class CaptureThreat : public AiActionTest {
protected:
    // The enemy troop the planner picks for the gun; -1 none.
    int ChosenTarget(int gun) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, gun);
        PlannerProbe probe(*context, 0, gun, 0);
        probe.SetRanges(&ranges);
        probe.Run();
        return probe.found && probe.side == 1 ? probe.troop : -1;
    }
};

TEST_F(CaptureThreat, TheTroopThreateningMoreIsChosen) {
    const int capital = FindLandOfKind(LandKindCapital), town = FindLandOfKind(LandKindSmallCity);
    ASSERT_GE(capital, 0);
    ASSERT_GE(town, 0);
    struct Case {
        const char* name;
        int firstLand, secondLand;  // our building under each enemy troop; -1 none
        HexPos ownBuilding;         // a building of ours elsewhere; column -1 none
    };
    // The first enemy stands at (6, 6), the second at (2, 6), both two hexes from the gun.
    const Case cases[] = {
        {"on our capital rather than on our town", town, capital, HexPos{-1, -1}},
        {"near our building rather than in the open", -1, -1, HexPos{0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.firstLand >= 0) AddBuilding(6, 6, 0, c.firstLand);
        if (c.secondLand >= 0) AddBuilding(2, 6, 0, c.secondLand);
        if (c.ownBuilding.column >= 0) AddBuilding(c.ownBuilding.column, c.ownBuilding.row, 0, town);
        AddTroop(1, kEnemyInfantry, 6, 6, 10);
        const int second = AddTroop(1, kEnemyInfantry, 2, 6, 10);
        const int gun = AddStocked(0, kGun, 4, 6);
        EXPECT_EQ(second, ChosenTarget(gun));
    }
}

TEST_F(CaptureThreat, AnEnemyAtTheEdgeOfTheGunsReachIsStillATarget) {
    struct Case {
        int distance;
        bool chosen;
    };
    // The gun fires 4 hexes far where it stands, along its row; without fuel it cannot move
    // to fire from nearer.
    const Case cases[] = {{3, true}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int enemy = AddTroop(1, kEnemyInfantry, 4 + c.distance, 6, 10);
        const int gun = AddStocked(0, kGun, 4, 6);
        state->GetTroop(0, gun)->fuel = 0;
        EXPECT_EQ(c.chosen ? enemy : -1, ChosenTarget(gun));
    }
}

}  // namespace
