#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/HexGeometry.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/QMRCMapPlanes.h"
#include "gamedata/QMRCRandomPool.h"

namespace {

struct NeighbourCase {
    int column, row, direction;
    int expectColumn, expectRow;
};

// Even rows lean left, odd rows right; every direction from one of each.
const NeighbourCase kNeighbours[] = {
    {4, 2, 0, 3, 2}, {4, 2, 1, 3, 3}, {4, 2, 2, 4, 3},
    {4, 2, 3, 5, 2}, {4, 2, 4, 4, 1}, {4, 2, 5, 3, 1},
    {4, 1, 0, 3, 1}, {4, 1, 1, 4, 2}, {4, 1, 2, 5, 2},
    {4, 1, 3, 5, 1}, {4, 1, 4, 5, 0}, {4, 1, 5, 4, 0},
    // Off the map on each edge.
    {0, 5, 0, -1, -1}, {0, 2, 1, -1, -1}, {0, 2, 5, -1, -1},
    {9, 3, 3, -1, -1}, {9, 3, 2, -1, -1}, {9, 3, 4, -1, -1},
    {3, 0, 4, -1, -1}, {3, 9, 2, -1, -1},
    // A direction outside 0-5 gives the hex itself.
    {4, 2, 6, 4, 2}, {4, 2, -1, 4, 2},
};

TEST(HexGeometry, NeighboursOnATenByTenMap) {
    for (const NeighbourCase& c : kNeighbours) {
        HexPos n{99, 99};
        GetHexNeighbor(n, c.column, c.row, c.direction, 10, 10);
        EXPECT_EQ(HexPos({c.expectColumn, c.expectRow}), n)
            << "(" << c.column << "," << c.row << ") direction " << c.direction;
    }
}

TEST(HexGeometry, EveryNeighbourLeadsBackAcrossTheOppositeSide) {
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            for (int d = 0; d < 6; ++d) {
                HexPos n, back;
                GetHexNeighbor(n, column, row, d, 6, 6);
                if (n.column < 0) continue;
                GetHexNeighbor(back, n.column, n.row, OppositeHexSide(d), 6, 6);
                EXPECT_EQ(HexPos({column, row}), back) << column << "," << row << " d" << d;
                EXPECT_EQ(1, GetHexDistance({column, row}, n));
            }
}

TEST(HexGeometry, Distances) {
    struct Case { HexPos a, b; int distance; };
    const Case cases[] = {
        {{2, 1}, {4, 5}, 4},  // odd start row moving right: two free slides
        {{2, 2}, {4, 5}, 4},  // even start row moving right: one free slide
        {{3, 0}, {3, 0}, 0},
        {{0, 0}, {9, 0}, 9},
        {{5, 0}, {5, 6}, 6},
        {{4, 2}, {0, 2}, 4},
        {{4, 5}, {2, 1}, 4},  // symmetric to the first
        {{0, 0}, {255, 255}, 255 + 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.distance, GetHexDistance(c.a, c.b))
            << "(" << c.a.column << "," << c.a.row << ")-(" << c.b.column << "," << c.b.row << ")";
}

TEST(HexGeometry, DistanceMatchesStepsCountedOverTheMap) {
    const int size = 12;
    for (int start = 0; start < size * size; start += 7) {
        std::vector<int> steps(size * size, -1);
        std::vector<HexPos> queue{{start % size, start / size}};
        steps[start] = 0;
        for (size_t q = 0; q < queue.size(); ++q) {
            const HexPos at = queue[q];
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, at.column, at.row, d, size, size);
                if (n.column < 0 || steps[n.column + n.row * size] >= 0) continue;
                steps[n.column + n.row * size] = steps[at.column + at.row * size] + 1;
                queue.push_back(n);
            }
        }
        for (int k = 0; k < size * size; ++k)
            ASSERT_EQ(steps[k], GetHexDistance(queue[0], {k % size, k / size}))
                << "from " << start << " to " << k;
    }
}

TEST(MapPlanes, LargestMapIsAddressableToItsLastHex) {
    QMRCMapPlanes planes;
    ASSERT_TRUE(planes.SetMapSize(256, 256));
    ASSERT_NE(nullptr, planes.Cell(255, 255));
    planes.Cell(255, 255)->landType = 7;
    EXPECT_EQ(7, planes.Cell(255, 255)->landType);
    EXPECT_EQ(nullptr, planes.Cell(256, 0));
    EXPECT_EQ(nullptr, planes.Occupancy(0, 256));
    EXPECT_EQ(nullptr, planes.Mark(-1, 0));
    HexPos n;
    planes.GetHexNeighbor(n, 255, 255, 2);
    EXPECT_EQ(HexPos({-1, -1}), n);
    // A size from a file that would overrun the planes is refused.
    EXPECT_FALSE(planes.SetMapSize(257, 256));
    EXPECT_FALSE(planes.SetMapSize(0, 10));
    EXPECT_EQ(256, planes.Width());
}

