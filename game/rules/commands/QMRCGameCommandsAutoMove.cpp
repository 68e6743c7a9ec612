// Stored auto-move orders: legs through the waypoints to a final hex or a followed troop,
// walked as far as the troop's move points carry it each turn.
#include <algorithm>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "gamedata/QMRCGameState.h"

namespace {

// Event notices of the auto-move.
const int kNoticeAutoMoveNoPath = 9;
const int kNoticeAutoMoveEnded = 10;
const int kTargetIsTroop = 1;
const int kGoalNearEnough = 2;  // hexes: an unreachable goal this close counts as reached

// The troop's range from `start` on the fuel it has, through hexes it may safely pass.
void ComputeSafeRange(QMRCMoveRange& range, int country, int index, HexPos start, int fuel, bool markTroops) {
    range.InitForTroop(country, index);
    range.startColumn = start.column;
    range.startRow = start.row;
    range.movePoints = fuel;
    range.safePass = 1;
    range.markTroops = markTroops ? 1 : 0;
    range.Compute();
}

}  // namespace

bool QMRCGameCommands::GetWaypoint(int i, int& column, int& row) const {
    if (i < 0 || i >= GetWaypointCount()) return false;
    column = autoMovePath_[i].column;
    row = autoMovePath_[i].row;
    return true;
}

bool QMRCGameCommands::TargetIsLost(const TroopRecord& troop) const {
    const int code = troop.autoTargetColumn, index = troop.autoTargetRow;
    const int country = commandState_.actingCountry;
    if (code >= CountryCount || !state_.GetCountry(code).TakesPart()) return true;
    if (index >= state_.mapContents.troops.GetUsedCount(code)) return true;
    const TroopRecord* target = state_.mapContents.troops.GetTroop(code, index);
    if (!target || !target->IsOnMap() || target->HasFlag(TroopRecord::kProducing) ||
        target->HasFlag(TroopRecord::kCarried))
        return true;
    return !state_.IsAllied(code, country) && !context_.services.IsTroopVisibleTo(country, code, index);
}

void QMRCGameCommands::RunAutoMoves() {
    const int country = turn_.currentCountry;
    if (country < 0 || country >= CountryCount) return;
    QMRCTroopTables& troops = state_.mapContents.troops;
    QMRCCommandAvailability& checks = Availability();
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        if (turn_.gameOver || !state_.GetCountry(country).TakesPart()) return;
        const TroopRecord* troop = troops.GetTroop(country, i);
        if (!troop || !troop->IsOnMap() || troop->HasFlag(TroopRecord::kProducing) || troop->autoMove != 1 ||
            !checks.CanTroopAct(country, i, false))
            continue;
        selection_.SetActingTroop(country, i);
        RunAutoMove();
        EndTroopActionDirect();
    }
}

void QMRCGameCommands::RunAutoMove() {
    const int country = commandState_.actingCountry, index = commandState_.actingIndex;
    TroopRecord* troop = state_.mapContents.troops.GetTroop(country, index);
    if (!troop || troop->IsEmpty()) return;
    int points = context_.troopRules.GetMovePoints(country, index);
    HexPos position{troop->column, troop->row};
    autoMovePath_.clear();

    const bool followsTroop = troop->autoTargetKind == kTargetIsTroop;
    std::vector<HexPos> waypoints;
    const int count = std::min<int>(troop->waypointCount, sizeof(troop->waypoints) / 2);
    for (int k = 0; k < count; ++k) waypoints.push_back(HexPos{troop->waypoints[2 * k], troop->waypoints[2 * k + 1]});
    int droppedWaypoints = 0;  // legs finished this turn leave the stored order

    bool cancelled = followsTroop && TargetIsLost(*troop);
    bool complete = false;
    HexPos lastStop{-1, -1};
    while (!cancelled) {
        QMRCMoveRange reach(context_);
        ComputeSafeRange(reach, country, index, position, troop->fuel, true);
        reach.MarkDestinations(true);

        HexPos goal;
        if (!waypoints.empty()) {
            goal = waypoints.front();
        } else if (followsTroop) {
            const TroopRecord* target = state_.mapContents.troops.GetTroop(troop->autoTargetColumn, troop->autoTargetRow);
            goal = HexPos{target->column, target->row};
        } else {
            goal = HexPos{troop->autoTargetColumn, troop->autoTargetRow};
        }
        const bool atGoal = goal.column == position.column && goal.row == position.row;
        const bool nearUnreachable = reach.GetCost(goal.column, goal.row) < 0 &&
                                     GetHexDistance(goal, HexPos{troop->column, troop->row}) <= kGoalNearEnough;
        if (atGoal || nearUnreachable) {
            if (waypoints.empty()) {
                cancelled = true;
                break;
            }
            waypoints.erase(waypoints.begin());
            ++droppedWaypoints;
            continue;
        }

        std::vector<HexPos> route;
        if (reach.IsMarked(goal.column, goal.row)) {
            reach.TraceRoute(goal.column, goal.row, route);
        } else {
            // The nearest stop to the goal among the destinations this leg can reach.
            QMRCMoveRange back(context_);
            ComputeSafeRange(back, country, index, goal, troop->fuel, false);
            QMRCAutoMoveStepSearch search(back, reach);
            search.Run(goal.column, goal.row, GetHexDistance(goal, position));
            if (search.resultColumn >= 0) reach.TraceRoute(search.resultColumn, search.resultRow, route);
        }
        if (route.empty()) break;

        std::vector<HexPos> pending;  // unmarked hexes since the last stop
        for (const HexPos& h : route) {
            if (reach.GetCost(h.column, h.row) > points) break;
            pending.push_back(h);
            if (reach.IsMarked(h.column, h.row)) {
                autoMovePath_.insert(autoMovePath_.end(), pending.begin(), pending.end());
                pending.clear();
                lastStop = h;
            }
        }
        points -= reach.GetCost(route.back().column, route.back().row);
        if (points < 1) break;
        if (!waypoints.empty()) {
            waypoints.erase(waypoints.begin());
            ++droppedWaypoints;
            position = route.back();
            continue;
        }
        complete = !followsTroop;
        break;
    }

    QMRCCommandHost& host = host_;
    if (cancelled) {
        host.Windows().ShowEventNotice(kNoticeAutoMoveEnded, country, index);
        troop->ClearAutoMove();
        return;
    }
    if (autoMovePath_.empty()) {
        if (!followsTroop) {
            host.Windows().ShowEventNotice(kNoticeAutoMoveNoPath, country, index);
            troop->ClearAutoMove();
        }
        return;
    }
    // The legs walked past leave the order; what remains is walked on next turn.
    if (droppedWaypoints > 0) {
        const int left = count - droppedWaypoints;
        for (int k = 0; k < left; ++k) {
            troop->waypoints[2 * k] = troop->waypoints[2 * (k + droppedWaypoints)];
            troop->waypoints[2 * k + 1] = troop->waypoints[2 * (k + droppedWaypoints) + 1];
        }
        for (int k = std::max(left, 0); k < count; ++k) troop->waypoints[2 * k] = troop->waypoints[2 * k + 1] = 0;
        troop->waypointCount = static_cast<uint8_t>(std::max(left, 0));
    }
    selection_.SetHexMark(troop->column, troop->row, kMarkSelected);
    const HexPos end = autoMovePath_.back();
    move_.ExecuteTroopCommand(autoMovePath_, end, kCommandNone, CommandTarget::None());
    troop = state_.mapContents.troops.GetTroop(country, index);
    if (complete && troop && !troop->IsEmpty()) troop->ClearAutoMove();
}
