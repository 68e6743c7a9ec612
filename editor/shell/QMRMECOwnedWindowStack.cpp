#include "editor/shell/QMRMECOwnedWindowStack.h"

namespace {
struct OwnedSearch {
    HWND frame;
    std::vector<HWND> found;
};

// Owned by the frame, or by one of its owned windows (a list's option window).
bool OwnedBy(HWND window, HWND frame) {
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
        if (owner == frame) return true;
    return false;
}

BOOL CALLBACK CollectOwned(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<OwnedSearch*>(lParam);
    if (IsWindowVisible(window) && OwnedBy(window, search->frame)) search->found.push_back(window);
    return TRUE;
}

// The window directly above `anchor` in the list that is not `self`; null when none is.
HWND Above(HWND anchor, HWND self) {
    HWND above = GetWindow(anchor, GW_HWNDPREV);
    while (above == self) above = GetWindow(above, GW_HWNDPREV);
    return above;
}
}  // namespace

std::vector<HWND> VisibleOwnedWindows(HWND frame) {
    OwnedSearch search{frame, {}};
    if (frame) EnumThreadWindows(GetWindowThreadProcessId(frame, nullptr), CollectOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void RestackOwnedWindowsAbove(HWND frame) {
    if (!frame || !IsWindowVisible(frame)) return;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const std::vector<HWND> windows = VisibleOwnedWindows(frame);
    // Hidden all first, then shown again bottommost first, each directly above the one before
    // (the first above the frame): each one shown goes on top of those shown before it, so the
    // display ends with the list's order, and no other program's window is covered.
    for (HWND window : windows)
        SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_HIDEWINDOW | SWP_NOREDRAW);
    HWND below = frame;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const HWND above = Above(below, *it);
        SetWindowPos(*it, above ? above : HWND_TOP, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
        below = *it;
    }
}
