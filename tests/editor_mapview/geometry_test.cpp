// The editor's map window finds hexes exactly as the game's map view does, at every zoom
// and origin, and shows a small map centred.
#include "editor_map_fixture.h"
#include "game/mapview/QMRCMapViewGeometry.h"

namespace {
struct ViewCase {
    int zoom, originColumn, originRow;
};
const ViewCase kViews[] = {{0, 0, 0}, {0, 3, 7}, {1, 0, 0}, {1, 5, 1}, {1, 2, 8}, {2, 0, 0}, {2, 9, 3}};
}  // namespace

TEST_F(EditorMapTest, PointToCellAgreesWithTheGameGeometryAtEveryZoom) {
    for (const ViewCase& v : kViews) {
        doc->zoom = static_cast<uint8_t>(v.zoom);
        map->ReloadSets();
        map->ScrollTo(v.originColumn, v.originRow);
        ASSERT_EQ(map->View().Cell(), QMRCMapViewGeometry::CellSizeForZoom(v.zoom));
        QMRCMapViewGeometry game;  // the game's map view, set up on its own
        game.cell = QMRCMapViewGeometry::CellSizeForZoom(v.zoom);
        game.originColumn = v.originColumn;
        game.originRow = v.originRow;
        game.clientWidth = map->View().Geometry().clientWidth;
        game.clientHeight = map->View().Geometry().clientHeight;
        ASSERT_EQ(map->View().Geometry().originColumn, v.originColumn);
        for (int y = 0; y < game.clientHeight; y += 3)
            for (int x = 0; x < game.clientWidth; x += 5) {
                int col, row, gameCol, gameRow;
                map->ClientToCell(x, y, col, row);
                game.PointToHex(x, y, gameCol, gameRow);
                ASSERT_EQ(col, gameCol) << "zoom " << v.zoom << " at " << x << "," << y;
                ASSERT_EQ(row, gameRow) << "zoom " << v.zoom << " at " << x << "," << y;
            }
        // Every fully visible cell's centre and drawn corner come back to that cell.
        int columns, rows;
        map->GetVisibleCellCount(columns, rows);
        for (int row = v.originRow; row < v.originRow + rows; ++row)
            for (int col = v.originColumn; col < v.originColumn + columns; ++col) {
                const POINT p = map->CellToClient(col, row);
                const int s = game.cell;
                int c, r;
                ASSERT_TRUE(map->ClientToCell(p.x + s / 2, p.y + s / 2, c, r));
                EXPECT_EQ(c, col);
                EXPECT_EQ(r, row);
            }
    }
}

TEST_F(EditorMapTest, TheZigZagEdgeGoesToTheRowAbove) {
    for (int zoom = 0; zoom <= 2; ++zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        map->ScrollTo(0, 0);
        const int s = map->View().Cell();
        // Row 2 (even) starts its band at y = 2 * 3s/4; cell (3, 2) spans x 3s .. 4s - 1.
        const int top = 2 * (s * 3 / 4);
        int col, row;
        ASSERT_TRUE(map->ClientToCell(3 * s, top, col, row));  // leftmost pixel: upper left
        EXPECT_EQ(row, 1) << "zoom " << zoom;
        EXPECT_EQ(col, 2) << "zoom " << zoom;
        ASSERT_TRUE(map->ClientToCell(4 * s - 1, top, col, row));  // rightmost pixel: upper right
        EXPECT_EQ(row, 1) << "zoom " << zoom;
        EXPECT_EQ(col, 3) << "zoom " << zoom;
        ASSERT_TRUE(map->ClientToCell(3 * s + s / 2, top, col, row));  // the top corner: the cell
        EXPECT_EQ(row, 2);
        EXPECT_EQ(col, 3);
    }
}

TEST_F(EditorMapTest, AMapSmallerThanTheWindowIsCentred) {
    doc->ResizeMap(8, 6, 0);
    map->NewMap();
    int columns, rows;
    map->GetVisibleCellCount(columns, rows);
    ASSERT_GT(columns, 8);
    EXPECT_EQ(map->View().Geometry().originColumn, -((columns - 8) / 2));
    EXPECT_EQ(map->View().Geometry().originRow, -((rows - 6) / 2));
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(map->hwnd, SB_HORZ, &info);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1);
    EXPECT_EQ(info.nPage, 2u);
    // A pan does not move it.
    const int before = map->View().Geometry().originColumn;
    map->OnRightButtonDown(100, 100, MK_SHIFT | MK_RBUTTON);
    map->OnMouseMove(20, 40, MK_RBUTTON);
    map->OnRightButtonUp();
    EXPECT_EQ(map->View().Geometry().originColumn, before);
}

TEST_F(EditorMapTest, ShiftRightDragPansAndScrollingDrawsOnlyTheNewColumn) {
    map->ScrollTo(0, 0);
    const int s = map->View().Cell();
    map->OnRightButtonDown(300, 200, MK_SHIFT | MK_RBUTTON);
    map->OnMouseMove(300 - 3 * s, 200 - 2 * (s * 3 / 4), MK_RBUTTON);
    map->OnRightButtonUp();
    EXPECT_EQ(map->View().Geometry().originColumn, 3);
    EXPECT_EQ(map->View().Geometry().originRow, 2);
    // One column further: the kept picture moves, only the uncovered edge is drawn.
    map->View().ResetDrawnHexCount();
    map->RedrawDirtyCells();
    const int edges = map->View().DrawnHexCount();  // the cells cut by the window's edges
    map->View().ResetDrawnHexCount();
    map->ScrollTo(4, 2);
    int columns, rows;
    map->View().Geometry().GetDrawnCount(columns, rows);
    // Not a full redraw: at most the edge cells and the uncovered column beside them.
    EXPECT_GT(map->View().DrawnHexCount(), 0);
    EXPECT_LE(map->View().DrawnHexCount(), edges + 3 * (rows + 1));
    EXPECT_LT(map->View().DrawnHexCount(), columns * rows / 3);
}
