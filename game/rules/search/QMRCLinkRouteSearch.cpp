#include "game/rules/search/QMRCLinkRouteSearch.h"

#include "game/rules/search/QMRCLinkDistanceMap.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const int kRoadAllowed = 0x80;
// Trace-back neighbour offsets {column, row}; an odd row step adds 1 to the column on odd rows.
const int kTraceOffsets[6][2] = {{-1, +1}, {0, -1}, {-1, 0}, {+1, 0}, {-1, -1}, {0, +1}};
}  // namespace

QMRCLinkRouteSearch::QMRCLinkRouteSearch(const QMRCRulesContext& game, int country)
    : game_(game), country_(country), width_(MapWidth(game)), height_(MapHeight(game)),
      cost_(width_ * height_, -1), state_(width_ * height_, 0) {}

int QMRCLinkRouteSearch::GetCost(int column, int row) const {
    return OnMap(column, row) ? cost_[Index(column, row)] : -1;
}
int QMRCLinkRouteSearch::GetState(int column, int row) const {
    return OnMap(column, row) ? state_[Index(column, row)] : 0;
}

bool QMRCLinkRouteSearch::HasBuilding(int column, int row) const { return HexBuildingIndex(game_, column, row) >= 0; }

bool QMRCLinkRouteSearch::IsUsableBuilding(int column, int row) const {
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!building || building->owner == 0 || building->destroyed != 0) return false;
    const int owner = building->owner - 1;
    return owner == country_ || IsAllied(game_, owner, country_);
}

void QMRCLinkRouteSearch::SearchAll(int column, int row) {
    mode_ = 0;
    result_.clear();
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, c, r));
            bool network;
            if (building) {
                const int owner = building->owner - 1;
                network = building->owner != 0 && (owner == country_ || IsAllied(game_, country_, owner)) &&
                          (building->flags & BuildingRecord::kOnOwnersSupplyLine);
            } else {
                network = game_.map.planes.Occupancy(c, r)->supplyLinksReached != 0;
            }
            if (network) state_[Index(c, r)] |= kOtherNetwork;
        }
    }
    FloodNetwork(column, row);
    Spread();
}

void QMRCLinkRouteSearch::SearchFrom(int startColumn, int startRow, int targetColumn, int targetRow,
                                     HexPos& out) {
    mode_ = 1;
    result_.clear();
    out = HexPos{-1, -1};
    FloodNetwork(targetColumn, targetRow);
    if (!OnMap(startColumn, startRow)) return;
    cost_[Index(startColumn, startRow)] = 0;
    pending_.push_back(HexPos{startColumn, startRow});
    Spread();
    if (found_ && TraceBack(foundHex_.column, foundHex_.row)) out = result_.back();
}

void QMRCLinkRouteSearch::FloodNetwork(int column, int row) {
    if (!OnMap(column, row)) return;
    std::deque<HexPos> queue;
    const uint8_t mark = mode_ == 1 ? kTargetNetwork : 0;
    state_[Index(column, row)] |= kVisited | mark;
    if (mode_ == 0) cost_[Index(column, row)] = 0;
    queue.push_back(HexPos{column, row});
    while (!queue.empty()) {
        const HexPos here = queue.front();
        queue.pop_front();
        if (mode_ == 0) pending_.push_back(here);
        const int links = HexRoadLinks(game_, here.column, here.row);
        const bool building = HasBuilding(here.column, here.row);
        for (int k = 0; k < 6; ++k) {
            const int d = QMRCLinkDistanceMap::kSideOrder[k];
            if (!(links & (1 << d)) && !building) continue;
            HexPos n;
            GetHexNeighbor(n, here.column, here.row, d, width_, height_);
            if (n.column < 0 || !TryJoinNetwork(n.column, n.row, d)) continue;
            state_[Index(n.column, n.row)] |= mark;
            if (mode_ == 0) cost_[Index(n.column, n.row)] = 0;
            queue.push_back(n);
        }
    }
}

bool QMRCLinkRouteSearch::TryJoinNetwork(int column, int row, int side) {
    uint8_t& state = state_[Index(column, row)];
    if (state & kVisited) return false;
    state |= kVisited;
    if (HasBuilding(column, row)) return IsUsableBuilding(column, row);
    return (HexRoadLinks(game_, column, row) & (1 << OppositeHexSide(side))) != 0;
}

void QMRCLinkRouteSearch::Spread() {
    while (!pending_.empty()) {
        const HexPos here = pending_.front();
        pending_.pop_front();
        const int a = cost_[Index(here.column, here.row)];
        for (int k = 0; k < 6; ++k) {
            HexPos n;
            GetHexNeighbor(n, here.column, here.row, QMRCLinkDistanceMap::kSideOrder[k], width_, height_);
            if (n.column >= 0) TrySpread(n.column, n.row, a + 1);
        }
        if (static_cast<int>(result_.size()) >= kMaxCollected || found_) return;
    }
}

void QMRCLinkRouteSearch::TrySpread(int column, int row, int cost) {
    const int i = Index(column, row);
    const bool better = cost_[i] == -1 || cost < cost_[i];
    if (state_[i] & kTargetNetwork) {
        cost_[i] = cost;
        foundHex_ = HexPos{column, row};
        found_ = true;
        return;
    }
    if (state_[i] & kOtherNetwork) {
        if (!better) return;
        cost_[i] = cost;
        state_[i] |= kCollected;
        if (static_cast<int>(result_.size()) < kMaxCollected) result_.push_back(HexPos{column, row});
        return;
    }
    if (HasBuilding(column, row)) {
        if (!IsUsableBuilding(column, row)) return;
    } else if (!(LandFlagsAt(game_, column, row) & kRoadAllowed)) {
        return;
    }
    if (!better) return;
    cost_[i] = cost;
    pending_.push_back(HexPos{column, row});
}

bool QMRCLinkRouteSearch::TraceBack(int column, int row) {
    result_.push_back(HexPos{column, row});
    int x = column, y = row;
    // Costs fall strictly at every step, so the walk ends within the map's hex count.
    for (int step = 0; step <= width_ * height_; ++step) {
        const int e = cost_[Index(x, y)];
        int bestColumn = -1, bestRow = -1, best = e;
        for (int i = 0; i < 6; ++i) {
            const int* offset = kTraceOffsets[(step & 1) ? 5 - i : i];
            const int nr = y + offset[1];
            const int nc = x + offset[0] + ((offset[1] & 1) && (y & 1) ? 1 : 0);
            if (!OnMap(nc, nr)) continue;
            const int l = cost_[Index(nc, nr)];
            if (l >= 0 && l < best) {
                best = l;
                bestColumn = nc;
                bestRow = nr;
            }
        }
        if (bestColumn < 0) return false;
        if (best == 0) return true;
        x = bestColumn;
        y = bestRow;
        result_.push_back(HexPos{x, y});
    }
    return false;
}
