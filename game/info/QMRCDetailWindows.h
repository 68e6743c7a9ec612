// The main window's side of the weapon detail windows (at most two, each under a slot
// number), the country information window and the terrain windows: it opens, closes and
// refreshes them for the menu commands and the windows' own requests, and remembers in the
// settings whether the country information was open.
#pragma once
#include <windows.h>

#include <mutex>
#include <vector>

#include "game/info/QMRCWeaponInfoWindow.h"

class QMRCInfoWindowHost;
class QMRCCountryInfoWindow;
class QMRCLandListWindow;
class QMRCLandListOptionWindow;
class QMRCLandTableWindow;

class QMRCDetailWindows : public QMRCWeaponInfoOwner {
public:
    explicit QMRCDetailWindows(QMRCInfoWindowHost& host) : host_(host) {}

    // A menu command of these windows; false for any other.
    bool OnCommand(int id);
    // A private message of the main window for these windows; false for any other.
    bool OnRequest(UINT message, WPARAM wParam);

    void OpenWeaponInfo(int weaponId);
    void CloseWeaponInfo(int slot);
    // The entry's index, or the entry count when no window has the slot.
    int SetWeaponInfoWeapon(int slot, int weaponId);
    void WeaponInfoPaged(int slot, int weaponId) override { SetWeaponInfoWeapon(slot, weaponId); }
    int WeaponInfoCount() const { return static_cast<int>(weaponInfos_.size()); }
    QMRCWeaponInfoWindow* WeaponInfoAt(int i) const { return weaponInfos_[i].window; }

    void OpenCountryInfo();
    void CloseCountryInfo(bool keepSetting = false);
    QMRCCountryInfoWindow* CountryInfo() const { return countryInfo_; }

    // Terrain windows: the list with its option window, and the three tables (0 movement,
    // 1 evasion, 2 transport).
    void OpenLandList();
    void CloseLandList();
    void ToggleLandListOption();
    bool IsLandListOptionVisible() const;
    QMRCLandListWindow* LandList() const { return landList_; }
    QMRCLandListOptionWindow* LandListOption() const { return landListOption_; }
    void OpenLandTable(int table);
    void CloseLandTable(int table);
    QMRCLandTableWindow* LandTable(int table) const { return landTables_[table]; }

    // Play starts: the country information opens when its setting is on, or refreshes.
    void Reopen();
    // A game ends: the country information closes, its setting kept; the weapon detail and
    // terrain windows stay.
    void CloseAll();
    // The game changed: open windows redraw (WM_USER + 105), or refresh fully (+ 106).
    // Only posts, so the game thread may call it too.
    void Refresh(bool full);
    // A map was loaded for play (WM_USER + 105, then + 106) or the game thread ended (+ 106):
    // the terrain list and the weapon detail windows take the message, and the terrain list's
    // option window is made anew, keeping its visibility, so that it offers the columns of the
    // rules now in play.
    void RefreshLandWindows(UINT message);
    // Closes every window (the main window goes).
    void DestroyAll();

private:
    struct WeaponInfoEntry {
        QMRCWeaponInfoWindow* window;
        int slot;
        int weaponId;
    };

    void RebuildLandListOption();

    QMRCInfoWindowHost& host_;
    // Held while the windows' pointers change and while Refresh reads them (the game thread
    // posts its refreshes through Refresh).
    std::recursive_mutex lock_;
    std::vector<WeaponInfoEntry> weaponInfos_;
    QMRCCountryInfoWindow* countryInfo_ = nullptr;
    QMRCLandListWindow* landList_ = nullptr;
    QMRCLandListOptionWindow* landListOption_ = nullptr;
    QMRCLandTableWindow* landTables_[3] = {};
};
