// Showing a selected troop's stored auto-move order on the mark layer, leg by leg, as far
// as its fuel would carry it from each leg's start.
#include "game/rules/commands/QMRCCommandSelection.h"

#include <algorithm>

void QMRCCommandSelection::MarkFuelReach() {
    const TroopRecord* troop = Acting();
    if (!troop || !troop->autoMove) return;
    const int country = state_.actingCountry;
    const HexPos home{troop->column, troop->row};
    std::vector<HexPos> legs;
    const int count = std::min<int>(troop->waypointCount, sizeof(troop->waypoints) / 2);
    for (int k = 0; k < count; ++k) legs.push_back(HexPos{troop->waypoints[2 * k], troop->waypoints[2 * k + 1]});
    if (troop->autoTargetKind != 1) legs.push_back(HexPos{troop->autoTargetColumn, troop->autoTargetRow});

    for (const HexPos& end : legs) {
        range_.Compute(troop->fuel);
        std::vector<HexPos> route;
        if (!range_.TraceRoute(end.column, end.row, route) || route.empty()) break;
        for (const HexPos& h : route) SetHexMark(h.column, h.row, kMarkAutoRoute);
        SetHexMark(route.back().column, route.back().row, kMarkAutoLegEnd);
        range_.SetStart(route.back().column, route.back().row);
    }
    range_.SetStart(home.column, home.row);

    // A target troop is marked only where the player may know it stands; no route leads to it.
    if (troop->autoTargetKind == 1) {
        const int code = troop->autoTargetColumn, index = troop->autoTargetRow;
        const TroopRecord* target = values_.Map().troops.GetTroop(code, index);
        if (target && code < 8 && values_.Host().IsSidePlayingOn(code) && target->IsOnMap() &&
            !target->HasFlag(TroopRecord::kProducing) && !target->HasFlag(TroopRecord::kCarried) &&
            (values_.Game().Board().IsAllied(code, country) || values_.Game().IsTroopVisibleTo(country, code, index)))
            SetHexMark(target->column, target->row, kMarkAutoLegEnd);
    }
}
