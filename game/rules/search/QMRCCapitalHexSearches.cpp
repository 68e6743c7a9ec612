#include "game/rules/search/QMRCCapitalHexSearches.h"

#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

QMRCNearCapitalHexSearch::QMRCNearCapitalHexSearch(const QMRCRulesContext& game, const QMRCMoveRange& costRange,
                                                   int country, int moveType, int minimumRing)
    : QMRCCountryAreaSearch(game, country, costRange.Width(), costRange.Height()),
      range_(costRange), moveType_(moveType) {
    SetMinimumRing(minimumRing);
}

void QMRCNearCapitalHexSearch::Visit(int column, int row) {
    if (range_.GetCost(column, row) < 0 || HexBuildingIndex(game_, column, row) >= 0) return;
    const int distance = DistanceFromCapital(game_, country_, moveType_ == -1 ? 1 : moveType_, column, row);
    const int value = distance + Random(game_, 0, 10);
    if (value < bestValue) {
        bestValue = value;
        resultColumn = column;
        resultRow = row;
    }
}

QMRCMinCapitalDistanceSearch::QMRCMinCapitalDistanceSearch(const QMRCRulesContext& game,
                                                           const QMRCMoveRange& costRange, int country,
                                                           int moveType)
    : QMRCCountryAreaSearch(game, country, costRange.Width(), costRange.Height()),
      range_(costRange), moveType_(moveType) {
    bestValue_ = 0xFFFFFFFFu;
    SetRandom([&game](int lo, int hi) { return Random(game, lo, hi); });
}

void QMRCMinCapitalDistanceSearch::Visit(int column, int row) {
    if (range_.GetCost(column, row) < 0) return;
    const uint32_t d = static_cast<uint32_t>(DistanceFromCapital(game_, country_, moveType_, column, row));
    if (d < bestValue_) {
        ClearHits();
        bestValue_ = d;
        AddHit(column, row, static_cast<int>(d), 0);
    } else if (d == bestValue_) {
        AddHit(column, row, static_cast<int>(d), 0);
    }
}

void QMRCMinCapitalDistanceSearch::Finish() {
    if (GetHitCount() == 0) return;
    const HexSearchHit& hit = GetHit(Draw(0, GetHitCount() - 1));
    resultColumn = hit.column;
    resultRow = hit.row;
}

QMRCCapitalDistanceSearch::QMRCCapitalDistanceSearch(const QMRCRulesContext& game, int country, int troopIndex,
                                                     const QMRCMoveRange& range)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range) {
    const TroopRecord* troop = Troop(game, country, troopIndex);
    TroopWeapon weapon;
    if (troop && WeaponOf(game, *troop, weapon)) {
        weaponClass_ = weapon.unitClass;
        altitude_ = weapon.altitude;
        moveType_ = weapon.moveType;
        probeRadius_ = weapon.MaxSight();
        movePoints_ = TroopMovePoints(game, country, troopIndex);
    }
    targetCountry_ = TargetCountryOf(game, country);
}

void QMRCCapitalDistanceSearch::Visit(int column, int row) {
    // Within the move points only: a range on demand need not run farther to tell.
    const int cost = range_.GetCostWithin(column, row, movePoints_);
    if (cost < 0) return;
    HexTroopRef entry;
    if (HexTroopInSlot(game_, column, row, altitude_, entry)) return;
    QMRCAlliedKindProbe probe(game_, country_, weaponClass_, altitude_);
    probe.Run(column, row, probeRadius_);
    if (probe.found) return;
    AddHit(column, row, DistanceFromCapital(game_, targetCountry_, moveType_, column, row), 0);
}
