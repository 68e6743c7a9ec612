// Child controls: the keyboard chain, the notifications to the parent, the edit filter,
// the wrappers of the system controls and tooltips.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <cstring>
#include <string>

#include "framework/swControlEdit.h"
#include "framework/swControlListView.h"
#include "framework/swControlTypes.h"
#include "framework/swToolTip.h"
#include "test_windows.h"

namespace {
const LPARAM keyLParam = 0x001C0001;

// A shown parent with three edits chained a <-> b <-> c.
class ControlChain : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.Create());
        int id = 1;
        for (swCEdit* e : {&a, &b, &c}) ASSERT_TRUE(e->CreateAt(10, 30 * id++, 100, 20));
        a.next = &b;
        b.previous = &a;
        b.next = &c;
        c.previous = &b;
        SetForegroundWindow(parent.hwnd);
        PumpMessages();
    }
    void TearDown() override { DestroyWindow(parent.hwnd); }

    std::vector<SeenMessage> Notifications() {
        PumpMessages();
        std::vector<SeenMessage> found;
        for (const SeenMessage& s : parent.seen)
            if (s.msg >= WM_USER + 100 && s.msg <= WM_USER + 103) found.push_back(s);
        parent.seen.clear();
        return found;
    }

    RecordingWindow parent{"HexfrontTestControlParent", WS_POPUP | WS_VISIBLE};
    swCEdit a{&parent, 1}, b{&parent, 2}, c{&parent, 3};
};

TEST_F(ControlChain, TabAndArrowsFollowTheChain) {
    const struct {
        swCEdit* start;
        WPARAM key;
        swCEdit* focused;
    } cases[] = {
        {&a, VK_TAB, &b}, {&b, VK_DOWN, &c}, {&c, VK_UP, &b}, {&b, VK_UP, &a},
        {&c, VK_TAB, &c},  // end of the chain: the key goes on to the edit
        {&a, VK_UP, &a},   {&c, VK_DOWN, &c},
    };
    for (const auto& k : cases) {
        SetFocus(k.start->hwnd);
        ASSERT_EQ(GetFocus(), k.start->hwnd);
        SendMessageA(k.start->hwnd, WM_KEYDOWN, k.key, keyLParam);
        EXPECT_EQ(GetFocus(), k.focused->hwnd) << "key " << k.key << " from " << k.start->id;
    }
    EXPECT_TRUE(Notifications().empty()) << "nothing is forwarded without the flags";
}

TEST_F(ControlChain, ShiftTabGoesBack) {
    SetFocus(c.hwnd);
    INPUT shift[2] = {};
    shift[0].type = shift[1].type = INPUT_KEYBOARD;
    shift[0].ki.wVk = shift[1].ki.wVk = VK_SHIFT;
    shift[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift[0], sizeof(INPUT));
    PumpMessages();
    const bool shiftSeen = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    SendMessageA(c.hwnd, WM_KEYDOWN, VK_TAB, keyLParam);
    HWND focused = GetFocus();
    SendInput(1, &shift[1], sizeof(INPUT));
    PumpMessages();
    if (!shiftSeen) GTEST_SKIP() << "this display does not report the Shift key";
    EXPECT_EQ(focused, b.hwnd);
}

