// The list windows' shared frame handling: a dragged edge snaps to whole rows (the top edge
// when it is the one dragged), a moved window stays within the work area, and other messages
// are left to the window.
#include <gtest/gtest.h>

#include "editor/lists/QMRMECListFrame.h"
#include "game/uikit/QMRCListSizing.h"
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
