// What the computer player's common executor has a troop do when it arrives.
#pragma once

enum QMRCThinkGoal {
    kGoalMove = 0,
    kGoalMoveSupplyStop = 1,
    kGoalCapture = 2,
    kGoalBoard = 3,
    kGoalStore = 4,
    kGoalDestroy = 5,
    kGoalArmChange = 6,
    kGoalTransform = 7,
    kGoalBridge = 8,
    kGoalJam = 9,
    kGoalDestroy10 = 10,
    kGoalRepair = 11,
    kGoalRoad = 12,
    kGoalMerge = 13,
    kGoalClearMines = 14,
    kGoalSweepMines = 15,
    kGoalAnyMines = 16,
    kGoalMoveRouteScan = 17,
};
