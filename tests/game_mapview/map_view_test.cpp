// The map view draws only stale hexes, a scrolled picture equals the same view drawn
// afresh, night and fog take their own tile sets, and DirectDraw and the fallback give the
// same pixels.
#include <string>

#include "framework/swBitmap.h"
#include "map_view_fixture.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Paths, MapViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

// Cells cut by the view's edges stay stale (they are drawn again every time); besides them
// only the hexes marked stale are drawn.
TEST_P(MapViewTest, OnlyStaleHexesAreDrawn) {
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(10, 10);
        FullPicture();
        const int full = view->DrawnHexCount();
        view->ResetDrawnHexCount();
        view->DrawAll();
        const int edges = view->DrawnHexCount();
        EXPECT_LT(edges, full / 3) << "only the cut cells at the edges";
        view->ResetDrawnHexCount();
        view->MarkStale(12, 12);
        view->MarkStale(13, 14);
        view->MarkStale(60, 40);  // out of view
        view->DrawAll();
        EXPECT_EQ(edges + 2, view->DrawnHexCount());
    }
}

TEST_P(MapViewTest, AScrolledPictureEqualsAFreshOne) {
    struct Step {
        int column, row;
    };
    const Step steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {3, 2}};
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(10, 10);
        FullPicture();
        for (const Step& s : steps) {
            const QMRCMapViewGeometry& g = view->Geometry();
            view->SetOrigin(g.originColumn + s.column, g.originRow + s.row);
            view->ResetDrawnHexCount();
            view->DrawAll();
            const int drawn = view->DrawnHexCount();
            const std::vector<uint32_t> scrolled = view->ReadPixels();
            const std::vector<uint32_t> fresh = FullPicture();
            int columns, rows;
            g.GetDrawnCount(columns, rows);
            EXPECT_LT(drawn, (columns + 1) * (rows + 1) * 2 / 3) << "a scroll redraws the new edge, not the view";
            int differing = 0, first = -1;
            for (size_t i = 0; i < fresh.size(); ++i)
                if (scrolled[i] != fresh[i]) {
                    if (first < 0) first = static_cast<int>(i);
                    ++differing;
                }
            EXPECT_EQ(0, differing) << "after a step of " << s.column << "," << s.row << ", first at "
                                    << first % kWidth << "," << first / kWidth;
        }
    }
}

TEST_P(MapViewTest, NightAndFogTakeTheirOwnTiles) {
    view->SetOrigin(40, 30);
    const QMRCMapViewGeometry& g = view->Geometry();
    // A land hex away from troops and buildings.
    const int column = 44, row = 33;
    const POINT p = g.HexToPoint(column, row);
    const int x = p.x + view->Cell() / 2, y = p.y + view->Cell() / 2;
    const std::vector<uint32_t> day = FullPicture();

    view->LoadTileSets(true, false);
    const std::vector<uint32_t> night = FullPicture();
    EXPECT_NE(PixelAt(day, x, y), PixelAt(night, x, y));
    auto brightness = [](uint32_t rgb) { return (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF); };
    EXPECT_LT(brightness(PixelAt(night, x, y)), brightness(PixelAt(day, x, y)));

    view->LoadTileSets(false, false);
    board.fog = 1;
    board.hidden.insert({column, row});
    const std::vector<uint32_t> fog = FullPicture();
    EXPECT_NE(PixelAt(day, x, y), PixelAt(fog, x, y)) << "the hidden hex is dark";
    const POINT q = g.HexToPoint(column + 2, row);
    EXPECT_EQ(PixelAt(day, q.x + view->Cell() / 2, q.y + view->Cell() / 2),
              PixelAt(fog, q.x + view->Cell() / 2, q.y + view->Cell() / 2))
        << "its neighbours stay lit";
}

// A hex of land type 0 (no land) shows the tile of its cell's image number, as every other
// hex does: not the empty hex drawn beyond the map's edge.
TEST_P(MapViewTest, AHexWithoutLandShowsItsCellsTile) {
    view->SetOrigin(40, 30);
    const int column = 44, row = 33;  // open land away from troops and buildings
    MapCellRecord& cell = *state->mapContents.planes.Cell(column, row);
    ASSERT_NE(cell.landType, 0);
    std::string path;
    QMRCGameState::MakeDataPath(path, "effect_32.bmp", DataKindBitmap);
    swCBitmap sheet;
    sheet.LoadFile(path.c_str(), 0);
    HDC sheetDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(sheetDc, sheet.Handle());
    const COLORREF fill = GetPixel(sheetDc, 8 * 32 + 16, 2 * 32 + 16);  // the empty hex's middle
    SelectObject(sheetDc, old);
    DeleteDC(sheetDc);
    const uint32_t empty = (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);

    const POINT p = view->Geometry().HexToPoint(column, row);
    auto middle = [&](const std::vector<uint32_t>& pixels) {
        std::vector<uint32_t> band;
        for (int y = p.y + 12; y < p.y + 20; ++y)
            for (int x = p.x + 12; x < p.x + 20; ++x) band.push_back(PixelAt(pixels, x, y));
        return band;
    };
    const std::vector<uint32_t> own = middle(FullPicture());
    ASSERT_NE(std::vector<uint32_t>(own.size(), empty), own) << "the tile differs from the empty hex";
    const uint8_t land = cell.landType;
    cell.landType = 0;
    EXPECT_EQ(own, middle(FullPicture())) << "the same tile";
    cell.landType = land;
}

// The blue tank of the scenario shows its picture (32 and 48 pixels: the munit pictures of
// its country) or its class icon (16 pixels).
TEST_P(MapViewTest, TroopsShowAtEveryCellSize) {
    for (int c = 0; c < CountryCount; ++c)
        if (state->GetCountry(c).player != 0) state->GetCountry(c).inGame = 1;
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(44, 36);
        const std::vector<uint32_t> with = FullPicture();
        HexOccupancyRecord& hex = *state->mapContents.planes.Occupancy(50, 41);
        int slot = 0;
        while (slot < 6 && hex.slotSide[slot] == 0) ++slot;
        ASSERT_LT(slot, 6) << "the scenario's tank stands there";
        const uint16_t side = hex.slotSide[slot];
        hex.slotSide[slot] = 0;
        const std::vector<uint32_t> without = FullPicture();
        hex.slotSide[slot] = side;
        const POINT p = view->Geometry().HexToPoint(50, 41);
        const int c = view->Cell();
        int differing = 0;
        for (int y = p.y; y < p.y + c; ++y)
            for (int x = p.x; x < p.x + c; ++x) differing += PixelAt(with, x, y) != PixelAt(without, x, y);
        EXPECT_GT(differing, c * c / 8) << "the troop covers a good part of its hex";
    }
}

// The same view on both paths gives the same picture.
TEST_P(MapViewTest, MatchesThePictureOfTheOtherPath) {
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(44, 36);
        const std::vector<uint32_t> mine = FullPicture();
        swCDirectDraw::ForceFallback(!GetParam());
        view.reset(new QMRCMapView(*state, board));
        view->Settings().zoom = zoom;
        view->CreateDevice(&window.window, kWidth, kHeight);
        view->SetClientSize(kWidth, kHeight);
        view->SetOrigin(44, 36);
        const std::vector<uint32_t> other = FullPicture();
        swCDirectDraw::ForceFallback(GetParam());
        int differing = 0;
        for (size_t i = 0; i < mine.size(); ++i) differing += mine[i] != other[i];
        EXPECT_EQ(0, differing);
    }
}

}  // namespace