TEST_F(ControlChain, KeysAndEscapeReachTheParentAsTheFlagsSay) {
    const struct {
        const char* what;
        bool forwardEscape, forwardKeys, defaultButton;
        WPARAM key;
        UINT expected;  // 0: nothing posted
    } cases[] = {
        {"Escape with forward Escape", true, false, false, VK_ESCAPE, WM_USER + 100},
        {"Escape with both flags goes as a key only", true, true, false, VK_ESCAPE, WM_USER + 101},
        {"Escape without flags", false, false, false, VK_ESCAPE, 0},
        {"a letter with forward keys", false, true, false, 'A', WM_USER + 101},
        {"a letter with forward Escape only", true, false, false, 'A', 0},
        {"Tab at the end of the chain", false, true, false, VK_TAB, WM_USER + 101},
        {"Return on a control that is no default button", false, true, false, VK_RETURN,
         WM_USER + 101},
        {"Return on a default button is used", false, true, true, VK_RETURN, 0},
    };
    for (const auto& k : cases) {
        c.forwardEscape = k.forwardEscape;
        c.forwardKeys = k.forwardKeys;
        c.defaultButton = k.defaultButton;
        SetFocus(c.hwnd);
        Notifications();
        LRESULT r = SendMessageA(c.hwnd, WM_KEYDOWN, k.key, keyLParam);
        (void)r;
        auto posted = Notifications();
        if (!k.expected) {
            EXPECT_TRUE(posted.empty()) << k.what;
            continue;
        }
        ASSERT_EQ(posted.size(), 1u) << k.what;
        EXPECT_EQ(posted[0].msg, k.expected) << k.what;
        EXPECT_EQ(posted[0].wParam, k.key) << k.what;
        EXPECT_EQ(posted[0].lParam, keyLParam) << k.what;
        EXPECT_EQ(GetFocus(), c.hwnd) << k.what;
    }
}

TEST_F(ControlChain, FocusChangesReachTheParent) {
    a.notifyFocus = b.notifyFocus = true;
    SetFocus(a.hwnd);
    Notifications();
    SetFocus(b.hwnd);
    auto posted = Notifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].msg, static_cast<UINT>(WM_USER + 103));
    EXPECT_EQ(posted[0].wParam, reinterpret_cast<WPARAM>(b.hwnd)) << "the window getting the focus";
    EXPECT_EQ(posted[0].lParam, reinterpret_cast<LPARAM>(&a));
    EXPECT_EQ(posted[1].msg, static_cast<UINT>(WM_USER + 102));
    EXPECT_EQ(posted[1].wParam, reinterpret_cast<WPARAM>(a.hwnd)) << "the window losing it";
    EXPECT_EQ(posted[1].lParam, reinterpret_cast<LPARAM>(&b));

    SetFocus(c.hwnd);  // c does not notify; b still tells that it lost the focus
    posted = Notifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, static_cast<UINT>(WM_USER + 103));
    EXPECT_EQ(posted[0].lParam, reinterpret_cast<LPARAM>(&b));
}

TEST_F(ControlChain, NothingIsPostedToAParentWithoutObject) {
    c.forwardKeys = true;
    HWND parentWindow = parent.hwnd;
    parent.Detach();
    SendMessageA(c.hwnd, WM_KEYDOWN, 'A', keyLParam);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, parentWindow, WM_USER + 100, WM_USER + 103, PM_REMOVE));
    parent.Attach(parentWindow);
}

