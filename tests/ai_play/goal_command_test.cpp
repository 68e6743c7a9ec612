// The executor's command on arrival: each goal's own command at its target; where none
// applies an engineer with stock builds road, except a capture or bridge goal away from its
// site, which is a plain move.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/commands/CommandTable.h"

namespace {

const int kEngineering = 0x1000, kClearsLandMines = 0x0001, kSweepsSeaMines = 0x0002;
const int kCanCapture = 0x0080;
const int kCityLand = 33;

class GoalCommand : public QMRCThinkProcAction {
public:
    GoalCommand(QMRCThinkContext& context, int troop) : QMRCThinkProcAction(context, 0, troop, 2) {}
    using QMRCThinkProcAction::CommandForGoal;
};

class GoalCommands : public AiActionTest {};

TEST_F(GoalCommands, EachGoalGivesItsCommandAndAnEngineerBuildsRoadWhereNoneApplies) {
    enum Engineer { Stocked, WithoutStock, NoEngineer };
    struct Case {
        const char* name;
        QMRCThinkGoal goal;
        bool atTarget;
        Engineer engineer;
        int mineFlags;
        CommandKind expected;
    };
    const Case cases[] = {
        {"move at the target", kGoalMove, true, Stocked, 0, kCommandRoad},
        {"move, engineer without stock", kGoalMove, true, WithoutStock, 0, kCommandNone},
        {"move, no engineer", kGoalMove, true, NoEngineer, 0, kCommandNone},
        {"supply-stop move on the way", kGoalMoveSupplyStop, false, Stocked, 0, kCommandRoad},
        {"route-scan move on the way", kGoalMoveRouteScan, false, Stocked, 0, kCommandRoad},
        {"capture on the way", kGoalCapture, false, Stocked, 0, kCommandNone},
        {"bridge on the way", kGoalBridge, false, Stocked, 0, kCommandNone},
        {"bridge at the site", kGoalBridge, true, Stocked, 0, kCommandBridge},
        {"store where it may not be stored", kGoalStore, true, Stocked, 0, kCommandRoad},
        {"destroy on the way", kGoalDestroy, false, Stocked, 0, kCommandRoad},
        {"destroy at the target", kGoalDestroy, true, Stocked, 0, kCommandDestroy},
        {"destroy at the target without stock", kGoalDestroy10, true, WithoutStock, 0, kCommandDestroy},
        {"any mines, neither kind", kGoalAnyMines, true, Stocked, 0, kCommandRoad},
        {"any mines, a land-mine clearer", kGoalAnyMines, true, Stocked, kClearsLandMines, kCommandClearMines},
        {"any mines, a sea-mine sweeper", kGoalAnyMines, true, Stocked, kSweepsSeaMines, kCommandSweepMines},
        {"any mines, both: land first", kGoalAnyMines, true, Stocked, kClearsLandMines | kSweepsSeaMines,
         kCommandClearMines},
        {"merge on the way", kGoalMerge, false, Stocked, 0, kCommandRoad},
        {"board at the carrier", kGoalBoard, true, Stocked, 0, kCommandLoad},
        {"board on the way", kGoalBoard, false, WithoutStock, 0, kCommandNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int engineerWeapon = FindEngineer(1);
        ASSERT_GE(engineerWeapon, 0);
        {
            auto w = state->EditWeapon(engineerWeapon);
            w->flags = static_cast<uint16_t>((w->flags & ~(kClearsLandMines | kSweepsSeaMines)) | c.mineFlags);
            if (c.engineer == NoEngineer) w->flags &= static_cast<uint16_t>(~kEngineering);
        }
        const int troop = AddTroop(0, engineerWeapon, 6, 6, 3);
        ASSERT_GE(host->Context().troopRules.GetEngineerStock(0, troop), 1);
        if (c.engineer == WithoutStock) host->Context().troopRules.UseEngineerStock(0, troop, 1000);
        GoalCommand action(*context, troop);
        const CommandKind given = action.CommandForGoal(c.goal, 6, 6, c.atTarget);
        EXPECT_EQ(c.expected, given);
        // The command row says the computer gives it on arrival.
        if (given != kCommandNone) {
            EXPECT_EQ(CommandByComputer::OnArrival, CommandRowOf(given).computer);
        }
    }
}

// A capture goal reached where capture is impossible (an own building, or a troop that cannot
// capture) is a command that does not apply there: an engineer with stock builds road. On the
// way, the capture goal is a plain move unless it passes a building it can take.
TEST_F(GoalCommands, CaptureGoalWhereCaptureIsImpossibleFallsBackToRoadAtTheTarget) {
    struct Case {
        const char* name;
        bool atTarget, canCapture;
        int buildingOwner;  // country; -1 no building
        bool stocked;
        CommandKind expected;
    };
    const Case cases[] = {
        {"enemy building at the target", true, true, 1, true, kCommandOccupy},
        {"enemy building passed on the way", false, true, 1, true, kCommandOccupy},
        {"own building at the target", true, true, 0, true, kCommandRoad},
        {"own building at the target, no stock", true, true, 0, false, kCommandNone},
        {"no building at the target", true, true, -1, true, kCommandRoad},
        {"enemy building, troop cannot capture", true, false, 1, true, kCommandRoad},
        {"own building on the way", false, true, 0, true, kCommandNone},
        {"troop cannot capture, on the way", false, false, 1, true, kCommandNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int engineerWeapon = FindEngineer(1);
        ASSERT_GE(engineerWeapon, 0);
        {
            auto w = state->EditWeapon(engineerWeapon);
            w->flags = static_cast<uint16_t>(c.canCapture ? w->flags | kCanCapture : w->flags & ~kCanCapture);
        }
        if (c.buildingOwner >= 0) AddBuilding(6, 6, c.buildingOwner, kCityLand);
        const int troop = AddTroop(0, engineerWeapon, 6, 6, 3);
        if (!c.stocked) host->Context().troopRules.UseEngineerStock(0, troop, 1000);
        GoalCommand action(*context, troop);
        EXPECT_EQ(c.expected, action.CommandForGoal(kGoalCapture, 6, 6, c.atTarget));
    }
}

// A command's own goal gives that command at the target, read back from the goal alone; the
// goals that decide on the spot name no command of their own.
TEST_F(GoalCommands, ACommandsGoalGivesThatCommandAtTheTarget) {
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k) {
        const CommandKind kind = static_cast<CommandKind>(k);
        SCOPED_TRACE(CommandRowOf(kind).caption);
        EXPECT_EQ(kind, CommandOfGoal(GoalGiving(kind)));
    }
    for (QMRCThinkGoal goal : {kGoalMove, kGoalMoveSupplyStop, kGoalCapture, kGoalStore, kGoalDestroy10,
                               kGoalAnyMines, kGoalMoveRouteScan})
        EXPECT_EQ(kCommandNone, CommandOfGoal(goal)) << goal;
    ASSERT_NO_FATAL_FAILURE(Restart());
    const int engineerWeapon = FindEngineer(1);
    ASSERT_GE(engineerWeapon, 0);
    const int troop = AddTroop(0, engineerWeapon, 6, 6, 3);
    GoalCommand action(*context, troop);
    for (CommandKind kind : {kCommandRepair, kCommandJam, kCommandMerge, kCommandTransform, kCommandExchangeArms})
        EXPECT_EQ(kind, action.CommandForGoal(GoalGiving(kind), 6, 6, true)) << CommandRowOf(kind).caption;
}

}  // namespace
