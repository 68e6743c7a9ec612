#include "game/info/QMRCDetailWindows.h"

#include "game/info/QMRCCountryInfoWindow.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCLandListWindow.h"
#include "game/info/QMRCLandTableWindow.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kCommandLandList = 40003;
const int kCommandCountryInfo = 40004;
const int kCommandLandTables[3] = {40055, 40066, 40060};
const int kMaxWeaponInfos = 2;
const int kLastSlot = 98;

bool IsOpen(swCWindow* window) { return window && window->hwnd && IsWindow(window->hwnd); }

template <typename Window>
void DestroyWindowOf(Window*& window) {
    Window* w = window;
    window = nullptr;
    if (IsOpen(w)) DestroyWindow(w->hwnd);  // self-owned: deleted with its window
}

template <typename Window>
bool Raise(Window* window) {
    if (!IsOpen(window)) return false;
    SetForegroundWindow(window->hwnd);
    return true;
}

}  // namespace

bool QMRCDetailWindows::OnCommand(int id) {
    if (id == kCommandLandList) {
        if (landList_) CloseLandList();
        else OpenLandList();
        return true;
    }
    if (id == kCommandCountryInfo) {
        if (countryInfo_) CloseCountryInfo();
        else OpenCountryInfo();
        return true;
    }
    for (int t = 0; t < 3; ++t)
        if (id == kCommandLandTables[t]) {
            if (landTables_[t]) CloseLandTable(t);
            else OpenLandTable(t);
            return true;
        }
    return false;
}

bool QMRCDetailWindows::OnRequest(UINT message, WPARAM wParam) {
    namespace M = QMRCMainMsg;
    switch (message) {
    case M::OpenWeaponInfo: OpenWeaponInfo(static_cast<int>(wParam)); return true;
    case M::CloseWeaponInfo: CloseWeaponInfo(static_cast<int>(wParam)); return true;
    case M::ToggleCountryInfo: return OnCommand(kCommandCountryInfo);
    case M::OpenCountryInfo: OpenCountryInfo(); return true;
    case M::CloseCountryInfo: CloseCountryInfo(); return true;
    case M::ToggleLandList: return OnCommand(kCommandLandList);
    case M::OpenLandList: OpenLandList(); return true;
    case M::CloseLandList: CloseLandList(); return true;
    case M::ToggleLandListOption: ToggleLandListOption(); return true;
    case M::OpenLandMoveList: OpenLandTable(LandTableMove); return true;
    case M::CloseLandMoveList: CloseLandTable(LandTableMove); return true;
    case M::OpenLandAvoidList: OpenLandTable(LandTableEvasion); return true;
    case M::CloseLandAvoidList: CloseLandTable(LandTableEvasion); return true;
    case M::OpenLandTransportList: OpenLandTable(LandTableTransport); return true;
    case M::CloseLandTransportList: CloseLandTable(LandTableTransport); return true;
    }
    return false;
}

// ---- Weapon detail --------------------------------------------------------------------------

void QMRCDetailWindows::OpenWeaponInfo(int weaponId) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (!host_.State().FindWeapon(weaponId)) return;
    for (const WeaponInfoEntry& e : weaponInfos_)
        if (e.weaponId == weaponId) {
            Raise(e.window);
            return;
        }
    if (static_cast<int>(weaponInfos_.size()) >= kMaxWeaponInfos) {
        swCWindow* main = host_.MainWindow();
        ShowMessageBox(main ? main->hwnd : nullptr, "これ以上兵器詳細ウィンドウを開くことはできません。", "注意", MB_OK);
        return;
    }
    int slot = 0;
    for (bool used = true; used && slot <= kLastSlot;) {
        used = false;
        for (const WeaponInfoEntry& e : weaponInfos_)
            if (e.slot == slot) used = true;
        if (used) ++slot;
    }
    QMRCWeaponInfoWindow* window = new QMRCWeaponInfoWindow(host_, *this, weaponId, slot);
    weaponInfos_.push_back({window, slot, weaponId});
    if (!window->Create()) {
        weaponInfos_.pop_back();
        if (IsOpen(window)) DestroyWindow(window->hwnd);
    }
}

void QMRCDetailWindows::CloseWeaponInfo(int slot) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    for (size_t i = 0; i < weaponInfos_.size(); ++i) {
        if (weaponInfos_[i].slot != slot) continue;
        QMRCWeaponInfoWindow* window = weaponInfos_[i].window;
        weaponInfos_.erase(weaponInfos_.begin() + static_cast<long>(i));
        window->result = 0;
        if (IsOpen(window)) DestroyWindow(window->hwnd);
        return;
    }
}

int QMRCDetailWindows::SetWeaponInfoWeapon(int slot, int weaponId) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    for (size_t i = 0; i < weaponInfos_.size(); ++i)
        if (weaponInfos_[i].slot == slot) {
            weaponInfos_[i].weaponId = weaponId;
            return static_cast<int>(i);
        }
    return static_cast<int>(weaponInfos_.size());
}

