// The map thumbnail of the new-game, save and map settings dialogs: where the picture stands
// in its square and which palette square each hex takes.
#include <gtest/gtest.h>

#include <vector>

#include "framework/swBitmap.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "gamedata/ScenarioFileFormat.h"
#include "game/dialogs/QMRCGamePreviewCells.h"
#include "support/game_state_fixture.h"

namespace {

const int kPlain = 1;
const uint32_t kBlack = 0;

TEST(MapThumbnailLayout, SmallMapsTwoPixelsAHexLargeOnesHalvedAllCentred) {
    using S = MapThumbnailSource;
    const struct Case {
        int width, height;
        S source;
        int step, scale, columns, rows, left, top;
    } cases[] = {
        {16, 12, S::File, 1, 2, 16, 12, 56, 60},
        {72, 72, S::File, 1, 2, 72, 72, 0, 0},
        {73, 72, S::File, 1, 1, 73, 72, 35, 36},
        {256, 256, S::File, 2, 1, 128, 128, 8, 8},
        {255, 129, S::File, 2, 1, 127, 64, 8, 40},
        // The running game judges the pixels a hex on the whole map, a file on the halved one.
        {130, 100, S::GameState, 2, 1, 65, 50, 39, 47},
        {130, 100, S::File, 2, 2, 65, 50, 7, 22},
        {16, 12, S::GameState, 1, 2, 16, 12, 56, 60},
    };
    for (const Case& c : cases) {
        const MapThumbnailLayout l = MapThumbnailLayout::For(c.width, c.height, c.source);
        const auto where = testing::Message() << c.width << "x" << c.height
                                              << (c.source == S::File ? " file" : " game");
        EXPECT_EQ(c.step, l.step) << where;
        EXPECT_EQ(c.scale, l.scale) << where;
        EXPECT_EQ(c.columns, l.columns) << where;
        EXPECT_EQ(c.rows, l.rows) << where;
        EXPECT_EQ(c.left, l.left) << where;
        EXPECT_EQ(c.top, l.top) << where;
    }
}

class MapPreviewPanelTest : public LoadedGameTest {
protected:
    void Fill(int width, int height) {
        header = MapHeaderRecord();
        header.width = static_cast<uint16_t>(width);
        header.height = static_cast<uint16_t>(height);
        cells.assign(static_cast<size_t>(width) * height, ScenarioCellRecord());
        for (ScenarioCellRecord& cell : cells) cell.land = kPlain;
    }
    ScenarioCellRecord& At(int column, int row) { return cells[static_cast<size_t>(row) * header.width + column]; }
    void Draw(int mode = QMRCMapPreviewPanel::ModeTerrain, bool fromGame = false) {
        panel.SetMap(&header, cells.data());
        panel.SetFromGameState(fromGame);
        panel.SetMode(mode);
        panel.SetOn(true);
        panel.DrawMap();
    }
    // A palette's square (column, row) of the given size, as 0x00RRGGBB.
    uint32_t PaletteColour(QMRCGamePictures::SharedBitmap slot, int size, int column, int row) const {
        const swCBitmap* bitmap = pictures->sharedBitmaps[slot].get();
        if (!bitmap || !bitmap->Handle()) return 0xFFFFFFFF;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap->Handle());
        const COLORREF c = GetPixel(dc, column * size, row * size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    uint32_t TerrainColour(int land, int size, int mode) const {
        return PaletteColour(size == 2 ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1, size,
                             state->FindLand(land)->previewTile, mode);
    }
    uint32_t OwnerColour(int ownerByte, int size) const {
        return PaletteColour(size == 2 ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1, size,
                             ownerByte ? ownerByte - 1 : 8, 0);
    }

    MapHeaderRecord header;
    std::vector<ScenarioCellRecord> cells;
    QMRCMapPreviewPanel panel;
};

// A 16 x 12 map is a 32 x 24 picture in the middle of the black square, not the map stretched
// over its width with a black band below.
TEST_F(MapPreviewPanelTest, ASmallMapStandsInTheMiddleAtTwoPixelsAHex) {
    Fill(16, 12);
    Draw();
    const uint32_t plain = TerrainColour(kPlain, 2, 0);
    ASSERT_NE(kBlack, plain);
    for (auto p : {std::make_pair(56, 60), std::make_pair(87, 60), std::make_pair(56, 83), std::make_pair(87, 83)})
        EXPECT_EQ(plain, panel.Pixel(p.first, p.second)) << p.first << "," << p.second;
    for (auto p : {std::make_pair(55, 60), std::make_pair(88, 60), std::make_pair(56, 59), std::make_pair(56, 84),
                   std::make_pair(10, 10), std::make_pair(72, 120)})
        EXPECT_EQ(kBlack, panel.Pixel(p.first, p.second)) << p.first << "," << p.second;
}

// Terrain takes its palette square from the row of the display mode, a river hex the river's,
// a building its owner's square in either mode.
TEST_F(MapPreviewPanelTest, HexesTakeTheirPaletteSquares) {
    const int capital = FindLandOfKind(LandKindCapital);
    ASSERT_GE(capital, 0);
    Fill(16, 12);
    At(3, 0).land = static_cast<uint8_t>(capital);
    At(3, 0).owner = 3;
    At(4, 0).land = static_cast<uint8_t>(capital);  // nobody's
    At(5, 0).river = 0x41;                          // a deep river joined on one side
    const int deepRiver = 15;
    for (int mode : {QMRCMapPreviewPanel::ModeTerrain, QMRCMapPreviewPanel::ModeOwners}) {
        Draw(mode);
        EXPECT_EQ(TerrainColour(kPlain, 2, mode), panel.Pixel(56, 60)) << mode;
        EXPECT_EQ(OwnerColour(3, 2), panel.Pixel(56 + 3 * 2 + 1, 61)) << mode;
        EXPECT_EQ(OwnerColour(0, 2), panel.Pixel(56 + 4 * 2, 60)) << mode;
        EXPECT_EQ(TerrainColour(deepRiver, 2, mode), panel.Pixel(56 + 5 * 2, 60)) << mode;
    }
    EXPECT_NE(TerrainColour(kPlain, 2, 0), TerrainColour(kPlain, 2, 1));
}

// A halved map keeps a building that lies anywhere in a drawn hex's 2 x 2 block, from a file
// and from the running game alike.
TEST_F(MapPreviewPanelTest, AHalvedMapKeepsTheBuildingsOfEachBlock) {
    const int capital = FindLandOfKind(LandKindCapital);
    ASSERT_GE(capital, 0);
    Fill(200, 140);  // halved to 100 x 70 at one pixel a hex, from (22, 37)
    At(41, 21).land = static_cast<uint8_t>(capital);
    At(41, 21).owner = 2;
    for (bool fromGame : {false, true}) {
        Draw(QMRCMapPreviewPanel::ModeTerrain, fromGame);
        EXPECT_EQ(OwnerColour(2, 1), panel.Pixel(22 + 20, 37 + 10)) << fromGame;
        EXPECT_EQ(TerrainColour(kPlain, 1, 0), panel.Pixel(22 + 21, 37 + 10)) << fromGame;
        EXPECT_EQ(kBlack, panel.Pixel(21, 37)) << fromGame;
        EXPECT_EQ(kBlack, panel.Pixel(22, 107)) << fromGame;
    }
}

// The running game's thumbnail colours a building hex by its building record: a neutral
// building in nobody's square, a building's land that has no record in no colour at all.
TEST_F(MapPreviewPanelTest, TheRunningGameColoursOnlyHexesWithABuildingRecord) {
    const int capital = FindLandOfKind(LandKindCapital);
    ASSERT_GE(capital, 0);
    ASSERT_NO_FATAL_FAILURE(MakePlainMap(16, 12));
    QMRCMapPlanes& planes = state->mapContents.planes;
    planes.Cell(3, 0)->landType = static_cast<uint8_t>(capital);  // no record
    planes.Cell(4, 0)->landType = static_cast<uint8_t>(capital);
    planes.Cell(5, 0)->landType = static_cast<uint8_t>(capital);
    BuildingRecord neutral = {};
    neutral.landType = static_cast<uint8_t>(capital);
    neutral.column = 4;
    neutral.row = 0;
    BuildingRecord owned = neutral;
    owned.column = 5;
    owned.owner = 2;
    state->mapContents.buildings = {neutral, owned};
    BuildGamePreviewCells(*state, header, cells);
    for (int mode : {QMRCMapPreviewPanel::ModeTerrain, QMRCMapPreviewPanel::ModeOwners}) {
        Draw(mode, true);
        EXPECT_EQ(kBlack, panel.Pixel(56 + 3 * 2, 60)) << mode;
        EXPECT_EQ(kBlack, panel.Pixel(56 + 3 * 2 + 1, 61)) << mode;
        EXPECT_EQ(OwnerColour(0, 2), panel.Pixel(56 + 4 * 2, 60)) << mode;
        EXPECT_EQ(OwnerColour(2, 2), panel.Pixel(56 + 5 * 2, 60)) << mode;
        EXPECT_EQ(TerrainColour(kPlain, 2, mode), panel.Pixel(56 + 6 * 2, 60)) << mode;
    }
    state->mapContents.buildings.clear();
}

}  // namespace
