#include "framework/swUpDown.h"

#include <commctrl.h>

swCUpDown::swCUpDown(swCWindow* p, int id, DWORD s) : swCControl(UPDOWN_CLASSA, p, id, s) {
    swEnsureCommonControls();
}

void swCUpDown::SetRange(int value, int low, int high) {
    position = value * step;
    OnPositionChanged();
    lower = low;
    upper = high;
    if (hwnd) SendMessageA(hwnd, UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
    SetPosition(value);
}

void swCUpDown::SetPosition(int value) {
    const int scaled = value * step;
    if (hwnd) SendMessageA(hwnd, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(scaled), 0));
    if (scaled == position) return;
    position = scaled;
    OnPositionChanged();
}

void swCUpDown::SetPositionQuiet(int value) {
    position = value * step;
    if (hwnd) SendMessageA(hwnd, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0));
}

void swCUpDown::OnPositionChanged() {
    if (buddy && buddy->hwnd) buddy->SetTextAsNumber(position, 1);
}
