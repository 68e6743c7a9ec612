// The "オート移動" window of the running game: start picking troops for an auto-move order,
// go on to their destination, store the route or cancel, and run the pending orders now.
// It holds no state of its own: the selection lives in the command state, every button
// only asks the main window, and the main window tells it to refresh.
#pragma once
#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRCMainWindow;
class swCStripButton;

class QMRCAutoMoveSetWindow : public swCWindow {
public:
    static const char* const kClassName;  // also the name its placement is kept under
    enum : UINT {
        Refresh = WM_USER + 105,       // button states by the stage, name and count
        TroopAdded = WM_USER + 106,    // a troop joined the selection
        IdleRefresh = WM_USER + 107,   // turn or phase changed
        DisableAll = WM_USER + 108,    // a command is under way
    };
    enum Control { RouteButton = 1000, ApplyButton = 1001, SelectButton = 1002, CancelButton = 1003, RunButton = 1004 };
    static const int kClientWidth = 296, kClientHeight = 100;

    explicit QMRCAutoMoveSetWindow(QMRCMainWindow& main);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // True when the player may start an order or run the pending ones now.
    bool MayStartSelection() const;
    bool MayRunPending() const;

private:
    swCStripButton* Button(int id) const;
    void SetButton(int id, bool enabled, bool held);
    void RefreshByStage();
    void SetIdleButtons();
    void SetRunButton();
    void DrawSelection();

    QMRCMainWindow& main_;
    std::unique_ptr<swCBitmap> picture_, clean_;
};
