// The window services over the stand-in main window's handles (the tests' posted services)
// that also watch for the moment a reset is to come: the `calls`-th call (of one member, or of
// any) made while a computer country (or the civilian side) stands in the chosen phase sets an
// event the test waits on.
// The last call the game made is kept, so that a hang can say where the game thread was.
#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "game/rules/services/QMRCPostedWindowServices.h"

class QMRCGameState;

// The civilian side's action phase, after the phases of a country's turn (QMRCPhase).
const int kCivilianActionMoment = 8;

struct ResetMoment {
    int phase = 0;    // a QMRCPhase, or kCivilianActionMoment
    const char* member = nullptr;  // the call counted ("AnimateMove": a move); null: any
    int calls = 1;    // such window-service calls in that phase before the moment
    int delayMs = 0;  // the game runs on this long after the moment before the reset
    std::string Describe() const;
};

class MomentServices : public QMRCPostedWindowServices {
public:
    MomentServices(QMRCGameWindows* const& windows, const QMRCGameState& state);
    ~MomentServices() override;

    void Arm(const ResetMoment& moment);
    void Disarm() { armed_ = false; }
    HANDLE Reached() const { return reached_; }
    // The last call of the game thread, with the turn, phase and side it was made in.
    std::string LastCall() const;

    // What the main window does when the rules take a deferred interrupt or ask for the
    // close again after an attack (set by the stand-in main window; run on the game thread).
    std::function<void()> onDeferredInterrupt;
    std::function<void()> onRepostClose;

    bool IsMainWindowShown() const override;
    void BringMainWindowToFront() override;
    void PostCommandRefreshes(bool gameOver, bool battleResults) override;
    void Refresh(QMRCRefresh what) override;
    void RunDeferredInterrupt() override;
    void RepostCloseRequest() override;
    void RefreshAfterSurrender() override;
    void ReportError(const std::string& text) override;  // kept, not shown
    void ReportGhostTroops(const std::string& text) override;
    void RestartDisplays(const std::atomic<bool>& stop) override;
    void AnnounceGameStarted() override;
    void ReportNextMapFailed() override;
    void ReportGameThreadEnded() override;
    void StopMusic() override;
    void ShowPhaseAnnouncement(const std::atomic<bool>& stop) override;
    void ShowIncomeWindow(int income, const std::atomic<bool>& stop) override;
    void ShowGameEnd(const std::atomic<bool>& stop) override;
    bool OpenCampaignDeployment() override;
    QMRCProductionAnswer AskProductionByUser(const std::atomic<bool>& stop) override;
    void CentreMapOn(HexPos hex, const std::atomic<bool>& stop) override;
    void ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) override;
    void RequestBgm(int track, bool loop) override;
    void PlayChime() override;
    bool IsChimePlaying() override;
    bool RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) override;
    bool RunSupplyWindow(SupplyRequest& request) override;
    bool RunFillWindow(QMRCFillRequest& request) override;
    bool AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) override;
    bool AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) override;
    void OpenThinkProgress() override;
    void PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) override;
    void CloseThinkProgress(bool wait, const std::atomic<bool>& stop) override;
    void ShowEventNotice(int kind, int value1, int value2) override;
    void ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) override;
    void ShowGameEndNotice(int country, int reason) override;
    void ShowEventPopup(int kind, int side, int troop) override;
    void ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender, bool byMessage) override;
    void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter,
                            const std::atomic<bool>* stop) override;
    void ShowNextMapBriefing() override;
    void ShowPanelTroop(int country, int index) override;
    void RefreshAutoMoveWindow() override;
    void RequestMapRefresh() override;
    void AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) override;
    void PlayLineEffect(int c1, int r1, int c2, int r2) override;
    void PlayAreaExplosion(int column, int row) override;
    void PlayExplosion(int column, int row, int code, int index) override;
    void PlayBombardment(int column, int row) override;
    void RedrawHex(int column, int row) override;

private:
    void Hit(const char* member) const;
    bool InMomentPhase() const;

    const QMRCGameState& state_;
    HANDLE reached_;
    mutable std::atomic<bool> armed_{false};
    mutable std::atomic<int> callsLeft_{0};
    int phase_ = 0;
    const char* member_ = nullptr;
    mutable std::atomic<const char*> last_{"none"};
    mutable std::atomic<int> lastTurn_{0}, lastPhase_{0}, lastSide_{0};
};
