// The game thread's requests to the main and map windows through their handles: how the
// window services over the handles (the running game's and the posted ones) answer the
// thread's steps. Each waiting request returns once the window has answered, at once when
// no window can take it, or when `stop` is raised meanwhile.
#pragma once
#include <atomic>

#include "game/rules/services/QMRCWindowServices.h"

struct QMRCGameWindows;
struct QMRCLevelChangeRequest;

void PostRestartDisplays(QMRCGameWindows& windows, const std::atomic<bool>& stop);
void PostPhaseAnnouncement(QMRCGameWindows& windows, const std::atomic<bool>& stop);
void PostIncomeWindow(QMRCGameWindows& windows, int income, const std::atomic<bool>& stop);
void PostGameEnd(QMRCGameWindows& windows, const std::atomic<bool>& stop);
QMRCProductionAnswer PostProductionQuestion(QMRCGameWindows& windows, const std::atomic<bool>& stop);
void PostCentreMap(QMRCGameWindows& windows, HexPos hex, const std::atomic<bool>& stop);
void PostShowHex(QMRCGameWindows& windows, HexPos hex, const std::atomic<bool>& stop);
// The map window draws the rank change; the call returns once it has.
void PostLevelChange(QMRCGameWindows& windows, const QMRCLevelChangeRequest& change, const std::atomic<bool>& stop);
// The map view redraws; with `stop` it acknowledges the redraw and the call waits for that.
void PostMapRefresh(QMRCGameWindows& windows, const std::atomic<bool>* stop);
// The computer player's progress window: opened, a step drawn (with `wait`, until the
// window acknowledges it), closed (with `wait`, until it is gone).
void PostThinkOpen(QMRCGameWindows& windows);
void PostThinkStep(QMRCGameWindows& windows, int percent, bool wait, const std::atomic<bool>& stop);
void PostThinkClose(QMRCGameWindows& windows, bool wait, const std::atomic<bool>& stop);
