// The layers of a hex on the editor's map, bottom to top: the territory tint lies under the
// border lines; a temporary bridge spans its river; a
// mine shows which sides know of it; a building that holds troops says so; label texts are
// shadowed twice in dark purple. And what a redraw tells the windows around the map.
#include <cstring>
#include <vector>

#include "editor_map_fixture.h"

namespace {
const int kLargeCity = 32;
const int kTemporaryBridge = 53;

std::vector<uint32_t> HexPixels(QMRMECMapWindow* map, int col, int row) {
    map->RedrawAll();
    const int s = map->View().Cell();
    const POINT p = map->CellToClient(col, row);
    const std::vector<uint32_t> all = map->View().ReadPixels();
    const int w = map->View().Geometry().clientWidth;
    std::vector<uint32_t> hex;
    for (int y = p.y; y < p.y + s; ++y)
        for (int x = p.x; x < p.x + s; ++x) hex.push_back(all[y * w + x]);
    return hex;
}

int CountDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) ++n;
    return n;
}

}  // namespace

// In border-line mode the territory tint lies under the border lines: every pixel of a line
// shows the line.
TEST_F(EditorMapTest, TheTerritoryTintLiesUnderTheBorderLines) {
    map->ScrollTo(0, 0);
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.drawKind = 0;
    doc->tool.borderOwner = 2, doc->tool.borderKind = 3;
    Press(4, 4), Release();
    ASSERT_NE(doc->CellB(4, 4)->borderEdges, 0);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        doc->showBorderLines = 0;
        const std::vector<uint32_t> plain = HexPixels(map, 4, 4);
        doc->showBorderLines = 1;
        doc->borderLineMode = 0;
        const std::vector<uint32_t> lines = HexPixels(map, 4, 4);
        doc->borderLineMode = 1;
        const std::vector<uint32_t> both = HexPixels(map, 4, 4);
        ASSERT_GT(CountDiffering(both, lines), 0) << "the tint shows";
        int linePixels = 0, lineShown = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (lines[i] == plain[i]) continue;
            ++linePixels;
            if (both[i] == lines[i]) ++lineShown;
        }
        ASSERT_GT(linePixels, 0);
        EXPECT_EQ(lineShown, linePixels);
    }
}

// A temporary bridge shows the river it spans between the ground and the bridge piece.
TEST_F(EditorMapTest, ATemporaryBridgeShowsTheRiverItSpans) {
    map->ScrollTo(0, 0);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        ScenarioCellRecord* cell = doc->CellA(4, 4);
        cell->river = 0x09;  // west to east
        cell->temporaryBridge = 0;
        const std::vector<uint32_t> river = HexPixels(map, 4, 4);
        cell->temporaryBridge = 1;
        const std::vector<uint32_t> bridgeOverRiver = HexPixels(map, 4, 4);
        cell->river = 0;
        const std::vector<uint32_t> bridgeAlone = HexPixels(map, 4, 4);
        cell->temporaryBridge = 0;
        const std::vector<uint32_t> ground = HexPixels(map, 4, 4);
        EXPECT_GT(CountDiffering(bridgeOverRiver, river), 0) << "the bridge shows over the river";
        EXPECT_GT(CountDiffering(bridgeAlone, ground), 0);
    }
    // The view is given the river under the bridge, kept as the game keeps a laid bridge's.
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->river = 0x09;
    cell->temporaryBridge = 1;
    HexPixels(map, 4, 4);
    int kept = 0;
    for (const ChangeMarkerRecord& m : state->mapContents.changeMarkers)
        if (m.column == 4 && m.row == 4 && m.formerRiver == 0x09 && m.formerImage == cell->image) ++kept;
    EXPECT_EQ(kept, 1);
    cell->temporaryBridge = 0;
    HexPixels(map, 4, 4);
    EXPECT_TRUE(state->mapContents.changeMarkers.empty());
    EXPECT_EQ(doc->Land(kTemporaryBridge)->kind, 10);
}

// A mine shows a mark for each side that knows of it, at 32 and 48 pixels.
TEST_F(EditorMapTest, AMineShowsWhichSidesKnowOfIt) {
    map->ScrollTo(0, 0);
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->mineKind = 1;
    cell->mineCount = 3;
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        cell->mineKnownBy = 0;
        const std::vector<uint32_t> nobody = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x01;
        const std::vector<uint32_t> side0 = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x20;
        const std::vector<uint32_t> side5 = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x21;
        const std::vector<uint32_t> both = HexPixels(map, 4, 4);
        const int w = map->View().Cell() == 48 ? 5 : 4;
        EXPECT_GT(CountDiffering(side0, nobody), 0);
        EXPECT_LE(CountDiffering(side0, nobody), w * w);
        EXPECT_GT(CountDiffering(side5, nobody), 0);
        EXPECT_GT(CountDiffering(side0, side5), 0) << "each side its own place";
        EXPECT_EQ(CountDiffering(both, nobody), CountDiffering(side0, nobody) + CountDiffering(side5, nobody));
    }
}

