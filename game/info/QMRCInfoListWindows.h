// The main window's side of the troop list and history windows: it opens, closes and
// refreshes them for the menu commands and the windows' own requests, keeps their option
// windows beside them, and remembers in the settings which of them were open.
#pragma once
#include <windows.h>

class QMRCInfoWindowHost;
class QMRCTroopListWindow;
class QMRCTroopListOptionWindow;
class QMRCHistoryWindow;
class QMRCHistoryOptionWindow;
class QMRCWeaponListWindow;
class QMRCBattleResultsWindow;
class QMRCConditionInfoWindow;
class QMRCDestroyedTroopListWindow;
class QMRCCampaignTroopDeployWindow;

class QMRCInfoListWindows {
public:
    explicit QMRCInfoListWindows(QMRCInfoWindowHost& host) : host_(host) {}

    // A menu command of these windows; false for any other.
    bool OnCommand(int id);
    // A private message of the main window for these windows; false for any other.
    bool OnRequest(UINT message, WPARAM wParam);

    void OpenTroopList();
    void CloseTroopList(bool keepSetting = false);
    void ToggleTroopListOption();
    void OpenHistory();
    void CloseHistory(bool keepSetting = false);
    void ToggleHistoryOption();
    void OpenWeaponList();
    void CloseWeaponList();
    void OpenBattleResults();
    void CloseBattleResults(bool keepSetting = false);
    void OpenConditionInfo();
    void CloseConditionInfo(bool keepSetting = false);
    void OpenDestroyedTroopList();
    void CloseDestroyedTroopList(bool keepSetting = false);
    // The campaign deployment window: false when it could not be made.
    bool OpenDeployment();
    void CloseDeployment();
    // The map ended a placement by hand the deployment window asked for: it comes back.
    void DeploymentPlacementEnded(bool placed);
    QMRCCampaignTroopDeployWindow* Deployment() const { return deployment_; }

    // Play starts: each window whose setting is on opens, or refreshes when open. The main
    // window calls them in turn, among its own windows.
    void ReopenTroopList();
    void ReopenConditionInfo();
    void ReopenBattleResults();
    void ReopenHistory();  // only opens
    // The open weapon list rebuilds its list (WM_USER + 107); false when it is closed.
    bool RenewWeaponList();
    // A game ends: the windows close, their settings kept for the next start of play; the
    // weapon list stays and rebuilds its list.
    void CloseAll();
    // The game changed: open windows redraw their values (WM_USER + 105), or refresh
    // fully (WM_USER + 106) after a new turn or game, the troop lists showing the side in view.
    void Refresh(bool full);
    // A phase begins: as a full refresh, but the troop list renews its buttons only and the
    // destroyed-troop list is left as it is.
    void RefreshPhase();
    // The battle results window, when open, redraws its values (WM_USER + 105). Only posts.
    void RedrawBattleResults();
    // The troop list and the destroyed-troop list show the side (-1: none).
    void NotifyTroopLists(int side);

    QMRCTroopListWindow* TroopList() const { return troopList_; }
    QMRCHistoryWindow* History() const { return history_; }
    QMRCHistoryOptionWindow* HistoryOption() const { return historyOption_; }
    QMRCWeaponListWindow* WeaponList() const { return weaponList_; }
    QMRCConditionInfoWindow* ConditionInfo() const { return conditionInfo_; }
    QMRCBattleResultsWindow* BattleResults() const { return battleResults_; }
    QMRCDestroyedTroopListWindow* DestroyedTroopList() const { return destroyedList_; }

private:
    // The battle results, the status graph and the history.
    void RefreshRecords(bool full);
    QMRCInfoWindowHost& host_;
    QMRCTroopListWindow* troopList_ = nullptr;
    QMRCTroopListOptionWindow* troopListOption_ = nullptr;
    QMRCHistoryWindow* history_ = nullptr;
    QMRCHistoryOptionWindow* historyOption_ = nullptr;
    QMRCWeaponListWindow* weaponList_ = nullptr;
    QMRCBattleResultsWindow* battleResults_ = nullptr;
    QMRCConditionInfoWindow* conditionInfo_ = nullptr;
    QMRCDestroyedTroopListWindow* destroyedList_ = nullptr;
    QMRCCampaignTroopDeployWindow* deployment_ = nullptr;
};
