#include "game/rules/commands/QMRCCommandSelection.h"

#include <algorithm>

namespace {

const int kAutoMoveWaypoints = 8;  // the auto-move area holds 8 column/row pairs
const int kFollowBase = 26;
const uint8_t kConditionBits = 0x07;  // counts for victory conditions, or a transport troop

}  // namespace

TroopRecord* QMRCCommandSelection::Acting() const {
    return values_.Map().troops.GetTroop(state_.actingCountry, state_.actingIndex);
}

// Mark layer -------------------------------------------------------------------------------------

uint16_t QMRCCommandSelection::GetHexMark(int column, int row) const {
    uint16_t* mark = values_.Map().planes.Mark(column, row);
    return mark ? *mark : 0;
}

void QMRCCommandSelection::SetHexMark(int column, int row, uint16_t bits) {
    uint16_t* mark = values_.Map().planes.Mark(column, row);
    if (!mark || (*mark & bits)) return;
    *mark |= bits;
    values_.Host().SetRedraw(column, row);
}

void QMRCCommandSelection::ClearHexMark(int column, int row, uint16_t bits) {
    uint16_t* mark = values_.Map().planes.Mark(column, row);
    if (!mark || !(*mark & bits)) return;
    *mark &= static_cast<uint16_t>(~bits);
    values_.Host().SetRedraw(column, row);
}

void QMRCCommandSelection::ClearHexMarks(uint16_t bits) {
    QMRCCommandHost& host = values_.Host();
    values_.Map().planes.ClearMarkBits(bits, [&host](int column, int row) { host.SetRedraw(column, row); });
}

void QMRCCommandSelection::MarkTargetHex(int column, int row) { SetHexMark(column, row, kMarkTarget); }

// Selection --------------------------------------------------------------------------------------

void QMRCCommandSelection::SetActingTroop(int country, int index) {
    state_.ResetForNewAction(state_.commandKind);
    state_.battleByMessage = 0;
    state_.actingCountry = country;
    state_.actingIndex = index;
    state_.actingUnitSet = true;
}

void QMRCCommandSelection::SetMoveSelection(int country, int index, const QMRCMoveRange& range) {
    state_.ResetForNewAction(kCommandNoCommand);
    state_.moveRange = &range;
    state_.moveStopMode = MoveStopMode::Anywhere;
    state_.battleByMessage = 1;
    state_.actingCountry = country;
    state_.actingIndex = index;
    state_.actingUnitSet = true;
}

void QMRCCommandSelection::SelectTroop(int country, int index, bool takeFromSelection) {
    if (takeFromSelection && !state_.selection.empty()) index = state_.selection.front();
    state_.ResetForNewAction(kCommandNoCommand);
    values_.Host().Windows().MarkGameChanged();  // leaving now asks whether to save
    state_.routeHexes.clear();
    state_.waypoints.clear();
    values_.Host().Windows().ShowPanelTroop(country, index);
    state_.battleByMessage = 0;
    state_.actingUnitSet = true;
    state_.actingCountry = country;
    state_.actingIndex = index;
    TroopRecord* troop = Acting();
    if (!troop) return;
    // A troop picked for an auto-move order shows its whole fuel reach, whoever stands in it.
    range_.InitForTroop(country, index, true, !state_.autoMoveSelectionMode);
    const bool canAct = availability_.CanTroopAct(country, index, false);
    if (state_.autoMoveSelectionMode)
        state_.movePoints = troop->fuel;
    else
        state_.movePoints = canAct ? values_.Troops().GetMovePoints(country, index) : 0;
    state_.fuelPoints = values_.Rule(RuleSwitchId::FastMove) && !state_.autoMoveSelectionMode && canAct
                            ? values_.Troops().GetHalfFuelMove(country, index)
                            : 0;
    SetHexMark(troop->column, troop->row, kMarkSelected);
    if (troop->condition & kConditionBits) RedrawRowsAround(troop->row);
    if (troop->autoMove) MarkFuelReach();
    SetHexMark(troop->column, troop->row, kMarkRouteStart);
    RecomputeActingRange(0);
}

