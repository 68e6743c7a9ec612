#include "game/rules/search/QMRCRoadLinkSearch.h"

#include <algorithm>

#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"

using namespace rules;

namespace {
const int kNoBridgeLand = 47;
const int kVehicleMoveType = 9;
const uint8_t kNotEntered = 255;
}  // namespace

QMRCRoadLinkSearch::QMRCRoadLinkSearch(const QMRCRulesContext& game, const QMRCMoveRange& troopRange,
                                       int homeRegion, const QMRCMoveRange& secondRange,
                                       std::function<int(int, int)> regionOf)
    : QMRCHexAreaSearch(troopRange.Width(), troopRange.Height()), game_(game), troopRange_(troopRange),
      secondRange_(secondRange), homeRegion_(homeRegion), regionOf_(std::move(regionOf)),
      work_(troopRange.Width() * troopRange.Height(), kNotEntered) {
    SetRingGated(true);
}

int32_t QMRCRoadLinkSearch::PackHexes(HexPos first, HexPos second) {
    return static_cast<int32_t>((first.column & 0xFF) | (first.row & 0xFF) << 8 | (second.column & 0xFF) << 16 |
                                static_cast<uint32_t>(second.row & 0xFF) << 24);
}

// The sides of a hex that a bridge may use: a temporary bridge's shape, a bridge building's
// mask (-1 on a bridge hex without its building when not facing), none on land type 47.
int QMRCRoadLinkSearch::SideMask(int column, int row, bool facing) const {
    const int type = EffectiveLandType(game_, column, row);
    if (type == kLandTypeTempBridge) return HexBridgeSideMask(game_, column, row);
    if (type == kLandTypeBridge) {
        const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
        if (building) return BuildingSideMask(game_, *building);
        return facing ? 255 : -1;
    }
    if (type == kNoBridgeLand) return facing ? 0 : -1;
    return 255;
}

bool QMRCRoadLinkSearch::TouchesBridgeBuilding(const HexPos& hex) const {
    for (int j = 0; j < 6; ++j) {
        HexPos n;
        GetHexNeighbor(n, hex.column, hex.row, j, MapWidth(), MapHeight());
        if (n.column < 0 || EffectiveLandType(game_, n.column, n.row) != kLandTypeBridge) continue;
        const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, n.column, n.row));
        if (building && (BuildingSideMask(game_, *building) & (1 << OppositeHexSide(j)))) return true;
    }
    return false;
}

void QMRCRoadLinkSearch::Record(const HexPos& origin, const HexPos& first, const HexPos& second, int extra) {
    AddHit(origin.column, origin.row, PackHexes(first, second), extra);
    bestCost = std::min(bestCost, troopRange_.GetCost(origin.column, origin.row));
}

QMRCRoadLinkSearch::Landing QMRCRoadLinkSearch::LandingStep(const HexPos& bridge, const HexPos& origin,
                                                            bool recording, int limit) {
    Landing result;
    for (int k = 0; k < 6; ++k) {
        HexPos land;
        GetHexNeighbor(land, bridge.column, bridge.row, k, MapWidth(), MapHeight());
        if (land.column < 0 || !CanCrossSide(game_, bridge.column, bridge.row, k)) continue;
        if (GetHexDistance(land, origin) <= 1) continue;
        const int region = regionOf_ ? regionOf_(land.column, land.row) : 0;
        if (region <= 0) continue;
        if (recording && !(SideMask(land.column, land.row, true) & (1 << OppositeHexSide(k)))) continue;
        result.candidate = true;
        const int second = secondRange_.GetCost(land.column, land.row);
        if (region == homeRegion_ && second != -1 && second <= limit) continue;
        result.accepted = true;
        if (recording)
            Record(origin, bridge, land, MoveCost(game_, land.column, land.row, kVehicleMoveType) == 0 ? 1 : 0);
    }
    return result;
}

int QMRCRoadLinkSearch::BridgeChain(const HexPos& bridge, int depth, const HexPos& origin, int limit) {
    int result = -1;
    // The work grid holds depths in a byte, which also bounds how deep a chain goes.
    if (depth >= kNotEntered) return result;
    for (int k = 0; k < 6; ++k) {
        HexPos next;
        GetHexNeighbor(next, bridge.column, bridge.row, k, MapWidth(), MapHeight());
        if (next.column < 0 || !CanCrossSide(game_, bridge.column, bridge.row, k)) continue;
        if (!CanBridgeHex(game_, next.column, next.row)) continue;
        uint8_t& entered = work_[next.column + next.row * MapWidth()];
        if (entered <= depth) continue;
        entered = static_cast<uint8_t>(depth);
        const Landing landing = LandingStep(next, bridge, false, limit);
        if (landing.accepted) {
            if (depth == 2) {
                Record(origin, bridge, next, 2);
                return result;
            }
            return depth;
        }
        if (landing.candidate) continue;
        const int e = BridgeChain(next, depth + 1, origin, limit + 1);
        if (e == -1) continue;
        if (depth == 2) Record(origin, bridge, next, e);
        if (result == -1 || e < result) result = e;
    }
    return result;
}

void QMRCRoadLinkSearch::Visit(int column, int row) {
    const int c = troopRange_.GetCost(column, row);
    const int s = secondRange_.GetCost(column, row);
    if (c >= 0) ContinueRings();
    if (c < 0 || c > bestCost + 10) return;
    const int mask = SideMask(column, row, false);
    if (mask < 0) return;
    const HexPos origin{column, row};
    for (int i = 0; i < 6; ++i) {
        if (!(mask & (1 << i))) continue;
        HexPos n;
        GetHexNeighbor(n, column, row, i, MapWidth(), MapHeight());
        if (n.column < 0 || !CanBridgeHex(game_, n.column, n.row) || !CanCrossSide(game_, column, row, i)) continue;
        if (TouchesBridgeBuilding(n)) continue;
        const Landing landing = LandingStep(n, origin, true, s + 12);
        if (landing.accepted || landing.candidate) continue;
        std::fill(work_.begin(), work_.end(), kNotEntered);
        BridgeChain(n, 2, origin, s + 13);
    }
}
