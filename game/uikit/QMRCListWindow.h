// The floating list windows of the game and the editor: a tool window with a caption on a
// light-grey face, owned by the main window. Each comes to the front when clicked, asks its
// owner to close it on a right click or the caption's button, keeps whole rows while sized,
// stays within reach of the work area while moved, and remembers its placement under its
// window class name.
#pragma once
#include <vector>

#include "framework/swWindow.h"
#include "game/uikit/QMRCListSort.h"

// Sizing and moving as every list window does them: WM_SIZING snaps the height to whole rows
// below the window's fixed part (`fixedHeight` besides the rows); WM_MOVING keeps the window
// on the work area. True when the message was one of them.
bool HandleListFrameMessage(swCMessage& m, int fixedHeight, int rowHeight);

// The size rule of a list window.
struct QMRCListFrameSize {
    int width = 0;        // the window's fixed width; 0: the window's own affair
    int fixedHeight = 0;  // the window's height besides its rows
    int rowHeight = 0;    // 0: no rows to snap to, the window sizes itself
    int maxRows = -1;     // the tallest it may grow, in rows; -1: no limit
};

class QMRCListWindow : public swCWindow {
public:
    QMRCListWindow(const char* className, swCWindow* owner);
    // The frame's messages; a window takes its own first and passes the rest here.
    int OnMessage(swCMessage& message) override;
    // Docks an option window at this window's right edge, level with its client area, just
    // behind it (`behind`) or where it stands in the z-order.
    void DockBeside(swCWindow* option, bool behind) const;

protected:
    // Makes the window with its caption and measures the frame around its client area.
    bool CreateFrame(const char* caption);
    // Moves and sizes it to the placement remembered under its class name, else to
    // `defaults` (screen coordinates); `workAreaMode` as MoveInWorkArea takes it.
    void PlaceRemembered(const RECT& defaults, int workAreaMode);
    // A new width with the right edge kept where it is (the columns shown changed).
    void SetWidthKeepingRightEdge(int width);

    // How it may be sized.
    virtual QMRCListFrameSize FrameSize() const = 0;
    // The user asked it to close: its owner closes it.
    virtual void CloseRequested() = 0;

    int frameWidth_ = 0, frameHeight_ = 0;  // the window's size besides its client area
    bool transparentStatics_ = false;       // static texts drawn on the window's own face
};

// The header buttons over a list's columns: the active column's button stays pressed. A click
// on it turns the order round; a click on another sorts by that column, ascending.
class QMRCSortHeaders {
public:
    explicit QMRCSortHeaders(int count) : buttons_(count, nullptr) {}
    void Set(int column, swCWindow* button) { buttons_[column] = button; }
    swCWindow* Button(int column) const { return buttons_[column]; }
    int Count() const { return static_cast<int>(buttons_.size()); }
    int Active() const { return active_; }
    // Presses the column's button alone; -1 releases them all.
    void Press(int column);
    // The order after a click on `column`, pressing it when it was not active; with
    // `keepDirection` a new column keeps the order's direction (a window restoring its order).
    QMRCListSort Click(int column, QMRCListSort order, bool keepDirection = false);

private:
    std::vector<swCWindow*> buttons_;  // owned by their windows
    int active_ = -1;
};
