// The weapon detail window ("兵器詳細情報"): one weapon type in full, beside the map while
// play goes on. The main window keeps at most two, each under a slot number; the window
// never closes itself but asks the main window to close it.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"

class QMRCInfoWindowHost;
class swCStripButton;
struct WeaponRecord;

// What the weapon detail windows tell their owner.
class QMRCWeaponInfoOwner {
public:
    virtual ~QMRCWeaponInfoOwner() = default;
    // The window of the slot now shows another weapon of the list.
    virtual void WeaponInfoPaged(int slot, int weaponId) = 0;
};

class QMRCWeaponInfoWindow : public swCModelessDialog {
public:
    static const int kTemplate = 111;
    static const int kWidth = 720, kHeight = 608;
    enum : int {
        kClose = 1000, kLinked = 1003, kModeFirst = 1004, kNext = 1008, kPrevious = 1009,
        kBadgeView = 1010, kMoveView = 1011,
    };
    enum : UINT { Redraw = WM_USER + 105, Refresh = WM_USER + 106 };

    QMRCWeaponInfoWindow(QMRCInfoWindowHost& host, QMRCWeaponInfoOwner& owner, int weaponId, int slot);
    ~QMRCWeaponInfoWindow() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Slot() const { return slot_; }
    int ShownWeapon() const { return shown_; }
    int Mode() const { return mode_; }

private:
    const WeaponRecord* Shown() const;
    void DrawAll();
    void SelectMode(int mode);
    void ShowLinkedWeapon();
    void UpdateControls();
    void Page(int weaponId);
    void SetView(int view);

    QMRCInfoWindowHost& host_;
    QMRCWeaponInfoOwner& owner_;
    std::unique_ptr<swCBitmap> canvas_;
    int slot_;
    int shown_, base_;
    int mode_ = 0;
    int previous_ = -1, next_ = -1;
    int view_ = 0;  // 0 badges, 1 movement costs
    swCStripButton* buttons_[12] = {};  // by id - 1000
};
