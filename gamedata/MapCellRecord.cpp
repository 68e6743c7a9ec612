#include "gamedata/MapCellRecord.h"

#include "gamedata/QMRCRandomPool.h"

int MapCellRecord::GetBorderKind(int side) const {
    if (side < 0 || side > 5) return 0;
    const uint8_t b = borders[side / 2];
    return (side & 1) ? (b >> 4) : (b & 0x0F);
}

void MapCellRecord::SetBorderKind(int side, int kind) {
    if (side < 0 || side > 5) return;
    uint8_t& b = borders[side / 2];
    const uint8_t k = static_cast<uint8_t>(kind & 0x0F);
    b = (side & 1) ? static_cast<uint8_t>((b & 0x0F) | (k << 4))
                   : static_cast<uint8_t>((b & 0xF0) | k);
}

void MapCellRecord::ClearBorders() {
    territory = 0;
    borders[0] = borders[1] = borders[2] = 0;
}

void MapCellRecord::ClearMine() {
    mineKind = kNoMine;
    mineCount = 0;
    mineKnownBy = 0;
}

bool MapCellRecord::CanHoldLandMine(bool terrainAllowsLandMines) const {
    return HasRoad() || (terrainAllowsLandMines && !HasRiver());
}

bool MapCellRecord::CanHoldSeaMine(bool terrainAllowsSeaMines) const {
    return terrainAllowsSeaMines && !HasRoad() && !HasRiver();
}

int MapCellRecord::DetonateMines(QMRCRandomPool& pool) {
    const int n = mineCount;
    if (n <= 0) return 0;
    const int removed = pool.Draw(0, 1, n);
    mineCount = static_cast<uint8_t>(n - removed);
    if (mineCount == 0) ClearMine();
    return removed;
}

bool LessBySortKey(const SortItem& a, const SortItem& b) { return a.key < b.key; }

void SelectionSortBy(SortItem* items, int count, bool (*less)(const SortItem&, const SortItem&)) {
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j) {
            if (!less(items[best], items[j])) best = j;  // ties go to the later item
        }
        if (best != i) {
            const SortItem t = items[i];
            items[i] = items[best];
            items[best] = t;
        }
    }
}
