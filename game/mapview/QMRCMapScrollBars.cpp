#include "game/mapview/QMRCMapScrollBars.h"

#include <algorithm>

void SetMapScrollBars(HWND window, const QMRCMapViewGeometry& geometry, int mapColumns, int mapRows) {
    int columns, rows;
    geometry.GetVisibleCount(columns, rows);
    const int extents[2] = {mapRows, mapColumns};
    const int visible[2] = {rows, columns};
    const int positions[2] = {geometry.originRow, geometry.originColumn};
    const int bars[2] = {SB_VERT, SB_HORZ};
    for (int axis = 0; axis < 2; ++axis) {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        if (extents[axis] < visible[axis])
            info.nMin = 0, info.nMax = 1, info.nPage = 2, info.nPos = 0;
        else
            info.nMin = 0, info.nMax = extents[axis] - 1, info.nPage = visible[axis], info.nPos = positions[axis];
        SetScrollInfo(window, bars[axis], &info, TRUE);
    }
}

void ClearMapScrollBars(HWND window) {
    // A window's own bars start at the standard range of 0 to 100, without a page.
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0, info.nMax = 100, info.nPage = 0, info.nPos = 0;
    for (int bar : {SB_VERT, SB_HORZ}) SetScrollInfo(window, bar, &info, TRUE);
}

int ScrollRequestPosition(const SCROLLINFO& bar, int request) {
    int position = bar.nPos;
    const int page = static_cast<int>(bar.nPage);
    switch (LOWORD(request)) {
        case SB_LINEUP: position -= 1; break;
        case SB_LINEDOWN: position += 1; break;
        case SB_PAGEUP: position -= page * 3 / 4; break;
        case SB_PAGEDOWN: position += page * 3 / 4; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: position = HIWORD(request); break;
        default: break;
    }
    return std::max(bar.nMin, std::min(position, bar.nMax - page + 1));
}
