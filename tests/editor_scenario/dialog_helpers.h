// Driving the scenario dialogs as a person would: choosing list entries by their data,
// clicking buttons and boxes; a modal dialog's answer is whatever it ended with.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swDialog.h"

inline void Click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// A check box or radio button clicked: its state changes first, as a real click does.
inline void Tick(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }
inline bool Ticked(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

inline int FindData(HWND dialog, int list, int data) {
    const int count = static_cast<int>(SendDlgItemMessageA(dialog, list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendDlgItemMessageA(dialog, list, CB_GETITEMDATA, i, 0)) == data) return i;
    return -1;
}
inline int SelectedData(HWND dialog, int list) {
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, list, CB_GETCURSEL, 0, 0));
    return at < 0 ? -1 : static_cast<int>(SendDlgItemMessageA(dialog, list, CB_GETITEMDATA, at, 0));
}
// Selects the entry with the data and tells the dialog, as a choice in the list does.
inline bool Choose(HWND dialog, int list, int data) {
    const int at = FindData(dialog, list, data);
    if (at < 0) return false;
    SendDlgItemMessageA(dialog, list, CB_SETCURSEL, at, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
    return true;
}
inline std::string Text(HWND dialog, int id) {
    char text[8192] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}
// The result the dialog's own code stored: what its run ends with.
inline int ResultOf(HWND dialog) {
    swCWindow* object = swCWindow::FromHandle(dialog);
    return object ? static_cast<swCDialog*>(object)->result : -1;
}
// A key pressed in a field of the dialog, through the dialog manager as the message loop
// hands it over (Escape and Return become the dialog's commands there).
inline void PressKey(HWND dialog, int field, WPARAM key) {
    if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNOACTIVATE);  // a dialog that ends is hidden
    SetFocus(GetDlgItem(dialog, field));
    MSG press = {GetFocus(), WM_KEYDOWN, key, 0x00010001, 0, {}};
    IsDialogMessageA(dialog, &press);
}
// True while the dialog runs: a dialog that ended is hidden before its loop returns.
inline bool StillOpen(HWND dialog) { return IsWindow(dialog) && IsWindowVisible(dialog); }
