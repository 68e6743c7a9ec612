// The executor's supply stop: a troop with supplies away from a building does not end its
// move beside an own troop it could supply, and a troop without supplies not beside an own
// troop that could supply it; the move ends on the last hex before. Other goals, a troop
// starting on a building, an empty truck and an allied neighbour leave the move whole.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"
#include "game/rules/movement/QMRCMoveRange.h"

namespace {

const int kSupplyTruck = 361, kTank = 191;

// Moves its troop through the common executor to a given hex with a given goal.
class MoveToHex : public QMRCThinkProcAction {
public:
    MoveToHex(QMRCThinkContext& context, int troop, HexPos to, QMRCThinkGoal goal)
        : QMRCThinkProcAction(context, 0, troop, 2), to_(to), goal_(goal) {}

protected:
    bool PlanA() override { return true; }
    void Execute() override { MoveAndAct(to_, goal_); }

private:
    HexPos to_;
    QMRCThinkGoal goal_;
};

class MoveStop : public AiActionTest {
protected:
    void Move(int troop, HexPos to, QMRCThinkGoal goal) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, troop);
        context->returnBaseState = QMRCThinkProcAction::ComputeReturnBaseState(*world, 0, troop, ranges);
        MoveToHex action(*context, troop, to, goal);
        action.SetRanges(&ranges);
        action.Run();
    }
};

TEST_F(MoveStop, AMoveDoesNotEndBesideATroopItCouldServeOrBeServedBy) {
    enum Mover { Truck, Tank };
    struct Case {
        const char* name;
        Mover mover;
        QMRCThinkGoal goal;
        bool startOnBuilding;  // a supplier on a building is not away from one
        bool emptyTruck;
        int otherSide;         // the troop standing beyond the target
        bool stopsShort;
    };
    const Case cases[] = {
        {"truck with supplies beside an own tank", Truck, kGoalMoveSupplyStop, false, false, 0, true},
        {"truck, route-scanning goal", Truck, kGoalAnyMines, false, false, 0, true},
        {"truck, plain move", Truck, kGoalMove, false, false, 0, false},
        {"truck starting on a building", Truck, kGoalMoveSupplyStop, true, false, 0, false},
        {"truck beside an allied tank", Truck, kGoalMoveSupplyStop, false, false, 1, false},
        {"tank without supplies beside an own truck", Tank, kGoalMoveSupplyStop, false, false, 0, true},
        {"tank beside an empty truck", Tank, kGoalMoveSupplyStop, false, true, 0, false},
        {"tank, plain move", Tank, kGoalMove, false, false, 0, false},
    };
    const HexPos start{4, 8}, target{8, 8}, beyond{9, 8};
    ASSERT_EQ(1, GetHexDistance(target, beyond));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.otherSide != 0) {  // allied, so that its zone of control does not hold the mover
            state->GetCountry(0).allianceMask = state->GetCountry(1).allianceMask = 3;
        }
        if (c.startOnBuilding) AddBuilding(start.column, start.row, 0, FindLandOfKind(LandKindSmallCity));
        int mover, truck;
        if (c.mover == Truck) {
            truck = mover = AddStocked(0, kSupplyTruck, start.column, start.row);
            AddStocked(c.otherSide, kTank, beyond.column, beyond.row);
        } else {
            mover = AddTroop(0, kTank, start.column, start.row, 1);
            truck = AddStocked(c.otherSide, kSupplyTruck, beyond.column, beyond.row);
        }
        if (c.emptyTruck) host->Context().troopRules.UseSupplyStock(c.mover == Truck ? 0 : c.otherSide, truck, 1000000);
        Move(mover, target, c.goal);
        const HexPos end = At(mover);
        EXPECT_FALSE(end == start) << "the troop moves";
        if (c.stopsShort) {
            EXPECT_FALSE(end == target);
            EXPECT_GE(GetHexDistance(end, beyond), 2) << end.column << "," << end.row;
        } else {
            EXPECT_TRUE(end == target) << end.column << "," << end.row;
        }
    }
}

TEST_F(MoveStop, EveryNewMoveSelectionStopsAnywhere) {
    QMRCGameCommands& commands = host->Commands();
    const int tank = AddTroop(0, kTank, 4, 8, 1);
    commands.State().moveStopMode = MoveStopMode::NotBesideServer;
    QMRCMoveRange range(host->Context());
    range.InitForTroop(0, tank);
    commands.Selection().SetMoveSelection(0, tank, range);
    EXPECT_EQ(MoveStopMode::Anywhere, commands.State().moveStopMode);
}

}  // namespace
