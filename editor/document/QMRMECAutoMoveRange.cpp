#include "editor/document/QMRMECAutoMoveRange.h"

#include <algorithm>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kGroundLayer = 3, kSeaLayer = 4, kUnderwaterLayer = 5;
const int kInfantryMoveGroup = 3;
// The two sides a bridge of each picture variant joins (bit d = hex side d).
const uint8_t kBridgeSides[] = {18, 36, 9, 34, 17, 40, 20, 10, 5};
}  // namespace

bool QMRMECAutoMoveRange::InitForTroop(int side, int slot) {
    const TroopRecord* troop = doc_.Troop(side, slot);
    const WeaponRecord* weapon = troop && !troop->IsEmpty() ? doc_.Weapon(troop->weaponId) : nullptr;
    if (!weapon) return false;
    side_ = side;
    moveType_ = weapon->moveType;
    layer_ = weapon->altitude;
    infantry_ = MoveGroupOfMoveType(weapon->moveType) == kInfantryMoveGroup;
    startColumn = troop->column;
    startRow = troop->row;
    movePoints = troop->fuel;
    return true;
}

void QMRMECAutoMoveRange::FillPassability() {
    const bool bridgesBlock = (layer_ == kGroundLayer && !infantry_) || layer_ == kSeaLayer || layer_ == kUnderwaterLayer;
    const int bridgeImage = doc_.Master().GetSpecialLands().bridgeImage;
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column) {
            const int i = Index(column, row);
            int k = std::min(255, std::max(0, doc_.GetMoveCost(column, row, moveType_)));
            sideMask_[i] = 0x3F;
            const ScenarioCellRecord* cell = doc_.CellA(column, row);
            if (cell && doc_.LandKind(cell->land) == LandKindBridge) {
                const int owner = cell->owner - 1;
                if (bridgesBlock && cell->owner != 0 && owner != side_ && !doc_.IsAllied(side_, owner)) k = 0;
                if (layer_ == kGroundLayer && k != 0) {
                    int variant = cell->attribute1 ? cell->attribute1 - 1 : cell->image - bridgeImage;
                    if (variant >= 0 && variant < static_cast<int>(sizeof(kBridgeSides))) sideMask_[i] = kBridgeSides[variant];
                }
            }
            entryCost_[i] = static_cast<uint8_t>(k);
        }
}

void QMRMECAutoMoveRange::Compute() {
    width_ = std::max(0, doc_.Width());
    height_ = std::max(0, doc_.Height());
    const size_t cells = static_cast<size_t>(width_) * height_;
    entryCost_.assign(cells, 0);
    sideMask_.assign(cells, 0);
    cost_.assign(cells, -1);
    if (!OnMap(startColumn, startRow) || movePoints < 0) return;
    FillPassability();
    // Cheapest first: entering a hex costs 1 to 255, so buckets by cost modulo 256 suffice.
    std::vector<std::vector<int>> buckets(256);
    const int start = Index(startColumn, startRow);
    cost_[start] = 0;
    buckets[0].push_back(start);
    int pending = 1;
    for (int cost = 0; pending > 0; ++cost) {
        std::vector<int>& bucket = buckets[cost & 255];
        for (size_t j = 0; j < bucket.size(); ++j) {
            --pending;
            const int i = bucket[j];
            if (cost_[i] != cost) continue;  // reached more cheaply since
            const int column = i % width_, row = i / width_;
            for (int d = 0; d < kHexDirections; ++d) {
                if (!(sideMask_[i] & (1 << d))) continue;
                HexPos n;
                GetHexNeighbor(n, column, row, d, width_, height_);
                if (n.column < 0) continue;
                const int ni = Index(n.column, n.row);
                if (!(sideMask_[ni] & (1 << OppositeHexSide(d))) || entryCost_[ni] == 0) continue;
                const int c = cost + entryCost_[ni];
                if (c > movePoints || (cost_[ni] != -1 && c >= cost_[ni])) continue;
                cost_[ni] = c;
                buckets[c & 255].push_back(ni);
                ++pending;
            }
        }
        bucket.clear();
    }
}

int QMRMECAutoMoveRange::GetCost(int column, int row) const {
    if (!OnMap(column, row) || cost_.empty()) return -1;
    return cost_[Index(column, row)];
}

bool QMRMECAutoMoveRange::TraceRoute(int column, int row, std::vector<HexPos>& route) const {
    route.clear();
    if (GetCost(column, row) < 0) return false;
    int x = column, y = row;
    // Back from the target, always to the cheapest neighbour that leads here.
    while (cost_[Index(x, y)] != 0) {
        route.push_back(HexPos{x, y});
        int best = cost_[Index(x, y)];
        HexPos next{-1, -1};
        for (int d = 0; d < kHexDirections; ++d) {
            if (!(sideMask_[Index(x, y)] & (1 << d))) continue;
            HexPos n;
            GetHexNeighbor(n, x, y, d, width_, height_);
            if (n.column < 0) continue;
            const int l = cost_[Index(n.column, n.row)];
            if (l < 0 || !(sideMask_[Index(n.column, n.row)] & (1 << OppositeHexSide(d)))) continue;
            if (l < best) best = l, next = n;
        }
        if (next.column < 0) {
            route.clear();
            return false;
        }
        x = next.column, y = next.row;
    }
    std::reverse(route.begin(), route.end());
    return true;
}
