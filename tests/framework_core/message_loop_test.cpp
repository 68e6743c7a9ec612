#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "framework/swApplication.h"
#include "framework/swDialog.h"
#include "framework/swWindow.h"

namespace {
std::vector<int> commandsReceived;

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) commandsReceived.push_back(LOWORD(wParam));
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// A modeless dialog with one edit control (id 100), built in memory.
HWND CreateEditDialog(HWND owner) {
    alignas(4) WORD buffer[64] = {};
    DLGTEMPLATE* dlg = reinterpret_cast<DLGTEMPLATE*>(buffer);
    dlg->style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    dlg->cdit = 1;
    dlg->cx = 100;
    dlg->cy = 40;
    WORD* p = reinterpret_cast<WORD*>(dlg + 1);
    *p++ = 0;  // no menu
    *p++ = 0;  // default class
    *p++ = 0;  // no title
    if (reinterpret_cast<UINT_PTR>(p) & 2) ++p;
    DLGITEMTEMPLATE* item = reinterpret_cast<DLGITEMTEMPLATE*>(p);
    item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    item->x = 5;
    item->y = 5;
    item->cx = 80;
    item->cy = 12;
    item->id = 100;
    p = reinterpret_cast<WORD*>(item + 1);
    *p++ = 0xFFFF;
    *p++ = 0x0081;  // edit
    *p++ = 0;       // no text
    *p++ = 0;       // no creation data
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dlg, owner, &DialogProc, 0);
}

class MessageLoopTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &MainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "HexfrontLoopTestMain";
        RegisterClassA(&wc);
        main.hwnd = CreateWindowExA(0, "HexfrontLoopTestMain", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    0, 0, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(main.hwnd);
        commandsReceived.clear();
        theApp.mainWindow = &main;
    }
    void TearDown() override {
        while (theApp.modelessChain) theApp.RemoveModelessDialog(theApp.modelessChain);
        if (theApp.accelerators) DestroyAcceleratorTable(theApp.accelerators);
        theApp.accelerators = nullptr;
        theApp.mainWindow = nullptr;
        DestroyWindow(main.hwnd);
    }

    swCWindow main;
};

std::string EditText(HWND dialog) {
    char text[32] = {};
    GetDlgItemTextA(dialog, 100, text, sizeof text);
    return text;
}
}  // namespace

TEST_F(MessageLoopTest, AcceleratorsComeBeforeModelessDialogs) {
    swCDialog dialog;
    dialog.hwnd = CreateEditDialog(main.hwnd);
    ASSERT_TRUE(dialog.hwnd);
    theApp.AddModelessDialog(&dialog);
    ACCEL f5 = {FVIRTKEY, VK_F5, 1234};
    theApp.accelerators = CreateAcceleratorTableA(&f5, 1);

    HWND edit = GetDlgItem(dialog.hwnd, 100);
    SetFocus(edit);
    PostMessageA(edit, WM_KEYDOWN, VK_F5, 0x003F0001);
    PostMessageA(edit, WM_CHAR, 'a', 0x001E0001);
    PostQuitMessage(7);
    theApp.Run();

    EXPECT_EQ(commandsReceived, std::vector<int>{1234});
    EXPECT_EQ(EditText(dialog.hwnd), "a");  // other keys still reach the dialog
    EXPECT_EQ(theApp.exitCode, 7);
    DestroyWindow(dialog.hwnd);
}

TEST_F(MessageLoopTest, DialogsWithoutWindowAreSkipped) {
    swCDialog notShown;  // no window yet
    swCDialog destroyed;
    destroyed.hwnd = CreateEditDialog(main.hwnd);
    DestroyWindow(destroyed.hwnd);  // the object still holds the stale handle
    swCDialog live;
    live.hwnd = CreateEditDialog(main.hwnd);
    theApp.AddModelessDialog(&live);
    theApp.AddModelessDialog(&destroyed);
    theApp.AddModelessDialog(&notShown);

    HWND edit = GetDlgItem(live.hwnd, 100);
    SetFocus(edit);
    PostMessageA(edit, WM_CHAR, 'z', 0x002C0001);
    PostQuitMessage(0);
    theApp.Run();
    EXPECT_EQ(EditText(live.hwnd), "z");
    DestroyWindow(live.hwnd);
}

TEST(ModelessChain, AddsAtTheHeadAndRemovesAnywhere) {
    swCDialog a, b, c, stranger;
    theApp.AddModelessDialog(&a);
    theApp.AddModelessDialog(&b);
    theApp.AddModelessDialog(&c);
    EXPECT_EQ(theApp.modelessChain, &c);
    theApp.RemoveModelessDialog(&b);
    EXPECT_EQ(c.nextModeless, &a);
    theApp.RemoveModelessDialog(&stranger);  // not in the chain: nothing happens
    EXPECT_EQ(theApp.modelessChain, &c);
    theApp.RemoveModelessDialog(&c);
    EXPECT_EQ(theApp.modelessChain, &a);
    theApp.RemoveModelessDialog(&a);
    EXPECT_EQ(theApp.modelessChain, nullptr);
}

namespace {
struct CountedDocument : swCDocument {
    explicit CountedDocument(int* deletions) : deletions(deletions) {}
    ~CountedDocument() override { ++*deletions; }
    int* deletions;
};
}  // namespace

TEST(MessageLoop, TheDocumentIsDeletedOnceWhenTheLoopEnds) {
    int deletions = 0;
    theApp.document = new CountedDocument(&deletions);
    PostQuitMessage(3);
    theApp.Run();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(theApp.document, nullptr);  // so the application's destructor cannot delete it again
    EXPECT_EQ(theApp.exitCode, 3);
}