TEST_F(ControlChain, HoverTakesTheFocusWhenAsked) {
    SetFocus(a.hwnd);
    SendMessageA(c.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(GetFocus(), a.hwnd);
    c.focusOnHover = true;
    SendMessageA(c.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(GetFocus(), c.hwnd);
}

TEST_F(ControlChain, ReturnClicksTheDefaultButton) {
    swCButton ok(&parent, 10, BS_PUSHBUTTON);
    swCButton other(&parent, 11, BS_PUSHBUTTON);
    ASSERT_TRUE(ok.CreateWithText("OK", 120, 10, 60, 20));
    ASSERT_TRUE(other.CreateWithText("Other", 120, 40, 60, 20));
    ok.defaultButton = true;
    for (swCButton* button : {&ok, &other}) {
        SetFocus(button->hwnd);
        SendMessageA(button->hwnd, WM_KEYDOWN, VK_RETURN, keyLParam);
        PumpMessages();
    }
    EXPECT_EQ(parent.commands, std::vector<int>{10});
}

TEST(EditFilter, RefusesCharactersOutsideItsSets) {
    const struct {
        const char* allowed;
        const char* forbidden;
        const char* typed;
        const char* text;
    } cases[] = {
        {"0123456789", nullptr, "1a2", "12"},
        {"0123456789", nullptr, "12\b", "1"},  // Backspace always passes
        {"0", nullptr, " 0", "0"},             // space is a character like others
        {nullptr, "xyz", "axbyc", "abc"},
        {"abc", "b", "abcd", "ac"},
        {"", nullptr, "ab", ""},
        {nullptr, "表", "\\a", "\\a"},  // the trail byte of a set character is no character
        {"表", nullptr, "\\", ""},
        {nullptr, "\\", "a\\", "a"},
        {nullptr, nullptr, "any", "any"},
        // A double-byte character comes as a lead byte and a trail byte; a trail byte 0x5C or
        // 0x7C is no '\' or '|', and a refused character takes its trail byte along.
        {nullptr, ".\\/:;*?\"<>|", "ソ表ポ", "ソ表ポ"},
        {nullptr, "\\|", "a\\ソ|b", "aソb"},
        {"AB", nullptr, "アB", "B"},
    };
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    for (const auto& c : cases) {
        swCEdit edit(&parent, 1, ES_AUTOHSCROLL);
        ASSERT_TRUE(edit.CreateAt(0, 0, 200, 20));
        if (c.allowed) edit.SetAllowedChars(c.allowed);
        if (c.forbidden) edit.SetForbiddenChars(c.forbidden);
        for (const char* p = c.typed; *p; ++p)
            SendMessageA(edit.hwnd, WM_CHAR, static_cast<unsigned char>(*p), 1);
        char text[64] = {};
        GetWindowTextA(edit.hwnd, text, sizeof text);
        EXPECT_STREQ(text, c.text) << "typed \"" << c.typed << '"';
        DestroyWindow(edit.hwnd);
    }

    swCEdit lifted(&parent, 2);
    ASSERT_TRUE(lifted.CreateAt(0, 0, 200, 20));
    lifted.SetAllowedChars("0");
    lifted.SetAllowedChars(nullptr);  // null lifts the restriction
    SendMessageA(lifted.hwnd, WM_CHAR, 'x', 1);
    char text[8] = {};
    GetWindowTextA(lifted.hwnd, text, sizeof text);
    EXPECT_STREQ(text, "x");
    DestroyWindow(parent.hwnd);
}

bool PutOnClipboard(HWND owner, const char* text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(memory)), text);
    GlobalUnlock(memory);
    bool ok = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return ok;
}

TEST(EditFilter, PastingIsFilteredLikeTyping) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    swCEdit plain(&parent, 1), digits(&parent, 2);
    ASSERT_TRUE(plain.CreateAt(0, 0, 200, 20));
    ASSERT_TRUE(digits.CreateAt(0, 30, 200, 20));
    digits.SetAllowedChars("0123456789");
    if (!PutOnClipboard(parent.hwnd, "123")) GTEST_SKIP() << "no clipboard here";
    const WPARAM ctrlV = 22;
    SendMessageA(plain.hwnd, WM_CHAR, ctrlV, 1);
    char text[16] = {};
    GetWindowTextA(plain.hwnd, text, sizeof text);
    if (std::string(text) != "123") GTEST_SKIP() << "this edit does not paste on Ctrl+V";
    SendMessageA(digits.hwnd, WM_CHAR, ctrlV, 1);
    GetWindowTextA(digits.hwnd, text, sizeof text);
    EXPECT_STREQ(text, "") << "Ctrl+V is swallowed even when the clipboard holds digits";
    DestroyWindow(parent.hwnd);
}

