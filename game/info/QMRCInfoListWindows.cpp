#include "game/info/QMRCInfoListWindows.h"

#include "game/info/QMRCBattleResultsWindow.h"
#include "game/info/QMRCCampaignTroopDeployWindow.h"
#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCDestroyedTroopListWindow.h"
#include "game/info/QMRCHistoryWindow.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kCommandTroopList = 40001;
const int kCommandHistory = 40102;
const int kCommandWeaponList = 40002;
const int kCommandBattleResults = 40101;
const int kCommandConditionInfo = 40005;
const int kCommandDestroyedTroopList = 40075;

bool IsOpen(swCWindow* window) { return window && window->hwnd && IsWindow(window->hwnd); }

template <typename Window>
void DestroyWindowOf(Window*& window) {
    Window* w = window;
    window = nullptr;
    if (IsOpen(w)) DestroyWindow(w->hwnd);  // self-owned: deleted with its window
}

bool IsShown(swCWindow* window) { return IsOpen(window) && IsWindowVisible(window->hwnd); }

void ToggleShown(swCWindow* window) {
    if (!IsOpen(window)) return;
    ShowWindow(window->hwnd, IsWindowVisible(window->hwnd) ? SW_HIDE : SW_SHOWNA);
    UpdateWindow(window->hwnd);
}

}  // namespace

bool QMRCInfoListWindows::OnCommand(int id) {
    switch (id) {
    case kCommandTroopList:
        if (troopList_) CloseTroopList();
        else OpenTroopList();
        return true;
    case kCommandHistory:
        if (history_) CloseHistory();
        else OpenHistory();
        return true;
    case kCommandWeaponList:
        if (weaponList_) CloseWeaponList();
        else OpenWeaponList();
        return true;
    case kCommandBattleResults:
        if (battleResults_) CloseBattleResults();
        else OpenBattleResults();
        return true;
    case kCommandConditionInfo:
        if (conditionInfo_) CloseConditionInfo();
        else OpenConditionInfo();
        return true;
    case kCommandDestroyedTroopList:
        if (destroyedList_) CloseDestroyedTroopList();
        else OpenDestroyedTroopList();
        return true;
    }
    return false;
}

bool QMRCInfoListWindows::OnRequest(UINT message, WPARAM) {
    namespace M = QMRCMainMsg;
    switch (message) {
    case M::ToggleTroopList:
        return OnCommand(kCommandTroopList);
    case M::OpenTroopList:
        OpenTroopList();
        return true;
    case M::CloseTroopList:
        CloseTroopList();
        return true;
    case M::ToggleTroopListOption:
        ToggleTroopListOption();
        return true;
    case M::OpenHistory:
        OpenHistory();
        return true;
    case M::CloseHistory:
        CloseHistory();
        return true;
    case M::ToggleHistoryOption:
        ToggleHistoryOption();
        return true;
    case M::ToggleWeaponList:
        return OnCommand(kCommandWeaponList);
    case M::OpenWeaponList:
        OpenWeaponList();
        return true;
    case M::CloseWeaponList:
        CloseWeaponList();
        return true;
    case M::OpenBattleResults:
        OpenBattleResults();
        return true;
    case M::CloseBattleResults:
        CloseBattleResults();
        return true;
    case M::ToggleConditionInfo:
        return OnCommand(kCommandConditionInfo);
    case M::OpenConditionInfo:
        OpenConditionInfo();
        return true;
    case M::CloseConditionInfo:
        CloseConditionInfo();
        return true;
    case M::OpenDestroyedTroopList:
        OpenDestroyedTroopList();
        return true;
    case M::CloseDestroyedTroopList:
        CloseDestroyedTroopList();
        return true;
    }
    return false;
}

void QMRCInfoListWindows::OpenTroopList() {
    if (IsOpen(troopList_)) {
        SetForegroundWindow(troopList_->hwnd);
        return;
    }
    host_.State().options.showTroopList = true;
    troopList_ = new QMRCTroopListWindow(host_);
    if (!troopList_->Create()) {
        troopList_ = IsOpen(troopList_) ? troopList_ : nullptr;
        return;
    }
    troopListOption_ = new QMRCTroopListOptionWindow(host_, *troopList_);
    if (!troopListOption_->Create()) troopListOption_ = nullptr;
}

void QMRCInfoListWindows::CloseTroopList(bool keepSetting) {
    if (!troopList_) return;
    if (!keepSetting) host_.State().options.showTroopList = false;
    DestroyWindowOf(troopList_);
    DestroyWindowOf(troopListOption_);
}

