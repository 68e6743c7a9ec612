// The list windows' shared frame handling: a dragged edge snaps to whole rows (the top edge
// when it is the one dragged), a moved window stays within the work area, and other messages
// are left to the window; the size rule bounds the window, a closing click asks its owner, the
// placement is remembered, and the sort headers keep the active one pressed.
#include <gtest/gtest.h>

#include "framework/swControlTypes.h"
#include "game/uikit/QMRCListSizing.h"
#include "game/uikit/QMRCListWindow.h"
#include "game/uikit/QMRCWindowPlacement.h"
#include "game/uikit/QMRCWorkArea.h"

namespace {
const int kFixed = 50, kRow = 16;

struct SnapCase {
    WPARAM edge;
    RECT in, out;
};
const SnapCase kSnaps[] = {
    {WMSZ_BOTTOM, {100, 100, 300, 200}, {100, 100, 300, 198}},       // 50 + 3 rows of 16
    {WMSZ_BOTTOMRIGHT, {100, 100, 300, 213}, {100, 100, 300, 198}},  // 63 over the fixed part: still 3
    {WMSZ_BOTTOMLEFT, {100, 100, 300, 214}, {100, 100, 300, 214}},   // exactly 4 rows
    {WMSZ_RIGHT, {100, 100, 300, 200}, {100, 100, 300, 198}},        // a side edge keeps the top
    {WMSZ_TOP, {100, 100, 300, 200}, {100, 102, 300, 200}},          // the top moves, the bottom stays
    {WMSZ_TOPLEFT, {100, 100, 300, 200}, {100, 102, 300, 200}},
    {WMSZ_TOPRIGHT, {100, 100, 300, 200}, {100, 102, 300, 200}},
    {WMSZ_BOTTOM, {100, 100, 300, 120}, {100, 100, 300, 150}},       // less than the fixed part: no rows
};
}  // namespace

TEST(ListFrame, ADraggedEdgeSnapsToWholeRows) {
    for (const SnapCase& c : kSnaps) {
        RECT r = c.in;
        SnapSizingToRows(r, c.edge, kFixed, kRow);
        EXPECT_TRUE(EqualRect(&r, &c.out)) << "edge " << c.edge << ": " << r.left << "," << r.top << "," << r.right
                                           << "," << r.bottom;
        // The list windows' handler gives the same rectangle and tells the system it changed it.
        RECT viaHandler = c.in;
        swCMessage m{};
        m.msg = WM_SIZING;
        m.wParam = c.edge;
        m.lParam = reinterpret_cast<LPARAM>(&viaHandler);
        ASSERT_TRUE(HandleListFrameMessage(m, kFixed, kRow));
        EXPECT_TRUE(EqualRect(&viaHandler, &c.out)) << "edge " << c.edge;
        EXPECT_EQ(m.result, TRUE);
    }
}

TEST(ListFrame, AMovedWindowStaysWithinTheWorkAreaAndOtherMessagesPass) {
    const RECT work = GetWorkArea();
    RECT away = {work.right + 500, work.bottom + 500, work.right + 700, work.bottom + 600};
    RECT expected = away;
    ClampToWorkArea(expected);
    swCMessage m{};
    m.msg = WM_MOVING;
    m.lParam = reinterpret_cast<LPARAM>(&away);
    ASSERT_TRUE(HandleListFrameMessage(m, kFixed, kRow));
    EXPECT_TRUE(EqualRect(&away, &expected));
    EXPECT_LT(away.left, work.right);
    EXPECT_EQ(away.right - away.left, 200) << "moved, not resized";

    for (UINT other : {static_cast<UINT>(WM_SIZE), static_cast<UINT>(WM_PAINT), static_cast<UINT>(WM_CTLCOLORBTN)}) {
        swCMessage o{};
        o.msg = other;
        EXPECT_FALSE(HandleListFrameMessage(o, kFixed, kRow)) << other;
    }
}

