// Auto-move route setting: the chosen troops, the first one's movement range, the route
// laid through it waypoint by waypoint, and the marks through which the map shows them.
#include <algorithm>

#include "editor/document/QMRMECAutoMoveRange.h"
#include "editor/document/QMRMECDocument.h"

namespace {
const int kTargetIsTroop = 1;
const int kFollowerBase = 26;  // a troop after the first keeps the first's side + this
const size_t kWaypointPairs = sizeof(TroopRecord::waypoints) / 2;
}  // namespace

void QMRMECDocument::SetCellMark(int col, int row, uint16_t bits) {
    if (!IsInside(col, row)) return;
    uint16_t& marks = cellMarks[CellIndex(col, row)];
    if (bits == 0 || (marks & bits)) return;
    marks = static_cast<uint16_t>(marks | bits);
    MarkRedraw(col, row);
}

void QMRMECDocument::ClearCellMark(int col, int row, uint16_t bits) {
    if (!IsInside(col, row)) return;
    uint16_t& marks = cellMarks[CellIndex(col, row)];
    if (!(marks & bits)) return;
    marks = static_cast<uint16_t>(marks & ~bits);
    MarkRedraw(col, row);
}

void QMRMECDocument::ClearCellMarks(uint16_t bits) {
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) ClearCellMark(col, row, bits);
}

void QMRMECDocument::BeginAutoMoveSelection() {
    autoMoveSelection_.clear();
    autoMoveEditing_ = true;
    autoMoveStage_ = 0;
}

void QMRMECDocument::AddAutoMoveTroop(int side, int slot) {
    const TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || IsAutoMoveTroop(side, slot)) return;
    SetCellMark(t->column, t->row, kMarkAutoMoveRoute);
    autoMoveSelection_.push_back(TroopRef{side, slot});
    if (onAutoMoveTroopAdded) onAutoMoveTroopAdded();
}

bool QMRMECDocument::IsAutoMoveTroop(int side, int slot) const {
    return std::find(autoMoveSelection_.begin(), autoMoveSelection_.end(), TroopRef{side, slot}) !=
           autoMoveSelection_.end();
}

void QMRMECDocument::DropAutoMoveTroop(int side, int slot, int depth) {
    const TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || depth > kMaxCargoDepth) return;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = t->GetCargo(e, cargoSide);
        if (index) DropAutoMoveTroop(cargoSide, index - 1, depth + 1);
    }
    const auto at = std::find(autoMoveSelection_.begin(), autoMoveSelection_.end(), TroopRef{side, slot});
    if (at == autoMoveSelection_.end()) return;
    autoMoveSelection_.erase(at);
    // The hex keeps its selection mark while another chosen troop stands there.
    for (const TroopRef& other : autoMoveSelection_) {
        const TroopRecord* o = Troop(other.code, other.index);
        if (o && o->column == t->column && o->row == t->row) return;
    }
    ClearCellMark(t->column, t->row, kMarkAutoMoveRoute);
}

TroopRef QMRMECDocument::GetAutoMoveTroop(int i) const {
    if (i < 0 || i >= GetAutoMoveTroopCount()) return TroopRef{-1, -1};
    return autoMoveSelection_[i];
}

void QMRMECDocument::BuildAutoMoveRange() {
    if (autoMoveSelection_.empty()) return;
    autoMoveStage_ = 1;
    autoMoveRoute_.clear();
    autoMoveWaypoints_.clear();
    autoMoveRange_ = std::make_shared<QMRMECAutoMoveRange>(*this);
    const TroopRef first = autoMoveSelection_.front();
    if (!autoMoveRange_->InitForTroop(first.code, first.index)) {
        autoMoveRange_.reset();
        return;
    }
    MarkStoredAutoMoveRoute();
    RecomputeAutoMoveRange(0);
}

