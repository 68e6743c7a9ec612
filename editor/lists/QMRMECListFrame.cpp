#include "editor/lists/QMRMECListFrame.h"

#include "game/uikit/QMRCListSizing.h"
#include "game/uikit/QMRCWorkArea.h"

bool HandleListFrameMessage(swCMessage& m, int fixedHeight, int rowHeight) {
    switch (m.msg) {
    case WM_SIZING:
        SnapSizingToRows(*reinterpret_cast<RECT*>(m.lParam), m.wParam, fixedHeight, rowHeight);
        m.result = TRUE;
        return true;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
        m.result = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        return true;
    default:
        return false;
    }
}
