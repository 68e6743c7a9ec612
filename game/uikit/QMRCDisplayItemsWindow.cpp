#include "game/uikit/QMRCDisplayItemsWindow.h"

#include "framework/swControlTypes.h"
#include "game/uikit/QMRCListWindow.h"

namespace {

void UseFont(swCWindow* control, HFONT font) {
    if (control->hwnd && font) SendMessageA(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

QMRCDisplayItemsWindow::QMRCDisplayItemsWindow(const char* className, swCWindow* owner, QMRCListWindow& list,
                                               const QMRCDisplayItemsLayout& layout)
    : swCWindow(className, owner), list_(list), layout_(layout) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
}

bool QMRCDisplayItemsWindow::Create() {
    style = WS_POPUP | layout_.frame | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    exStyle = WS_EX_TOOLWINDOW;
    text = "";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    const HFONT font = Font();
    swCStatic* caption = new swCStatic(this, layout_.captionId, SS_LEFT);
    caption->CreateWithText("表示項目", 4, kCaptionTop, 48, 12);
    UseFont(caption, font);
    items_ = OfferedItems();
    const unsigned option = Remembered();
    const int columns = layout_.columns > 0 ? layout_.columns : 1;
    for (size_t i = 0; i < items_.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        swCCheckBox* box = new swCCheckBox(this, items_[i].id);
        box->CreateWithText(items_[i].caption, 4 + column * layout_.columnStep, kFirstRowTop + kRowStep * row,
                            layout_.boxWidth, kBoxHeight);
        UseFont(box, font);
        SendMessageA(box->hwnd, BM_SETCHECK, (option & items_[i].bits) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    const int rows = (static_cast<int>(items_.size()) + columns - 1) / columns;
    RECT want = {0, 0, layout_.clientWidth, layout_.clientHeight > 0 ? layout_.clientHeight : kFirstRowTop + kRowStep * rows};
    AdjustWindowRectEx(&want, style, FALSE, exStyle);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, want.right - want.left, want.bottom - want.top, SWP_NOACTIVATE);
    if (!layout_.openInWorkArea) {
        Dock();
        return true;
    }
    // Beside a list at the screen's edge the boxes would open off screen, out of reach.
    RECT list;
    GetWindowRect(list_.hwnd, &list);
    POINT clientTop = {0, 0};
    ClientToScreen(list_.hwnd, &clientTop);
    MoveInWorkArea(list.right, clientTop.y, want.right - want.left, want.bottom - want.top, TRUE, 1);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

void QMRCDisplayItemsWindow::Dock() { list_.DockBeside(this, layout_.behindList); }

int QMRCDisplayItemsWindow::OnCommand(swCMessage& message, int id, int code) {
    for (const QMRCDisplayItem& item : items_) {
        if (item.id != id) continue;
        unsigned option = Remembered();
        if (SendDlgItemMessageA(hwnd, id, BM_GETCHECK, 0, 0) == BST_CHECKED) option |= item.bits;
        else option &= ~item.bits;
        Remember(option);
        if (layout_.changedMessage && list_.hwnd) PostMessageA(list_.hwnd, layout_.changedMessage, 0, 0);
        return 1;
    }
    return swCWindow::OnCommand(message, id, code);
}

void QMRCDisplayItemsWindow::RaiseList() {
    if (!list_.hwnd) return;
    const UINT keep = layout_.raise == QMRCListRaise::RaiseInactive ? SWP_NOACTIVATE : 0;
    SetWindowPos(list_.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | keep);
}

int QMRCDisplayItemsWindow::OnMessage(swCMessage& m) {
    if (layout_.raise == QMRCListRaise::None) return swCWindow::OnMessage(m);
    switch (m.msg) {
    case WM_LBUTTONDOWN:
        RaiseList();
        return 1;
    case WM_PARENTNOTIFY:
        if (LOWORD(m.wParam) == WM_LBUTTONDOWN || LOWORD(m.wParam) == WM_RBUTTONDOWN) RaiseList();
        return 1;
    }
    return swCWindow::OnMessage(m);
}
