#include "game/rules/QMRCMoveRange.h"

#include <algorithm>

#include "game/rules/QMRCHexQueue.h"

namespace {
// Neighbour across side d (0 W, 1 SW, 2 SE, 3 E, 4 NE, 5 NW), odd rows shifted right;
// the position may lie off the map.
void Step(int column, int row, int side, int& outColumn, int& outRow) {
    const int p = row & 1;
    switch (side) {
    case 0: outColumn = column - 1; outRow = row; break;
    case 1: outColumn = column + p - 1; outRow = row + 1; break;
    case 2: outColumn = column + p; outRow = row + 1; break;
    case 3: outColumn = column + 1; outRow = row; break;
    case 4: outColumn = column + p; outRow = row - 1; break;
    default: outColumn = column + p - 1; outRow = row - 1; break;
    }
}

// The pass visits the neighbours in this order of sides.
const int kPassSideOrder[6] = {0, 3, 5, 1, 4, 2};
}  // namespace

void QMRCMoveRange::Compute() {
    const int hexes = width_ * height_;
    entryCost_.assign(hexes, 0);
    flags_.assign(hexes, 0);
    sideMask_.assign(hexes, 0xFF);
    cost_.clear();
    safeCost_.clear();
    if (OnMap(startColumn, startRow)) flags_[Index(startColumn, startRow)] |= kRangeStartHex;
    FillPassability();
    if (markTroops == 1) MarkTroops();
    currentLimit_ = movePoints;
    if (safePass == 1 || minesBlock == 1) MarkKnownMines();
    RunPass(0);
    if (safePass == 1) RunPass(1);
}

void QMRCMoveRange::RunPass(int pass) {
    std::vector<int32_t>& grid = pass == 0 ? cost_ : safeCost_;
    grid.assign(width_ * height_, -1);
    // A start off the map reaches nothing.
    if (!OnMap(startColumn, startRow)) return;
    QMRCHexQueue queue;
    queue.Push(startColumn, startRow);
    grid[Index(startColumn, startRow)] = 0;
    while (!queue.IsEmpty()) {
        const HexQueueEntry here = queue.Front();
        queue.Pop();
        const int c = grid[Index(here.column, here.row)];
        const int m = sideMask_[Index(here.column, here.row)];
        for (int i = 0; i < 6; ++i) {
            const int d = kPassSideOrder[i];
            if (!(m & (1 << d))) continue;
            if (!CellFilter(here.column, here.row, d)) continue;
            int nc, nr;
            Step(here.column, here.row, d, nc, nr);
            if (TryEnter(nc, nr, c, (d + 3) % 6, pass)) queue.Push(nc, nr);
        }
    }
}

bool QMRCMoveRange::TryEnter(int column, int row, int cost, int entrySide, int pass) {
    if (!OnMap(column, row)) return false;
    const int i = Index(column, row);
    const uint32_t f = flags_[i];
    if (f & kRangeEnemyPresent) {
        if (!Stacking() || (f & (kRangeEnemyInLayer << layer))) return false;
    }
    if (pass == 1 && (f & (kRangeInterception | kRangeKnownMine))) return false;
    if (!(sideMask_[i] & (1 << entrySide))) return false;
    const int k = entryCost_[i];
    if (k == 0) return false;
    const int n = cost + k;
    if (n > currentLimit_) return false;
    std::vector<int32_t>& grid = pass == 0 ? cost_ : safeCost_;
    if (grid[i] != -1 && n >= grid[i]) return false;
    grid[i] = n;
    if (n >= currentLimit_) return false;
    if (column == targetColumn && row == targetRow) currentLimit_ = n;
    return (f & kRangeZoc) == 0;
}

int QMRCMoveRange::GetCost(int column, int row, int limit) const {
    if (cost_.empty() || !OnMap(column, row)) return -1;
    const int i = Index(column, row);
    if (!safeCost_.empty() && safeCost_[i] >= 0 && (limit == -1 || safeCost_[i] <= limit))
        return safeCost_[i];
    return cost_[i];
}

int QMRCMoveRange::GetSafeCost(int column, int row) const {
    if (safeCost_.empty() || !OnMap(column, row)) return -1;
    return safeCost_[Index(column, row)];
}

void QMRCMoveRange::CopyCosts(int32_t* buffer) const {
    if (cost_.empty()) return;
    std::copy(cost_.begin(), cost_.end(), buffer);
}

uint32_t QMRCMoveRange::GetFlags(int column, int row) const {
    if (flags_.empty() || !OnMap(column, row)) return 0;
    return flags_[Index(column, row)];
}

bool QMRCMoveRange::HasTroopInLayer(int column, int row, int troopLayer) const {
    const uint32_t bits = 0x00001041u;
    return (GetFlags(column, row) & (Stacking() ? bits << troopLayer : bits)) != 0;
}

void QMRCMoveRange::SetFlag(int column, int row, uint32_t bits) {
    if (flags_.empty() || !OnMap(column, row)) return;
    flags_[Index(column, row)] |= bits;
}

int QMRCMoveRange::GetSideMask(int column, int row) const {
    if (sideMask_.empty() || !OnMap(column, row)) return 0;
    return sideMask_[Index(column, row)];
}

void QMRCMoveRange::SetSideMask(int column, int row, int mask) {
    if (sideMask_.empty() || !OnMap(column, row)) return;
    sideMask_[Index(column, row)] = static_cast<uint8_t>(mask);
}

int QMRCMoveRange::GetEntryCost(int column, int row) const {
    if (entryCost_.empty() || !OnMap(column, row)) return 0;
    return entryCost_[Index(column, row)];
}

bool QMRCMoveRange::TraceRoute(int column, int row, std::vector<HexPos>& route, int limit) const {
    route.clear();
    if (cost_.empty() || !OnMap(column, row)) return false;
    const int target = Index(column, row);
    const bool useSafe = !safeCost_.empty() && safeCost_[target] >= 0 &&
                         (limit == -1 || safeCost_[target] <= limit);
    const std::vector<int32_t>& grid = useSafe ? safeCost_ : cost_;
    if (grid[target] < 0) return false;
    int x = column;
    int y = row;
    for (int step = 0;; ++step) {
        const int e = grid[Index(x, y)];
        if (e == 0) {
            std::reverse(route.begin(), route.end());
            return true;
        }
        route.push_back(HexPos{x, y});
        int bestColumn = -1, bestRow = -1, best = e;
        for (int i = 0; i < 6; ++i) {
            const int d = (step & 1) ? 5 - i : i;
            int nc, nr;
            Step(x, y, d, nc, nr);
            if (!OnMap(nc, nr)) continue;
            const int n = Index(nc, nr);
            const int l = grid[n];
            if (l == -1) continue;
            if (!(sideMask_[Index(x, y)] & (1 << d))) continue;
            if (!(sideMask_[n] & (1 << ((d + 3) % 6)))) continue;
            if (!CellFilter(x, y, d)) continue;
            if (l != 0 && (flags_[n] & kRangeZoc)) continue;
            if (l < best) {
                best = l;
                bestColumn = nc;
                bestRow = nr;
            }
        }
        if (bestColumn < 0) {
            route.clear();
            return false;
        }
        x = bestColumn;
        y = bestRow;
    }
}
