// The questions the supply and fill phases put to a user through the main window: the
// window claims a copy of the request from the game windows' slot, lets the user decide
// and answers; the answer is copied back.
#pragma once
#include <atomic>
#include <cstdint>

#include "gamedata/QMRCTroopRules.h"

struct QMRCGameWindows;

// The fill window's request: what a troop would get; the window sets the two do-bytes.
struct QMRCFillRequest {
    int32_t country = 0;
    int32_t troop = 0;
    int32_t carried = 0;
    int32_t replenishCount = 0;
    int32_t repairPoints = 0;
    uint8_t doRepair = 0;
    uint8_t doReplenish = 0;
};

// True when the window answered; false when there is no window or the game stopped first,
// and the request is then left as it was.
bool AskFillWindow(QMRCGameWindows& windows, QMRCFillRequest& request, const std::atomic<bool>& stop);
bool AskSupplyWindow(QMRCGameWindows& windows, SupplyRequest& request, const std::atomic<bool>& stop);
