// The display-item window beside a list window: one box per offered item in rows of the
// layout's columns, checked where the remembered option shares a bit; a box turns exactly its
// bits on or off, leaves every other bit as it was and tells the list; the window takes its
// client size and docks at the list's right edge, level with its client area.
#include <gtest/gtest.h>

#include <vector>

#include "framework/swControlTypes.h"
#include "game/uikit/QMRCDisplayItemsWindow.h"
#include "game/uikit/QMRCListWindow.h"

namespace {

const UINT kChanged = WM_USER + 77;

// A list window that counts the change messages it is sent.
class ItemsList : public QMRCListWindow {
public:
    ItemsList() : QMRCListWindow("HEXFRONT_TEST_ITEMSLIST", nullptr) {}
    bool Create() override {
        if (!CreateFrame("items list")) return false;
        MoveWindow(hwnd, 60, 50, 200, 150, FALSE);
        return true;
    }
    int OnMessage(swCMessage& m) override {
        if (m.msg == kChanged) {
            ++changes;
            return 1;
        }
        return QMRCListWindow::OnMessage(m);
    }
    QMRCListFrameSize FrameSize() const override { return {}; }
    void CloseRequested() override {}
    int changes = 0;
};

// Items and their remembered option as the test gives them.
class TestItems : public QMRCDisplayItemsWindow {
public:
    TestItems(ItemsList& list, const QMRCDisplayItemsLayout& layout, std::vector<QMRCDisplayItem> offered)
        : QMRCDisplayItemsWindow("HEXFRONT_TEST_DISPLAYITEMS", nullptr, list, layout), offered_(std::move(offered)) {}
    unsigned option = 0;

private:
    std::vector<QMRCDisplayItem> OfferedItems() const override { return offered_; }
    HFONT Font() const override { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }
    unsigned Remembered() const override { return option; }
    void Remember(unsigned value) override { option = value; }
    std::vector<QMRCDisplayItem> offered_;
};

QMRCDisplayItemsLayout Layout(int columns, int clientHeight) {
    QMRCDisplayItemsLayout layout;
    layout.captionId = 900;
    layout.columns = columns;
    layout.columnStep = 72;
    layout.boxWidth = 66;
    layout.clientWidth = 142;
    layout.clientHeight = clientHeight;
    layout.changedMessage = kChanged;
    return layout;
}

// Five items; the fourth stands for two bits (a group), item bit 0x08 is not offered.
const std::vector<QMRCDisplayItem> kItems = {
    {1000, "a", 0x01}, {1001, "b", 0x02}, {1002, "c", 0x04}, {1004, "e", 0x30}, {1006, "g", 0x40}};

RECT ChildRect(HWND parent, int id) {
    RECT r{};
    HWND child = GetDlgItem(parent, id);
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Checked(HWND parent, int id) { return SendDlgItemMessageA(parent, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

struct GridCase {
    int columns, clientHeight;
    int expectedHeight;
    POINT lastBox;  // where the fifth box stands
};
const GridCase kGrids[] = {
    {1, 0, 20 + 16 * 5, {4, 20 + 16 * 4}},  // one column, as tall as its rows
    {2, 0, 20 + 16 * 3, {4, 20 + 16 * 2}},  // two columns: three rows
    {2, 190, 190, {4, 20 + 16 * 2}},        // a fixed client height
};

TEST(DisplayItems, BoxesFillTheRowsCheckedByTheOptionAndTheWindowDocksBesideTheList) {
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(testing::Message() << g.columns << " column(s), height " << g.clientHeight);
        ItemsList list;
        ASSERT_TRUE(list.Create());
        TestItems items(list, Layout(g.columns, g.clientHeight), kItems);
        items.option = 0x20 | 0x02 | 0x08;  // one bit of the group is enough to check it
        ASSERT_TRUE(items.Create());
        EXPECT_FALSE(IsWindowVisible(items.hwnd)) << "its owner shows it";
        EXPECT_EQ(items.Items().size(), kItems.size());

        char caption[32] = {};
        GetDlgItemTextA(items.hwnd, 900, caption, sizeof caption);
        EXPECT_STREQ(caption, "表示項目");
        const bool expected[] = {false, true, false, true, false};
        for (size_t i = 0; i < kItems.size(); ++i) {
            EXPECT_EQ(Checked(items.hwnd, kItems[i].id), expected[i]) << kItems[i].caption;
            const RECT box = ChildRect(items.hwnd, kItems[i].id);
            EXPECT_EQ(box.left, 4 + static_cast<int>(i % g.columns) * 72) << kItems[i].caption;
            EXPECT_EQ(box.top, 20 + static_cast<int>(i / g.columns) * 16) << kItems[i].caption;
            EXPECT_EQ(box.right - box.left, 66);
            EXPECT_EQ(box.bottom - box.top, 14);
        }
        EXPECT_EQ(GetDlgItem(items.hwnd, 1003), nullptr) << "an item not offered has no box";
        const RECT last = ChildRect(items.hwnd, 1006);
        EXPECT_EQ(last.left, g.lastBox.x);
        EXPECT_EQ(last.top, g.lastBox.y);

        RECT client, frame, listFrame;
        GetClientRect(items.hwnd, &client);
        EXPECT_EQ(client.right, 142);
        EXPECT_EQ(client.bottom, g.expectedHeight);
        GetWindowRect(items.hwnd, &frame);
        GetWindowRect(list.hwnd, &listFrame);
        POINT listClient = {0, 0};
        ClientToScreen(list.hwnd, &listClient);
        EXPECT_EQ(frame.left, listFrame.right);
        EXPECT_EQ(frame.top, listClient.y);
        DestroyWindow(items.hwnd);
        DestroyWindow(list.hwnd);
    }
}

TEST(DisplayItems, ABoxTurnsExactlyItsBitsAndTellsTheList) {
    ItemsList list;
    ASSERT_TRUE(list.Create());
    TestItems items(list, Layout(2, 0), kItems);
    const unsigned kept = 0x08 | 0xFFFF0000u;  // an item not offered now and bits of no item
    items.option = kept | 0x10;
    ASSERT_TRUE(items.Create());
    ASSERT_TRUE(Checked(items.hwnd, 1004));

    struct Click {
        int id;
        unsigned after;
    };
    const Click clicks[] = {
        {1004, kept},                // the group goes off whole, though only one bit was on
        {1004, kept | 0x30},         // and comes on whole
        {1000, kept | 0x31},
        {1006, kept | 0x71},
        {1000, kept | 0x70},
    };
    int changes = 0;
    for (const Click& c : clicks) {
        SendDlgItemMessageA(items.hwnd, c.id, BM_CLICK, 0, 0);
        Pump();
        EXPECT_EQ(items.option, c.after) << "after a click on " << c.id;
        EXPECT_EQ(list.changes, ++changes) << "the list is told of each change";
    }
    // A command of no box changes nothing.
    SendMessageA(items.hwnd, WM_COMMAND, MAKEWPARAM(900, BN_CLICKED), 0);
    Pump();
    EXPECT_EQ(items.option, kept | 0x70);
    EXPECT_EQ(list.changes, changes);
    DestroyWindow(items.hwnd);
    DestroyWindow(list.hwnd);
}
