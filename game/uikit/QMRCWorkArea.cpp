#include "game/uikit/QMRCWorkArea.h"

RECT GetWorkArea() {
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT& ClampToWorkArea(RECT& rect) { return ClampToWorkArea(rect, GetWorkArea()); }

RECT& ClampToWorkArea(RECT& rect, const RECT& work) {
    // The lower bounds are screen coordinates: a strip of the caption stays grabbable.
    if (rect.top > work.bottom - 20) OffsetRect(&rect, 0, work.bottom - 20 - rect.top);
    if (rect.bottom < 20) OffsetRect(&rect, 0, 20 - rect.bottom);
    if (rect.left > work.right - 20) OffsetRect(&rect, work.right - 20 - rect.left, 0);
    if (rect.right < 30) OffsetRect(&rect, 30 - rect.right, 0);
    return rect;
}
