#include "game/shell/QMRCPlaceOrStoreDialog.h"

#include "game/uikit/QMRCWorkArea.h"

QMRCPlaceOrStoreDialog::QMRCPlaceOrStoreDialog(swCWindow* mapWindow)
    : swCDialog(kTemplate, mapWindow), mapWindow_(mapWindow) {}

int QMRCPlaceOrStoreDialog::OnInitDialog() {
    RECT box;
    GetWindowRect(hwnd, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    RECT over;
    HWND map = mapWindow_ ? mapWindow_->hwnd : nullptr;
    if (map && !IsIconic(GetAncestor(map, GA_ROOT))) {
        GetClientRect(map, &over);
        MapWindowPoints(map, nullptr, reinterpret_cast<POINT*>(&over), 2);
    } else {
        over = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    SetWindowPos(hwnd, nullptr, over.left + (over.right - over.left - width) / 2,
                 over.top + (over.bottom - over.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    return 1;
}

int QMRCPlaceOrStoreDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_CLOSE:
            return 1;  // only the two buttons answer the question
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        default:
            return swCDialog::OnMessage(m);
    }
}

int QMRCPlaceOrStoreDialog::OnCommand(swCMessage&, int id, int) {
    // With no default button the dialog manager turns Return into IDOK: it presses the button
    // that has the focus (配置 at first, as the dialog opens), as Space does.
    if (id == IDOK) {
        HWND focus = GetFocus();
        if (focus && GetParent(focus) == hwnd) id = GetDlgCtrlID(focus);
    }
    if (id != kPlace && id != kStore) return 0;  // Escape and the close box answer nothing
    result = id == kPlace ? kChoicePlace : kChoiceStore;
    EndModal();
    return 1;
}

int QMRCPlaceOrStoreDialog::Ask() {
    if (!ShowModal()) return -1;
    return result == kChoiceStore ? kChoiceStore : kChoicePlace;
}
