#include "framework/swMenu.h"

BOOL swCMenu::SetItemText(UINT commandId, const char* text) {
    MENUITEMINFOA info = {};
    info.cbSize = 44;  // the original layout, without the item bitmap, so older systems accept it
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(text);
    return SetMenuItemInfoA(handle, commandId, FALSE, &info);
}
