#include "game/mapview/QMRCMapViewGeometry.h"

int QMRCMapViewGeometry::CellSizeForZoom(int zoom) {
    switch (zoom) {
        case 0: return 16;
        case 2: return 48;
        default: return 32;
    }
}

POINT QMRCMapViewGeometry::HexToPoint(int column, int row) const {
    // row & 1 is 1 for row -1 too: the margin row above the map counts as odd.
    POINT p;
    p.x = cell * (column - originColumn) + (cell / 2) * (row & 1);
    p.y = (row - originRow) * RowPitch();
    return p;
}

void QMRCMapViewGeometry::PointToHex(int x, int y, int& column, int& row) const {
    const int c = cell, q = c / 4, h = c / 2;
    const int band = y / (c - q);
    const int ry = y % (c - q);
    const bool odd = ((originRow + band) & 1) != 0;
    int col, rx;
    if (odd) {
        const int shifted = x - h;
        if (shifted < 0) {
            col = -1;
            rx = shifted % c + c;
        } else {
            col = shifted / c;
            rx = shifted % c;
        }
    } else {
        col = x / c;
        rx = x % c;
    }
    int r = band;
    if (ry < q) {
        // The slanted top edge of the cell: the corner belongs to the row above.
        if (rx < h) {
            if (rx == 0 || rx < 2 * (q - ry) - 2) {
                r = band - 1;
                if ((originRow + band - 1) & 1) --col;
            }
        } else if (rx == c - 1 || rx - h > 2 * ry) {
            if (odd) ++col;
            r = band - 1;
        }
    }
    column = originColumn + col;
    row = originRow + r;
}

void QMRCMapViewGeometry::GetVisibleCount(int& columns, int& rows) const {
    columns = (clientWidth - cell / 2) / cell;
    rows = (clientHeight - cell / 4) / RowPitch();
    if (columns < 0) columns = 0;
    if (rows < 0) rows = 0;
}

void QMRCMapViewGeometry::GetDrawnCount(int& columns, int& rows) const {
    columns = (clientWidth + cell - 1) / cell;
    rows = (clientHeight + RowPitch() - 1) / RowPitch();
}

bool QMRCMapViewGeometry::IsHexInView(int column, int row) const {
    int columns, rows;
    GetVisibleCount(columns, rows);
    return column >= originColumn && column < originColumn + columns && row >= originRow &&
           row < originRow + rows;
}