// A troop that counts for victory or a transport troop wears a label wider than its hex,
// reaching into the rows above and below.
void QMRCCommandSelection::RedrawRowsAround(int row) {
    QMRCCommandHost& host = values_.Host();
    const int width = values_.Map().planes.Width();
    const int height = values_.Map().planes.Height();
    for (int r = std::max(0, row - 1); r <= std::min(height - 1, row + 1); ++r)
        for (int column = 0; column < width; ++column) host.SetRedraw(column, r);
}

void QMRCCommandSelection::RecomputeActingRange(int spent) {
    const int b = state_.movePoints - spent < 0 ? -1 : state_.movePoints - spent;
    const int c = std::max(0, state_.fuelPoints - spent);
    ClearHexMarks(kMarkRangeBits);
    if (availability_.CanDropFromCarrier(state_.actingCountry, state_.actingIndex)) {
        range_.Compute(0);
        range_.MarkBand(0, 0, kMarkReachable);
    } else {
        range_.Compute(std::max(b, c));
        if (state_.movePoints < state_.fuelPoints) {
            if (b >= 0) range_.MarkBand(0, b, kMarkReachable);
            range_.MarkBand(b + 1, c, kMarkFuelReach);
        } else {
            range_.MarkBand(0, b, kMarkReachable);
        }
    }
    range_.MarkDangerAndBlocked();
    values_.Host().Windows().RequestMapRefresh();
}

int QMRCCommandSelection::GetPathCostTo(int column, int row) const {
    if (!state_.actingUnitSet) return 0;
    const int last = state_.waypoints.empty() ? 0 : state_.waypoints.back().cumulativeCost;
    return range_.GetCost(column, row) + last;
}

void QMRCCommandSelection::SetRouteTarget(int column, int row) {
    std::vector<HexPos> route;
    range_.TraceRoute(column, row, route);
    const int cost = range_.GetCost(column, row);
    if (cost < 0) return;
    const int before = static_cast<int>(state_.routeHexes.size());
    state_.routeHexes.insert(state_.routeHexes.end(), route.begin(), route.end());
    const int cumulative = cost + (state_.waypoints.empty() ? 0 : state_.waypoints.back().cumulativeCost);
    state_.waypoints.push_back({column, row, static_cast<int16_t>(cumulative), static_cast<int16_t>(before)});
    range_.SetStart(column, row);
    if (!range_.IsZoc(column, row)) {
        RecomputeActingRange(cumulative);
        return;
    }
    // Inside a zone of control the troop must stop here.
    ClearHexMarks(kMarkRangeBits);
    range_.Compute(0);
    range_.MarkBand(0, 1, state_.movePoints < cumulative ? kMarkFuelReach : kMarkReachable);
    range_.MarkDangerAndBlocked();
    values_.Host().Windows().RequestMapRefresh();
}

void QMRCCommandSelection::AddWaypoint(int column, int row) {
    state_.routeHexes.push_back(HexPos{column, row});
    ClearHexMarks(kMarkRangeBits);
    values_.Host().Windows().RequestMapRefresh();
}

void QMRCCommandSelection::ResetRoute() {
    TroopRecord* troop = Acting();
    if (!troop) return;
    ClearHexMark(troop->column, troop->row, kMarkRoute);
    SetHexMark(troop->column, troop->row, kMarkRouteStart);
    if (!state_.routeHexes.empty()) {
        const HexPos first = state_.routeHexes.front();
        ClearHexMark(first.column, first.row, kMarkRoute | kMarkRouteStart);
    }
    SetHexMark(troop->column, troop->row, kMarkReachable);
    state_.routeHexes.clear();
    values_.Host().Windows().RequestMapRefresh();
}