// ---- Country information --------------------------------------------------------------------

void QMRCDetailWindows::OpenCountryInfo() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (Raise(countryInfo_)) return;
    host_.State().options.showCountryInfo = true;
    countryInfo_ = new QMRCCountryInfoWindow(host_);
    if (!countryInfo_->Create()) countryInfo_ = IsOpen(countryInfo_) ? countryInfo_ : nullptr;
}

void QMRCDetailWindows::CloseCountryInfo(bool keepSetting) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (!countryInfo_) return;
    if (!keepSetting) host_.State().options.showCountryInfo = false;
    DestroyWindowOf(countryInfo_);
}

// ---- Terrain windows ------------------------------------------------------------------------

void QMRCDetailWindows::OpenLandList() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (Raise(landList_)) return;
    landList_ = new QMRCLandListWindow(host_);
    if (!landList_->Create()) {
        landList_ = IsOpen(landList_) ? landList_ : nullptr;
        return;
    }
    landListOption_ = new QMRCLandListOptionWindow(host_, *landList_);
    if (!landListOption_->Create()) landListOption_ = nullptr;
    landList_->SetOptionWindow(landListOption_);
}

void QMRCDetailWindows::CloseLandList() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (landList_ && IsOpen(landList_)) landList_->SetOptionWindow(nullptr);
    DestroyWindowOf(landListOption_);
    DestroyWindowOf(landList_);
}

bool QMRCDetailWindows::IsLandListOptionVisible() const {
    return IsOpen(landListOption_) && IsWindowVisible(landListOption_->hwnd);
}

void QMRCDetailWindows::ToggleLandListOption() {
    if (!IsOpen(landList_) || !IsOpen(landListOption_)) return;
    const bool shown = IsLandListOptionVisible();
    landListOption_->Dock();
    ShowWindow(landListOption_->hwnd, shown ? SW_HIDE : SW_SHOWNA);
    UpdateWindow(landListOption_->hwnd);
    landList_->SetOptionButtonText(!shown);
}

void QMRCDetailWindows::OpenLandTable(int table) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (table < 0 || table > 2 || Raise(landTables_[table])) return;
    landTables_[table] = new QMRCLandTableWindow(host_, table);
    if (!landTables_[table]->Create()) landTables_[table] = IsOpen(landTables_[table]) ? landTables_[table] : nullptr;
}

void QMRCDetailWindows::CloseLandTable(int table) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (table >= 0 && table <= 2) DestroyWindowOf(landTables_[table]);
}

// ---- The game -------------------------------------------------------------------------------

void QMRCDetailWindows::Reopen() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    RebuildLandListOption();
    if (!host_.State().options.showCountryInfo) return;
    if (IsOpen(countryInfo_)) PostMessageA(countryInfo_->hwnd, QMRCCountryInfoWindow::Refresh, 0, 0);
    else OpenCountryInfo();
}

void QMRCDetailWindows::CloseAll() { CloseCountryInfo(true); }

void QMRCDetailWindows::Refresh(bool full) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    const UINT message = full ? WM_USER + 106 : WM_USER + 105;
    if (IsOpen(countryInfo_)) PostMessageA(countryInfo_->hwnd, message, 0, 0);
    for (const WeaponInfoEntry& e : weaponInfos_)
        if (IsOpen(e.window)) PostMessageA(e.window->hwnd, message, 0, 0);
    if (IsOpen(landList_)) PostMessageA(landList_->hwnd, message, 0, 0);
}

void QMRCDetailWindows::RefreshLandWindows(UINT message) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    for (const WeaponInfoEntry& e : weaponInfos_)
        if (IsOpen(e.window)) PostMessageA(e.window->hwnd, message, 0, 0);
    if (IsOpen(landList_)) PostMessageA(landList_->hwnd, message, 0, 0);
    RebuildLandListOption();
}

void QMRCDetailWindows::RebuildLandListOption() {
    if (!IsOpen(landList_) || !IsOpen(landListOption_)) return;
    // The offered columns follow the rules of the game now in play.
    const bool shown = IsLandListOptionVisible();
    landList_->SetOptionWindow(nullptr);
    DestroyWindowOf(landListOption_);
    landListOption_ = new QMRCLandListOptionWindow(host_, *landList_);
    if (!landListOption_->Create()) landListOption_ = nullptr;
    landList_->SetOptionWindow(landListOption_);
    if (shown && landListOption_) ShowWindow(landListOption_->hwnd, SW_SHOWNA);
    if (IsOpen(landList_)) PostMessageA(landList_->hwnd, QMRCLandListWindow::Refresh, 0, 0);
}

void QMRCDetailWindows::DestroyAll() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    while (!weaponInfos_.empty()) CloseWeaponInfo(weaponInfos_.front().slot);
    CloseCountryInfo(true);
    CloseLandList();
    for (int t = 0; t < 3; ++t) CloseLandTable(t);
}
