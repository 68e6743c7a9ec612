// The window services of the running game as the main window answers them: its own
// visibility, close and refresh requests, error reports and sounds, the dialogs and notices
// of play, the computer turn's progress window, and the map window's refreshes. The map's
// effects are the map window's own (QMRCMapWindowServices wraps these services once it
// exists); before that there is no map to draw them on.
#pragma once
#include <string>
#include <vector>

#include "game/rules/services/QMRCWindowServices.h"
#include "game/rules/services/QMRCPublishedWait.h"

class QMRCMainWindow;

class QMRCMainWindowServices : public QMRCWindowServices {
public:
    explicit QMRCMainWindowServices(QMRCMainWindow& main) : main_(main) {}

    // ---- The main window (any thread: posts, or locked sound players) ----
    bool IsMainWindowShown() const override;
    void BringMainWindowToFront() override;
    void PostCommandRefreshes(bool gameOver, bool battleResults) override;
    void PostGaugeAndBattleResults(bool gauge, bool battleResults) override;
    void RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) override;
    void Refresh(QMRCRefresh what) override;
    void RunDeferredInterrupt() override;
    void RepostCloseRequest() override;
    void RefreshAfterSurrender() override;
    void ReportError(const std::string& text) override;
    void ReportGhostTroops(const std::string& text) override;

    // The game thread's steps, posted to the windows through their handles.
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
    bool AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) override;
    bool AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) override;
    void OpenThinkProgress() override;
    void PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) override;
    void CloseThinkProgress(bool wait, const std::atomic<bool>& stop) override;
    void RequestBgm(int track, bool loop) override;
    void PlayChime() override;
    bool IsChimePlaying() override;
    void PlayMoneyAlarm() override;
    void PlaySoundEffect(int slot) override;
    void RequestMapRefresh() override;
    void RedrawHex(int column, int row) override;

    // ---- Dialogs, notices and the battle display; the map's effects (none without a map) ----
    bool RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) override;
    bool RunSupplyWindow(SupplyRequest& request) override;
    bool RunFillWindow(QMRCFillRequest& request) override;
    void ShowEventNotice(int kind, int value1, int value2) override;
    void ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) override;
    void ShowGameEndNotice(int country, int reason) override;
    void ShowEventPopup(int kind, int side, int troop) override;
    void ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender, bool byMessage) override;
    void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) override;
    void ShowNextMapBriefing() override;
    void ShowPanelTroop(int country, int index) override;
    void RefreshAutoMoveWindow() override;
    void AnimateMove(const std::vector<HexPos>& hexes, int sound) override;
    void PlayLineEffect(int c1, int r1, int c2, int r2) override;
    void PlayAreaExplosion(int column, int row) override;
    void PlayExplosion(int column, int row, int code, int index) override;
    void PlayBombardment(int column, int row) override;

private:
    void RefreshPanelReadouts();  // info panel
    QMRCMainWindow& main_;
    QMRCEventSlot nextMapBriefing_{nullptr};  // the game thread waits on it while the briefing is open
};