void QMRMECDocument::RecomputeAutoMoveRange(int spent) {
    if (!autoMoveRange_) return;
    const TroopRecord* first = Troop(autoMoveSelection_.front().code, autoMoveSelection_.front().index);
    const int budget = first ? first->fuel : 0;
    const int points = budget - spent < 0 ? -1 : budget - spent;
    ClearCellMarks(kMarkAutoMoveRange);
    autoMoveRange_->movePoints = points;
    autoMoveRange_->Compute();
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) {
            const int cost = autoMoveRange_->GetCost(col, row);
            if (cost >= 0 && cost <= points) SetCellMark(col, row, kMarkAutoMoveRange);
        }
}

void QMRMECDocument::MarkStoredAutoMoveRoute() {
    if (autoMoveSelection_.empty()) return;
    const TroopRef first = autoMoveSelection_.front();
    const TroopRecord* t = Troop(first.code, first.index);
    if (!t || t->autoMove != 1) return;
    QMRMECAutoMoveRange range(*this);
    if (!range.InitForTroop(first.code, first.index)) return;
    const int legs = std::min<int>(t->waypointCount, kWaypointPairs);
    HexPos start{t->column, t->row};
    std::vector<HexPos> path;
    for (int leg = 0; leg <= legs; ++leg) {
        HexPos end;
        if (leg < legs) {
            end = HexPos{t->waypoints[2 * leg], t->waypoints[2 * leg + 1]};
        } else if (t->autoTargetKind == kTargetIsTroop) {
            const int side = t->autoTargetColumn, slot = t->autoTargetRow;
            const TroopRecord* target = side < kSides ? Troop(side, slot) : nullptr;
            if (target && slot < GetUsedTroopCount(side) && target->GetState() == TroopRecord::kOnMap &&
                !target->HasFlag(TroopRecord::kProducing | TroopRecord::kCarried))
                SetCellMark(target->column, target->row, kMarkStoredLegEnd);
            return;
        } else {
            end = HexPos{t->autoTargetColumn, t->autoTargetRow};
        }
        range.startColumn = start.column;
        range.startRow = start.row;
        range.Compute();
        if (range.TraceRoute(end.column, end.row, path) && !path.empty()) {
            for (size_t i = 0; i + 1 < path.size(); ++i) SetCellMark(path[i].column, path[i].row, kMarkStoredRoute);
            SetCellMark(path.back().column, path.back().row, kMarkStoredLegEnd);
        }
        start = end;
    }
}

bool QMRMECDocument::PreviewRoute(int col, int row) {
    std::vector<HexPos> path;
    if (!autoMoveRange_ || !autoMoveRange_->TraceRoute(col, row, path)) return false;
    for (const HexPos& h : path) SetCellMark(h.column, h.row, kMarkAutoMoveRoute);
    return !path.empty();
}

bool QMRMECDocument::AddWaypoint(int col, int row) {
    std::vector<HexPos> path;
    if (!autoMoveRange_ || !autoMoveRange_->TraceRoute(col, row, path)) return false;
    const int16_t length = static_cast<int16_t>(autoMoveRoute_.size());
    autoMoveRoute_.insert(autoMoveRoute_.end(), path.begin(), path.end());
    int cost = autoMoveRange_->GetCost(col, row);
    if (!autoMoveWaypoints_.empty()) cost += autoMoveWaypoints_.back().cost;
    autoMoveWaypoints_.push_back(AutoMoveWaypoint{col, row, static_cast<int16_t>(cost), length});
    autoMoveRange_->startColumn = col;
    autoMoveRange_->startRow = row;
    RecomputeAutoMoveRange(cost);
    return true;
}