TEST(MapCell, BorderKindsAreNibblesAndClearingTakesTheTerritory) {
    MapCellRecord cell{};
    cell.territory = 3;
    for (int side = 0; side < 6; ++side) cell.SetBorderKind(side, side + 10);
    EXPECT_EQ(0xBA, cell.borders[0]);
    EXPECT_EQ(0xDC, cell.borders[1]);
    EXPECT_EQ(0xFE, cell.borders[2]);
    cell.SetBorderKind(3, 2);
    EXPECT_EQ(2, cell.GetBorderKind(3));
    EXPECT_EQ(12, cell.GetBorderKind(2));
    EXPECT_EQ(0, cell.GetBorderKind(6));
    cell.ClearBorders();
    EXPECT_EQ(0, cell.territory);
    for (int side = 0; side < 6; ++side) EXPECT_EQ(0, cell.GetBorderKind(side));
}

TEST(MapCell, MinePlacement) {
    struct Case { uint8_t road; uint16_t river; bool terrainAllows; bool land; bool sea; };
    const Case cases[] = {
        {0, 0, true, true, true},
        {0, 0, false, false, false},
        {0x09, 0, false, true, false},   // a road allows land mines on any terrain
        {0, 0x04, true, false, false},   // a river side forbids both
        {0, 0x40, true, true, true},     // a river kind without sides is no river
        {0x01, 0x01, true, true, false},
    };
    for (const Case& c : cases) {
        MapCellRecord cell{};
        cell.roadLinks = c.road;
        cell.river = c.river;
        EXPECT_EQ(c.land, cell.CanHoldLandMine(c.terrainAllows)) << int(c.road) << " " << c.river;
        EXPECT_EQ(c.sea, cell.CanHoldSeaMine(c.terrainAllows)) << int(c.road) << " " << c.river;
    }
}

TEST(MapCell, DetonatingRemovesAtLeastOneMine) {
    QMRCRandomPool pool;
    MapCellRecord cell{};
    EXPECT_EQ(0, cell.DetonateMines(pool));
    cell.mineKind = MapCellRecord::kLandMine;
    cell.mineCount = 1;
    cell.mineKnownBy = 0x05;
    EXPECT_EQ(1, cell.DetonateMines(pool));
    EXPECT_EQ(0, cell.mineKind);
    EXPECT_EQ(0, cell.mineKnownBy);
    for (int i = 0; i < 50; ++i) {
        cell.mineKind = MapCellRecord::kSeaMine;
        cell.mineCount = 5;
        const int removed = cell.DetonateMines(pool);
        ASSERT_GE(removed, 1);
        ASSERT_LE(removed, 5);
        EXPECT_EQ(5 - removed, cell.mineCount);
        EXPECT_EQ(cell.mineCount ? MapCellRecord::kSeaMine : MapCellRecord::kNoMine, cell.mineKind);
    }
}

TEST(MapPlanes, TerritoryBorderMaskMarksSidesFacingOtherTerritory) {
    QMRCMapPlanes planes;
    planes.SetMapSize(4, 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) planes.Cell(c, r)->territory = c < 2 ? 1 : 2;
    planes.Cell(0, 0)->territory = 0;
    planes.Occupancy(0, 0)->territoryBorder = 0xFF;
    planes.ResetAllCells();
    EXPECT_EQ(0, planes.Occupancy(0, 0)->territoryBorder);  // no territory, no border
    // (1, 1), an odd row: east (2, 1), south-east (2, 2) and north-east (2, 0) are of 2.
    EXPECT_EQ((1 << 3) | (1 << 2) | (1 << 4), planes.Occupancy(1, 1)->territoryBorder);
    // (1, 0): west is the territory-less (0, 0), east (2, 0); the north is off the map.
    EXPECT_EQ((1 << 0) | (1 << 3), planes.Occupancy(1, 0)->territoryBorder);
    EXPECT_EQ(0, planes.Occupancy(3, 2)->territoryBorder);
}

TEST(MapPlanes, LabelsFillTheFirstFreeSlot) {
    QMRCMapPlanes planes;
    EXPECT_EQ(0, planes.GetMapLabelCount());
    MapLabelRecord label{};
    std::strcpy(label.text, "橋");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, planes.AddMapLabel(label));
    planes.GetMapLabel(1)->text[0] = '\0';
    EXPECT_EQ(3, planes.GetMapLabelCount());
    label.objective = 1;
    label.column = 4;
    label.row = 9;
    EXPECT_EQ(1, planes.AddMapLabel(label));
    std::vector<HexPos> objectives;
    planes.CollectObjectiveLabels(objectives);
    ASSERT_EQ(1u, objectives.size());
    EXPECT_EQ(HexPos({4, 9}), objectives[0]);
    for (int i = 3; i < QMRCMapPlanes::kLabelSlots; ++i) planes.AddMapLabel(label);
    EXPECT_EQ(-1, planes.AddMapLabel(label));
    EXPECT_EQ(1000, planes.GetMapLabelCount());
    planes.ClearMapLabels();
    EXPECT_EQ(0, planes.GetMapLabelCount());
}

TEST(SortItems, SelectionSortPutsTheLaterOfEqualKeysFirst) {
    SortItem items[] = {{1, 5}, {2, 3}, {3, 5}, {4, 3}, {5, 1}};
    SelectionSortBy(items, 5, LessBySortKey);
    const int16_t expectValues[] = {5, 4, 2, 1, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(expectValues[i], items[i].value) << i;
}

}  // namespace
