// The history list leaves its background unerased once its rows cover the client area (so
// a full list does not flicker) and erases it as usual while rows leave part of it empty.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "framework/swSubclassWindow.h"
#include "game/info/QMRCHistoryListView.h"

namespace {

TEST(HistoryListErase, TheBackgroundIsLeftOnlyWhileRowsFillTheClient) {
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(frame);
    swCSubclassWindow parent(frame);
    auto* list = new QMRCHistoryListView(&parent, 1, LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER);
    ASSERT_TRUE(list->CreateAt(0, 0, 200, 90));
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
    DestroyWindow(list->hwnd);  // the list object is self-owned: this deletes it
    DestroyWindow(frame);
}

}  // namespace
