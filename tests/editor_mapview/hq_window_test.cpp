// The headquarters overview: its layout by map size, the view frame, the drag that scrolls
// the map window, and the colours it gives rivers and buildings.
#include <vector>

#include "editor/mapview/QMRMECHqWindow.h"
#include "framework/swStripButtonFamily.h"
#include "editor_map_fixture.h"

namespace {
struct LayoutCase {
    int columns, rows;
    int scale, clientWidth, clientHeight, originX;
};

struct TopLeftCase {
    const char* name;
    int columns, rows;     // map
    int x, y;              // pointer
    int visibleColumns, visibleRows;
    int column, row;       // the view's top-left cell
};
}  // namespace

TEST(HqGeometry, LaysOutByMapSize) {
    const LayoutCase cases[] = {
        {64, 64, 2, 136, 160, 4},
        {65, 10, 1, 108, 42, 21},   // the least width, the picture centred
        {10, 65, 1, 108, 97, 49},
        {200, 150, 1, 208, 182, 4},
        {20, 20, 2, 108, 72, 34},
    };
    for (const LayoutCase& c : cases) {
        const QMRMECHqGeometry g = QMRMECHqGeometry::ForMap(c.columns, c.rows);
        EXPECT_EQ(g.scale, c.scale) << c.columns << "x" << c.rows;
        EXPECT_EQ(g.clientWidth, c.clientWidth) << c.columns << "x" << c.rows;
        EXPECT_EQ(g.clientHeight, c.clientHeight) << c.columns << "x" << c.rows;
        EXPECT_EQ(g.originX, c.originX) << c.columns << "x" << c.rows;
        EXPECT_EQ(g.originY, 4);
    }
}

TEST(HqGeometry, APointerGivesTheViewsTopLeftCell) {
    const TopLeftCase cases[] = {
        {"centre", 64, 64, 4 + 64, 4 + 64, 20, 16, 22, 24},
        {"near the top-left corner", 64, 64, 5, 5, 20, 16, 0, 0},
        {"bottom-right corner: the largest that fills the view", 64, 64, 4 + 127, 4 + 127, 20, 16, 44, 48},
        {"one pixel a cell", 200, 150, 4 + 100, 4 + 75, 30, 20, 85, 65},
        {"a view wider than the map: negative", 65, 10, 21 + 60, 4 + 2, 80, 30, -15, 0},
    };
    for (const TopLeftCase& c : cases) {
        const QMRMECHqGeometry g = QMRMECHqGeometry::ForMap(c.columns, c.rows);
        const POINT p = g.TopLeftFor(c.x, c.y, c.visibleColumns, c.visibleRows);
        EXPECT_EQ(p.x, c.column) << c.name;
        EXPECT_EQ(p.y, c.row) << c.name;
    }
}

TEST(HqGeometry, TheFrameStopsAtThePicturesEdge) {
    const QMRMECHqGeometry g = QMRMECHqGeometry::ForMap(64, 64);
    const RECT inside = g.Frame(10, 20, 19, 15);
    EXPECT_EQ(inside.left, 20);
    EXPECT_EQ(inside.top, 40);
    EXPECT_EQ(inside.right, 20 + 38 - 1);
    EXPECT_EQ(inside.bottom, 40 + 30 - 1);
    const RECT edge = g.Frame(50, 55, 19, 15);
    EXPECT_EQ(edge.right, 127);
    EXPECT_EQ(edge.bottom, 127);
}

class HqWindowTest : public EditorMapTest {
protected:
    QMRMECHqWindow* Open() {
        auto* hq = new QMRMECHqWindow(parent->window.hwnd, map->hwnd, *doc, miniatureStyle);
        EXPECT_NE(hq->hwnd, nullptr);
        return hq;
    }
    int LandOfKind(int kind) const {
        for (int i = 0; i < state->GetLandCount(); ++i)
            if (const LandRecord* land = state->FindLand(i))
                if (land->kind == kind) return i;
        return -1;
    }
    static bool HeldDown(QMRMECHqWindow* hq, int id) {
        swCStripButton* button = hq->StyleButton(id);
        EXPECT_NE(button, nullptr) << id;
        return button && button->alwaysPushed;
    }
    static bool SamePicture(swCBitmap* a, swCBitmap* b, int width, int height) {
        HDC dcA = CreateCompatibleDC(nullptr), dcB = CreateCompatibleDC(nullptr);
        HGDIOBJ oldA = SelectObject(dcA, a->Handle()), oldB = SelectObject(dcB, b->Handle());
        bool same = true;
        for (int y = 0; y < height && same; ++y)
            for (int x = 0; x < width && same; ++x) same = GetPixel(dcA, x, y) == GetPixel(dcB, x, y);
        SelectObject(dcA, oldA), SelectObject(dcB, oldB);
        DeleteDC(dcA), DeleteDC(dcB);
        return same;
    }
    int miniatureStyle = 0;  // the look the editor's frame remembers
};

