// The "表示項目" (display items) window of a list window: a frameless pop-up docked at the
// list's right edge with a caption over one check box per item the list can show. Ticking a
// box turns its bits on in the option the list remembers, clearing one turns them off, and
// the list is told to show the change.
#pragma once
#include <vector>

#include "framework/swWindow.h"

class QMRCListWindow;

// One check box: its control id, its text and the bits of the remembered option it stands for.
struct QMRCDisplayItem {
    int id = 0;
    const char* caption = "";
    unsigned bits = 0;
};

// What a click on the window does to its list window.
enum class QMRCListRaise {
    None,           // nothing
    Raise,          // brings the list to the front and activates it
    RaiseInactive,  // brings the list to the front and leaves the activation alone
};

// How a display-item window looks and where it sits; the boxes fill rows of `columns`.
struct QMRCDisplayItemsLayout {
    DWORD frame = WS_DLGFRAME;  // or WS_BORDER
    int captionId = 0;          // the "表示項目" static's control id
    int columns = 1;
    int columnStep = 0;         // from one column's left edge to the next
    int boxWidth = 66;
    int clientWidth = 74;
    int clientHeight = 0;       // 0: as tall as its rows of boxes
    bool behindList = true;     // docked just behind the list rather than where it stands
    QMRCListRaise raise = QMRCListRaise::Raise;
    UINT changedMessage = 0;    // posted to the list after a box changed the option
    bool openInWorkArea = false;  // first placed wholly inside the work area, then on top
};

class QMRCDisplayItemsWindow : public swCWindow {
public:
    static const int kCaptionTop = 4, kFirstRowTop = 20, kRowStep = 16, kBoxHeight = 14;

    // `owner` owns the pop-up; `list` is the list window it serves (not owned).
    QMRCDisplayItemsWindow(const char* className, swCWindow* owner, QMRCListWindow& list,
                           const QMRCDisplayItemsLayout& layout);
    // Makes the window hidden, with a box per offered item checked by the remembered option,
    // sized to its client area and docked beside the list.
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    // Docks at the list's right edge, level with its client area.
    void Dock();
    // The boxes made by Create, in their order.
    const std::vector<QMRCDisplayItem>& Items() const { return items_; }

protected:
    // The items offered now (asked once, by Create).
    virtual std::vector<QMRCDisplayItem> OfferedItems() const = 0;
    virtual HFONT Font() const = 0;
    // The option the list remembers, and storing a new one.
    virtual unsigned Remembered() const = 0;
    virtual void Remember(unsigned option) = 0;

    QMRCListWindow& list_;

private:
    void RaiseList();

    QMRCDisplayItemsLayout layout_;
    std::vector<QMRCDisplayItem> items_;
};
