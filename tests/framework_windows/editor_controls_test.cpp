// The controls only the editor's windows use: the up-down control's position and its buddy,
// rectangle tools of a tooltip, and tree-view items with values.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "framework/swToolTip.h"
#include "framework/swTreeView.h"
#include "framework/swUpDown.h"
#include "test_windows.h"

namespace {

class CountingUpDown : public swCUpDown {
public:
    using swCUpDown::swCUpDown;
    void OnPositionChanged() override {
        ++announced;
        swCUpDown::OnPositionChanged();
    }
    int announced = 0;
};

TEST(UpDown, APositionChangeIsAnnouncedOnceAndShownInTheBuddy) {
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    swCControl buddy("EDIT", &owner, 11, 0);
    ASSERT_TRUE(buddy.CreateAt(0, 0, 60, 20));
    CountingUpDown upDown(&owner, 12);
    ASSERT_TRUE(upDown.CreateAt(60, 0, 16, 20));
    upDown.buddy = &buddy;

    upDown.SetRange(5, 0, 20);
    EXPECT_EQ(5, upDown.position);
    EXPECT_EQ(5, buddy.GetTextAsNumber(1));
    EXPECT_EQ(MAKELONG(20, 0), SendMessageA(upDown.hwnd, UDM_GETRANGE, 0, 0));
    EXPECT_EQ(5, LOWORD(SendMessageA(upDown.hwnd, UDM_GETPOS, 0, 0)));

    const int before = upDown.announced;
    upDown.SetPosition(5);  // already current: not announced again
    EXPECT_EQ(before, upDown.announced);
    upDown.SetPosition(9);
    EXPECT_EQ(before + 1, upDown.announced);
    EXPECT_EQ(9, buddy.GetTextAsNumber(1));

    upDown.SetPositionQuiet(3);
    EXPECT_EQ(3, upDown.position);
    EXPECT_EQ(before + 1, upDown.announced);
    EXPECT_EQ(9, buddy.GetTextAsNumber(1));  // quiet: the buddy keeps what it showed
    owner.Destroy();
}

TEST(ToolTip, RectangleToolsAreAddedAndAllRemoved) {
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    swCToolTip tip(&owner);
    ASSERT_TRUE(tip.Create());
    for (UINT_PTR id = 1; id <= 3; ++id) {
        RECT r = {static_cast<LONG>(id * 10), 0, static_cast<LONG>(id * 10 + 10), 10};
        EXPECT_TRUE(tip.AddRectTool(id, r, "tip"));
    }
    EXPECT_EQ(3, SendMessageA(tip.hwnd, TTM_GETTOOLCOUNT, 0, 0));
    tip.RemoveAllTools();
    EXPECT_EQ(0, SendMessageA(tip.hwnd, TTM_GETTOOLCOUNT, 0, 0));
    DestroyWindow(tip.hwnd);
    owner.Destroy();
}

TEST(TreeView, ItemsKeepTheirValuesAndTexts) {
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    swCTreeView tree(&owner, 13);
    ASSERT_TRUE(tree.CreateAt(0, 0, 200, 200));
    HTREEITEM root = tree.InsertItem("root", 7);
    ASSERT_NE(nullptr, root);
    HTREEITEM child = tree.InsertItem("child", -42, root);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(7, tree.GetItemValue(root));
    EXPECT_EQ(-42, tree.GetItemValue(child));
    EXPECT_TRUE(tree.SetItemValue(child, 1234567));
    EXPECT_EQ(1234567, tree.GetItemValue(child));
    EXPECT_TRUE(tree.SetItemText(child, "renamed"));
    char text[32] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = child;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tree.hwnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ("renamed", text);
    EXPECT_EQ(root, reinterpret_cast<HTREEITEM>(SendMessageA(tree.hwnd, TVM_GETNEXTITEM, TVGN_PARENT,
                                                             reinterpret_cast<LPARAM>(child))));
    owner.Destroy();
}

}  // namespace
