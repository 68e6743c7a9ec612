#include "game/uikit/QMRCListSizing.h"

#include <algorithm>

void SnapSizingToRows(RECT& rect, WPARAM edge, int fixedHeight, int rowHeight) {
    const int rows = std::max<int>((rect.bottom - rect.top - fixedHeight) / rowHeight, 0);
    const int height = rowHeight * rows + fixedHeight;
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        rect.top = rect.bottom - height;
    else
        rect.bottom = rect.top + height;
}

void SnapSizingToColumns(RECT& rect, WPARAM edge, int fixedWidth, int columnWidth) {
    const int columns = std::max<int>((rect.right - rect.left - fixedWidth) / columnWidth, 0);
    const int width = columnWidth * columns + fixedWidth;
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect.left = rect.right - width;
    else
        rect.right = rect.left + width;
}
