// What the computer player's common executor has a troop do when it arrives. A goal that
// only gives a command where the walk ends is that command's goal (GoalGiving): the executor
// reads the command back from the goal, and the command's row says the computer gives it on
// arrival, so such a command needs no goal of its own. The goals below the commands' decide
// on the spot (a move, a capture also on the way, storing where the building takes the troop,
// whichever mines the troop clears).
#pragma once
#include "game/rules/commands/CommandKind.h"

// Goal kGoalCommands + k gives command kind k on arrival.
constexpr int kGoalCommands = 100;

enum QMRCThinkGoal {
    kGoalMove = 0,
    kGoalMoveSupplyStop = 1,
    kGoalCapture = 2,
    kGoalStore = 4,
    kGoalDestroy10 = 10,
    kGoalAnyMines = 16,
    kGoalMoveRouteScan = 17,
    kGoalBoard = kGoalCommands + kCommandLoad,
    kGoalDestroy = kGoalCommands + kCommandDestroy,
    kGoalArmChange = kGoalCommands + kCommandExchangeArms,
    kGoalTransform = kGoalCommands + kCommandTransform,
    kGoalBridge = kGoalCommands + kCommandBridge,
    kGoalJam = kGoalCommands + kCommandJam,
    kGoalRepair = kGoalCommands + kCommandRepair,
    kGoalRoad = kGoalCommands + kCommandRoad,
    kGoalMerge = kGoalCommands + kCommandMerge,
    kGoalClearMines = kGoalCommands + kCommandClearMines,
    kGoalSweepMines = kGoalCommands + kCommandSweepMines,
};

// The goal of giving the command on arrival.
constexpr QMRCThinkGoal GoalGiving(CommandKind kind) {
    return static_cast<QMRCThinkGoal>(kGoalCommands + kind);
}
// The command a goal gives on arrival by itself; none for the goals that decide on the spot.
constexpr CommandKind CommandOfGoal(QMRCThinkGoal goal) {
    return goal >= kGoalCommands + kFirstCommandKind && goal <= kGoalCommands + kLastCommandKind
               ? static_cast<CommandKind>(goal - kGoalCommands)
               : kCommandNone;
}
