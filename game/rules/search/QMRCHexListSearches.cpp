#include "game/rules/search/QMRCHexListSearches.h"

#include <vector>

#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

QMRCFreeHexInRangeSearch::QMRCFreeHexInRangeSearch(const QMRCRulesContext& game, const QMRCMoveRange& range,
                                                   int costLimit)
    : QMRCHexAreaSearch(range.Width(), range.Height()), game_(game), ringLimit_(costLimit + 1),
      costLimit_(costLimit), range_(range) {}

void QMRCFreeHexInRangeSearch::Visit(int column, int row) {
    if (Ring() > ringLimit_) {
        Stop();
        return;
    }
    const int cost = range_.GetCostWithin(column, row, costLimit_);
    if (cost < 0) return;
    HexTroopRef entry;
    if (HexTroopInSlot(game_, column, row, range_.layer, entry)) return;
    ringLimit_ = Ring();
    AddHit(column, row, cost, 0);
}

QMRCSafeDestinationSearch::QMRCSafeDestinationSearch(const QMRCRulesContext& game, int country,
                                                     const QMRCMoveRange& range)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range) {
    SetMinimumRing(1);
}

void QMRCSafeDestinationSearch::Visit(int column, int row) {
    const int cost = range_.GetCost(column, row);
    if (cost < 0 || !range_.IsMarked(column, row) || range_.IsInterceptionZone(column, row)) return;
    if (range_.GetSafeCost(column, row) < 0 || range_.IsZocOrAdjacent(column, row)) return;
    if (range_.HasMapCellFlag(column, row)) return;
    const int distance = DistanceFromCapital(game_, country_, 1, column, row);
    if (GetHitCount() == 0) {
        AddHit(column, row, cost, distance);
        return;
    }
    const HexSearchHit& best = GetHit(0);
    const uint32_t bestCost = static_cast<uint32_t>(best.value);
    if (static_cast<uint32_t>(cost) < bestCost ||
        (static_cast<uint32_t>(cost) == bestCost && distance < best.extra)) {
        ClearHits();
        AddHit(column, row, cost, distance);
    }
}

QMRCMineHexSearch::QMRCMineHexSearch(const QMRCRulesContext& game, int country, int costLimit,
                                     const QMRCMoveRange& range)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), costLimit_(costLimit), range_(range) {}

int QMRCMineHexSearch::CountBlockedRuns(int column, int row, int kind) const {
    const int moveType = kind == 1 ? 3 : 17;
    int runs = 0;
    bool previousBlocked = false;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
        if (n.column < 0) continue;  // neither starts nor ends a run
        const MapCellRecord* cell = Cell(game_, n.column, n.row);
        const bool blocked = MoveCost(game_, n.column, n.row, moveType) == 0 || (cell && cell->mineKind == kind);
        if (blocked && !previousBlocked) ++runs;
        previousBlocked = blocked;
    }
    return runs;
}

void QMRCMineHexSearch::Visit(int column, int row) {
    const MapCellRecord* cell = Cell(game_, column, row);
    if (!cell || cell->mineKind == 0 || country_ < 0 || country_ > 7) return;
    const int kind = cell->mineKind;
    if ((cell->mineKnownAtStart & (1 << country_)) && CountBlockedRuns(column, row, kind) < 2) return;
    if (!(cell->mineKnownBy & (1 << country_))) return;
    if (!((landMines && kind == 1) || (seaMines && kind == 2))) return;
    int best = -1;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
        if (n.column < 0) continue;
        const int s = range_.GetSafeCost(n.column, n.row);
        if (s >= 0 && s < costLimit_ + 1 && (best < 0 || s < best)) best = s;
    }
    if (best >= 0) AddHit(column, row, best, 0);
}

QMRCAppearHexSearch::QMRCAppearHexSearch(const QMRCRulesContext& game, int country, int troopIndex)
    : QMRCCountryAreaSearch(game, country), troopIndex_(troopIndex) {
    const TroopRecord* troop = Troop(game, country, troopIndex);
    TroopWeapon weapon;
    if (troop && WeaponOf(game, *troop, weapon)) {
        moveType_ = weapon.moveType;
        altitude_ = weapon.altitude;
        craftCategory_ = weapon.craftCategory;
    }
    if (troop) {
        const MapCellRecord* cell = Cell(game, troop->column, troop->row);
        territory_ = cell ? cell->territory : 0;
    }
}

void QMRCAppearHexSearch::Visit(int column, int row) {
    if (GetHitCount() > 0) return;
    if (MoveCost(game_, column, row, moveType_) > 0) {
        bool refused = false;
        if (altitude_ == 4 || altitude_ == 5) {
            refused = LandKindAt(game_, column, row) == kLandKindBridge;
        } else if (altitude_ == 3) {
            const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
            refused = building && building->landType == kLandTypeBridge &&
                      (building->destroyed == 1 ||
                       (building->owner != 0 && building->owner - 1 != country_ &&
                        !IsAllied(game_, country_, building->owner - 1)));
        }
        const MapCellRecord* cell = Cell(game_, column, row);
        HexTroopRef entry;
        if (!refused && cell &&
            (cell->territory == 0 || cell->territory == territory_ || cell->territory == country_ + 1) &&
            !HexTroopInSlot(game_, column, row, altitude_, entry)) {
            AddHit(column, row, 0, 0);
            Stop();
            return;
        }
    }
    if (!mayEnterBuilding) return;
    const int index = HexBuildingIndex(game_, column, row);
    const BuildingRecord* building = Building(game_, index);
    if (building && building->owner == country_ + 1 && game_.troopRules.CanStore(*building, country_, craftCategory_)) {
        AddHit(column, row, 0, index + 1);
        Stop();
    }
}

QMRCIsolatedHexSearch::QMRCIsolatedHexSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                             const QMRCMoveRange& range)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range) {
    const TroopRecord* troop = Troop(game, country, troopIndex);
    TroopWeapon weapon;
    if (troop && WeaponOf(game, *troop, weapon)) {
        const WeaponSearchValues search = WeaponSearch(game, weapon.id);
        for (int l = 0; l < 6; ++l) {
            if (search.intercept[l] > probeRadius_) {
                probeRadius_ = search.intercept[l];
                mainAttackLayer_ = l;
            }
        }
        moveType_ = weapon.moveType;
        altitude_ = weapon.altitude;
        movePoints_ = TroopMovePoints(game, country, troopIndex);
    }
    targetCountry_ = TargetCountryOf(game, country);
}

void QMRCIsolatedHexSearch::Visit(int column, int row) {
    // Best only: the sort puts the last hit of the least value first, so a hex of a greater
    // value than the best so far is passed over before the range and the probe are asked.
    if (bestOnly_ && GetHitCount() > 0 &&
        static_cast<uint32_t>(DistanceFromCapital(game_, targetCountry_, moveType_, column, row)) > bestValue_)
        return;
    // Within the move points only: a range on demand need not run farther to tell.
    const int cost = range_.GetCostWithin(column, row, movePoints_);
    if (cost < 0) return;
    HexTroopRef entry;
    if (HexTroopInSlot(game_, column, row, altitude_, entry)) return;
    QMRCThinkMapProbe probe(game_, targetCountry_, mainAttackLayer_);
    probe.Run(column, row, probeRadius_);
    if (probe.found) return;
    const int value = DistanceFromCapital(game_, targetCountry_, moveType_, column, row);
    if (bestOnly_) {
        ClearHits();
        bestValue_ = static_cast<uint32_t>(value);
    }
    AddHit(column, row, value, 0);
}
