// The troop detail window ("部隊詳細情報"): one troop in play with its weapon type's panels
// and its own state, modal over its opener. It changes nothing in the game; inside it the
// user pages through the side's troops in the troop list's order.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/info/QMRCDetailPaging.h"
#include "game/info/QMRCDialogBuild.h"

class QMRCInfoWindowHost;
class swCStripButton;
struct TroopRecord;
struct WeaponRecord;

class QMRCTroopDetailDialog : public swCDialog {
public:
    static const int kTemplate = 112;
    static const int kEditorTemplate = 149;
    static const int kWidth = 720, kHeight = 608;
    enum : int {
        kClose = 1000, kLinked = 1003, kModeFirst = 1004, kNext = 1008, kPrevious = 1009,
        kBadgeView = 1010, kMoveView = 1011, kAmmunitionView = 1012, kCargoView = 1013,
    };

    QMRCTroopDetailDialog(QMRCInfoWindowHost& host, swCWindow* opener, int side, int index,
                          QMRCDialogBuild build = QMRCDialogBuild::Game);
    ~QMRCTroopDetailDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Side() const { return side_; }
    int Troop() const { return index_; }
    int ShownWeapon() const { return shown_; }
    int PreviousTroop() const { return previous_; }
    int NextTroop() const { return next_; }

private:
    const TroopRecord* Shown() const;
    void Redraw();
    void Repaint();
    void UpdateControls();
    // The troops before and after the shown one in the troop list's order.
    QMRCNeighbours Neighbours();
    void UpdateModeButtons();
    void Page(int index);

    QMRCInfoWindowHost& host_;
    QMRCDialogBuild build_;
    std::unique_ptr<swCBitmap> canvas_;
    int side_, index_;
    int mode_ = 0;
    int shown_ = -1;
    int previous_ = -1, next_ = -1;
    int leftView_ = 0;   // 0 badges, 1 movement costs
    int rightView_ = 2;  // 2 ammunition and fuel, 3 carried troops
    swCStripButton* buttons_[14] = {};  // by id - 1000
};

// Opens the window modally for a troop in play; nothing for any other.
void RunTroopDetailDialog(QMRCInfoWindowHost& host, swCWindow* opener, int side, int index);
