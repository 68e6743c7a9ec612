#include "game/ai/maps/QMRCBlockScanners.h"

#include <algorithm>

#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"

namespace {

// Hex distance from the centre hex (3, 3) of a block, odd rows shifted right.
const int8_t kCentreDistance[8][8] = {
    {5, 4, 3, 3, 3, 3, 4, 5}, {4, 3, 2, 2, 2, 3, 4, 5}, {4, 3, 2, 1, 1, 2, 3, 4}, {3, 2, 1, 0, 1, 2, 3, 4},
    {4, 3, 2, 1, 1, 2, 3, 4}, {4, 3, 2, 2, 2, 3, 4, 5}, {5, 4, 3, 3, 3, 3, 4, 5}, {5, 4, 4, 4, 4, 4, 5, 6},
};

template <typename Less>
void SelectionSort(std::vector<QMRCScanItem>& items, Less less) {
    const size_t n = items.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < n; ++j)
            if (!less(items[best], items[j])) best = j;  // not smaller than the best: it replaces it
        std::swap(items[i], items[best]);
    }
}

}  // namespace

bool CompareScanItemsByScore(const QMRCScanItem& a, const QMRCScanItem& b) {
    return static_cast<uint32_t>(a.score) < static_cast<uint32_t>(b.score);
}

void SortScanItemsByScore(std::vector<QMRCScanItem>& items) { SelectionSort(items, CompareScanItemsByScore); }

void SortScanItemsByKey(std::vector<QMRCScanItem>& items) {
    SelectionSort(items, [](const QMRCScanItem& a, const QMRCScanItem& b) {
        return static_cast<uint32_t>(a.key) < static_cast<uint32_t>(b.key);
    });
}

void ShuffleScanItemTies(std::vector<QMRCScanItem>& items, const QMRCThinkWorld& world) {
    size_t start = 0;
    while (start < items.size()) {
        size_t end = start + 1;
        while (end < items.size() && items[end].key == items[start].key) ++end;
        const int n = static_cast<int>(end - start);
        if (n > 1)
            for (int l = 0; l < n; ++l) {
                const int k = world.Random(0, n - 1);
                if (k != l) std::swap(items[start + l], items[start + k]);
            }
        start = end;
    }
}

// ---- In-block scan ----------------------------------------------------------------------

int QMRCBlockScanner::CentreDistance(int rowInBlock, int columnInBlock) {
    return kCentreDistance[rowInBlock & 7][columnInBlock & 7];
}

int QMRCBlockScanner::Run(int bx, int by) {
    blockX_ = bx;
    blockY_ = by;
    stop_ = false;
    Begin();
    int firstColumn, firstRow, lastColumn, lastRow;
    map_.GetBlockHexRange(bx, by, firstColumn, firstRow, lastColumn, lastRow);
    // A narrower edge block takes the middle of the distance table.
    const int rowOffset = (firstRow - lastRow + 7) / 2;
    const int columnOffset = (firstColumn - lastColumn + 7) / 2;
    for (int row = firstRow; row <= lastRow && !stop_; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            centreDistance_ = CentreDistance(rowOffset + row - firstRow, columnOffset + column - firstColumn);
            Visit(column, row);
            if (stop_) break;
        }
    Finish();
    return static_cast<int>(items.size());
}

void QMRCBlockBuildingCollector::Visit(int column, int row) {
    const int index = world_.state.mapContents.GetHexBuildingIndex(column, row);
    if (index < 0) return;
    const int owner = world_.state.mapContents.buildings[index].owner;  // side + 1
    bool accept;
    if (owner == 0)
        accept = acceptNeutral;
    else if (owner - 1 == country_)
        accept = acceptOwn;
    else if (world_.board.IsAllied(country_, owner - 1))
        accept = acceptAllied;
    else
        accept = acceptNotAllied;
    if (accept) items.push_back(QMRCScanItem{PackScanCell(column, row), centreDistance_, index + 1});
}

