#include "framework/swToolTip.h"

#include <commctrl.h>

#include "framework/swControl.h"

swCToolTip::swCToolTip(swCWindow* owner) : swCWindow(TOOLTIPS_CLASSA, owner, 0) {
    swEnsureCommonControls();
    style = TTS_ALWAYSTIP;  // a pop-up owned by the owner's window, not a child
}

bool swCToolTip::AddTool(HWND tool, const char* toolText) {
    if (!hwnd) return false;
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;  // 44 bytes
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = parent ? parent->hwnd : nullptr;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<char*>(toolText);
    return SendMessageA(hwnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

bool swCToolTip::AddRectTool(UINT_PTR id, const RECT& rect, const char* toolText) {
    if (!hwnd) return false;
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = parent ? parent->hwnd : nullptr;
    info.uId = id;
    info.rect = rect;
    info.lpszText = const_cast<char*>(toolText);
    return SendMessageA(hwnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void swCToolTip::RemoveAllTools() {
    if (!hwnd) return;
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    // Each deletion moves the next tool to the front; at most as many rounds as tools.
    for (LRESULT left = SendMessageA(hwnd, TTM_GETTOOLCOUNT, 0, 0);
         left > 0 && SendMessageA(hwnd, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&info)); --left) {
        SendMessageA(hwnd, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
        info = TOOLINFOA{};
        info.cbSize = TTTOOLINFOA_V2_SIZE;
    }
}