HexPos QMRCCommandSelection::UndoWaypoint() {
    TroopRecord* troop = Acting();
    if (!troop) return HexPos{-1, -1};
    const HexPos home{troop->column, troop->row};
    if (state_.waypoints.empty()) {
        SetHexMark(home.column, home.row, kMarkRouteStart);
        RecomputeActingRange(0);
        return home;
    }
    const QMRCCommandState::Waypoint last = state_.waypoints.back();
    ClearHexMark(last.column, last.row, kMarkRouteStart);
    const size_t keep = std::min<size_t>(std::max<int>(0, last.routeCount), state_.routeHexes.size());
    for (size_t i = keep; i < state_.routeHexes.size(); ++i)
        ClearHexMark(state_.routeHexes[i].column, state_.routeHexes[i].row, kMarkRoute);
    state_.routeHexes.resize(keep);
    if (state_.waypoints.size() == 1)
        ClearHexMark(home.column, home.row, kMarkRoute);
    else
        SetHexMark(home.column, home.row, kMarkRoute);
    for (const HexPos& h : state_.routeHexes) SetHexMark(h.column, h.row, kMarkRoute);
    state_.waypoints.pop_back();
    HexPos start = home;
    int cost = 0;
    if (!state_.waypoints.empty()) {
        start = HexPos{state_.waypoints.back().column, state_.waypoints.back().row};
        cost = state_.waypoints.back().cumulativeCost;
        SetHexMark(start.column, start.row, kMarkRoute);
    }
    SetHexMark(start.column, start.row, kMarkRouteStart);
    range_.SetStart(start.column, start.row);
    RecomputeActingRange(cost);
    return start;
}

void QMRCCommandSelection::SetAutoMoveRoute(bool targetIsTroop, int targetSide, int targetIndex) {
    const int country = state_.actingCountry;
    bool first = true;
    int firstIndex = 0;
    HexPos firstHex{0, 0};
    for (int index : state_.selection) {
        TroopRecord* troop = values_.Map().troops.GetTroop(country, index);
        if (!troop) continue;
        if (first) {
            firstIndex = index;
            firstHex = HexPos{troop->column, troop->row};
        }
        troop->ClearAutoMove();
        // The area holds 8 intermediate points; later ones are dropped.
        const int count = std::min<int>(kAutoMoveWaypoints, std::max<int>(0, int(state_.waypoints.size()) - 1));
        for (int k = 0; k < count; ++k) {
            troop->waypoints[2 * k] = static_cast<uint8_t>(state_.waypoints[k].column);
            troop->waypoints[2 * k + 1] = static_cast<uint8_t>(state_.waypoints[k].row);
        }
        troop->waypointCount = static_cast<uint8_t>(count);
        if (targetIsTroop) {
            troop->autoTargetKind = 1;
            troop->autoTargetColumn = static_cast<uint16_t>(targetSide);
            troop->autoTargetRow = static_cast<uint16_t>(targetIndex);
        } else if (!state_.waypoints.empty()) {
            troop->autoTargetColumn = static_cast<uint16_t>(state_.waypoints.back().column);
            troop->autoTargetRow = static_cast<uint16_t>(state_.waypoints.back().row);
        } else {
            troop->autoTargetColumn = static_cast<uint16_t>(firstHex.column);
            troop->autoTargetRow = static_cast<uint16_t>(firstHex.row);
        }
        troop->autoMove = 1;
        if (!first) troop->followValue = static_cast<uint16_t>(firstIndex + kFollowBase);
        first = false;
    }
}

void QMRCCommandSelection::AddTroopSelection(int country, int index) {
    const TroopRecord* troop = values_.Map().troops.GetTroop(country, index);
    if (!troop) return;
    SetHexMark(troop->column, troop->row, kMarkMultiSelected);
    state_.selection.push_back(index);
    values_.Host().Windows().RefreshAutoMoveWindow();
}

void QMRCCommandSelection::ClearTroopSelection() {
    state_.selection.clear();
    ClearHexMarks(kMarkMultiSelected);
    state_.autoMoveSelectionMode = 0;
    state_.autoMoveStep = 0;
}

bool QMRCCommandSelection::IsTroopInSelection(int index) const {
    return std::find(state_.selection.begin(), state_.selection.end(), index) != state_.selection.end();
}

bool QMRCCommandSelection::IsActingOrSelected(int country, int index) const {
    return country == state_.actingCountry && (index == state_.actingIndex || IsTroopInSelection(index));
}

void QMRCCommandSelection::EndTroopAction() { EndAction(true); }

void QMRCCommandSelection::EndBuildingAction() { EndAction(false); }

void QMRCCommandSelection::SettleAfterAction() {
    QMRCCommandHost& host = values_.Host();
    if (state_.changeFlags) host.CheckVictory(1);
    ClearHexMarks(kMarksAfterTroop);
    host.UpdateSearchAreas();
    if (state_.supplyLinesChanged == 1) host.UpdateSupplyLines();
    host.SetRedraw(-1, -1);
}

