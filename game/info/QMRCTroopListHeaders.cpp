#include "game/info/QMRCTroopListHeaders.h"

#include "framework/swControlTypes.h"
#include "game/info/QMRCTroopListBox.h"
#include "game/uikit/QMRCListWindow.h"

void MakeTroopListHeaders(swCWindow* window, QMRCSortHeaders& headers, int firstId, int top, HFONT font,
                          HFONT smallFont) {
    for (int c = 0; c < kTroopListColumnCount; ++c) {
        swCButton* button = new swCButton(window, firstId + c, BS_PUSHBUTTON);
        button->CreateWithText(kTroopListHeaderWords[c], 0, top, kTroopListColumns[c].width, 20);
        const HFONT shown = kTroopListColumns[c].width < 28 ? smallFont : font;
        if (button->hwnd && shown) SendMessageA(button->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(shown), TRUE);
        headers.Set(c, button);
    }
}

void LayoutTroopListHeaders(const QMRCSortHeaders& headers, int mask, int top) {
    int left = 0;
    for (int c = 0; c < kTroopListColumnCount; ++c) {
        HWND header = headers.Button(c) ? headers.Button(c)->hwnd : nullptr;
        if (!header) continue;
        if (mask & (1 << c)) {
            SetWindowPos(header, nullptr, left, top, kTroopListColumns[c].width, 20, SWP_NOZORDER | SWP_SHOWWINDOW);
            InvalidateRect(header, nullptr, FALSE);
            left += kTroopListColumns[c].width;
        } else {
            ShowWindow(header, SW_HIDE);
        }
    }
}