TEST_F(HqWindowTest, RiversAndBuildingsTakeTheirOwnColours) {
    struct RiverCase {
        uint8_t river;
        int land;
    };
    const RiverCase rivers[] = {{0x01, 14}, {0x41, 15}, {0x82, 26}, {0xC4, 14}};
    int col = 2;
    for (const RiverCase& r : rivers) {
        doc->CellA(col, 3)->land = EditorLands::kForest;  // a river through forest
        doc->CellA(col, 3)->river = r.river;
        doc->CellA(col, 5)->land = static_cast<uint8_t>(r.land);  // that land on its own
        col += 2;
    }
    const int city = LandOfKind(LandKindLargeCity);
    ASSERT_GE(city, 0);
    doc->CellA(1, 7)->land = static_cast<uint8_t>(city), doc->CellA(1, 7)->owner = 3;
    doc->CellA(3, 7)->land = static_cast<uint8_t>(city), doc->CellA(3, 7)->owner = 0;
    doc->CellA(5, 7)->land = static_cast<uint8_t>(city), doc->CellA(5, 7)->owner = 2;
    QMRMECHqWindow* hq = Open();
    col = 2;
    for (const RiverCase& r : rivers) {
        EXPECT_EQ(hq->PixelOfCell(col, 3), hq->PixelOfCell(col, 5)) << "river byte " << int(r.river);
        col += 2;
    }
    doc->CellA(1, 1)->land = EditorLands::kForest;
    SendMessageA(hq->hwnd, QMRMECHqWindow::HqMsgRedrawCell, 1, 1);
    for (int c = 2; c <= 8; c += 2) EXPECT_NE(hq->PixelOfCell(c, 3), hq->PixelOfCell(1, 1)) << "a river is not forest";
    EXPECT_NE(hq->PixelOfCell(1, 7), hq->PixelOfCell(3, 7)) << "an owned building shows its side";
    EXPECT_NE(hq->PixelOfCell(1, 7), hq->PixelOfCell(5, 7)) << "two sides differ";
    DestroyWindow(hq->hwnd);
}

TEST_F(HqWindowTest, ADragScrollsTheMapWindowWhenItEnds) {
    QMRMECHqWindow* hq = Open();
    int column, row, columns, rows;
    map->GetViewRect(column, row, columns, rows);
    ASSERT_LT(columns, doc->Width()) << "the fixture's map is larger than its window";
    SendMessageA(hq->hwnd, QMRMECHqWindow::HqMsgViewMoved, 0, 0);
    EXPECT_TRUE(hq->FrameShown());
    const QMRMECHqGeometry& g = hq->Geometry();
    const int x = g.originX + g.scale * (g.columns - 1), y = g.originY + g.scale * (g.rows - 1);
    hq->OnLeftButtonDown(x, y);
    EXPECT_TRUE(hq->Dragging());
    int nowColumn, nowRow, c2, r2;
    map->GetViewRect(nowColumn, nowRow, c2, r2);
    EXPECT_EQ(nowColumn, column) << "the map waits for the release";
    hq->OnMouseMove(x, y);
    hq->OnLeftButtonUp();
    EXPECT_FALSE(hq->Dragging());
    map->GetViewRect(nowColumn, nowRow, c2, r2);
    EXPECT_EQ(nowColumn, doc->Width() - columns);
    EXPECT_EQ(nowRow, doc->Height() - rows);
    DestroyWindow(hq->hwnd);
}

