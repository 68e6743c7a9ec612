// The game's window services with the map window answering for the map: its effects
// (moves, explosions, bombardments, fire between hexes, area explosions, hex redraws) and
// its refresh requests; every other call goes on to the services of the other windows.
// Whoever owns the windows wraps its own services in one of these once the map window
// exists and hands it to the game (QMRCGameStarter::SetWindowServices).
#pragma once
#include "game/rules/services/QMRCWindowServices.h"

class QMRCMapWindow;

class QMRCMapWindowServices : public QMRCWindowServices {
public:
    QMRCMapWindowServices(QMRCWindowServices& others, QMRCMapWindow& map) : others_(others), map_(map) {}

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
    // The game thread's steps go on to the other windows' services.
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
    void PlaySoundEffect(int slot) override;
    void PlayMoneyAlarm() override;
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
    void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) override;
    void ShowNextMapBriefing() override;
    void ShowPanelTroop(int country, int index) override;
    void RefreshAutoMoveWindow() override;
    void RequestMapRefresh() override;
    void AnimateMove(const std::vector<HexPos>& hexes, int sound) override;
    void PlayLineEffect(int c1, int r1, int c2, int r2) override;
    void PlayAreaExplosion(int column, int row) override;
    void PlayExplosion(int column, int row, int code, int index) override;
    void PlayBombardment(int column, int row) override;
    void RedrawHex(int column, int row) override;

private:
    QMRCWindowServices& others_;
    QMRCMapWindow& map_;
};
