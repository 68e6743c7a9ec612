// The info panel's overview: a small picture of the whole map in a 128 x 128 box, with a
// white frame around the part the map window shows. The arithmetic is kept apart from the
// window so that the frame and the drag can be checked on their own.
#pragma once
#include <windows.h>

class QMRCGameState;
class QMRCMapViewBoard;

struct QMRCOverviewGeometry {
    static const int BoxLeft = 8, BoxTop = 8, BoxSize = 128;
    int columns = 0, rows = 0;  // the map's real size
    int scale = 1;              // pixels per overview cell
    int step = 1;               // map cells per overview cell along each axis
    int left = BoxLeft, top = BoxTop, width = 0, height = 0;  // the picture in panel coordinates

    static QMRCOverviewGeometry ForMap(int columns, int rows);
    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    // The frame (inclusive corners, picture coordinates) of a view origin and extent in
    // hexes; false when the view shows the whole map.
    bool ViewFrame(int column, int row, int visibleColumns, int visibleRows, RECT& frame) const;
    // The view origin that centres the view on a panel point, kept inside the map.
    POINT DragOrigin(int x, int y, int visibleColumns, int visibleRows) const;
};

// Overview pages: 0 terrain, 1 terrain and owners muted, 2 with the troops the viewer sees.
// Draws the picture at (0, 0) of the DC, one scale x scale cell per overview cell.
void DrawOverviewPicture(HDC dc, const QMRCGameState& state, const QMRCMapViewBoard& board,
                         const QMRCOverviewGeometry& geometry, int page);
