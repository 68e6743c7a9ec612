// The arm change dialog ("武装交換", in the production phase "初期武装選択"): a plate per mode
// of the weapon, the armament table of the chosen mode and a button per mode. It changes
// nothing itself: after Show, `result` is 1 when the user confirmed a mode other than the
// one it started with, and CurrentMode() is that mode.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/info/QMRCDialogBuild.h"
#include "game/uikit/QMRCModalInputGuard.h"

class QMRCGameState;
class QMRCPanelCanvas;
class swCStripButton;
struct WeaponRecord;

// Where change_btn.bmp holds the armament rows' highlight bars (one 704 x 16 bar per row).
const int kPlateHighlights = 384;

// The armament table of the chosen mode, 60 pixels above its place in the detail windows,
// each armed row over its bar of the plates sheet (asked for as the info button sheet's
// cell; the dialog's canvas cuts it from change_btn.bmp).
void DrawArmChangeRows(QMRCPanelCanvas& canvas, QMRCGameState& state, int mode, const WeaponRecord& weapon);

// The figures written over a mode's plate (the plate picture carries the mode's name): each
// armament's name and rounds, the members, fuel, movement and evasion, at the plate's place.
void DrawArmChangePlateTexts(QMRCPanelCanvas& canvas, QMRCGameState& state, const WeaponRecord& weapon, int mode);

class QMRCArmChangeDialog : public swCDialog {
public:
    static const int kTemplate = 115;
    static const int kEditorTemplate = 150;
    static const int kWidth = 720, kHeight = 560;
    enum : int { kConfirm = 1001, kCancel = 1002, kModeFirst = 1004 };
    static const UINT_PTR kWatchTimer = 1;

    // side -1: a weapon type (subject = weapon id) without a troop; initial mode -1: the
    // troop's or the weapon's own mode.
    // The editor's build always takes the exchange form and answers without a running game.
    QMRCArmChangeDialog(swCWindow* parent, QMRCGameState& state, int side, int subject, int initialMode,
                        QMRCDialogBuild build = QMRCDialogBuild::Game);
    ~QMRCArmChangeDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int CurrentMode() const { return mode_; }

private:
    const WeaponRecord* Weapon() const;
    void Paint();
    void DrawModePanel(HDC dc, int mode);
    void Close(int value);

    bool Production() const;

    QMRCGameState& state_;
    QMRCDialogBuild build_;
    std::unique_ptr<swCBitmap> canvas_;
    std::unique_ptr<swCBitmap> plates_;
    int side_, subject_;
    int mode_ = 0, initial_;
    std::optional<QMRCModalInputGuard> modal_;  // the game's only: the editor keeps no such flag
    swCStripButton* modeButtons_[4] = {};
};
