#include "framework/swControl.h"

#include <commctrl.h>

swCControl::swCControl(const char* name, swCWindow* parentWindow, int controlId, DWORD controlStyle)
    : swCWindow(name, parentWindow, controlId), id(controlId) {
    style = controlStyle | WS_CHILD | WS_VISIBLE;
    AttachDlgItem();
}

void swCControl::DrawItem(DRAWITEMSTRUCT*) {}

bool swCControl::AttachDlgItem() {
    if (hwnd) return true;
    if (!parent || !parent->hwnd) return false;
    HWND item = GetDlgItem(parent->hwnd, id);
    if (!item) return false;
    Attach(item);
    return true;
}

bool swCControl::CreateAt(int px, int py, int w, int h) {
    x = px;
    y = py;
    width = w;
    height = h;
    if (AttachDlgItem()) return true;
    if (!parent || !parent->hwnd) return false;
    return Create();
}

bool swCControl::CreateWithText(const char* windowText, int px, int py, int w, int h) {
    text = windowText;
    return CreateAt(px, py, w, h);
}

void swCControl::PostToParent(UINT msg, WPARAM wParam, LPARAM lParam) {
    swCWindow* owner = FromHandle(GetParent(hwnd));
    if (owner && owner->hwnd) PostMessageA(owner->hwnd, msg, wParam, lParam);
}

bool swCControl::FocusControl(swCControl* target) {
    if (!target || !target->hwnd) return false;
    SetFocus(target->hwnd);
    return true;
}

int swCControl::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_SETFOCUS:
        if (notifyFocus)
            PostToParent(swControlFocusGotMessage, m.wParam, reinterpret_cast<LPARAM>(this));
        return 0;
    case WM_KILLFOCUS:
        if (notifyFocus)
            PostToParent(swControlFocusLostMessage, m.wParam, reinterpret_cast<LPARAM>(this));
        return 0;
    case WM_KEYDOWN: {
        bool used = false;
        switch (m.wParam) {
        case VK_RETURN:
            if (defaultButton) {
                PostMessageA(hwnd, BM_CLICK, 0, 0);
                used = true;
            }
            break;
        case VK_TAB:
            used = FocusControl((GetAsyncKeyState(VK_SHIFT) & 0x8000) ? previous : next);
            break;
        case VK_DOWN:
            used = FocusControl(next);
            break;
        case VK_UP:
            used = FocusControl(previous);
            break;
        default:
            break;
        }
        if (used) return 1;
        if (forwardKeys)
            PostToParent(swControlKeyMessage, m.wParam, m.lParam);
        else if (forwardEscape && m.wParam == VK_ESCAPE)
            PostToParent(swControlEscapeMessage, m.wParam, m.lParam);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (focusOnHover && GetFocus() != hwnd) SetFocus(hwnd);
        return 0;
    default:
        return 0;
    }
}

bool swDrawChildItem(HWND parentWindow, DRAWITEMSTRUCT* item) {
    if (!item) return false;
    HWND child = GetDlgItem(parentWindow, static_cast<int>(item->CtlID));
    // Only controls draw items; any other object under that id is left alone.
    auto* control = dynamic_cast<swCControl*>(swCWindow::FromHandle(child));
    if (!control) return false;
    control->DrawItem(item);
    return true;
}

void swEnsureCommonControls() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    (void)done;
}
