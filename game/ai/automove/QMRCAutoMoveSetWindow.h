// The auto-move set window ("オート移動"): a small tool window over the map with which the
// user picks own troops, goes on to their destination, confirms or cancels the order, and
// can run every pending auto-move at once. It keeps no selection of its own: it shows what
// the running game holds and every button only asks the main window, which changes the game
// and sends the window a refresh.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swWindow.h"
#include "game/uikit/QMRCAutoMovePicture.h"

class swCStripButton;
class QMRCGameState;

// What the window shows, read from the running game each time it refreshes.
struct QMRCAutoMoveFacts {
    bool actionPhase = false;
    bool waitingForUser = false;
    bool mapBusy = false;        // a map command is in progress
    bool selecting = false;      // the selection mode is on
    int step = 0;                // 0 choosing troops, 1 choosing the destination
    int count = 0;               // troops selected
    std::string firstName;       // the first selected troop's name
    bool pending = false;        // some troop has an auto-move order left to carry out
};

// Where the window reads the running game; every answer must be given.
class QMRCAutoMoveFactSource {
public:
    virtual ~QMRCAutoMoveFactSource() = default;
    virtual QMRCAutoMoveFacts AutoMoveFacts() const = 0;
};

// Messages the main window sends the window.
enum QMRCAutoMoveSetMessage : UINT {
    AutoMoveSetRefresh = WM_USER + 105,     // full refresh after an answer to a button
    AutoMoveSetTroopAdded = WM_USER + 106,  // a troop joined the selection
    AutoMoveSetIdle = WM_USER + 107,        // the turn or phase changed
    AutoMoveSetDisable = WM_USER + 108,     // every button off
};

class QMRCAutoMoveSetWindow : public swCWindow {
public:
    static const char* const kClassName;  // also the placement name
    static const int kClientWidth = QMRCAutoMovePicture::kClientWidth, kClientHeight = QMRCAutoMovePicture::kClientHeight;
    enum Control { DestinationButton = 1000, ConfirmButton = 1001, SelectButton = 1002, CancelButton = 1003,
                   RunButton = 1004 };

    // A hidden child of `parent` (the main window, which takes its requests) until Create.
    QMRCAutoMoveSetWindow(swCWindow* parent, QMRCGameState& state, const QMRCAutoMoveFactSource& facts);
    ~QMRCAutoMoveSetWindow() override;

    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // For tests and the refreshes: a button's state as shown.
    bool IsButtonEnabled(int id) const;
    bool IsButtonHeld(int id) const;
    // The name and count as last drawn.
    const std::string& ShownName() const { return shownName_; }
    const std::string& ShownCount() const { return shownCount_; }

private:
    swCStripButton* Button(int id) const;
    void SetButton(int id, bool enabled, bool held);
    void RefreshByStep(const QMRCAutoMoveFacts& facts);
    void SetIdleButtons(const QMRCAutoMoveFacts& facts);
    void SetRunButton(const QMRCAutoMoveFacts& facts);
    void DrawNameAndCount(const QMRCAutoMoveFacts& facts);
    void PostToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    QMRCGameState& state_;
    const QMRCAutoMoveFactSource& facts_;
    QMRCAutoMovePicture picture_;
    std::string shownName_, shownCount_;
};
