#include "editor/mapview/QMRMECMapWindowFactory.h"

// A plain child area until the editor's map drawing is built.
HWND CreateEditorMapWindow(HWND parent, const RECT& area, QMRMECDocument&) {
    return CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE, area.left, area.top,
                           area.right - area.left, area.bottom - area.top, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

void RefreshEditorMapWindow(HWND mapWindow) {
    if (mapWindow) InvalidateRect(mapWindow, nullptr, TRUE);
}
