#include "dialog_driver.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include "framework/swSettings.h"
#include "support/real_mouse.h"

namespace driver {

void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
    Pump();
}

void Type(HWND dialog, int id, const char* text) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    // Typed keys go through the field's own filter and length limit.
    SendMessageA(control, EM_SETSEL, 0, -1);
    SendMessageA(control, WM_CLEAR, 0, 0);
    for (const char* p = text; *p; ++p) SendMessageA(control, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

std::string Text(HWND dialog, int id) {
    char text[8192] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void Choose(HWND dialog, int id, const char* item) {
    HWND combo = GetDlgItem(dialog, id);
    const LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item));
    ASSERT_NE(CB_ERR, index) << "no item " << item << " in " << id;
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    Pump();
}

void Focus(HWND dialog, int id) {
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, id));
    Pump();
}

void SelectTab(HWND dialog, int id, int tab) {
    HWND tabs = GetDlgItem(dialog, id);
    SendMessageA(tabs, TCM_SETCURSEL, tab, 0);
    NMHDR header = {tabs, static_cast<UINT_PTR>(id), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(dialog, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    Pump();
}

namespace {
void CALLBACK CloseMenus(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }
}  // namespace

void RightClickWithTheMouse(HWND dialog, HWND target, POINT client) {
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    UpdateWindow(dialog);
    POINT p = client;
    ClientToScreen(target, &p);
    ASSERT_EQ(target, WindowFromPoint(p)) << "the point is not the target's own";
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseMenus);  // an edit's paste menu
    ClickWithTheMouse(p, MouseButton::Right);
    for (DWORD start = GetTickCount(); GetTickCount() - start < 500;) {
        Pump();
        Sleep(10);
    }
    KillTimer(nullptr, timer);
}

void PressKey(HWND dialog, HWND focus, WPARAM key) {
    SetFocus(focus);
    MSG press = {focus, WM_KEYDOWN, key, 0x00010001, 0, {}};
    if (!IsDialogMessageA(dialog, &press)) {
        TranslateMessage(&press);
        DispatchMessageA(&press);
    }
    Pump();
}

}  // namespace driver

void DialogTest::SetUp() {
    LoadedGameTest::SetUp();
    swCSettings("NewGamePath").ReadString(newGamePath_);
    swCSettings("SaveGamePath").ReadString(saveGamePath_);
}

void DialogTest::TearDown() {
    swCSettings("NewGamePath").WriteString(newGamePath_.c_str());
    swCSettings("SaveGamePath").WriteString(saveGamePath_.c_str());
    LoadedGameTest::TearDown();
}
