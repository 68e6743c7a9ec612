// The history list as the framework runs it: its owner-draw requests reach the window's row
// drawing, and it leaves its background unerased once its rows cover the client area (so a
// full list does not flicker) but erases it as usual while rows leave part of it empty.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <set>

#include "game/info/QMRCHistoryListView.h"

namespace {

class HistoryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.style = WS_POPUP;
        frame.width = 300;
        frame.height = 200;
        ASSERT_TRUE(frame.Create());
        list = new QMRCHistoryListView(&frame, 1, LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER);
        ASSERT_TRUE(list->CreateAt(0, 0, 200, 90));
        ListView_InsertColumn(list->hwnd, 0, &column);
    }
    void TearDown() override {
        if (list && list->hwnd) DestroyWindow(list->hwnd);  // the list object is self-owned
        if (frame.hwnd) DestroyWindow(frame.hwnd);
    }
    LVCOLUMNA column = {LVCF_WIDTH, 0, 180, nullptr, 0, 0, 0, 0};
    swCWindow frame{"HexfrontHistoryListFrame", nullptr, 0};
    QMRCHistoryListView* list = nullptr;
};

TEST_F(HistoryListTest, RowsAreDrawnByTheWindowsRowDrawing) {
    std::set<int> drawn;
    list->drawRow = [&](const DRAWITEMSTRUCT& item) { drawn.insert(static_cast<int>(item.itemID)); };
    SendMessageA(list->hwnd, LVM_SETITEMCOUNT, 3, 0);
    ShowWindow(frame.hwnd, SW_SHOWNOACTIVATE);
    RedrawWindow(list->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(HistoryListTest, TheBackgroundIsLeftOnlyWhileRowsFillTheClient) {
    RECT client;
    GetClientRect(list->hwnd, &client);
    const int rowsToFill = client.bottom / QMRCHistoryListView::kRowHeight;  // count × 18 ≤ height

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF kMark = RGB(255, 0, 255);

    const struct {
        int items;
        bool left;  // background left as it was
    } cases[] = {{0, false}, {3, false}, {rowsToFill, false}, {rowsToFill + 1, true}, {5000, true}};
    for (const auto& c : cases) {
        SendMessageA(list->hwnd, LVM_SETITEMCOUNT, c.items, 0);
        HBRUSH mark = CreateSolidBrush(kMark);
        FillRect(dc, &client, mark);
        DeleteObject(mark);
        const LRESULT erased = SendMessageA(list->hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_NE(erased, 0) << c.items << " items";
        EXPECT_EQ(list->RowsFillClient(), c.left) << c.items << " items";
        EXPECT_EQ(GetPixel(dc, client.right / 2, client.bottom - 2) == kMark, c.left) << c.items << " items";
    }

    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
