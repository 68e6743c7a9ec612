// The computer player installed on a game: it owns the strategic map and plays the action
// phases the game progress thread hands it. The program (or the harness) creates it for the
// game's thread host and installs it there:
//     QMRCThinkPlayer player(starter.Host(), &windowServices);
//     starter.Host().SetComputerPlayer(&player);
#pragma once
#include <atomic>
#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/ai/QMRCThinkContext.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/services/QMRCComputerPlayer.h"

class QMRCGameStateThreadHost;
class QMRCWindowServices;

class QMRCThinkPlayer : public QMRCComputerPlayer {
public:
    QMRCThinkPlayer(QMRCGameStateThreadHost& host, QMRCWindowServices* windows);

    int PlayActionPhase(int side, const std::atomic<bool>* stop) override;
    void PlanProduction(int country) override;
    void UpdateStrategicMap(int side) override;
    int GetTargetCountry(int country) const override;

    // The developer switch: while it answers true, each complete computer turn ends with the
    // consistency report (unset: never).
    void SetDebugSwitch(bool (*on)()) { context_.debugSwitch = on; }
    // Replaces the computer player's sleeps (the harness and the tests do not wait).
    void SetPause(std::function<void(int milliseconds)> pause) { context_.pause = std::move(pause); }

    QMRCStrategicMap& Map() { return map_; }
    const QMRCThinkStats& Stats() const { return context_.stats; }
    QMRCThinkStats& Stats() { return context_.stats; }

private:
    static void RunAutoSupply(void* owner, int side);

    QMRCGameStateThreadHost& host_;
    QMRCThinkWorld world_;
    QMRCStrategicMap map_;
    QMRCThinkContext context_;
};