namespace {

// A list window of the size rule the test gives, that counts its close requests.
class RuleList : public QMRCListWindow {
public:
    RuleList() : QMRCListWindow("HEXFRONT_TEST_RULELIST", nullptr) {}
    bool Create() override { return CreateFrame("rule list"); }
    QMRCListFrameSize FrameSize() const override { return size; }
    void CloseRequested() override { ++closeRequests; }
    QMRCListFrameSize size;
    int closeRequests = 0;
};

MINMAXINFO AskMinMax(HWND window) {
    MINMAXINFO info{};
    info.ptMinTrackSize = {1, 2};
    info.ptMaxTrackSize = {3000, 4000};
    info.ptMaxSize = {5000, 6000};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

}  // namespace

TEST(ListFrame, TheSizeRuleBoundsTheWindowAndAClosingClickAsksTheOwner) {
    RuleList list;
    list.size = {300, 50, 16, 4};
    ASSERT_TRUE(list.Create());
    MINMAXINFO info = AskMinMax(list.hwnd);
    EXPECT_EQ(300, info.ptMinTrackSize.x);
    EXPECT_EQ(300, info.ptMaxTrackSize.x);
    EXPECT_EQ(50, info.ptMinTrackSize.y) << "at least the fixed part";
    EXPECT_EQ(50 + 4 * 16, info.ptMaxTrackSize.y) << "at most the rows there are";

    // No row limit and a width of its own: only the least height is set.
    list.size = {0, 50, 16, -1};
    info = AskMinMax(list.hwnd);
    EXPECT_EQ(1, info.ptMinTrackSize.x);
    EXPECT_EQ(3000, info.ptMaxTrackSize.x);
    EXPECT_EQ(50, info.ptMinTrackSize.y);
    EXPECT_EQ(4000, info.ptMaxTrackSize.y);

    // Its caption's close button, a right click on its face or on a child: the owner decides.
    SendMessageA(list.hwnd, WM_CLOSE, 0, 0);
    SendMessageA(list.hwnd, WM_RBUTTONDOWN, 0, 0);
    SendMessageA(list.hwnd, WM_PARENTNOTIFY, WM_RBUTTONDOWN, 0);
    EXPECT_EQ(3, list.closeRequests);
    EXPECT_TRUE(IsWindow(list.hwnd)) << "closed only by its owner";
    SendMessageA(list.hwnd, WM_PARENTNOTIFY, WM_LBUTTONDOWN, 0);
    EXPECT_EQ(3, list.closeRequests);

    // Destroyed, it leaves its placement for the next one under its class name.
    MoveWindow(list.hwnd, 40, 60, 300, 114, FALSE);
    RECT shown;
    GetWindowRect(list.hwnd, &shown);
    DestroyWindow(list.hwnd);
    const RECT remembered = ReadInfoWindowPlacement("HEXFRONT_TEST_RULELIST", RECT{0, 0, 10, 10});
    EXPECT_TRUE(EqualRect(&shown, &remembered)) << remembered.left << "," << remembered.top << "," << remembered.right
                                                << "," << remembered.bottom;
}

namespace {
struct HeaderClick {
    int column;
    bool keepDirection;
    QMRCListSort before, after;
    int active;
};
// One run of clicks on the same headers, each from the order the last one left.
const HeaderClick kClicks[] = {
    {2, true, {2, true}, {2, true}, 2},     // a window restoring its order keeps the direction
    {2, false, {2, true}, {2, false}, 2},   // the pressed header again: turned round
    {2, false, {2, false}, {2, true}, 2},   // and back
    {0, false, {2, true}, {0, false}, 0},   // another header: ascending
    {1, true, {0, false}, {1, false}, 1},
    {1, false, {1, false}, {1, true}, 1},
};
}  // namespace

TEST(ListFrame, AClickOnThePressedHeaderTurnsTheOrderRoundAnotherSortsAscending) {
    RuleList window;
    ASSERT_TRUE(window.Create());
    QMRCSortHeaders headers(3);
    for (int c = 0; c < 3; ++c) {
        auto* button = new swCButton(&window, 1001 + c, BS_PUSHBUTTON);
        button->CreateWithText("h", 20 * c, 0, 20, 20);
        headers.Set(c, button);
    }
    EXPECT_EQ(-1, headers.Active());
    for (const HeaderClick& c : kClicks) {
        const QMRCListSort after = headers.Click(c.column, c.before, c.keepDirection);
        EXPECT_EQ(c.after.column, after.column) << "click on " << c.column;
        EXPECT_EQ(c.after.descending, after.descending) << "click on " << c.column;
        EXPECT_EQ(c.active, headers.Active());
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(b == c.active, (SendMessageA(headers.Button(b)->hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0)
                << "button " << b << " after a click on " << c.column;
    }
    headers.Press(-1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(0, SendMessageA(headers.Button(b)->hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED);
    DestroyWindow(window.hwnd);
}
