// Terrain painting on the editor's map: a stroke is one undo step and marks the document
// changed; lines, boxes and fills paint what they cover; roads drawn as a line link up; the
// painted cells are drawn again on the screen.
#include <set>
#include <utility>

#include "editor_map_fixture.h"

TEST_F(EditorMapTest, APenStrokeIsOneUndoStepAndMarksTheDocumentChanged) {
    SelectLand(EditorLands::kForest);
    doc->tool.drawKind = 0;
    Press(4, 4);
    Drag(5, 4);
    Drag(6, 5);
    Release();
    EXPECT_EQ(doc->changesSaved, 0);
    for (auto cell : {std::make_pair(4, 4), std::make_pair(5, 4), std::make_pair(6, 5)})
        EXPECT_EQ(Land(cell.first, cell.second), EditorLands::kForest) << cell.first << "," << cell.second;
    EXPECT_EQ(Land(7, 5), EditorLands::kPlain);

    // A second stroke is a step of its own: undo takes back only that one.
    Press(10, 10);
    Release();
    ASSERT_EQ(Land(10, 10), EditorLands::kForest);
    doc->Undo();
    EXPECT_EQ(Land(10, 10), EditorLands::kPlain);
    EXPECT_EQ(Land(4, 4), EditorLands::kForest);
    EXPECT_FALSE(doc->CanUndo());

    // The first stroke's cells all came back in one step before the second began.
    doc->Redo();
    Press(20, 20);
    Drag(21, 20);
    Release();
    doc->Undo();
    EXPECT_EQ(Land(20, 20), EditorLands::kPlain);
    EXPECT_EQ(Land(21, 20), EditorLands::kPlain);
}

TEST_F(EditorMapTest, UndoOfAStrokeRestoresEveryCellOnTheScreenToo) {
    map->ScrollTo(0, 0);
    const POINT p = map->CellToClient(3, 3);
    const int s = map->View().Cell();
    auto cellPixels = [&] {
        std::vector<uint32_t> all = map->View().ReadPixels();
        std::vector<uint32_t> cell;
        const int w = map->View().Geometry().clientWidth;
        for (int y = p.y + s / 4; y < p.y + 3 * s / 4; ++y)
            for (int x = p.x + s / 4; x < p.x + 3 * s / 4; ++x) cell.push_back(all[y * w + x]);
        return cell;
    };
    const std::vector<uint32_t> plain = cellPixels();
    SelectLand(EditorLands::kSea);
    doc->tool.drawKind = 0;
    Press(3, 3);
    Release();
    const std::vector<uint32_t> sea = cellPixels();
    EXPECT_NE(sea, plain) << "the painted cell is drawn again";
    doc->Undo();
    map->RedrawDirtyCells();
    EXPECT_EQ(cellPixels(), plain);
}

TEST_F(EditorMapTest, APenRedrawsOnlyTheCellsItTouched) {
    SelectLand(EditorLands::kForest);
    doc->tool.drawKind = 0;
    // A redraw with nothing changed draws only the cells cut by the window's edges.
    map->View().ResetDrawnHexCount();
    map->RedrawDirtyCells();
    const int edges = map->View().DrawnHexCount();
    map->View().ResetDrawnHexCount();
    Press(5, 5);
    Release();
    // Beyond those: the cell and its six neighbours.
    EXPECT_EQ(map->View().DrawnHexCount() - edges, 7);
}

struct ShapeCase {
    const char* name;
    int drawKind;
    int c0, r0, c1, r1;
    std::set<std::pair<int, int>> painted;
};

TEST_F(EditorMapTest, LinesAndBoxesPaintTheCellsTheyCover) {
    const ShapeCase cases[] = {
        {"horizontal line", 1, 2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical line", 1, 4, 2, 4, 4, {{4, 2}, {4, 3}, {4, 4}}},
        {"box", 2, 6, 6, 7, 7, {{6, 6}, {7, 6}, {6, 7}, {7, 7}}},
    };
    for (const ShapeCase& c : cases) {
        FillLand(EditorLands::kPlain);
        map->RedrawDirtyCells();
        SelectLand(EditorLands::kForest);
        doc->tool.drawKind = c.drawKind;
        Press(c.c0, c.r0);
        Drag(c.c1, c.r1);
        EXPECT_EQ(Land(c.c1, c.r1), EditorLands::kPlain) << c.name << ": only a preview while dragging";
        EXPECT_TRUE(doc->cellMarks[doc->CellIndex(c.c1, c.r1)] & 1) << c.name;
        Release();
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                const bool want = c.painted.count({col, row}) != 0;
                EXPECT_EQ(Land(col, row) == EditorLands::kForest, want) << c.name << " at " << col << "," << row;
                EXPECT_EQ(doc->cellMarks[doc->CellIndex(col, row)] & 1, 0) << c.name << ": preview left behind";
            }
        doc->Undo();
        for (const auto& cell : c.painted) EXPECT_EQ(Land(cell.first, cell.second), EditorLands::kPlain) << c.name;
    }
}

