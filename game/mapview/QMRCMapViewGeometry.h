// Where hexes lie in a map view: cells of c x c pixels in offset rows (row pitch 3c/4, odd
// map rows shifted c/2 right), the view's origin hex in its top-left corner, and the
// conversion between client pixels and hexes. Free of any window, so that the editor's map
// view shares it.
#pragma once
#include <windows.h>

struct QMRCMapViewGeometry {
    int cell = 32;            // 16, 32 or 48
    int originColumn = 0;     // hex in the view's top-left corner (negative to centre a small map)
    int originRow = 0;
    int clientWidth = 0;
    int clientHeight = 0;

    // Zoom value 0, 1, 2 to the cell size 16, 32, 48 (anything else: 32).
    static int CellSizeForZoom(int zoom);

    int RowPitch() const { return cell * 3 / 4; }
    // The cell's top-left client pixel; the shift follows the map row's own parity.
    POINT HexToPoint(int column, int row) const;
    // The hex under a client pixel (it may lie off the map: the caller checks).
    void PointToHex(int x, int y, int& column, int& row) const;
    // Fully visible columns and rows.
    void GetVisibleCount(int& columns, int& rows) const;
    // Columns and rows the drawing covers (a margin of one hex above and left comes on top).
    void GetDrawnCount(int& columns, int& rows) const;
    bool IsHexInView(int column, int row) const;
};
