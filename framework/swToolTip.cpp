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
