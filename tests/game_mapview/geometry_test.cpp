// Hexes and client pixels at the three cell sizes: every hex's cell finds its hex again, on
// even and odd rows, with the view's origin on either; the slanted corners belong to the
// row above; points past the map's edges give hexes off the map.
#include <gtest/gtest.h>

#include "game/mapview/QMRCMapViewGeometry.h"

namespace {

QMRCMapViewGeometry Geometry(int cell, int originColumn, int originRow) {
    QMRCMapViewGeometry g;
    g.cell = cell;
    g.originColumn = originColumn;
    g.originRow = originRow;
    g.clientWidth = 640;
    g.clientHeight = 480;
    return g;
}

TEST(MapViewGeometry, EveryCellCentreFindsItsHex) {
    for (int cell : {16, 32, 48}) {
        for (int originRow : {0, 1, 5}) {
            SCOPED_TRACE(testing::Message() << "cell " << cell << ", origin row " << originRow);
            const QMRCMapViewGeometry g = Geometry(cell, 3, originRow);
            for (int row = originRow; row < originRow + 8; ++row) {
                for (int column = 3; column < 12; ++column) {
                    const POINT p = g.HexToPoint(column, row);
                    int c, r;
                    g.PointToHex(p.x + cell / 2, p.y + cell / 2, c, r);
                    EXPECT_EQ(column, c) << column << "," << row;
                    EXPECT_EQ(row, r) << column << "," << row;
                }
            }
        }
    }
}

TEST(MapViewGeometry, OddRowsStandHalfACellRight) {
    for (int cell : {16, 32, 48}) {
        const QMRCMapViewGeometry g = Geometry(cell, 0, 0);
        EXPECT_EQ(0, g.HexToPoint(0, 0).x);
        EXPECT_EQ(cell / 2, g.HexToPoint(0, 1).x);
        EXPECT_EQ(cell * 3 / 4, g.HexToPoint(0, 1).y);
        // The margin row above the map counts as odd.
        EXPECT_EQ(cell / 2, g.HexToPoint(0, -1).x);
    }
}

TEST(MapViewGeometry, PointsOnTheSlantedTopEdgeBelongToTheRowAbove) {
    struct Case {
        int cell, originRow, x, y, column, row;
    };
    // Band 1 starts at y = 3c/4; its top-right pixel (rx = c - 1) lies in the row above,
    // the middle of its top edge in its own row.
    const Case cases[] = {
        {32, 0, 16 + 31, 24, 1, 0},  // odd band, far right pixel: the even row above, next column
        {32, 0, 16 + 16, 24, 0, 1},  // the apex stays
        {32, 0, 16, 24, 0, 0},       // odd band, rx 0: the even row above, same column
        {32, 0, 0, 48, -1, 1},       // even band, rx 0: the odd row above, one column left
        {16, 1, 15, 12, 0, 1},       // origin row 1: band 1 is map row 2 (even)
        {48, 0, 24 + 47, 36, 1, 0},
        {48, 0, 24 + 24, 36, 0, 1},
    };
    for (const Case& c : cases) {
        const QMRCMapViewGeometry g = Geometry(c.cell, 0, c.originRow);
        int column, row;
        g.PointToHex(c.x, c.y, column, row);
        EXPECT_EQ(c.column, column) << c.cell << " at " << c.x << "," << c.y;
        EXPECT_EQ(c.row, row) << c.cell << " at " << c.x << "," << c.y;
    }
}

TEST(MapViewGeometry, PointsPastTheEdgesGiveHexesOffTheMap) {
    for (int cell : {16, 32, 48}) {
        const QMRCMapViewGeometry g = Geometry(cell, 0, 0);
        int column, row;
        // Left of an odd row's shifted first cell.
        g.PointToHex(cell / 4, cell * 3 / 4 + cell / 2, column, row);
        EXPECT_EQ(-1, column) << cell;
        EXPECT_EQ(1, row) << cell;
        // The top corner of the first row lies in the margin row above.
        g.PointToHex(0, 0, column, row);
        EXPECT_EQ(-1, row) << cell;
        // Far right and far down: beyond any 4 x 4 map.
        g.PointToHex(639, 479, column, row);
        EXPECT_GE(column, 4) << cell;
        EXPECT_GE(row, 4) << cell;
    }
}

TEST(MapViewGeometry, VisibleCountsLeaveOutCutCells) {
    const QMRCMapViewGeometry g = Geometry(32, 0, 0);
    int columns, rows, drawnColumns, drawnRows;
    g.GetVisibleCount(columns, rows);
    g.GetDrawnCount(drawnColumns, drawnRows);
    EXPECT_EQ((640 - 16) / 32, columns);
    EXPECT_EQ((480 - 8) / 24, rows);
    EXPECT_EQ(20, drawnColumns);
    EXPECT_EQ(20, drawnRows);
    EXPECT_TRUE(g.IsHexInView(0, 0));
    EXPECT_FALSE(g.IsHexInView(columns, 0));
    EXPECT_FALSE(g.IsHexInView(-1, 0));
}

}  // namespace
