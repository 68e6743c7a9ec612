#include "game/rules/turn/QMRCPhaseWindows.h"

#include "game/rules/services/QMRCGameWindows.h"

bool AskFillWindow(QMRCGameWindows& windows, QMRCFillRequest& request, const std::atomic<bool>& stop) {
    return windows.fillRequest.Ask(request, [&windows] { return windows.PostMain(MainFillWindow); }, stop);
}

bool AskSupplyWindow(QMRCGameWindows& windows, SupplyRequest& request, const std::atomic<bool>& stop) {
    return windows.supplyRequest.Ask(request, [&windows] { return windows.PostMain(MainSupplyWindow); }, stop);
}