void QMRCBlockReachableHexCollector::Visit(int column, int row) {
    const int cost = range_.GetCost(column, row);
    if (lastAccepted_ < centreDistance_) {  // the nearest accepted ring is complete
        stop_ = true;
        return;
    }
    if (cost < 0 || centreDistance_ < smallestCentreDistance) return;
    if (terrainAFilter) {
        if (!rules::HexInLandTableA(world_.game, column, row)) return;
    } else if (terrainBFilter && !rules::HexInLandTableB(world_.game, column, row)) {
        return;
    }
    if (avoidClass != UnitClassNone) {
        QMRCCountryTroopProbe probe(world_.game, country_, avoidClass);
        probe.Run(column, row, avoidRadius);
        if (probe.found) return;
    }
    items.push_back(QMRCScanItem{PackScanCell(column, row), cost + 1000 * centreDistance_, 0});
    lastAccepted_ = centreDistance_;
}

// ---- Ring scan ----------------------------------------------------------------------------

void QMRCBlockRingScanner::VisitInGrid(int bx, int by, int width, int height) {
    if (bx >= 0 && by >= 0 && bx < width && by < height) Visit(bx, by);
}

int QMRCBlockRingScanner::Run(int cx, int cy, int smallestRing, int largestRing) {
    Begin();
    int width, height;
    map_.GetBlockCounts(width, height);
    items.reserve(items.size() + static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));  // each block once at most
    ring_ = 0;
    if (smallestRing == 0) VisitInGrid(cx, cy, width, height);
    if (!(stopWhenFound && !items.empty())) {
        const int farthest = std::max(std::max(cx, width - cx - 1), std::max(cy, height - cy - 1));
        const int last = std::min(largestRing, farthest);
        for (int r = std::max(1, smallestRing); r <= last; ++r) {
            ring_ = r;
            if (cy - r >= 0)
                for (int x = cx - r; x <= cx + r; ++x) VisitInGrid(x, cy - r, width, height);
            if (cy + r < height)
                for (int x = cx - r; x <= cx + r; ++x) VisitInGrid(x, cy + r, width, height);
            if (cx - r >= 0)
                for (int y = cy - r + 1; y <= cy + r - 1; ++y) VisitInGrid(cx - r, y, width, height);
            if (cx + r < width)
                for (int y = cy - r + 1; y <= cy + r - 1; ++y) VisitInGrid(cx + r, y, width, height);
        }
    }
    Finish();
    return static_cast<int>(items.size());
}

void QMRCBlockNibbleBandCollector::Visit(int bx, int by) {
    const int v = nibbleMap_ == 6 ? map_.GetBuildingShare(bx, by) : map_.GetSightCoverage(bx, by, nibbleMap_);
    if (v < lowest_ || v > highest_) return;
    if (terrainBFilter && map_.GetTerrainBShare(bx, by) < 10) return;
    if (terrainAFilter && map_.GetTerrainAShare(bx, by) < 10) return;
    const int key = ring_ + (map_.GetCapitalDistance(bx, by) >= 100 ? 100 : 0);
    items.push_back(QMRCScanItem{PackScanCell(bx, by), v, key});
}

void QMRCBlockNibbleBandCollector::Finish() {
    SortScanItemsByKey(items);
    ShuffleScanItemTies(items, world_);
}

void QMRCBlockBuildingBandCollector::Visit(int bx, int by) {
    const int v = map_.GetBuildingShare(bx, by);
    if (v >= lowest_ && v <= highest_) items.push_back(QMRCScanItem{PackScanCell(bx, by), v, ring_});
}

void QMRCBlockWeakFrontCollector::Visit(int bx, int by) {
    const int enemy = map_.GetAltitudeStrength(2, bx, by, index_);
    if (enemy == 0) return;
    const int own = map_.GetRoleStrength(1, bx, by, index_);
    if (own <= 2 * enemy) items.push_back(QMRCScanItem{PackScanCell(bx, by), own - enemy, ring_});
}

void QMRCBlockRingPainter::Visit(int bx, int by) {
    if (bx < width_ && by < height_) target_[by * width_ + bx] = static_cast<uint8_t>(ring_);
}
