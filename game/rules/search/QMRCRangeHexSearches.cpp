#include "game/rules/search/QMRCRangeHexSearches.h"

#include <algorithm>

#include "game/rules/board/QMRCRulesAccess.h"

QMRCCostExtremeSearch::QMRCCostExtremeSearch(const QMRCMoveRange& range, int mode)
    : QMRCHexAreaSearch(range.Width(), range.Height()), bestCost(mode == 1 ? -1 : 10000),
      range_(range), mode_(mode) {}

void QMRCCostExtremeSearch::Visit(int column, int row) {
    const int c = range_.GetCost(column, row);
    const bool better = mode_ == 1 ? c > bestCost : (c >= 0 && c < bestCost);
    if (!better) return;
    bestCost = c;
    resultColumn = column;
    resultRow = row;
}

QMRCAutoMoveStepSearch::QMRCAutoMoveStepSearch(const QMRCMoveRange& keyRange,
                                               const QMRCMoveRange& markedRange)
    : QMRCHexAreaSearch(keyRange.Width(), keyRange.Height()), keyRange_(keyRange),
      markedRange_(markedRange) {}

void QMRCAutoMoveStepSearch::Visit(int column, int row) {
    if (bestRing < Ring()) {
        Stop();
        return;
    }
    if (!markedRange_.IsMarked(column, row)) return;
    // A hex the key range does not reach has no key cost at all: it is no candidate.
    const int g = keyRange_.GetCost(column, row);
    if (g < 0) return;
    const int m = markedRange_.GetCost(column, row);
    if (g < bestKeyCost || (g == bestKeyCost && m < bestMarkedCost)) {
        bestKeyCost = g;
        bestMarkedCost = m;
        bestRing = Ring();
        resultColumn = column;
        resultRow = row;
    }
}

QMRCDestinationSearch::QMRCDestinationSearch(const QMRCMoveRange& range, bool safeMode)
    : QMRCHexAreaSearch(range.Width(), range.Height()), range_(range), safeMode_(safeMode) {}

void QMRCDestinationSearch::Visit(int column, int row) {
    if (bestRing < Ring()) {
        Stop();
        return;
    }
    // Hexes out of the range's reach are many when the centre lies far from the troop.
    if (!range_.MayReach(column, row) || !range_.IsMarked(column, row)) return;
    if (!allowZone && range_.IsZocOrAdjacent(column, row)) return;
    if (range_.HasMapCellFlag(column, row)) return;
    if (hexAllowed && !hexAllowed(column, row)) return;
    if (safeMode_ && (range_.IsInterceptionZone(column, row) || range_.GetSafeCost(column, row) < 0))
        return;
    const int c = range_.GetCost(column, row);
    if (c < 0 || c > costLimit) return;
    if (Ring() < bestRing || c < bestCost) {
        bestRing = Ring();
        bestCost = c;
        resultColumn = column;
        resultRow = row;
    }
}

void QMRCDestinationPicker::List() {
    listed_ = true;
    std::vector<HexPos> reached;
    range_.ListReached(reached);
    for (const HexPos& h : reached) {
        // The search's tests but the ring's, in its order.
        if (!range_.IsMarked(h.column, h.row)) continue;
        if (!allowZone_ && range_.IsZocOrAdjacent(h.column, h.row)) continue;
        if (range_.HasMapCellFlag(h.column, h.row)) continue;
        if (safeMode_ && (range_.IsInterceptionZone(h.column, h.row) || range_.GetSafeCost(h.column, h.row) < 0))
            continue;
        const int c = range_.GetCost(h.column, h.row);
        if (c >= 0 && c <= QMRCDestinationSearch::kDefaultCostLimit) candidates_.push_back(Candidate{h, c});
    }
}

HexPos QMRCDestinationPicker::Pick(int column, int row, int radius) {
    if (!range_.MayReachNear(column, row, std::max(radius, 0))) return HexPos{-1, -1};
    if (!listed_) List();
    const HexPos centre{column, row};
    const Candidate* best = nullptr;
    int bestRing = 0, bestOrder = 0;
    for (const Candidate& c : candidates_) {
        const int ring = GetHexDistance(centre, c.hex);
        if (ring > radius && ring > 0) continue;  // the walk hands on its centre whatever the radius
        if (best && (ring > bestRing || (ring == bestRing && c.cost > best->cost))) continue;
        const int order = QMRCHexAreaSearch::WalkOrder(column, row, c.hex.column, c.hex.row);
        if (best && ring == bestRing && c.cost == best->cost && order > bestOrder) continue;
        best = &c, bestRing = ring, bestOrder = order;
    }
    return best ? best->hex : HexPos{-1, -1};
}