TEST_F(EditorMapTest, ARoadDrawnAsALineLinksItsCellsInAChain) {
    SelectLand(EditorLands::kRoad);
    doc->tool.drawKind = 0;  // a pen with a road draws a line
    Press(2, 4);
    Drag(5, 4);
    Release();
    const int west = 1 << kHexWest, east = 1 << kHexEast;
    EXPECT_EQ(doc->CellA(2, 4)->roadLinks, east);
    EXPECT_EQ(doc->CellA(3, 4)->roadLinks, east | west);
    EXPECT_EQ(doc->CellA(4, 4)->roadLinks, east | west);
    EXPECT_EQ(doc->CellA(5, 4)->roadLinks, west);
    EXPECT_EQ(doc->CellA(6, 4)->roadLinks, 0);
    doc->Undo();
    for (int col = 2; col <= 5; ++col) EXPECT_EQ(doc->CellA(col, 4)->roadLinks, 0);
}

TEST_F(EditorMapTest, ARiverDrawnIntoARiverRowJoinsItAndEndsAtALake) {
    const int kRiverRow = 14, kLake = 16;
    FillLand(EditorLands::kPlain);
    for (const auto& c : {std::make_pair(4, kRiverRow), std::make_pair(5, kLake)}) {
        doc->CellA(c.first, 4)->land = static_cast<uint8_t>(c.second);
        doc->CellA(c.first, 4)->image = state->FindLand(c.second)->image;
    }
    SelectLand(kRiverRow);
    doc->tool.drawKind = 0;  // a pen with a river draws a line
    Press(2, 4);
    Drag(5, 4);
    Release();
    const int west = 1 << kHexWest, east = 1 << kHexEast;
    EXPECT_EQ(doc->CellA(3, 4)->river & 0x3F, east | west);
    EXPECT_EQ(doc->CellA(4, 4)->river & 0x3F, east | west);  // the river row joins on both sides
    EXPECT_EQ(doc->CellA(5, 4)->river & 0x3F, 0);            // the lake is the water it runs into
}

TEST_F(EditorMapTest, AFillPaintsTheConnectedRegionOnly) {
    // A ring of sea around (10, 10) keeps the fill inside it.
    SelectLand(EditorLands::kSea);
    doc->tool.drawKind = 0;
    Press(10, 10);
    Release();
    doc->tool.drawKind = 5;
    SelectLand(EditorLands::kForest);
    Press(10, 10);  // the lone sea cell: only it changes
    Release();
    EXPECT_EQ(Land(10, 10), EditorLands::kForest);
    EXPECT_EQ(Land(11, 10), EditorLands::kPlain);
    EXPECT_EQ(doc->bulkEdit, 0);
    SelectLand(EditorLands::kSea);
    Press(0, 0);  // the plain everywhere else, the forest cell left alone
    Release();
    EXPECT_EQ(Land(10, 10), EditorLands::kForest);
    EXPECT_EQ(Land(63, 63), EditorLands::kSea);
    EXPECT_EQ(Land(0, 0), EditorLands::kSea);
    doc->Undo();
    EXPECT_EQ(Land(63, 63), EditorLands::kPlain);
    EXPECT_EQ(Land(10, 10), EditorLands::kForest);
}

TEST_F(EditorMapTest, ACopiedBlockFollowsTheMouseAndPastesAsOneStep) {
    SelectLand(EditorLands::kForest);
    doc->tool.drawKind = 0;
    Press(2, 2);
    Drag(3, 2);
    Release();
    doc->tool.drawKind = 3;  // copy the block (2,2)-(3,3)
    Press(2, 2);
    Drag(3, 3);
    Release();
    ASSERT_TRUE(map->IsCarryingCopy());
    EXPECT_EQ(doc->tool.copyHeld, 1);
    // Carried over the map without a button: a preview only.
    const POINT target = Centre(10, 8);
    map->OnMouseMove(target.x, target.y, 0);
    EXPECT_EQ(Land(10, 8), EditorLands::kPlain);
    EXPECT_TRUE(doc->cellMarks[doc->CellIndex(10, 8)] & 1);
    // The click pastes with the block's top-left at (10 - 1/2, 8 - 1/2) = (10, 8).
    map->OnLeftButtonDown(target.x, target.y);
    map->OnLeftButtonUp();
    EXPECT_FALSE(map->IsCarryingCopy());
    EXPECT_EQ(doc->tool.copyHeld, 0);
    EXPECT_EQ(Land(10, 8), EditorLands::kForest);
    EXPECT_EQ(Land(11, 8), EditorLands::kForest);
    EXPECT_EQ(doc->cellMarks[doc->CellIndex(10, 8)] & 1, 0);
    doc->Undo();
    EXPECT_EQ(Land(10, 8), EditorLands::kPlain);
    EXPECT_EQ(Land(2, 2), EditorLands::kForest) << "the source stays";
}

TEST_F(EditorMapTest, ARightReleaseDropsACarriedBlockWithoutPasting) {
    doc->tool.placementMode = kPlaceTerrain;
    doc->tool.drawKind = 3;
    Press(2, 2);
    Drag(3, 3);
    Release();
    ASSERT_TRUE(map->IsCarryingCopy());
    const POINT target = Centre(12, 12);
    map->OnMouseMove(target.x, target.y, 0);
    map->OnRightButtonUp();
    EXPECT_FALSE(map->IsCarryingCopy());
    EXPECT_EQ(doc->tool.copyHeld, 0);
    EXPECT_EQ(doc->cellMarks[doc->CellIndex(12, 12)] & 1, 0);
}
