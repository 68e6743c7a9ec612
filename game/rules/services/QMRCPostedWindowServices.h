// The window services over the bare handles of QMRCGameWindows, in force until the main
// window and the map window hand the game their own services (and in tests that have only
// handles): the main window's visibility, the map refreshes after a command and the error
// box go through the handles; everything else answers as the headless services do, counted
// there.
#pragma once
#include "game/rules/services/QMRCHeadlessWindowServices.h"

struct QMRCGameWindows;

class QMRCPostedWindowServices : public QMRCHeadlessWindowServices {
public:
    // The handles are looked up at each call (null: no window to post to).
    explicit QMRCPostedWindowServices(QMRCGameWindows* const& windows) : windows_(windows) {}

    bool IsMainWindowShown() const override;
    void PostCommandRefreshes(bool gameOver, bool battleResults) override;
    void PostGaugeAndBattleResults(bool gauge, bool battleResults) override;
    void RequestMapRefresh() override;
    // Over bare handles only the map view: asked to acknowledge its redraw when waited for.
    void RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) override;
    void ReportError(const std::string& text) override;  // a message box on the desktop
    void ReportGhostTroops(const std::string& text) override;  // the same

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

private:
    QMRCGameWindows* const& windows_;
};