void QMRMECDocument::RemoveLastWaypoint() {
    if (autoMoveWaypoints_.empty() || !autoMoveRange_) return;
    const size_t n = autoMoveWaypoints_.size();
    const size_t cut = std::min<size_t>(autoMoveWaypoints_.back().routeLength, autoMoveRoute_.size());
    for (size_t i = cut; i < autoMoveRoute_.size(); ++i)
        ClearCellMark(autoMoveRoute_[i].column, autoMoveRoute_[i].row, kMarkAutoMoveRoute);
    autoMoveRoute_.resize(cut);
    const TroopRecord* first = Troop(autoMoveSelection_.front().code, autoMoveSelection_.front().index);
    if (first) {
        if (n == 1) ClearCellMark(first->column, first->row, kMarkAutoMoveRoute);
        else SetCellMark(first->column, first->row, kMarkAutoMoveRoute);
    }
    for (const HexPos& h : autoMoveRoute_) SetCellMark(h.column, h.row, kMarkAutoMoveRoute);
    autoMoveWaypoints_.pop_back();
    HexPos start{first ? first->column : 0, first ? first->row : 0};
    int spent = 0;
    if (!autoMoveWaypoints_.empty()) {
        start = HexPos{autoMoveWaypoints_.back().column, autoMoveWaypoints_.back().row};
        spent = autoMoveWaypoints_.back().cost;
    }
    if (n > 1) SetCellMark(start.column, start.row, kMarkAutoMoveRoute);
    autoMoveRange_->startColumn = start.column;
    autoMoveRange_->startRow = start.row;
    RecomputeAutoMoveRange(spent);
}

void QMRMECDocument::ClearRoutePreview() { ClearCellMarks(kMarkStoredLegEnd | kMarkStoredRoute); }

void QMRMECDocument::ApplyAutoMoveRoute(bool toTroop, int a, int b) {
    if (autoMoveSelection_.empty()) return;
    const TroopRef first = autoMoveSelection_.front();
    const TroopRecord* lead = Troop(first.code, first.index);
    if (!lead) return;
    HexPos destination{lead->column, lead->row};
    if (!autoMoveWaypoints_.empty()) destination = HexPos{autoMoveWaypoints_.back().column, autoMoveWaypoints_.back().row};
    const size_t pairs = autoMoveWaypoints_.empty() ? 0 : std::min(autoMoveWaypoints_.size() - 1, kWaypointPairs);
    // A route is no undo step: the step before it stays the one Ctrl+Z takes back.
    for (size_t k = 0; k < autoMoveSelection_.size(); ++k) {
        const TroopRef ref = autoMoveSelection_[k];
        TroopRecord* t = Troop(ref.code, ref.index);
        if (!t) continue;
        t->ClearAutoMove();
        for (size_t w = 0; w < pairs; ++w) {
            t->waypoints[2 * w] = static_cast<uint8_t>(autoMoveWaypoints_[w].column);
            t->waypoints[2 * w + 1] = static_cast<uint8_t>(autoMoveWaypoints_[w].row);
        }
        t->waypointCount = static_cast<uint8_t>(pairs);
        t->autoTargetKind = toTroop ? kTargetIsTroop : 0;
        t->autoTargetColumn = static_cast<uint16_t>(toTroop ? a : destination.column);
        t->autoTargetRow = static_cast<uint16_t>(toTroop ? b : destination.row);
        t->autoMove = 1;
        t->followValue = static_cast<uint16_t>(k == 0 ? 0 : first.code + kFollowerBase);
        MarkRedraw(t->column, t->row);
    }
    MarkChanged();
    troopsChanged = 1;
    if (onTroopsChanged) onTroopsChanged();
}

void QMRMECDocument::ReleaseAutoMoveRange() {
    ClearCellMarks(kMarkAutoMoveRange);
    autoMoveRange_.reset();
    if (redrawGrid) redrawGrid->SetAll();
}

void QMRMECDocument::ClearAutoMoveSelection() {
    ReleaseAutoMoveRange();
    autoMoveSelection_.clear();
    autoMoveRoute_.clear();
    autoMoveWaypoints_.clear();
    ClearCellMarks(kMarkAutoMoveRoute | kMarkStoredLegEnd | kMarkStoredRoute);
    autoMoveEditing_ = false;
    autoMoveStage_ = 0;
}
