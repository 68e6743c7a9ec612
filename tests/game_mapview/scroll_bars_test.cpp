// The map windows' scroll bars: where a scroll request moves the bar, and the bars set from
// a view of a map larger or smaller than the window.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/mapview/QMRCMapScrollBars.h"

namespace {

TEST(MapScrollBars, RequestsMoveByLinePageAndThumbWithinTheRange) {
    SCROLLINFO bar = {};
    bar.nMin = 0, bar.nMax = 63, bar.nPage = 20, bar.nPos = 10;  // positions 0 to 44
    const struct {
        const char* what;
        int position, request, expected;
    } cases[] = {
        {"line up", 10, SB_LINEUP, 9},
        {"line down", 10, SB_LINEDOWN, 11},
        {"page up: three quarters of a page", 30, SB_PAGEUP, 15},
        {"page down", 10, SB_PAGEDOWN, 25},
        {"thumb", 10, MAKELONG(SB_THUMBTRACK, 33), 33},
        {"thumb released", 10, MAKELONG(SB_THUMBPOSITION, 7), 7},
        {"not below the top", 0, SB_LINEUP, 0},
        {"a page up near the top", 5, SB_PAGEUP, 0},
        {"not past the last page", 44, SB_LINEDOWN, 44},
        {"a page down near the end", 40, SB_PAGEDOWN, 44},
        {"the end of a scroll changes nothing", 12, SB_ENDSCROLL, 12},
    };
    for (const auto& c : cases) {
        bar.nPos = c.position;
        EXPECT_EQ(ScrollRequestPosition(bar, c.request), c.expected) << c.what;
    }
    SCROLLINFO atRest = {};
    atRest.nMin = 0, atRest.nMax = 1, atRest.nPage = 2, atRest.nPos = 0;  // a map smaller than the view
    EXPECT_EQ(ScrollRequestPosition(atRest, SB_LINEDOWN), 0);
    EXPECT_EQ(ScrollRequestPosition(atRest, SB_PAGEDOWN), 0);
}

TEST(MapScrollBars, BarsFollowTheViewAndRestForASmallMap) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 400, 300, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    QMRCMapViewGeometry g;
    g.cell = 32, g.clientWidth = 320, g.clientHeight = 240, g.originColumn = 7, g.originRow = 5;
    int columns, rows;
    g.GetVisibleCount(columns, rows);
    ASSERT_GT(columns, 0);
    ASSERT_GT(rows, 0);
    auto read = [window](int which) {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, which, &info);
        return info;
    };
    SetMapScrollBars(window, g, 64, 48);
    SCROLLINFO h = read(SB_HORZ), v = read(SB_VERT);
    EXPECT_EQ(h.nMax, 63);
    EXPECT_EQ(static_cast<int>(h.nPage), columns);
    EXPECT_EQ(h.nPos, 7);
    EXPECT_EQ(v.nMax, 47);
    EXPECT_EQ(static_cast<int>(v.nPage), rows);
    EXPECT_EQ(v.nPos, 5);
    g.originColumn = g.originRow = 0;
    SetMapScrollBars(window, g, columns - 1, rows - 1);
    h = read(SB_HORZ), v = read(SB_VERT);
    EXPECT_EQ(h.nMax, 1);
    EXPECT_EQ(h.nPage, 2u);
    EXPECT_EQ(v.nMax, 1);
    EXPECT_EQ(v.nPage, 2u);
    DestroyWindow(window);
}

}  // namespace
