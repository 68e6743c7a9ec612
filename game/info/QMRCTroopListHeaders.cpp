#include "game/info/QMRCTroopListHeaders.h"

#include "framework/swControlTypes.h"
#include "framework/swStripButtonFamily.h"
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

namespace {

template <typename Strip, int Cell>
swCStripButton* Header(swCWindow* parent, int id, int x, int y) {
    return new Strip(parent, Cell, id, x, y);
}
typedef swCStripButton* (*HeaderMaker)(swCWindow*, int, int, int);
// Serial, weapon type, state, hex, troop name, weapon name, members, level, fatigue, fuel.
const HeaderMaker kStripHeaders[kTroopListColumnCount] = {
    Header<swCButton24x20, 0>,  Header<swCButton24x20, 1>, Header<swCButton48x20, 4>, Header<swCButton48x20, 5>,
    Header<swCButton228x20, 1>, Header<swCButton228x20, 0>, Header<swCButton32x20, 0>, Header<swCButton28x20, 0>,
    Header<swCButton32x20, 1>,  Header<swCButton32x20, 2>,
};

}  // namespace

void MakeTroopListStripHeaders(swCWindow* window, QMRCSortHeaders* headers, swCWindow** made, int firstId, int top) {
    int left = 0;
    for (int c = 0; c < kTroopListColumnCount; ++c) {
        swCStripButton* button = kStripHeaders[c](window, firstId + c, left, top);
        if (headers) headers->Set(c, button);
        if (made) made[c] = button;
        left += kTroopListColumns[c].width;
    }
}

void HoldSortedHeader(swCWindow* const* buttons, int count, int sorted) {
    for (int c = 0; c < count; ++c) {
        auto* strip = dynamic_cast<swCStripButton*>(buttons[c]);
        if (!strip || !strip->hwnd) continue;
        strip->alwaysPushed = c == sorted;
        InvalidateRect(strip->hwnd, nullptr, FALSE);
    }
}

void HoldSortedHeader(const QMRCSortHeaders& headers) {
    for (int c = 0; c < headers.Count(); ++c) {
        swCWindow* button = headers.Button(c);
        HoldSortedHeader(&button, 1, c == headers.Active() ? 0 : -1);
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
