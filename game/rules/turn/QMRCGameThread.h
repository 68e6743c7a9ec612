// The game progress thread: runs the turns, and in each turn the phases of every country
// in the turn's order, the civilian side and the end of the turn, asking the windows for
// what the players see and waiting for their answers.
#pragma once
#include <atomic>
#include <string>

#include "framework/swThread.h"
#include "game/rules/services/QMRCWindowServices.h"

class QMRCGameThreadHost;
struct QMRCTurnState;

class QMRCGameThread : public swCThread {
public:
    // Every request to the windows goes through the host's window services.
    explicit QMRCGameThread(QMRCGameThreadHost& host);
    ~QMRCGameThread() override;

    // Stop without waiting: every wait of the thread ends, and so does the loop.
    void RequestStop() { stopRequested = true; }

    std::atomic<bool> startedPlay{false};  // the start handshake with the windows is done
    std::atomic<bool> ended{false};        // the game-over step has run
    bool announced[7] = {};

    // Phases, each on the current country, each leaving the next phase in the turn state.
    void RunStartPhase();
    void RunMissilePhase();
    void RunIncomePhase();
    void RunSupplyPhase();
    void RunFillPhase();
    void RunActionPhase();
    void RunProductionPhase();
    void EndCountryTurn();

    void AutosaveTurnStart();
    bool RunCivilianActionPhase();  // false when the computer player was interrupted
    bool EndTurn(int country);      // true when the game ended at the turn limit
    void ShuffleCountryOrder();
    void GameOver();
    void AnnouncePhase(int phase);
    void ClearAnnounced();
    void RecordTurnStats();
    // The turn state into what the windows read, then the refresh request to the windows.
    void RefreshWindows(QMRCRefresh what);
    void RefreshLatestTurnStats();

protected:
    void Run() override;

private:
    bool StartHandshake();      // false when stopped before the windows were ready
    bool DeployCampaignTroops();  // false: the deployment was not confirmed
    void StartNewGame();
    void RunCurrentPhase();
    bool ShouldLeaveLoop() const { return stopRequested || leaveLoop_; }
    void Autosave(const std::string& relativePath);
    bool IsUserCountry(int country);
    bool IsActive(int country);

    QMRCGameThreadHost& host_;
    QMRCTurnState& turn_;
    // Set by the game-over step: the loop ends, but unlike a stop from outside the
    // thread may go on with the follow-up campaign map.
    std::atomic<bool> leaveLoop_{false};
};
