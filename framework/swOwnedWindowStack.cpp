#include "framework/swOwnedWindowStack.h"

#include <commctrl.h>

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

// A tooltip still shown from a floating window (the pointer left it for the map) lies above
// every floating window, in the topmost band. While a window of ours is shown above, Wine does
// not raise on the display a window put on top: the frame would stay over the floating windows.
BOOL CALLBACK HideToolTip(HWND window, LPARAM) {
    char className[32] = {};
    if (!IsWindowVisible(window) || !GetClassNameA(window, className, sizeof className) ||
        lstrcmpiA(className, TOOLTIPS_CLASSA) != 0)
        return TRUE;
    SendMessageA(window, TTM_POP, 0, 0);
    if (IsWindowVisible(window)) ShowWindow(window, SW_HIDE);  // a tip with no current tool ignores the pop
    return TRUE;
}

}  // namespace

std::vector<HWND> swVisibleOwnedWindows(HWND frame) {
    OwnedSearch search{frame, {}};
    if (frame) EnumThreadWindows(GetWindowThreadProcessId(frame, nullptr), CollectOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void swRestackOwnedWindowsAbove(HWND frame) {
    if (!frame || !IsWindowVisible(frame)) return;
    // Each put on top, bottommost first, so that the list ends in its own order. Only a window
    // that becomes the top of the list is raised on the display, and a move without hiding
    // keeps what the window has drawn: nothing is shown again half painted. The frame is
    // active, so it and its windows are the top of the list already: no other program's
    // window is covered.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    EnumThreadWindows(GetWindowThreadProcessId(frame, nullptr), HideToolTip, 0);
    const std::vector<HWND> windows = swVisibleOwnedWindows(frame);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        HWND window = *it;
        // A topmost one (a battle's animation panes) lies above the frame in its own band;
        // the turn below would take it out of that band for good.
        if (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) continue;
        if (GetWindow(window, GW_HWNDFIRST) == window) {
            // Already first in the list (a lone floating window): a move to the top changes
            // nothing and never reaches the display, where the frame may lie over it all the
            // same (Wine learns of the display's order only later). Put just under the frame
            // (not shown on the display) and back on top, it is raised there. A turn through
            // the topmost band would leave Wine's window marked topmost, and the next restack
            // would pass it by.
            SetWindowPos(window, frame, 0, 0, 0, 0, keep);
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, keep);
        } else {
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, keep);
        }
    }
}

bool swKeepOwnedWindowsAbove(HWND frame, UINT msg, WPARAM wParam, UINT restackMessage) {
    if (msg == restackMessage) {
        if (GetActiveWindow() == frame) swRestackOwnedWindowsAbove(frame);
        return true;
    }
    switch (msg) {
    case WM_ACTIVATE:
        // Under Wine a bare display shows the activated frame over its floating windows (a
        // click on the map or the title bar): once the activation has settled they go on top.
        if (LOWORD(wParam) != WA_INACTIVE) PostMessageA(frame, restackMessage, 0, 0);
        break;
    case WM_ENABLE:
    case WM_ENTERMENULOOP:
        // A modal dialog (the frame is disabled for it) or a menu is about to show. The frame
        // can have come over its floating windows meanwhile without any window message saying
        // so, and neither shows them again: they are put on top now, while the frame is still
        // active. When a dialog has gone the activation comes back, and with it the restack.
        if ((msg == WM_ENTERMENULOOP || !wParam) && GetActiveWindow() == frame) swRestackOwnedWindowsAbove(frame);
        break;
    }
    return false;
}