void QMRCCommandSelection::EndAction(bool releaseWhenCountryOut) {
    QMRCCommandHost& host = values_.Host();
    SettleAfterAction();
    host.Windows().PostCommandRefreshes(host.IsGameOver(), state_.battleResultsChanged || state_.changeFlags);
    state_.battleResultsChanged = 0;
    const bool countryOut = releaseWhenCountryOut && !host.IsSidePlayingOn(state_.actingCountry);
    if (host.IsGameOver() || countryOut) host.SignalPhaseEnd(1);
    state_.actingUnitSet = false;
}

void QMRCCommandSelection::EndActionDirect() {
    QMRCCommandHost& host = values_.Host();
    SettleAfterAction();
    host.Windows().RedrawMapView();
    host.Windows().PostGaugeAndBattleResults(!host.IsGameOver(), state_.battleResultsChanged || state_.changeFlags);
    ReleaseAfterDirectAction();
}

void QMRCCommandSelection::EndComputerAction() {
    QMRCCommandHost& host = values_.Host();
    SettleAfterAction();
    host.RefreshAfterAction(!host.IsGameOver(), state_.battleResultsChanged || state_.changeFlags);
    ReleaseAfterDirectAction();
}

void QMRCCommandSelection::ReleaseAfterDirectAction() {
    QMRCCommandHost& host = values_.Host();
    state_.battleResultsChanged = 0;
    state_.moveRange = nullptr;  // the caller's range, which it may drop now
    const int acting = state_.actingCountry;
    if (acting < CountryCount && (host.IsGameOver() || !host.IsSidePlayingOn(acting))) host.SignalPhaseEnd(1);
    state_.actingUnitSet = false;
}

// Routes through the waypoints ----------------------------------------------------------------------

bool QMRCCommandSelection::BuildWaypointRoute(std::vector<HexPos>& route, int column, int row) const {
    if (state_.waypoints.empty()) return range_.TraceRoute(column, row, route);
    route.insert(route.end(), state_.routeHexes.begin(), state_.routeHexes.end());
    std::vector<HexPos> leg;
    range_.TraceRoute(column, row, leg);
    route.insert(route.end(), leg.begin(), leg.end());
    return range_.GetCost(column, row) >= 0;
}

void QMRCCommandSelection::ExecuteAlongWaypoints(QMRCTroopMove& move, HexPos at, CommandKind kind,
                                                 const CommandTarget& target, bool direct) {
    std::vector<HexPos> route;
    if (direct)
        route.push_back(at);
    else if (!BuildWaypointRoute(route, at.column, at.row))
        return;
    if (!route.empty()) {
        ClearHexMark(route.back().column, route.back().row, kMarkRouteStart);
        values_.Host().Windows().RedrawHex(route.back().column, route.back().row);
    }
    move.ExecuteTroopCommand(route, at, kind, target);
}

void QMRCCommandSelection::PickWaypoint(int column, int row, bool direct) {
    TroopRecord* troop = Acting();
    if (!troop) return;
    QMRCCommandHost& host = values_.Host();
    if (troop->column == column && troop->row == row && state_.waypoints.empty()) {
        SetHexMark(column, row, kMarkSelected);
        SetHexMark(column, row, kMarkRouteStart);
        host.Windows().RedrawHex(column, row);
        return;
    }
    std::vector<HexPos> route;
    if (direct)
        route.push_back(HexPos{column, row});
    else
        range_.TraceRoute(column, row, route);
    if (route.empty()) return;
    const HexPos start = state_.waypoints.empty() ? HexPos{troop->column, troop->row}
                                                  : HexPos{state_.waypoints.back().column, state_.waypoints.back().row};
    ClearHexMark(start.column, start.row, kMarkRouteStart);
    SetHexMark(start.column, start.row, kMarkRoute);
    host.Windows().RedrawHex(start.column, start.row);
    for (const HexPos& h : route) {
        SetHexMark(h.column, h.row, kMarkRoute);
        host.Windows().RedrawHex(h.column, h.row);
    }
    SetHexMark(column, row, kMarkRouteStart);
    host.Windows().RedrawHex(column, row);
}
