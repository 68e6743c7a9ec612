// The overview's scale, its view frame and the drag's origin; the troops page's colours.
#include <gtest/gtest.h>

#include "game/panels/QMRCInfoPanelOverview.h"
#include "panel_support.h"

namespace {

TEST(OverviewGeometryTest, ScaleStepAndCentringFollowTheMapSize) {
    struct Case {
        int columns, rows, scale, step, width, height, left, top;
    } const cases[] = {
        {64, 64, 2, 1, 128, 128, 8, 8},
        {65, 40, 1, 1, 65, 40, 39, 52},
        {200, 100, 1, 2, 100, 50, 22, 47},
        {128, 128, 1, 1, 128, 128, 8, 8},
        {256, 256, 1, 2, 128, 128, 8, 8},
    };
    for (const Case& c : cases) {
        const QMRCOverviewGeometry g = QMRCOverviewGeometry::ForMap(c.columns, c.rows);
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        EXPECT_EQ(c.scale, g.scale);
        EXPECT_EQ(c.step, g.step);
        EXPECT_EQ(c.width, g.width);
        EXPECT_EQ(c.height, g.height);
        EXPECT_EQ(c.left, g.left);
        EXPECT_EQ(c.top, g.top);
    }
}

TEST(OverviewGeometryTest, FrameIsLeftOutWhenTheWholeMapIsShown) {
    const QMRCOverviewGeometry g = QMRCOverviewGeometry::ForMap(40, 30);
    RECT frame;
    EXPECT_FALSE(g.ViewFrame(0, 0, 40, 30, frame));
    EXPECT_FALSE(g.ViewFrame(0, 0, 50, 35, frame));
    ASSERT_TRUE(g.ViewFrame(10, 5, 20, 12, frame));
    EXPECT_EQ(20, frame.left);  // two pixels per hex
    EXPECT_EQ(10, frame.top);
    EXPECT_EQ(59, frame.right);
    EXPECT_EQ(33, frame.bottom);
}

TEST(OverviewGeometryTest, FrameIsCutAtThePictureEdge) {
    const QMRCOverviewGeometry g = QMRCOverviewGeometry::ForMap(200, 100);  // step 2
    RECT frame;
    ASSERT_TRUE(g.ViewFrame(190, 90, 30, 20, frame));
    EXPECT_EQ(95, frame.left);
    EXPECT_EQ(45, frame.top);
    EXPECT_EQ(g.width - 1, frame.right);
    EXPECT_EQ(g.height - 1, frame.bottom);
}

TEST(OverviewGeometryTest, DragNeverShowsBeyondTheMap) {
    const QMRCOverviewGeometry g = QMRCOverviewGeometry::ForMap(100, 80);
    struct Case {
        int x, y, column, row;
    } const cases[] = {
        {g.left, g.top, 0, 0},                                  // top-left corner: clamped to 0
        {g.left + g.width - 1, g.top + g.height - 1, 80, 65},   // bottom-right: the last full view
        {g.left + 50, g.top + 40, 40, 33},                      // the middle: centred
    };
    for (const Case& c : cases) {
        const POINT origin = g.DragOrigin(c.x, c.y, 20, 15);
        EXPECT_EQ(c.column, origin.x) << c.x << "," << c.y;
        EXPECT_EQ(c.row, origin.y) << c.x << "," << c.y;
        EXPECT_LE(origin.x + 20, 100);
        EXPECT_LE(origin.y + 15, 80);
    }
}

// The troops page paints a hex where a seen troop stands in the colour of the troop's country,
// whichever stack slot holds it: with stacking by layer a ground troop stands in the ground
// layer's slot and the highest layer's slot is empty.
class OverviewPictureTest : public PanelGameTest {
protected:
    // The colour of the overview cell of a hex on the given page.
    COLORREF CellColour(int column, int row, int page) {
        const QMRCMapPlanes& planes = state->mapContents.planes;
        const QMRCOverviewGeometry g = QMRCOverviewGeometry::ForMap(planes.Width(), planes.Height());
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP picture = CreateCompatibleBitmap(screen, g.width, g.height);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, picture);
        DrawOverviewPicture(dc, *state, board, g, page);
        const COLORREF colour = GetPixel(dc, column / g.step * g.scale, row / g.step * g.scale);
        SelectObject(dc, old);
        DeleteObject(picture);
        DeleteDC(dc);
        return colour;
    }
    // The country strip's colour of a side (8: no owner).
    COLORREF OwnerColour(int side) {
        const QMRCMapPlanes& planes = state->mapContents.planes;
        const int scale = QMRCOverviewGeometry::ForMap(planes.Width(), planes.Height()).scale;
        const swCBitmap* strip = QMRCGamePictures::Current()
                                     ->sharedBitmaps[scale == 2 ? QMRCGamePictures::OverviewColours2
                                                                : QMRCGamePictures::OverviewColours1]
                                     .get();
        EXPECT_TRUE(strip && strip->Handle());
        if (!strip || !strip->Handle()) return CLR_INVALID;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, strip->Handle());
        const COLORREF colour = GetPixel(dc, side * scale, 0);
        SelectObject(dc, old);
        DeleteDC(dc);
        return colour;
    }
};

TEST_F(OverviewPictureTest, TheTroopsPageShowsTheCountryOfATroopInAnyStackSlot) {
    const TroopRecord& troop = Troop(ownSide, ownIndex);
    HexOccupancyRecord& hex = *state->mapContents.planes.Occupancy(troop.column, troop.row);
    int slot = 0;
    while (slot < 6 && !(hex.slotSide[slot] == ownSide + 1 && hex.slotIndex[slot] == ownIndex)) ++slot;
    ASSERT_LT(slot, 6) << "the troop stands in its hex's stack";
    ASSERT_NE(OwnerColour(ownSide), OwnerColour(8)) << "the strip tells the country from no owner";
    for (int to : {0, 3}) {
        SCOPED_TRACE(to == 0 ? "in the first slot" : "in the ground layer's slot, the first one empty");
        for (int s = 0; s < 6; ++s) hex.slotSide[s] = hex.slotIndex[s] = 0;
        hex.slotSide[to] = static_cast<uint16_t>(ownSide + 1);
        hex.slotIndex[to] = static_cast<uint16_t>(ownIndex);
        EXPECT_EQ(OwnerColour(ownSide), CellColour(troop.column, troop.row, 2));
    }
}

}  // namespace