// A building that holds troops shows the holds-troops glyph while troops are shown.
TEST_F(EditorMapTest, ABuildingHoldingTroopsShowsTheGlyph) {
    map->ScrollTo(0, 0);
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->land = kLargeCity;
    cell->image = state->FindLand(kLargeCity)->image;
    doc->showTroops = 1;
    const std::vector<uint32_t> empty = HexPixels(map, 4, 4);
    doc->tool.side = 0;
    doc->tool.weaponId = kInfantry;
    ASSERT_GE(doc->PlaceToolTroop(4, 4, true), 0);
    ASSERT_EQ(doc->CellB(4, 4)->storedTroops, 1);
    doc->redrawGrid->SetAll();
    const std::vector<uint32_t> holding = HexPixels(map, 4, 4);
    EXPECT_GT(CountDiffering(holding, empty), 0);
    doc->showTroops = 0;
    EXPECT_EQ(CountDiffering(HexPixels(map, 4, 4), empty), 0) << "troops hidden: no glyph";
}

// A label's text is shadowed twice in dark purple, not outlined all round.
TEST_F(EditorMapTest, ALabelsTextIsShadowedTwiceInDarkPurple) {
    map->ScrollTo(0, 0);
    doc->showTerrainLabels = 1;
    doc->SetLabel(5, 5, "ABCD", false);
    const std::vector<uint32_t> hex = HexPixels(map, 5, 5);
    int purple = 0, grey = 0;
    for (uint32_t p : hex) {
        if ((p & 0xFFFFFF) == 0x201020) ++purple;
        if ((p & 0xFFFFFF) == 0x202020) ++grey;
    }
    EXPECT_GT(purple, 0);
    EXPECT_EQ(grey, 0);
}

namespace {
struct ToldCells {
    int cells = 0, all = 0, labels = 0, cursor = 0;
};
void Listen(QMRMECMapWindow* map, ToldCells& told) {
    map->Listener().cellDrawn = [&told](int, int) { ++told.cells; };
    map->Listener().allCellsDrawn = [&told] { ++told.all; };
    map->Listener().labelsChanged = [&told] { ++told.labels; };
    map->Listener().cursorCell = [&told](int, int) { ++told.cursor; };
}
}  // namespace

// The windows around the map hear of each changed cell up to min(cells / 3, 200) of them,
// beyond that once of all.
TEST_F(EditorMapTest, ManyChangedCellsAreToldAsOne) {
    ASSERT_GE(doc->Width() * doc->Height() / 3, 200);
    map->ScrollTo(0, 0);
    const struct Case {
        const char* name;
        int columns, rows;
        bool many;
    } cases[] = {
        {"200 cells", 20, 10, false},
        {"210 cells", 21, 10, true},
    };
    for (const Case& c : cases) {
        ToldCells told;
        Listen(map, told);
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col < c.columns; ++col) {
                doc->CellA(col, row)->land = EditorLands::kForest;
                doc->CellA(col, row)->image = state->FindLand(EditorLands::kForest)->image;
                doc->redrawGrid->Set(col, row);
            }
        map->RedrawDirtyCells();
        EXPECT_EQ(told.all, c.many ? 1 : 0) << c.name;
        EXPECT_EQ(told.cells, c.many ? 0 : c.columns * c.rows) << c.name;
    }
}

// In terrain mode a redraw refreshes the label lists when a labelled cell changed, and
// otherwise shows the cell under the cursor in the tool window again; other modes neither.
TEST_F(EditorMapTest, ATerrainEditRefreshesTheLabelListsOrTheCursorCell) {
    map->ScrollTo(0, 0);
    doc->SetLabel(6, 6, "LABEL", false);
    const struct Case {
        const char* name;
        int mode, col, row;
        int labels, cursor;
    } cases[] = {
        {"labelled cell", kPlaceTerrain, 6, 6, 1, 0},
        {"plain cell", kPlaceTerrain, 3, 3, 0, 1},
        {"troop mode", kPlaceTroop, 6, 6, 0, 0},
    };
    const POINT under = Centre(8, 8);
    map->OnMouseMove(under.x, under.y, 0);
    for (const Case& c : cases) {
        ToldCells told;
        Listen(map, told);
        doc->tool.placementMode = c.mode;
        doc->redrawGrid->Set(c.col, c.row);
        map->RedrawDirtyCells();
        EXPECT_EQ(told.labels, c.labels) << c.name;
        EXPECT_EQ(told.cursor, c.cursor) << c.name;
    }
    doc->tool.placementMode = kPlaceTerrain;
}