void QMRCInfoListWindows::ToggleTroopListOption() {
    if (!troopList_ || !troopListOption_) return;
    const bool wasShown = IsShown(troopListOption_);
    troopList_->PlaceOptionWindow();
    ToggleShown(troopListOption_);
    troopList_->SetOptionButtonText(!wasShown);
}

void QMRCInfoListWindows::OpenHistory() {
    if (IsOpen(history_)) {
        SetForegroundWindow(history_->hwnd);
        return;
    }
    host_.State().options.showActionHistory = true;
    history_ = new QMRCHistoryWindow(host_);
    if (!history_->Create()) {
        history_ = IsOpen(history_) ? history_ : nullptr;
        return;
    }
    SetWindowPos(history_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(history_->hwnd, SW_SHOWNA);
    UpdateWindow(history_->hwnd);
    historyOption_ = new QMRCHistoryOptionWindow(host_, *history_);
    if (!historyOption_->Create()) historyOption_ = nullptr;
}

void QMRCInfoListWindows::CloseHistory(bool keepSetting) {
    if (!history_) return;
    if (!keepSetting) host_.State().options.showActionHistory = false;
    DestroyWindowOf(history_);
    DestroyWindowOf(historyOption_);
}

void QMRCInfoListWindows::ToggleHistoryOption() {
    if (!history_ || !historyOption_) return;
    const bool wasShown = IsShown(historyOption_);
    history_->PlaceOptionWindow();
    ToggleShown(historyOption_);
    history_->SetOptionButtonText(!wasShown);
}

void QMRCInfoListWindows::OpenWeaponList() {
    if (IsOpen(weaponList_)) {
        SetForegroundWindow(weaponList_->hwnd);
        return;
    }
    weaponList_ = new QMRCWeaponListWindow(host_);
    if (!weaponList_->Create()) {
        weaponList_ = IsOpen(weaponList_) ? weaponList_ : nullptr;
        return;
    }
    SetWindowPos(weaponList_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(weaponList_->hwnd, SW_SHOWNA);
    UpdateWindow(weaponList_->hwnd);
}

void QMRCInfoListWindows::CloseWeaponList() { DestroyWindowOf(weaponList_); }

void QMRCInfoListWindows::OpenBattleResults() {
    if (IsOpen(battleResults_)) {
        SetForegroundWindow(battleResults_->hwnd);
        return;
    }
    host_.State().options.showSenkaInfo = true;
    battleResults_ = new QMRCBattleResultsWindow(host_);
    if (!battleResults_->Create()) battleResults_ = IsOpen(battleResults_) ? battleResults_ : nullptr;
}

void QMRCInfoListWindows::CloseBattleResults(bool keepSetting) {
    if (!battleResults_) return;
    if (!keepSetting) host_.State().options.showSenkaInfo = false;
    DestroyWindowOf(battleResults_);
}

void QMRCInfoListWindows::OpenConditionInfo() {
    if (IsOpen(conditionInfo_)) {
        SetForegroundWindow(conditionInfo_->hwnd);
        return;
    }
    host_.State().options.showConditionInfo = true;
    conditionInfo_ = new QMRCConditionInfoWindow(host_);
    if (!conditionInfo_->Create()) conditionInfo_ = IsOpen(conditionInfo_) ? conditionInfo_ : nullptr;
}

void QMRCInfoListWindows::CloseConditionInfo(bool keepSetting) {
    if (!conditionInfo_) return;
    if (!keepSetting) host_.State().options.showConditionInfo = false;
    DestroyWindowOf(conditionInfo_);
}

void QMRCInfoListWindows::OpenDestroyedTroopList() {
    if (IsOpen(destroyedList_)) {
        SetForegroundWindow(destroyedList_->hwnd);
        return;
    }
    host_.State().options.showDestroyTroopList = true;
    destroyedList_ = new QMRCDestroyedTroopListWindow(host_);
    if (!destroyedList_->Create()) destroyedList_ = IsOpen(destroyedList_) ? destroyedList_ : nullptr;
}

void QMRCInfoListWindows::CloseDestroyedTroopList(bool keepSetting) {
    if (!destroyedList_) return;
    if (!keepSetting) host_.State().options.showDestroyTroopList = false;
    DestroyWindowOf(destroyedList_);
}

bool QMRCInfoListWindows::OpenDeployment() {
    if (IsOpen(deployment_)) return true;
    deployment_ = new QMRCCampaignTroopDeployWindow(host_);
    if (!deployment_->Create()) deployment_ = IsOpen(deployment_) ? deployment_ : nullptr;
    return deployment_ != nullptr;
}

void QMRCInfoListWindows::CloseDeployment() { DestroyWindowOf(deployment_); }

void QMRCInfoListWindows::DeploymentPlacementEnded(bool placed) {
    if (placed) host_.TroopsPlaced();
    if (IsOpen(deployment_)) SendMessageA(deployment_->hwnd, QMRCCampaignTroopDeployWindow::Redraw, placed ? 1 : 0, 0);
}

void QMRCInfoListWindows::ReopenTroopList() {
    if (!host_.State().options.showTroopList) return;
    if (IsOpen(troopList_))
        PostMessageA(troopList_->hwnd, QMRCTroopListWindow::ShowSide, static_cast<WPARAM>(TroopListSideOf(host_)), 0);
    else
        OpenTroopList();
}

void QMRCInfoListWindows::ReopenConditionInfo() {
    if (!host_.State().options.showConditionInfo) return;
    if (IsOpen(conditionInfo_))
        PostMessageA(conditionInfo_->hwnd, QMRCConditionInfoWindow::Renew, 0, 0);
    else
        OpenConditionInfo();
}

void QMRCInfoListWindows::ReopenBattleResults() {
    if (!host_.State().options.showSenkaInfo) return;
    if (IsOpen(battleResults_))
        PostMessageA(battleResults_->hwnd, QMRCBattleResultsWindow::Refresh, 0, 0);
    else
        OpenBattleResults();
}

void QMRCInfoListWindows::ReopenHistory() {
    if (host_.State().options.showActionHistory && !IsOpen(history_)) OpenHistory();
}

bool QMRCInfoListWindows::RenewWeaponList() {
    if (!IsOpen(weaponList_)) return false;
    PostMessageA(weaponList_->hwnd, QMRCWeaponListWindow::RebuildFirst + 1, 0, 0);
    return true;
}

void QMRCInfoListWindows::CloseAll() {
    CloseTroopList(true);
    CloseHistory(true);
    CloseBattleResults(true);
    CloseConditionInfo(true);
    CloseDestroyedTroopList(true);
    if (IsOpen(weaponList_)) PostMessageA(weaponList_->hwnd, QMRCWeaponListWindow::RebuildLast, 0, 0);
}

void QMRCInfoListWindows::NotifyTroopLists(int side) {
    if (IsOpen(troopList_)) PostMessageA(troopList_->hwnd, QMRCTroopListWindow::ShowSide, static_cast<WPARAM>(side), 0);
    if (IsOpen(destroyedList_))
        PostMessageA(destroyedList_->hwnd, QMRCDestroyedTroopListWindow::ShowGiven, static_cast<WPARAM>(side), 0);
}

void QMRCInfoListWindows::RedrawBattleResults() {
    if (IsOpen(battleResults_)) PostMessageA(battleResults_->hwnd, QMRCBattleResultsWindow::Redraw, 0, 0);
}

void QMRCInfoListWindows::Refresh(bool full) {
    // A full refresh follows the side in view: a change of the viewing country is one.
    if (full) {
        NotifyTroopLists(TroopListSideOf(host_));
    } else {
        if (IsOpen(troopList_)) PostMessageA(troopList_->hwnd, QMRCTroopListWindow::ListChanged, 0, 0);
        if (IsOpen(destroyedList_)) PostMessageA(destroyedList_->hwnd, QMRCDestroyedTroopListWindow::Redraw, 0, 0);
    }
    RefreshRecords(full);
}

void QMRCInfoListWindows::RefreshPhase() {
    // The buttons only: the user's row, scroll position and serial chooser stay through the
    // phases of a turn, and the destroyed-troop list keeps its country.
    if (IsOpen(troopList_)) PostMessageA(troopList_->hwnd, QMRCTroopListWindow::UpdateButtons, 0, 0);
    RefreshRecords(true);
}

void QMRCInfoListWindows::RefreshRecords(bool full) {
    if (IsOpen(battleResults_))
        PostMessageA(battleResults_->hwnd, full ? QMRCBattleResultsWindow::Refresh : QMRCBattleResultsWindow::Redraw, 0,
                     0);
    // Renewed, not only redrawn: a command may end an alliance, and a former ally's line goes.
    if (IsOpen(conditionInfo_)) PostMessageA(conditionInfo_->hwnd, QMRCConditionInfoWindow::Renew, 0, 0);
    if (IsOpen(history_)) {
        PostMessageA(history_->hwnd, QMRCHistoryWindow::Refill, 0, 0);
        PostMessageA(history_->hwnd, QMRCHistoryWindow::UpdateExport, 0, 0);
    }
}
