#include "framework/swPopupRightClick.h"

namespace {
HHOOK mouseHook = nullptr;
HWND servedPopup = nullptr;
UINT servedMessage = 0;

LRESULT CALLBACK CloseOnRightClick(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam == WM_RBUTTONDOWN || wParam == WM_NCRBUTTONDOWN) && servedPopup)
        PostMessageA(servedPopup, servedMessage, 0, 0);
    return CallNextHookEx(mouseHook, code, wParam, lParam);
}
}  // namespace

void swCPopupRightClick::Serve(HWND popup) {
    served_ = popup;
    servedPopup = popup;
    servedMessage = closeMessage_;
    if (!mouseHook) mouseHook = SetWindowsHookExA(WH_MOUSE, &CloseOnRightClick, nullptr, GetCurrentThreadId());
}

void swCPopupRightClick::Release() {
    if (!served_) return;
    if (servedPopup == served_ || !servedPopup) {
        if (mouseHook) UnhookWindowsHookEx(mouseHook);
        mouseHook = nullptr;
        servedPopup = nullptr;
    }
    served_ = nullptr;
}