QMRCMoveTargetSearch::QMRCMoveTargetSearch(const QMRCMoveRange& range)
    : QMRCHexAreaSearch(range.Width(), range.Height()), range_(range) {}

void QMRCMoveTargetSearch::Visit(int column, int row) {
    if (!range_.MayReach(column, row) || !range_.IsMarked(column, row)) return;
    if (!allowZone && range_.IsZocOrAdjacent(column, row)) return;
    if (range_.HasMapCellFlag(column, row)) return;
    int c = range_.GetCost(column, row);
    if (safeMode) {
        if (range_.IsInterceptionZone(column, row)) return;
        c = range_.GetSafeCost(column, row);
        if (c < 0) return;
    }
    if (c < 0 || c > costLimit) return;
    if (c < bestCost) {
        bestCost = c;
        resultColumn = column;
        resultRow = row;
    }
}

QMRCZocFreeHexSearch::QMRCZocFreeHexSearch(const QMRCMoveRange& range)
    : QMRCHexAreaSearch(range.Width(), range.Height()), range_(range) {}

void QMRCZocFreeHexSearch::Visit(int column, int row) {
    if (range_.GetCost(column, row) >= 0 && !range_.HasMapCellFlag(column, row))
        AddHit(column, row, 0, 0);
}

void QMRCZocFreeHexSearch::Finish() {
    if (GetHitCount() == 0) return;
    const HexSearchHit& hit = GetHit(Draw(0, GetHitCount() - 1));
    resultColumn = hit.column;
    resultRow = hit.row;
}

QMRCDistanceHexSearch::QMRCDistanceHexSearch(int width, int height, int referenceColumn,
                                             int referenceRow, int maximumDistance,
                                             const QMRCMoveRange* range)
    : QMRCHexAreaSearch(width, height), reference_{referenceColumn, referenceRow},
      maximum_(maximumDistance), range_(range) {}

void QMRCDistanceHexSearch::Visit(int column, int row) {
    if (GetHexDistance(reference_, HexPos{column, row}) > maximum_) return;
    if (range_ && !range_->IsMarked(column, row)) return;
    AddHit(column, row, 0, 0);
}

QMRCMarkedInLimitSearch::QMRCMarkedInLimitSearch(const QMRCMoveRange& range, int costLimit)
    : QMRCHexAreaSearch(range.Width(), range.Height()), costLimit_(costLimit), range_(range) {}

void QMRCMarkedInLimitSearch::Visit(int column, int row) {
    if (!range_.IsMarked(column, row)) return;
    const int c = range_.GetCost(column, row);
    if (c <= costLimit_) AddHit(column, row, c, 0);
}

QMRCDropHexSearch::QMRCDropHexSearch(const QMRCMoveRange& range, int costLimit,
                                     std::function<bool(int, int)> dropAllowed)
    : QMRCHexAreaSearch(range.Width(), range.Height()), costLimit_(costLimit), range_(range),
      dropAllowed_(std::move(dropAllowed)) {}

void QMRCDropHexSearch::Visit(int column, int row) {
    const int c = range_.GetCost(column, row);
    if (c < 0 || c > costLimit_ - 1) return;
    if (dropAllowed_ && !dropAllowed_(column, row)) return;
    AddHit(column, row, c, 0);
}

QMRCDualRangeHexSearch::QMRCDualRangeHexSearch(const QMRCRulesContext& game, const TroopWeapon& weapon,
                                               const QMRCMoveRange& first, const QMRCMoveRange& second, int country)
    : QMRCCountryAreaSearch(game, country, first.Width(), first.Height()), weapon_(weapon), first_(first),
      second_(second) {}

void QMRCDualRangeHexSearch::Visit(int column, int row) {
    if (bestRing >= 0 && bestRing < Ring()) {
        Stop();
        return;
    }
    const int cost = first_.GetCost(column, row);
    if (cost < 0 || second_.GetCost(column, row) < 0) return;
    if (!game_.troopRules.CanStandOn(weapon_.id, column, row, country_)) return;
    if (bestRing < 0 || cost < bestCost) {
        bestRing = Ring();
        bestCost = cost;
        resultColumn = column;
        resultRow = row;
    }
}

QMRCThreatFreeHexSearch::QMRCThreatFreeHexSearch(const QMRCRulesContext& game, int country,
                                                 const TroopWeapon& weapon, const QMRCMoveRange& range)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), weapon_(weapon),
      range_(range) {
    SetRingGated(true);
}

void QMRCThreatFreeHexSearch::Visit(int column, int row) {
    const int cost = range_.GetCost(column, row);
    if (cost >= 0) ContinueRings();
    if (hexAllowed && !hexAllowed(column, row)) return;
    if (game_.troopRules.CanStandOn(weapon_.id, column, row, country_)) AddHit(column, row, cost, 0);
}
