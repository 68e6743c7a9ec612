#include "game/rules/search/QMRCLinkDistanceMap.h"

#include <deque>

#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

const int QMRCLinkDistanceMap::kSideOrder[6] = {0, 3, 5, 1, 4, 2};

namespace {
int SingleSide(int links) {
    for (int s = 0; s < 6; ++s)
        if (links == (1 << s)) return s;
    return -1;
}
}  // namespace

QMRCLinkDistanceMap::QMRCLinkDistanceMap(const QMRCRulesContext& game, int country)
    : game_(game), country_(country), width_(MapWidth(game)), height_(MapHeight(game)),
      distance_(width_ * height_, +kUnreached), networkLinks_(width_ * height_, 0),
      reachedLinks_(width_ * height_, 0) {}

void QMRCLinkDistanceMap::Restart(int country) {
    country_ = country;
    for (int i : touched_) {
        distance_[i] = kUnreached;
        networkLinks_[i] = 0;
        reachedLinks_[i] = 0;
    }
    touched_.clear();
}

bool QMRCLinkDistanceMap::HasBuilding(int column, int row) const {
    return HexBuildingIndex(game_, column, row) >= 0;
}

bool QMRCLinkDistanceMap::IsUsableBuilding(int column, int row) const {
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!building || building->owner == 0 || building->destroyed != 0) return false;
    const int owner = building->owner - 1;
    return owner == country_ || IsAllied(game_, owner, country_);
}

int QMRCLinkDistanceMap::TryStep(int column, int row, int distance, int side, std::vector<int>& queue) {
    HexPos n;
    GetHexNeighbor(n, column, row, side, width_, height_);
    if (n.column < 0) return 0;
    const int i = Index(n.column, n.row);
    if (distance + 1 >= distance_[i]) return 0;
    const int back = OppositeHexSide(side);
    if (HasBuilding(n.column, n.row)) {
        if (!IsUsableBuilding(n.column, n.row)) return 2;
    } else if (!(HexRoadLinks(game_, n.column, n.row) & (1 << back))) {
        return 2;
    }
    distance_[i] = static_cast<uint16_t>(distance + 1);
    const int links = HexRoadLinks(game_, n.column, n.row);
    networkLinks_[i] = static_cast<uint8_t>(links);
    reachedLinks_[i] = static_cast<uint8_t>(links);
    queue.push_back(i);
    touched_.push_back(i);
    return 1;
}

void QMRCLinkDistanceMap::Flood(int column, int row) {
    if (!OnMap(column, row)) return;
    std::vector<int> queue;
    std::vector<DeadEnd> deadEnds;
    const int start = Index(column, row);
    distance_[start] = 0;
    networkLinks_[start] = reachedLinks_[start] = static_cast<uint8_t>(HexRoadLinks(game_, column, row));
    queue.push_back(start);
    touched_.push_back(start);
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % width_;
        const int y = queue[next] / width_;
        const int f = distance_[queue[next]];
        const int g = networkLinks_[queue[next]];
        const bool building = HasBuilding(x, y);
        for (int k = 0; k < 6; ++k) {
            const int d = kSideOrder[k];
            if (!(g & (1 << d)) && !building) continue;
            if (TryStep(x, y, f, d, queue) == 2 && !building) {
                HexPos n;
                GetHexNeighbor(n, x, y, d, width_, height_);
                deadEnds.push_back(DeadEnd{n.column, n.row, OppositeHexSide(d)});
            }
        }
        const int only = SingleSide(HexRoadLinks(game_, x, y));
        if (!building && only >= 0) deadEnds.push_back(DeadEnd{x, y, only});
    }
    for (const DeadEnd& end : deadEnds) Prune(end);
}

void QMRCLinkDistanceMap::Prune(const DeadEnd& end) {
    int x = end.column;
    int y = end.row;
    int side = end.side;
    // A dead-end walk never runs longer than the map has hexes.
    for (int steps = 0; steps <= width_ * height_; ++steps) {
        if (!OnMap(x, y)) return;
        distance_[Index(x, y)] = kUnreached;
        HexPos n;
        GetHexNeighbor(n, x, y, side, width_, height_);
        if (n.column < 0) return;
        const int i = Index(n.column, n.row);
        networkLinks_[i] = static_cast<uint8_t>(networkLinks_[i] & ~(1 << OppositeHexSide(side)));
        if (HasBuilding(n.column, n.row)) return;
        const int only = SingleSide(networkLinks_[i]);
        if (only < 0) return;
        x = n.column;
        y = n.row;
        side = only;
    }
}