TEST_F(HqWindowTest, AViewOfTheWholeMapHasNoFrameAndIgnoresClicks) {
    doc->ResizeMap(12, 10, 0);  // smaller than the window at any zoom
    map->NewMap();
    QMRMECHqWindow* hq = Open();
    EXPECT_FALSE(hq->FrameShown());
    hq->OnLeftButtonDown(hq->Geometry().originX + 4, hq->Geometry().originY + 4);
    EXPECT_FALSE(hq->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(hq->hwnd);
}

TEST_F(HqWindowTest, ItsStyleOutlivesTheWindow) {
    QMRMECHqWindow* hq = Open();
    const COLORREF before = hq->PixelOfCell(0, 0);
    EXPECT_TRUE(HeldDown(hq, QMRMECHqWindow::StyleTerrain));
    EXPECT_FALSE(HeldDown(hq, QMRMECHqWindow::StyleMuted));
    SendMessageA(hq->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECHqWindow::StyleMuted, BN_CLICKED), 0);
    EXPECT_EQ(miniatureStyle, 1);
    EXPECT_NE(hq->PixelOfCell(0, 0), before);
    EXPECT_TRUE(HeldDown(hq, QMRMECHqWindow::StyleMuted));
    EXPECT_FALSE(HeldDown(hq, QMRMECHqWindow::StyleTerrain));
    DestroyWindow(hq->hwnd);
    hq = Open();
    EXPECT_TRUE(HeldDown(hq, QMRMECHqWindow::StyleMuted));
    EXPECT_FALSE(HeldDown(hq, QMRMECHqWindow::StyleTerrain));
    SendMessageA(hq->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECHqWindow::StyleTerrain, BN_CLICKED), 0);
    EXPECT_EQ(hq->PixelOfCell(0, 0), before);
    EXPECT_TRUE(HeldDown(hq, QMRMECHqWindow::StyleTerrain));
    EXPECT_FALSE(HeldDown(hq, QMRMECHqWindow::StyleMuted));
    DestroyWindow(hq->hwnd);
}

// The two looks are the 48 x 20 strip's cells 1 and 2, side by side under the picture.
TEST_F(HqWindowTest, TheLooksAreStripButtonsUnderThePicture) {
    QMRMECHqWindow* hq = Open();
    const QMRMECHqGeometry& g = hq->Geometry();
    const struct {
        int id, cell, x;
    } looks[] = {{QMRMECHqWindow::StyleTerrain, 1, g.clientWidth / 2 - 50},
                 {QMRMECHqWindow::StyleMuted, 2, g.clientWidth / 2 + 2}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.id);
        auto* button = dynamic_cast<swCButton48x20*>(hq->StyleButton(look.id));
        ASSERT_NE(button, nullptr) << "a strip button of the 48 x 20 strip";
        RECT placed;
        GetWindowRect(button->hwnd, &placed);
        MapWindowPoints(nullptr, hq->hwnd, reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, look.x);
        EXPECT_EQ(placed.top, g.scale * g.rows + 8);
        EXPECT_EQ(placed.right - placed.left, 48);
        EXPECT_EQ(placed.bottom - placed.top, 20);
        // Its face is the strip's own cell: the same as a button made of that cell.
        swCButton48x20 reference(&parent->window, look.cell, 900, 0, 0);
        ASSERT_NE(button->NormalImage(), nullptr);
        ASSERT_NE(reference.NormalImage(), nullptr);
        EXPECT_TRUE(SamePicture(button->NormalImage(), reference.NormalImage(), 48, 20));
        DestroyWindow(reference.hwnd);
    }
    EXPECT_FALSE(SamePicture(hq->StyleButton(looks[0].id)->NormalImage(), hq->StyleButton(looks[1].id)->NormalImage(),
                             48, 20))
        << "the two looks have faces of their own";
    DestroyWindow(hq->hwnd);
}

TEST_F(HqWindowTest, PaintedCellsReachTheOverviewOneByOneOrAllAtOnce) {
    QMRMECHqWindow* hq = Open();
    std::vector<POINT> cells;
    int wholeRedraws = 0;
    map->Listener().cellDrawn = [&](int col, int row) {
        cells.push_back(POINT{col, row});
        SendMessageA(hq->hwnd, QMRMECHqWindow::HqMsgRedrawCell, col, row);
    };
    map->Listener().allCellsDrawn = [&] { ++wholeRedraws; };
    const COLORREF plain = hq->PixelOfCell(3, 3);
    SelectLand(EditorLands::kForest);
    doc->tool.drawKind = 0;
    Press(3, 3);
    Release();
    ASSERT_FALSE(cells.empty());
    bool told = false;
    for (const POINT& p : cells) told |= p.x == 3 && p.y == 3;
    EXPECT_TRUE(told);
    EXPECT_NE(hq->PixelOfCell(3, 3), plain) << "the overview shows the forest";
    EXPECT_EQ(wholeRedraws, 0);
    // A box over most of the map: one notice for all of it.
    cells.clear();
    doc->tool.drawKind = 2;
    Press(0, 0);
    Drag(30, 30);
    Release();
    EXPECT_GE(wholeRedraws, 1);
    EXPECT_LE(cells.size(), 256u);
    DestroyWindow(hq->hwnd);
}