TEST(ControlTypes, WrappersMakeRealSystemControls) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    const struct {
        std::function<swCControl*(swCWindow*)> make;
        const char* windowClass;
        DWORD styleBits;
    } cases[] = {
        {[](swCWindow* p) { return new swCButton(p, 1); }, "Button", 0},
        {[](swCWindow* p) { return new swCStatic(p, 1); }, "Static", 0},
        {[](swCWindow* p) { return new swCCheckBox(p, 1); }, "Button", WS_TABSTOP | BS_AUTOCHECKBOX},
        {[](swCWindow* p) { return new swCRadioButton(p, 1); }, "Button",
         WS_TABSTOP | BS_AUTORADIOBUTTON},
        {[](swCWindow* p) { return new swCComboBox(p, 1, CBS_DROPDOWNLIST); }, "ComboBox",
         CBS_DROPDOWNLIST},
        {[](swCWindow* p) { return new swCListBox(p, 1); }, "ListBox", 0},
        {[](swCWindow* p) { return new swCTabControl(p, 1); }, "SysTabControl32", 0},
        {[](swCWindow* p) { return new swCTrackBar(p, 1); }, "msctls_trackbar32",
         WS_TABSTOP | TBS_AUTOTICKS},
        {[](swCWindow* p) { return new swCMultiLineEdit(p, 1, ES_MULTILINE); }, "Edit", ES_MULTILINE},
        {[](swCWindow* p) { return new swCListView(p, 1, LVS_REPORT); }, "SysListView32", LVS_REPORT},
    };
    destroyedObjects = 0;
    for (const auto& c : cases) {
        swCControl* control = c.make(&parent);
        EXPECT_TRUE(control->IsSelfOwned());
        ASSERT_TRUE(control->CreateAt(0, 0, 80, 20)) << c.windowClass;
        char name[64] = {};
        GetClassNameA(control->hwnd, name, sizeof name);
        EXPECT_STRCASEEQ(name, c.windowClass);
        const DWORD expected = c.styleBits | WS_CHILD | WS_VISIBLE;
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control->hwnd, GWL_STYLE)) & expected, expected)
            << c.windowClass;
        // The class procedure is the system's: the window is no look-alike of ours.
        EXPECT_NE(reinterpret_cast<void*>(control->previousProc), reinterpret_cast<void*>(&DefWindowProcA));
        DestroyWindow(control->hwnd);  // self-owned: deleted with its window
    }

    swCWindow noWindow("HexfrontTestNoWindow", nullptr, 0);
    swCButton orphan(&noWindow, 3);
    EXPECT_FALSE(orphan.CreateAt(0, 0, 10, 10)) << "no parent window, no control";
    EXPECT_EQ(orphan.hwnd, nullptr);
    DestroyWindow(parent.hwnd);
}

TEST(ListView, ColumnsItemsAndHeader) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    swCListView list(&parent, 5, LVS_REPORT);
    ASSERT_TRUE(list.CreateAt(0, 0, 200, 100));
    EXPECT_EQ(list.InsertColumn(0, "名前", 80), 0);
    EXPECT_EQ(list.InsertColumn(1, nullptr, 40), 1);
    EXPECT_EQ(list.SetItem(0, 0, "歩兵", 1001), 0);
    EXPECT_EQ(list.SetItem(1, 0, "戦車", 1002), 1);
    EXPECT_NE(list.SetItem(1, 1, "12", 0), 0);
    EXPECT_EQ(list.GetItemData(0, 0), 1001);
    EXPECT_EQ(list.GetItemData(1, 0), 1002);
    char text[16] = {};
    LVITEMA item{};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list.hwnd, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "12");

    HWND header = list.FindHeader();
    ASSERT_NE(header, nullptr);
    char name[32] = {};
    GetClassNameA(header, name, sizeof name);
    EXPECT_STREQ(name, "SysHeader32");
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    list.SetHeaderFont(font);
    EXPECT_EQ(SendMessageA(header, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    DestroyWindow(parent.hwnd);
}

TEST(ToolTip, AttachesToolsOfItsOwner) {
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    swCStatic label(&owner, 7);
    ASSERT_TRUE(label.CreateWithText("label", 0, 0, 50, 20));
    swCToolTip tip(&owner);
    ASSERT_TRUE(tip.Create());
    EXPECT_EQ(GetWindow(tip.hwnd, GW_OWNER), owner.hwnd) << "owned, not a child";
    EXPECT_FALSE(GetWindowLongA(tip.hwnd, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetWindowLongA(tip.hwnd, GWL_STYLE) & TTS_ALWAYSTIP);

    ASSERT_TRUE(tip.AddTool(label.hwnd, "部隊の名前"));
    EXPECT_EQ(SendMessageA(tip.hwnd, TTM_GETTOOLCOUNT, 0, 0), 1);
    char text[64] = {};
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = owner.hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(label.hwnd);
    info.lpszText = text;
    ASSERT_TRUE(SendMessageA(tip.hwnd, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
    EXPECT_STREQ(text, "部隊の名前");
    DestroyWindow(tip.hwnd);
    DestroyWindow(owner.hwnd);
}
}  // namespace
